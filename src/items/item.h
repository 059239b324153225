#pragma once
// The root of the item classes and their base layers. The concrete kinds
// (one class per type code) are in item_kinds.h; topic queries live in their
// own files (item_lists, item_claims, item_equipment, item_refs).
//
// Ownership: worldst::items owns the items made through the allocators
// (item_alloc, item_new_by_type, clone); such an item is in that list from
// the moment it is made. An item built directly takes an id but belongs to
// whoever built it. Either way the destructor takes the item out of
// worldst::items only when the entry there is this very object.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/contaminant.h"
#include "core/coords.h"

#include "items/item_history.h"
#include "items/item_weight.h"
#include "items/items_fwd.h"
#include "world/general_ref.h"

class compressed_filest;
struct artifactst;
struct buildingst;
struct caravan_statest;
struct currency_recordst;
struct entityst;
struct itemdefst;
struct itemimprovementst;
struct projst;
struct squad_ammo_specst;
struct squad_uniform_specst;
struct unitst;

// Sentinels of the item record.
inline constexpr uint16_t item_temperature_none = 60001;
inline constexpr int32_t item_property_none = -71534568;
inline constexpr int32_t item_age_limit = 200000000;

// A typed object reference: the kind, the object and a value kept beside it.
struct item_specific_refst {
    int32_t kind = -1;
    void *object = nullptr;
    void *extra = nullptr;
};

// Int32 fields some kinds keep, read and written through one slot.
enum class item_int_field : uint8_t {
    dimension,
    rot_timer,
    sharpness,
    growth_variant,
    vehicle_id,
    critter_counter,
    shape,
    form_flags, // glob_flags, sheet_flags, liquid_flags
    liquipowder_flags,
};

// One extra record of an actual item (value and name markers).
struct item_extra_recordst {
    int16_t kind = 0;
    int16_t amount = 0;
    int16_t roll = 0; // 0-99
    int32_t record_flags = 0;
};

struct itemst {
    std::vector<item_specific_refst> specific_refs;
    general_ref_listst general_refs;
    int32_t world_location_key = -1;   // -1: no claim
    int32_t world_location_value = -1; // handed back when the claim is released
    // Scratch of the colony, never saved.
    int8_t haul_request_delay = 0;
    int8_t haul_request_backoff = 0;
    int32_t equipment_score = 0;
    item_weightst weight; // cached total, valid while item_flag_weight_valid
    uint32_t flags2 = 0;
    int32_t age = 0;
    // The actual material's temperatures; valid while item_flag_thermal_cache_valid.
    uint16_t cached_ignite_point = item_temperature_none;
    uint16_t cached_heatdam_point = item_temperature_none;
    uint16_t cached_colddam_point = item_temperature_none;
    uint16_t cached_boiling_point = item_temperature_none;
    uint16_t cached_melting_point = item_temperature_none;
    // The fields the temperature tick reads for every item come last, so that
    // with the actual layer's first fields they lie on two cache lines.
    int16_t x = coord_unset;
    int16_t y = coord_unset;
    int16_t z = coord_unset;
    // The kind's type code, stored by the kind's constructor so hot loops read
    // it without a virtual call; -1 in classes that only answer get_type.
    int16_t type_code = -1;
    uint32_t flags = 0;
    int32_t id = -1;
    uint16_t cached_spec_heat = item_temperature_none;
    uint16_t cached_fixed_temperature = item_temperature_none;
    // With the cache: the temperatures, inclusive, at which no heat effect
    // acts (no damage, ignition, boiling, melting or freezing).
    int32_t cached_idle_low = -1;
    int32_t cached_idle_high = 65536;

    // Unless loading, takes the next item id; a loaded item gets its id from the save.
    explicit itemst(bool loading = false);
    virtual ~itemst();
    itemst(const itemst &) = delete;
    itemst &operator=(const itemst &) = delete;

    // ---- The virtual core: what every kind answers for itself.

