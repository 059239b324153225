#pragma once
// Linking a stockpile with another building: each operation changes the
// pile's links record and, when the other building has one, its side too.

struct buildingst;
struct stockpile_linksst;

// The pile gives to `other` (a pile) / takes from it.
void link_give_to_pile(buildingst *pile, stockpile_linksst &links, buildingst *other);
void link_take_from_pile(buildingst *pile, stockpile_linksst &links, buildingst *other);
// The pile gives to `other` (a workshop, furnace or trap) / takes from it.
void link_give_to_workshop(buildingst *pile, stockpile_linksst &links, buildingst *other);
void link_take_from_workshop(buildingst *pile, stockpile_linksst &links, buildingst *other);
