#pragma once
// How much a container holds, how much room is left, and which items may
// share one: items of different storage keys never do.

#include <cstdint>

struct itemst;

// Stand-in: the colony's "Mix Food" standing order replaces this; off until
// the standing orders exist.
extern bool colony_mix_food_standin;

enum class item_storage_kind : int16_t {
    none = -1,
    bars_blocks,
    gems,
    finished_goods,
    weapons,
    armor,
    ammunition,
    coins,
    hides,
    thread_cloth,
    sheets,
    prepared_food,
    meat_fish_by_race,
    eggs_by_race,
    seeds_by_plant,
    plants_by_plant,
    growths_by_plant,
    cheese_by_material,
    powder_by_plant,
    liquid_by_plant,
    liquid_by_creature_material,
    liquid_by_figure_race,
    liquid_lye,
    liquid_other,
    glob_pressed,
    glob_paste,
    glob_fat,
    glob_tallow,
    // The merged classes of the "Mix Food" order.
    meat,
    fish,
    eggs,
    seeds,
    plants,
    growths,
    cheese,
    powder,
};

// The class and, for the indexed classes, the index; kind none means no class.
struct item_storage_keyst {
    item_storage_kind kind = item_storage_kind::none;
    int32_t index = -1;
    bool is_none() const { return kind == item_storage_kind::none; }
    bool operator==(const item_storage_keyst &) const = default;
};

// Volume units a container of the item's type holds (0 for non-containers).
int32_t item_container_capacity(const itemst &item);
// Capacity minus what is inside (and, with pending, what jobs will bring); may be negative.
int32_t item_contents_volume(const itemst &container, bool pending);
// No unit and no item inside.
bool item_is_empty(const itemst &item);
// separate keeps food apart by kind even under "Mix Food"; nested asks for a
// container inside another, which never gives its contents' class.
item_storage_keyst item_storage_class(const itemst &item, bool separate, bool nested);
// How many items the container would then hold (1 + the contents, capped at
// the d_init STORE_DIST_ITEM_DECREASE value); 0 when it cannot take the item.
uint16_t item_can_store(const itemst &container, const itemst &item, bool separate, bool pending);
// The sum of item_can_store over the other container's contents, adding no
// more once it reaches the STORE_DIST_ITEM_DECREASE value.
int16_t item_count_storable_from(const itemst &container, const itemst &other);
// The one key of all contents; none when they differ, nothing is inside or a unit is.
item_storage_keyst item_contents_storage_class(const itemst &container);
bool item_contents_have_storage_class(const itemst &container);
// Summed stacks of contents of the type (subtype -1: any), also inside
// contained backpacks and quivers.
int32_t item_count_contents_of_type(const itemst &container, int16_t item_type, int16_t subtype);
itemst *item_first_liquid_or_powder_content(const itemst &container);
// A LIQUID_MISC content of WATER.
bool item_contains_water(const itemst &container);
