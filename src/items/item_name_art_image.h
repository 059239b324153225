#pragma once
// The art image a statue or figurine shows: made when the item is made, or
// the first time the item is named or described.

#include <cstdint>
#include <string>

struct itemst;
struct unitst;
struct entityst;
struct world_sitest;

// What an image is to show, from the caller or the maker's job: kind 3
// names an existing image by chunk id and slot.
struct art_image_choicest {
    int32_t kind = -1;
    int32_t id = -1;
    int32_t sub_id = -1;
};

// Gives a new statue or figurine its image (nothing for other kinds). Without
// a chosen subject, in adventure mode or unless make_now, only the entity and
// site ids are kept for later. flag goes to the image generator.
void item_create_art_image(itemst &item, unitst *maker, entityst *entity, world_sitest *site, int32_t flag,
                           bool make_now, const art_image_choicest *given);
// A statue or figurine without an image gets one from the ids it keeps; its
// world-location claim is released. False for other kinds.
bool item_ensure_art_image(itemst &item);
// The statue text of a statue or figurine; null for other kinds.
const std::string *item_statue_text(const itemst &item);