    // Item type code; -1 for the base classes, which are never made on their own.
    virtual int16_t get_type() const { return -1; }
    // The same answer, from type_code when the kind stored it.
    int16_t get_type_fast() const { return type_code >= 0 ? type_code : get_type(); }
    virtual int16_t get_subtype() const { return -1; }
    // Kinds made from a definition point at it; see item_equipment.cpp.
    virtual void set_subtype(int16_t) {}
    virtual int16_t get_material_type() const { return -1; }
    virtual int32_t get_material_index() const { return -1; }
    virtual void set_material_type(int16_t) {}
    virtual void set_material_index(int32_t) {}
    // The material physical properties come from.
    virtual int16_t get_actual_material_type() const { return 0; }
    virtual int32_t get_actual_material_index() const { return -1; }
    // The creature of the actual material: a creature material by its index,
    // a figure material through the figure; else -1.
    virtual int16_t get_race() const;
    virtual int16_t get_caste() const;
    // Size of one unit.
    virtual int32_t get_base_size() const { return 600; }
    // A fresh item of the same kind in worldst::items holding amount units moved
    // off this stack; null in the base classes.
    virtual itemst *clone(int32_t amount, bool full);
    // The item definition of the kinds made from one; null for the rest.
    virtual itemdefst *get_itemdef() const { return nullptr; }
    virtual void set_itemdef(itemdefst *) {}
    // Enters and leaves the world item lists (item_lists.cpp).
    virtual void add_to_world_lists(bool in_play);
    virtual void remove_from_world_lists();
    // The item's save form; the base parts first, then the kind's own fields.
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file, int32_t version);
    // Recomputes the cached total weight and marks it valid.
    virtual void recompute_total_weight();
    // Base size times stack, shifted right by the size shift (at least 1 when positive).
    virtual int32_t get_volume() const;
    // Only seeds keep the value; every other kind ignores it.
    virtual void set_seed_flags(int16_t) {}

    // The int32 field of that name the kind keeps; null when it keeps none.
    virtual int32_t *int_field(item_int_field) { return nullptr; }

    // Layer access: null when the item is not of that layer.
    virtual item_actualst *as_actual() { return nullptr; }
    virtual const item_actualst *as_actual() const { return nullptr; }
    virtual item_craftedst *as_crafted() { return nullptr; }
    virtual const item_craftedst *as_crafted() const { return nullptr; }
    virtual item_constructedst *as_constructed() { return nullptr; }
    virtual const item_constructedst *as_constructed() const { return nullptr; }

    // ---- Per-kind fields read through the layout (item_kinds.cpp).

    int32_t get_dimension() const;
    void set_dimension(int32_t value);
    int32_t get_total_amount() const;
    // Takes amount off the item; true when it is used up.
    bool subtract_amount(int32_t amount);
    int32_t get_rot_timer() const;
    void set_rot_timer(int32_t value);
    void increment_rot_timer();
    int32_t get_sharpness() const;
    int16_t get_plant_index() const;
    int32_t get_growth_variant() const;
    void set_growth_variant(int32_t value);
    int32_t get_vehicle_id() const;
    int32_t get_size_shift() const;
    int32_t get_critter_counter() const;
    void set_critter_counter(int32_t value);
    void increment_critter_counter();
    int32_t get_handedness() const;
    void set_handedness(int32_t value);
    int32_t get_shape() const;
    void set_shape(int32_t value);
    bool is_gem() const;
    bool gem_test() const;
    int16_t get_slab_engraving_type() const;
    void make_paste();
    void make_pressed();
    bool is_pressed() const;
    bool is_solid() const;
    bool is_liquid_or_powder() const;
    bool is_liquid() const;
    bool is_critter() const;
    bool is_live_critter() const { return is_critter(); }
    bool is_actual() const { return as_actual() != nullptr; }
    // Definition-backed answers of weapons, tools and trap components.
    bool has_tool_use(int16_t use) const;
    bool is_food_storage() const;
    bool is_track_cart() const;
    bool is_heavy_hauler() const;
    bool has_inverted_tile() const;
    bool is_spear_like() const;
    bool is_screw() const;
    bool is_grasp_item() const;
    bool uses_ammo() const;
    std::string get_ammo_class() const;
    bool matches_ammo_class(const std::string &ammo_class) const;
    int16_t get_melee_skill() const;
    int16_t get_ranged_skill() const;
    int32_t get_material_size() const;
    int32_t get_rack_units() const;
    // Plant processing tests (plants only).
    bool is_millable() const;
    bool is_threadable() const;
    bool has_vial_extract() const;
    bool has_barrel_extract() const;

    // ---- Actual and crafted layers; the neutral answer for the others.

    int32_t get_stack_size() const;
    // Both clear the weight and thermal caches; never below 0.
    void set_stack_size(int32_t value);
    void add_to_stack(int32_t amount);
    uint16_t get_temperature() const;
    void reset_temperature_tick();
    int16_t get_wear() const;
    void set_wear(int16_t value);
    bool can_wear_out() const;
    int32_t get_source_level() const;
    int32_t get_maker() const;
    void set_maker(int32_t figure);
    int16_t get_maker_race() const;
    void set_maker_race(int16_t race);
    int16_t get_quality() const;
    void set_quality(int16_t quality);
    // Adds to the age and clamps it at item_age_limit; made items of creature or
    // plant material wear from it. True when a wear level is now owed.
    bool advance_age(int32_t ticks);
    void extinguish() { flags &= ~item_flag_on_fire; }

    // ---- Thermal values and density of the actual material (cached).

    // Inline: the temperature steps read them for every item they touch.
    uint16_t get_specific_heat() { return thermal_cache().cached_spec_heat; }
    uint16_t get_ignite_point() { return thermal_cache().cached_ignite_point; }
    uint16_t get_heatdam_point() { return thermal_cache().cached_heatdam_point; }
    uint16_t get_colddam_point() { return thermal_cache().cached_colddam_point; }
    uint16_t get_boiling_point() { return thermal_cache().cached_boiling_point; }
    uint16_t get_melting_point() { return thermal_cache().cached_melting_point; }
    uint16_t get_fixed_temperature() { return thermal_cache().cached_fixed_temperature; }
    int32_t get_solid_density() const;

    // ---- Diet tests (item_diet.cpp); hunger -1 asks for no particular eater.

    bool is_edible_plant_material() const;
    bool is_food_for_plain_eater(int32_t hunger) const;
    bool is_food_for_carnivore(int32_t hunger) const;
    bool is_food_for_bone_eater(int32_t hunger) const;
    bool is_edible_vermin() const;

    // ---- Membership tests of the world lists (item_lists.cpp).

    bool is_available_furniture(bool require_empty) const;
    bool is_set_trap() const;
    bool is_bag() const;

    // ---- Equipment (item_equipment.cpp).

    // A random definition of the kind for a civilisation (-1 none).
    void pick_subtype_for_entity(int32_t entity_id);
    int8_t get_armor_level() const;
    bool is_armor_with_level() const { return get_armor_level() > 0; }
    bool is_clothing() const;
    bool is_wearable_armor() const;
    int32_t cap_by_body_fit(int16_t race, int16_t caste, int32_t value) const;
    bool is_flexible() const;
    bool is_woven_thread() const;

    // ---- General and specific references (item_refs.cpp).

    void add_general_ref(int32_t kind, int32_t target_id);
    bool has_general_ref_to(int32_t kind, int32_t target_id) const;
    bool has_general_ref(int32_t kind) const;
    bool remove_general_ref(int32_t kind, int32_t target_id);
    bool remove_general_refs_of_kind(int32_t kind);
    itemst *find_general_ref_target(int32_t kind) const;
    unitst *find_general_ref_unit(int32_t kind) const;
    buildingst *find_general_ref_building(int32_t kind) const;
    entityst *find_general_ref_entity(int32_t kind) const;
    artifactst *get_artifact_record() const;
    projst *get_projectile() const;

    // ---- Weight.

    // The whole units of the total weight, recomputed first when stale.
    int32_t get_total_weight();
    int32_t get_total_weight_fraction();
    // Weight text of the trade screens: the whole weight ("<1" for 0) and the
    // weight sign of the tile font.
    void append_weight_text(std::string &out);

    // Item tests (item_tests.cpp).
    bool implies_animal_kill() const;
    bool can_rot() const;
    // Sets the marked bit, cuts jobs and activities, and marks the contents the same way.
    void mark_recursively();
    // Quality, value and the possession and loss messages
    // (items/item_value.cpp, items/item_possession.cpp).
    int16_t get_overall_quality() const;
    int16_t get_improvement_quality() const;
    int32_t get_improvements_value(const entityst *entity) const;
    int32_t get_dye_value(const entityst *entity) const;
    // The trade value of the whole stack for the caravan and entity (either may be null).
    int32_t item_value(const caravan_statest *caravan, const entityst *entity) const;
    // item_value plus everything inside, units included; skip_flagged leaves out
    // the item itself when it is foreign.
    int32_t value_with_contents(const caravan_statest *caravan, const entityst *entity, bool skip_flagged) const;
    // The colony value of count units (-1 the whole stack), shop price with markup.
    int32_t adjusted_value(int32_t count, bool shop_markup) const;
    int16_t roll_quality_for_unit(unitst *unit, int16_t skill);
    // The quality a roll gives; made items also keep it.
    int16_t quality_from_skill(unitst *unit, int16_t skill, int32_t roll);
    void resolve_possession_struggle(bool gained, bool announce, bool report);
    void announce_loss();
    // The per-kind tests of jobs and stockpiles (items/item_use_tests.cpp),
    // designations and coin value (items/item_marks.cpp), impact spills (items/item_impact.cpp).
    bool contains_plaster_powder() const;
    bool is_plaster_powder() const;
    bool is_sharp_stone() const;
    bool is_crystal_glassable() const;
    bool is_ore_of(int32_t metal_index) const;
    // Level 1: safe at 11000, level 2: at 12000; other levels always.
    bool is_heat_safe(int32_t level) const;
    bool matches_goods_category(int16_t category) const;
    bool meets_size(int32_t size) const;
    bool is_tameable_vermin() const;
    bool is_dye() const;
    bool is_milkable(bool check_kitchen, bool strict) const;
    bool contains_sand() const;
    bool contains_lye() const;
    bool is_sand() const;
    bool can_be_decorated() const;
    bool is_extract_bearing_plant() const;
    bool can_be_dyed() const;
    bool is_of_cloth_material() const;
    bool is_extract_bearing_fish() const;
    bool is_extract_bearing_small_creature() const;
    bool is_butcherable_remains(bool forbid_citizens, bool allow_intelligent) const;
    bool washes_away_in_rain() const;
    // True when the item was designated for melting (now undone).
    bool cancel_melt_designation();
    void toggle_melt_designation();
    void toggle_dump_designation();
    // Coins only: the stack's value in the entity's currency.
    int32_t get_coin_value(const currency_recordst *currency) const;
    // The riders feel a hard change of velocity; contents fly out of a sideways jolt.
    void spill_on_impact(int32_t x, int32_t y, int32_t z, int32_t old_vx, int32_t old_vy, int32_t old_vz,
                         int32_t new_vx, int32_t new_vy, int32_t new_vz);
    // Uniform scores, the ammunition filter and sharpness (items/item_uniform.cpp).
    // Desirability as equipment; refreshes the cached weight of a weapon.
    int32_t get_equipment_score();
    // How well the item fills a uniform entry, built on equipment_score; 0 = not usable.
    int32_t score_for_uniform_spec(const squad_uniform_specst &wanted, bool exact, int16_t best_skill,
                                   int16_t best_melee_skill, int16_t best_ranged_skill) const;
    bool matches_ammo_filter(const squad_ammo_specst *filter) const;
    void set_sharpness_from_quality(int16_t quality, bool force_edge);

  private:
    void fill_thermal_cache();
    // The item with its thermal cache valid, filled first when stale.
    itemst &thermal_cache() {
        if (!(flags & item_flag_thermal_cache_valid)) [[unlikely]]
            fill_thermal_cache();
        return *this;
    }
};

