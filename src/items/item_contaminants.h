#pragma once
// Contaminants on items: blood, mud, water and dust stuck to an item, merged,
// washed off, shared with other items and with units, evaporating, melting,
// boiling and burning off. Items without the actual layer carry none: every
// operation does nothing for them (douse still puts out a fire).
//
// Every exchange moves a share of amount / 4 + 1 (strikes: (amount >> shift)
// + 1) off each record above 1; records of 1 never move.

#include <cstdint>
#include <vector>

struct itemst;
struct item_actualst;
struct unitst;

// Stand-in: the combat code's strike record replaces this; only what the
// contaminant transfer reads is here.
struct item_strike_layerst {
    int16_t body_part = -1;
    int32_t penetration = 0; // above 0: the strike went into this layer
};
struct item_strike_recordst {
    int32_t first_value = 0; // passed through to the unit's spatter
    std::vector<item_strike_layerst> layers;
};

// Bit of contaminantst::unit_flags: an outer coating, washed off by water.
inline constexpr int16_t contaminant_layer_on_surface = 0x1;
// Amounts of one contaminant record run 1 to 1000.
inline constexpr int32_t contaminant_amount_max = 1000;

// Adds amount (capped at 1000) of the material to the item's record for that
// body part and layer, made when missing. On the surface, water washes other
// coatings off onto the square, and a new coating displaces smaller ones and is
// blocked by a larger one. Nothing for material -1 or an amount below 1.
void item_add_contaminant(itemst &item, int16_t mat_type, int32_t mat_index, int16_t mat_state, uint16_t temperature,
                          int32_t amount, int16_t body_part, int16_t layer_flags);
// A record used up leaves the list; an empty list goes (the item then has none).
void item_reduce_contaminant(itemst &item, int32_t index, int32_t amount);
// Reduces the last record of the material.
void item_reduce_contaminant_by_material(itemst &item, int16_t mat_type, int32_t mat_index, int32_t amount);
// The unit's records on the body part share onto the item, then the item's onto the part.
void item_exchange_contaminants_with_body_part(itemst &item, unitst &unit, int16_t body_part);
// The same exchange as item_share_contaminants_with, started from the other item.
void item_exchange_contaminants_with_item(itemst &item, itemst &other);
// The item's records share onto the other, then the other's onto the item; gives other.
itemst *item_share_contaminants_with(itemst &item, itemst &other);
// A weapon's coating going into the struck unit (shift 1 hard strikes, 2 others),
// then the struck part's coating onto the weapon (part -1: none).
void item_transfer_contaminants_by_strike(itemst &item, unitst &unit, const item_strike_recordst &strike, int32_t shift,
                                          int16_t body_part);
// Rain on an open square washes liquids, powders and webs away and wets
// anything else; true when it rained on the item.
bool item_update_weather_exposure(itemst &item);
// Per tick: evaporation, heat exchange with the item, burning, freezing,
// melting and boiling of each record; true when some record evaporated.
bool item_update_contaminants(itemst &item);
// The same for an item whose actual layer is in hand.
bool item_update_contaminants(itemst &item, item_actualst &actual);
// Puts out a fire and, unless mat_type is -1, coats the item with 1000 of the material.
void item_douse(itemst &item, int16_t mat_type, int32_t mat_index, int16_t mat_state, uint16_t temperature);
bool item_has_water_contaminant(const itemst &item);
