#pragma once
// The root of the item classes. Only what the shared helpers use so far; the
// item code adds the classes and grows the same record.

#include <cstdint>
#include <memory>
#include <string>

#include "core/coords.h"

#include "items/item_weight.h"
#include "items/items_fwd.h"
#include "world/general_ref.h"

class compressed_filest;

struct itemst {
    int16_t x = coord_unset;
    int16_t y = coord_unset;
    int16_t z = coord_unset;
    uint32_t flags = 0;
    uint32_t flags2 = 0;
    int32_t age = 0;
    int32_t id = -1;
    item_weightst weight; // cached total: own weight, contents, caged units

    // Unless loading, takes the next item id; a loaded item gets its id from the save.
    explicit itemst(bool loading = false);
    virtual ~itemst() = default;

    // Item type code; -1 for the base classes, which are never made on their own.
    virtual int16_t get_type() const { return -1; }

    // The material of the kinds that keep one; -1 for the rest.
    virtual int16_t get_material_type() const { return -1; }
    virtual int32_t get_material_index() const { return -1; }

    // Only seeds keep the value; every other kind ignores it.
    virtual void set_seed_flags(int16_t) {}
    // The item's save form; the base parts first, then the kind's own fields.
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file, int32_t version);

    // Recomputes the cached total weight and marks it valid.
    virtual void recompute_total_weight();
    // The whole units of the total weight, recomputed first when stale.
    int32_t get_total_weight();

    // Weight text of the trade screens: the whole weight ("<1" for 0) and the
    // weight sign of the tile font.
    void append_weight_text(std::string &out);

    // Items leaving the map with a figure.
    general_ref_listst general_refs;
    // Stand-in: the item code takes the item out of the world's borrowed
    // item lists; reports to item_leaving_standin_hook (figure_unit.h).
    virtual void remove_from_world_lists();
    // Stand-in: a pet item's owner feels its loss; the item code builds it.
    void notify_pet_owner();

    // needed by h32
    // The item's size (per-unit size times stack, scaled); workshop clutter adds it up.
    // Stand-in: 0 for every item until the item code gives each kind its size.
    virtual int32_t get_volume() const { return 0; }
};

// Items that exist as physical objects.
struct item_actualst : itemst {
    int32_t stack_size = 1;
    uint16_t temperature = 10050; // ambient on the temperature scale
    uint16_t temperature_fraction = 0;
    int16_t wear = 0;
    int32_t wear_timer = 0;
    int32_t source_level = -1;

    using itemst::itemst;
    // Moves amount units of this stack into target.
    // Stand-in: moves the stack count only; the item code adds the copying of
    // contaminants and the other lists.
    void split_stack_into(item_actualst &target, int32_t amount);
};

// Made items: material, maker and quality.
struct item_craftedst : item_actualst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t maker_race = -1;
    int16_t quality = 0;
    int32_t skill_rating = 0;
    int32_t maker = -1; // historical figure
    int32_t masterpiece_event = -1;

    using item_actualst::item_actualst;
    int16_t get_material_type() const override { return mat_type; }
    int32_t get_material_index() const override { return mat_index; }
};

// Made items that carry improvements.
struct item_constructedst : item_craftedst {
    using item_craftedst::item_craftedst;
};

// Logs.
struct item_woodst : item_actualst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;

    using item_actualst::item_actualst;
    int16_t get_type() const override { return item_type_wood; }
    int16_t get_material_type() const override { return mat_type; }
    int32_t get_material_index() const override { return mat_index; }
};

// A log constructed as new (it takes the next item id).
std::unique_ptr<item_woodst> item_wood_new();