// Items that exist as physical objects.
struct item_actualst : itemst {
    // First the fields the temperature tick reads, right after the item's
    // own. The records lie in the item, so a coated item's step reaches them
    // in one hop; an empty list is kept apart from none (saves tell the two
    // apart).
    uint16_t temperature = 10050; // ambient on the temperature scale
    uint16_t temperature_fraction = 0;
    int32_t temperature_tick = -1; // never saved; the temperature step runs once per tick
    int32_t wear_timer = 0;
    std::optional<std::vector<contaminantst>> contaminants;
    int16_t wear = 0;
    int32_t stack_size = 1;
    std::unique_ptr<item_history_infost> history_info;
    std::unique_ptr<std::vector<item_extra_recordst>> extra_records;
    int32_t source_level = -1;

    explicit item_actualst(bool loading = false);
    ~item_actualst() override;
    item_actualst *as_actual() override { return this; }
    const item_actualst *as_actual() const override { return this; }

    // Moves amount units of this stack into target (never more than the stack
    // holds, never negative) with the source level, history, extra records,
    // contaminants (last to first), wear and temperature.
    void split_stack_into(item_actualst &target, int32_t amount);
    // The root step of a clone: age, position, the copied flags and
    // references, the claim; full also places the copy where this item is.
    void copy_status_into(item_actualst &target, bool full);

