#pragma once
// Picture tiles of creatures: the graphics raw entries stored per graphics kind
// (0 DEFAULT, 1 LAW_ENFORCE, 2 TAX_ESCORT, 3 ANIMATED, 4 ADVENTURER, 5 GHOST),
// per relation category, profession or name, and the choice of the tile that
// fits a unit when it is drawn in graphics mode.

#include <cstdint>
#include <string>

struct creature_rawst;

// One entry as the graphics raw reader hands it over.
struct creature_graphics_tilest {
    std::string page; // tile page token
    int32_t x = 0;    // column and row on the page
    int32_t y = 0;
    std::string option;     // "ADD_COLOR" or anything else
    int32_t kind = 0;       // graphics kind 0-5
    std::string load_value; // what the page is loaded with when it is not yet
};

// Each stores nothing for an unknown page, a tile outside the page or an index
// outside its table; an "ADD_COLOR" once set stays set.
void creature_graphics_set_default(creature_rawst &creature, const creature_graphics_tilest &tile);
void creature_graphics_set_relation(creature_rawst &creature, const creature_graphics_tilest &tile, int32_t relation);
void creature_graphics_set_profession(creature_rawst &creature, const creature_graphics_tilest &tile,
                                      int32_t profession);
// The named entry is made on first use; later entries of the name overwrite its kind.
void creature_graphics_set_named(creature_rawst &creature, const creature_graphics_tilest &tile,
                                 const std::string &name);

// State flags of a unit being drawn.
enum : uint32_t {
    CREATURE_GRAPHICS_FLAG_BLUE = 0x1,
    CREATURE_GRAPHICS_FLAG_LAW_ENFORCE = 0x2,
    CREATURE_GRAPHICS_FLAG_TAX_ESCORT = 0x4,
    CREATURE_GRAPHICS_FLAG_WHITE = 0x8,
    CREATURE_GRAPHICS_FLAG_ANIMATED = 0x10,
    CREATURE_GRAPHICS_FLAG_ADVENTURER = 0x40,
    CREATURE_GRAPHICS_FLAG_GREY = 0x80,
    CREATURE_GRAPHICS_FLAG_RED_OR_BROWN = 0x100, // one draw picks the colour
    CREATURE_GRAPHICS_FLAG_GHOST = 0x200,
};

// Draws the fitting picture at the screen cursor; nothing when the creature has
// none (the caller keeps the character tile). An empty name matches no entry.
void creature_graphics_choose_tile(const creature_rawst &creature, const std::string &name, int16_t relation,
                                   int16_t profession, uint32_t flags);

// Points the graphics raw reader at the world's creatures and these setters.
void creature_graphics_hooks_install();