    // The use history (item_history.cpp); each level is made on first use.
    void get_history_text(std::string &out) const;
    void record_notable_kill(int32_t event_id, int32_t slayer_figure_id);
    void record_other_kill(int16_t race, int16_t caste, int32_t region_id, int32_t underground_id, int32_t site_id,
                           int16_t kill_flags, int32_t slayer_figure_id, int32_t count);
    void count_defensive_use();
    void count_offensive_use();
    item_historyst &ensure_history();
    item_kill_recordst &ensure_kill_record();
    // Extra records (item_tests.cpp). Nine capacities by kind,
    // lowered by the records' amounts when subtract is set.
    void get_extra_capacities(std::array<int16_t, 9> &out, int32_t second, bool subtract) const;
    // A record of the kind grows by min(a, b); a new one goes in at a random place.
    void add_extra_record(int16_t kind, int32_t a, int32_t b);
    void list_extra_kinds_a(int32_t unused, int32_t x);
    void list_extra_kinds_b(int32_t unused, int32_t x);
    void reserved_110() {}
};

// itemst::as_actual without the virtual call for an item made as one of the
// kinds, which all have the layer (they store type_code).
inline item_actualst *item_actual_layer(itemst &item) {
    return item.type_code >= 0 ? static_cast<item_actualst *>(&item) : item.as_actual();
}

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
    item_craftedst *as_crafted() override { return this; }
    const item_craftedst *as_crafted() const override { return this; }
    int16_t get_material_type() const override { return mat_type; }
    int32_t get_material_index() const override { return mat_index; }
    void set_material_type(int16_t value) override { mat_type = value; }
    void set_material_index(int32_t value) override { mat_index = value; }
    int16_t get_actual_material_type() const override { return mat_type; }
    int32_t get_actual_material_index() const override { return mat_index; }

    // The crafted step of a clone.
    void copy_into(item_craftedst &target) const;
};

// Made items that carry improvements.
struct item_constructedst : item_craftedst {
    std::vector<std::unique_ptr<itemimprovementst>> improvements;

    // Both out of line: the improvement classes are complete only in item.cpp.
    explicit item_constructedst(bool loading = false);
    ~item_constructedst() override;
    item_constructedst *as_constructed() override { return this; }
    const item_constructedst *as_constructed() const override { return this; }

    // The constructed step of a clone: copies of the improvements, in order.
    void copy_into(item_constructedst &target) const;
};

// Files a new item in worldst::items, which owns it from then on; null (the
// item deleted) when its id is already taken there.
itemst *item_register(std::unique_ptr<itemst> item);
// Makes an item of the class with its defaults and files it in worldst::items.
template <class T> T *item_alloc() {
    return static_cast<T *>(item_register(std::make_unique<T>(false)));
}
