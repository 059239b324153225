#include "items/item_temperature.h"

#include <algorithm>
#include <cstddef>

#include "buildings/building_tile_queries.h"
#include "combat/contaminant.h"
#include "core/item_destruction.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_contaminant_step.h"
#include "items/item_contaminants.h"
#include "items/item_kinds.h"
#include "items/item_physics_standins.h"
#include "items/item_wear.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "platform/dinit_options.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/inorganic_pick.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {
constexpr uint16_t item_temperature_max = 60000;
constexpr uint16_t item_temperature_outside = 10050; // a square without a map block
constexpr int32_t item_temperature_ref_contains_unit = 9;
constexpr int32_t item_temperature_ref_contains_item = 10;
constexpr int32_t item_temperature_ref_unit_holder = 18;
constexpr int16_t item_temperature_water = 6;
constexpr int32_t item_temperature_dry = 3;
constexpr int32_t item_temperature_default_dimension = 150;
// Containers nested deeper than this are a loop in the file, not a real stack.
constexpr int32_t item_temperature_max_depth = 64;

int32_t item_temperature_depth = 0;

// The thermal points of the item's material, read from its cache (filled
// first when stale) rather than through one call each.
void item_temperature_fill_cache(itemst &item) {
    if (!(item.flags & item_flag_thermal_cache_valid))
        (void)item.get_specific_heat();
}

// The item's square: a loose item's own place, else the holder walk.
void item_temperature_position(const itemst &item, int16_t &x, int16_t &y, int16_t &z) {
    if (!(item.flags & (item_flag_garbage | item_flag_in_inventory))) {
        x = item.x;
        y = item.y;
        z = item.z;
        return;
    }
    item_get_position(item, x, y, z);
}

// True when the heat effects have nothing to do this tick: not burning, no
// wear due, and the temperature clear of every point that would act. Most
// items answer true on most ticks; the full effects give the same answer for
// them (false, nothing changed).
inline bool item_temperature_effects_idle(itemst &item, const item_actualst &actual) {
    if (item.flags & item_flag_on_fire)
        return false;
    if (!(item.flags & item_flag_artifact) && (actual.wear_timer < 0 || actual.wear_timer > item_wear_period))
        return false;
    item_temperature_fill_cache(item);
    const int32_t t = actual.temperature;
    return t >= item.cached_idle_low && t <= item.cached_idle_high;
}

bool item_temperature_update(itemst &item, item_actualst *actual, uint16_t target, bool self, bool contents,
                             bool once_per_tick, int32_t rate);
bool item_temperature_update_contents(itemst &item, uint16_t target, bool once_per_tick, int32_t rate);

// Counts the nesting of the recursive operations; past the limit they stop.
struct item_temperature_depth_guard {
    bool ok;
    item_temperature_depth_guard() : ok(++item_temperature_depth <= item_temperature_max_depth) {}
    ~item_temperature_depth_guard() { --item_temperature_depth; }
};

int32_t item_temperature_square_wetness(int16_t x, int16_t y, int16_t z) {
    return square_wetness_seam ? square_wetness_seam(x, y, z) : item_temperature_dry;
}

// Ignition at the given temperature: a dry item on a dry square catches fire
// and re-enters the world lists burning.
void item_temperature_try_ignite(itemst &item, uint16_t temperature) {
    const uint16_t ignite = item.get_ignite_point();
    if (ignite == item_temperature_none || temperature < ignite || (item.flags & item_flag_on_fire))
        return;
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    if (item_temperature_square_wetness(x, y, z) != item_temperature_dry || item_has_water_contaminant(item))
        return;
    item.remove_from_world_lists();
    item.flags |= item_flag_on_fire;
    item.add_to_world_lists(true);
}

// Takes the item out of the game: its contents with it when it is nowhere,
// else dropped where it was.
void item_temperature_remove(itemst &item) {
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    if (x == coord_unset)
        item_destroy_with_contents(item, true, coord_unset, coord_unset, coord_unset, true);
    else
        item_destroy_with_contents(item, false, x, y, z, true);
}

bool item_temperature_boil(itemst &item) {
    const uint16_t boiling = item.get_boiling_point();
    if (boiling == item_temperature_none || item.get_temperature() < boiling)
        return false;
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    if (x != coord_unset) {
        const int16_t mat_type = item.get_actual_material_type();
        if (mat_type == item_temperature_water)
            world.add_mist_at(x, y, z, 1, 100);
        else
            add_material_vapor_at_standin(mat_type, item.get_actual_material_index(), x, y, z, 100);
    }
    item_temperature_remove(item);
    return true;
}

// What a melted or frozen item hands to the item that replaces it.
void item_temperature_hand_over(item_actualst &from, itemst &to, int32_t stack, int32_t dimension) {
    to.flags |= from.flags & (item_flag_rotten | item_flag_marked);
    to.age = from.age;
    to.set_stack_size(stack);
    if (item_actualst *target = to.as_actual())
        target->contaminants = std::move(from.contaminants);
    from.contaminants.reset();
    to.set_rot_timer(from.get_rot_timer());
    to.set_dimension(dimension);
}

bool item_temperature_melt(item_actualst &item) {
    const uint16_t melting = item.get_melting_point();
    if (melting == item_temperature_none || item.temperature < melting)
        return false;
    const int16_t mat_type = item.get_actual_material_type();
    const int32_t mat_index = item.get_actual_material_index();
    const int32_t dimension =
        item.get_type() == item_type_glob ? item.get_dimension() : item_temperature_default_dimension;
    bool on_body = false;
    if (item.flags & item_flag_in_inventory) {
        for (size_t i = 0; i < item.general_refs.size() && !on_body; ++i) {
            const auto &ref = item.general_refs[i];
            if (!ref || ref->get_type() != item_temperature_ref_unit_holder)
                continue;
            unitst *unit = ref->get_unit();
            if (unit == nullptr)
                continue;
            for (const auto &entry : unit->inventory) {
                if (entry && entry->item == &item && entry->body_part != -1) {
                    unit_add_contaminant_to_body_part_standin(*unit, mat_type, mat_index, material_state_liquid,
                                                              item.temperature, 100, entry->body_part);
                    on_body = true;
                    break;
                }
            }
        }
    }
    if (!on_body) {
        const materialst *material = world.get_material(mat_type, mat_index);
        const bool alcohol = material != nullptr && flagarray_is_set(material->flags, material_flag_alcohol);
        itemst *liquid = alcohol ? static_cast<itemst *>(item_alloc<item_drinkst>())
                                 : static_cast<itemst *>(item_alloc<item_liquid_miscst>());
        if (liquid != nullptr) {
            liquid->set_material_type(mat_type);
            liquid->set_material_index(mat_index);
            const int32_t stack = item.get_type() == item_type_coin ? item.stack_size / 100 + 1 : item.stack_size;
            item_temperature_hand_over(item, *liquid, stack, dimension);
            liquid->add_to_world_lists(true);
            take_place_of(*liquid, item);
            item_set_temperature(*liquid, item.temperature, true, true);
        }
    }
    item_temperature_remove(item);
    return true;
}

bool item_temperature_freeze(item_actualst &liquid) {
    const uint16_t melting = liquid.get_melting_point();
    if (melting == item_temperature_none || liquid.temperature >= melting)
        return false;
    auto *glob = item_alloc<item_globst>();
    if (glob != nullptr) {
        glob->mat_type = liquid.get_material_type();
        glob->mat_index = liquid.get_material_index();
        // Built-in rock in its liquid state is magma: it sets as some lava stone.
        if (glob->mat_type == 0 && glob->mat_index == -1)
            glob->mat_index = pick_random_raw_by_flags(inorganic_flag_lava, -1, -1, -1);
        item_temperature_hand_over(liquid, *glob, liquid.stack_size, liquid.get_dimension());
        item_set_temperature(*glob, liquid.temperature, true, true);
        glob->add_to_world_lists(true);
        take_place_of(*glob, liquid);
    }
    item_temperature_remove(liquid);
    return true;
}
} // namespace

bool item_temperature_simulated() {
    // Read in place: every item of every active block asks.
    return (dinit_options.game_flags[DINIT_GAME_FLAG_TEMPERATURE / 8] >> (DINIT_GAME_FLAG_TEMPERATURE % 8)) & 1;
}

bool item_adjust_temperature(itemst &item, uint16_t target, int32_t rate) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || !item_temperature_simulated() || item.get_fixed_temperature() != item_temperature_none)
        return false;
    return temperature_move_toward(actual->temperature, actual->temperature_fraction, target,
                                   item.get_specific_heat(), rate);
}

void item_set_temperature(itemst &item, uint16_t value, bool self, bool contents) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || !item_temperature_simulated() || value == item_temperature_none)
        return;
    const item_temperature_depth_guard guard;
    if (!guard.ok)
        return;
    const uint16_t fixed = item.get_fixed_temperature();
    if (fixed != item_temperature_none)
        value = fixed;
    if (self) {
        actual->temperature = value;
        actual->temperature_fraction = 0;
        item.reset_temperature_tick();
    }
    if (!contents)
        return;
    for (size_t i = 0; i < item.general_refs.size(); ++i) {
        const auto &ref = item.general_refs[i];
        if (!ref)
            continue;
        if (ref->get_type() == item_temperature_ref_contains_item) {
            if (itemst *inside = ref->get_item())
                item_set_temperature(*inside, value, true, true);
        } else if (ref->get_type() == item_temperature_ref_contains_unit) {
            if (unitst *unit = ref->get_unit())
                unit_set_temperature_standin(*unit, value);
        }
    }
}

void item_set_temperature_from_square(itemst &item, int16_t x, int16_t y, int16_t z, bool self, bool contents) {
    if (!item_temperature_simulated())
        return;
    item_set_temperature(item, get_tile_ambient_temperature(x, y, z), self, contents);
}

void item_set_temperature_from_surroundings(itemst &item, bool self, bool contents) {
    if (!item_temperature_simulated())
        return;
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    item_set_temperature(item, get_tile_ambient_temperature(x, y, z), self, contents);
}

bool item_update_temperature_from_surroundings(itemst &item, bool self, bool contents, bool once_per_tick,
                                              int32_t rate) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || !item_temperature_simulated())
        return false;
    int16_t x = 0, y = 0, z = 0;
    item_temperature_position(item, x, y, z);
    return item_temperature_update(item, actual, get_tile_ambient_temperature(x, y, z), self, contents, once_per_tick,
                                   rate);
}

bool item_update_temperature(itemst &item, uint16_t target, bool self, bool contents, bool once_per_tick,
                             int32_t rate) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || !item_temperature_simulated())
        return false;
    return item_temperature_update(item, actual, target, self, contents, once_per_tick, rate);
}

namespace {
// item_update_temperature for an item known to have the actual layer while
// temperature is simulated. Inline so that the block step, whose arguments
// are constants, keeps the common item (no contents, nothing to do) free of
// calls.
[[gnu::always_inline]] inline bool item_temperature_update_inline(itemst &item, item_actualst &actual, uint16_t target,
                                                                  bool self, bool contents, bool once_per_tick,
                                                                  int32_t rate) {
    // As a depth guard held throughout; the count itself only matters to
    // the calls made under it, so it is raised around those alone.
    if (item_temperature_depth >= item_temperature_max_depth) [[unlikely]]
        return false;
    bool changed = false;
    if (contents && (item.flags & item_flag_container)) [[unlikely]] {
        const item_temperature_depth_guard guard;
        changed = item_temperature_update_contents(item, target, once_per_tick, rate);
    }
    if (!self)
        return changed;
    if (once_per_tick) {
        if (actual.temperature_tick >= world_frame_counter)
            return changed;
        actual.temperature_tick = world_frame_counter;
    }
    item_temperature_fill_cache(item);
    if (item.cached_fixed_temperature == item_temperature_none)
        changed |= temperature_move_toward(actual.temperature, actual.temperature_fraction, target,
                                           item.cached_spec_heat, rate);
    if (once_per_tick && !item_temperature_effects_idle(item, actual)) [[unlikely]] {
        const item_temperature_depth_guard guard;
        changed |= item_update_heat_effects(item);
    }
    return changed;
}

bool item_temperature_update(itemst &item, item_actualst *actual, uint16_t target, bool self, bool contents,
                             bool once_per_tick, int32_t rate) {
    return item_temperature_update_inline(item, *actual, target, self, contents, once_per_tick, rate);
}

// The contents of a container toward the target and, once per tick, toward
// their average.
bool item_temperature_update_contents(itemst &item, uint16_t target, bool once_per_tick, int32_t rate) {
    bool changed = false;
    auto &refs = item.general_refs;
    int64_t sum = 0;
    int32_t count = 0;
    // A content that melts or boils leaves the list on the way.
    for (size_t i = refs.size(); i-- > 0;) {
        if (i >= refs.size() || !refs[i] || refs[i]->get_type() != item_temperature_ref_contains_item)
            continue;
        itemst *inside = refs[i]->get_item();
        if (inside == nullptr)
            continue;
        if (once_per_tick) {
            const uint16_t t = inside->get_temperature();
            if (t != item_temperature_none) {
                sum += t;
                ++count;
            }
        }
        changed |= item_update_temperature(*inside, target, true, true, once_per_tick, rate);
    }
    if (once_per_tick && count > 0) {
        const auto average = static_cast<uint16_t>(sum / count);
        for (size_t i = 0; i < refs.size(); ++i)
            if (refs[i] && refs[i]->get_type() == item_temperature_ref_contains_item)
                if (itemst *inside = refs[i]->get_item())
                    changed |= item_adjust_temperature(*inside, average, rate);
        changed |= item_adjust_temperature(item, average, rate);
    }
    return changed;
}
} // namespace

void item_ignite_if_hot_enough(itemst &item, uint16_t temperature) {
    if (item.as_actual() != nullptr)
        item_temperature_try_ignite(item, temperature);
}

bool item_update_heat_effects(itemst &item) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || item_temperature_effects_idle(item, *actual))
        return false;
    const bool damaged = item_apply_temperature_damage(item);
    if (item.flags & item_flag_removed)
        return true;
    item_temperature_try_ignite(item, actual->temperature);
    if (!(item.flags & item_flag_on_fire))
        return item_update_melting_and_boiling(item) || damaged;
    if (item.can_wear_out() && item_add_wear(item, 10, true))
        return true;
    const auto burning =
        static_cast<uint16_t>(std::min<int32_t>(int32_t{item.get_ignite_point()} + 200, item_temperature_max));
    if (actual->temperature < burning)
        temperature_move_toward(actual->temperature, actual->temperature_fraction, burning, item.get_specific_heat(),
                                10);
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    if (x != coord_unset) {
        heat_squares_around_standin(x, y, z, burning, burning);
        if (random_below(10) == 0)
            add_smoke_at_standin(x, y, z, 10 + static_cast<int32_t>(random_below(10)));
    }
    item_update_melting_and_boiling(item);
    return true;
}

bool item_apply_temperature_damage(itemst &item) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || !item.can_wear_out())
        return false;
    const int32_t t = actual->temperature;
    int64_t damage = 0;
    const uint16_t heat = item.get_heatdam_point();
    if (heat != item_temperature_none && t >= heat)
        damage = int64_t{t - heat + 1} * 20;
    const uint16_t cold = item.get_colddam_point();
    if (cold != item_temperature_none && t <= cold)
        damage += int64_t{cold - t + 1} * 20;
    const bool destroyed = item_add_wear(item, static_cast<int32_t>(std::min<int64_t>(damage, INT32_MAX)), true);
    return destroyed || damage > 0;
}

bool item_update_melting_and_boiling(itemst &item) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr)
        return false;
    if (item_temperature_boil(item))
        return true;
    const int16_t type = item.get_type_fast();
    if (type == item_type_liquid_misc || type == item_type_drink)
        return item_temperature_freeze(*actual);
    return item_temperature_melt(*actual);
}

namespace {
// The temperature part of the block step, after the weather and the
// contaminants: toward the square's temperature, the block of the square in
// hand (null off the map).
[[gnu::always_inline]] inline bool item_temperature_step_toward_square(itemst &item, item_actualst &actual,
                                                                       const local_blockst *square_block,
                                                                       int32_t tile) {
    uint16_t target = item_temperature_outside;
    if (!(item.flags & (item_flag_garbage | item_flag_in_inventory))) [[likely]] {
        // As get_tile_ambient_temperature, with the block already in hand.
        if (square_block != nullptr)
            target = square_block->temperature[tile];
    } else {
        int16_t x = 0, y = 0, z = 0;
        item_get_position(item, x, y, z);
        target = get_tile_ambient_temperature(x, y, z);
    }
    return item_temperature_update_inline(item, actual, target, true, true, true, 1);
}

// The block step of an item with the actual layer; square_block is the map
// block of its own square (null off the map). The common item (loose, dry,
// clean, at its square's temperature) makes no call.
[[gnu::always_inline]] inline bool item_temperature_step_in_block(itemst &item, item_actualst &actual,
                                                                  const local_blockst *square_block, bool simulated) {
    // One look at the item's own square serves the rain test and, for a
    // loose item, the square's temperature.
    const int32_t tile = map_tile_index(item.x, item.y);
    bool changed = false;
    if (square_block != nullptr && (square_block->designation[tile] & designation_outside)) [[unlikely]] {
        changed = item_update_weather_exposure(item);
        if (item.flags & item_flag_removed)
            return changed;
    }
    if (actual.contaminants) [[unlikely]]
        changed |= item_update_contaminants(item, actual);
    if ((item.flags & item_flag_removed) || !simulated)
        return changed;
    return item_temperature_step_toward_square(item, actual, square_block, tile) || changed;
}

// A plain item for the block pass: a kind (so with the actual layer), loose,
// holding nothing, not burning, its thermal points cached. Of its temperature
// step only the once-per-tick move has anything to do, and the heat effects
// only outside its idle range.
constexpr uint32_t item_temperature_plain_mask = item_flag_in_inventory | item_flag_garbage | item_flag_container |
                                                 item_flag_removed | item_flag_on_fire |
                                                 item_flag_thermal_cache_valid;

// item_temperature_update_inline for a plain item with these flags: true when
// its heat effects are to run.
[[gnu::always_inline]] inline bool item_temperature_plain_update(itemst &item, uint32_t flags, item_actualst &actual,
                                                                 uint16_t target, int32_t frame, bool &changed) {
    if (actual.temperature_tick >= frame)
        return false;
    actual.temperature_tick = frame;
    if (item.cached_fixed_temperature == item_temperature_none &&
        temperature_move_toward(actual.temperature, actual.temperature_fraction, target, item.cached_spec_heat, 1))
        changed = true;
    // item_temperature_effects_idle, its flags already tested.
    const int32_t t = actual.temperature;
    return !((static_cast<uint32_t>(actual.wear_timer) <= static_cast<uint32_t>(item_wear_period) ||
              (flags & item_flag_artifact)) &&
             t >= item.cached_idle_low && t <= item.cached_idle_high);
}

// Items this far ahead in the block list are fetched while the current one
// steps.
constexpr size_t item_temperature_fetch_ahead = 16;

// The step reads the item's last fields (place, flags, id, thermal cache)
// and the first of the actual layer, which follow them: the temperature up
// to the wear timer, then the contaminant list. Single inheritance without
// virtual bases, so offsetof is exact here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t item_temperature_hot_begin = offsetof(itemst, x);
constexpr size_t item_temperature_hot_end =
    offsetof(item_actualst, contaminants) + sizeof(item_actualst::contaminants) - 1;
#pragma GCC diagnostic pop
// Records start on 16 bytes, so the span starts at most 48 + begin % 16
// bytes into a line.
static_assert(48 + item_temperature_hot_begin % 16 + (item_temperature_hot_end - item_temperature_hot_begin) < 128,
              "an item's temperature fields should lie on two cache lines");

// Always inline: the compiler sees no effect of a fetch, and may drop a call
// to one that was split out of line.
[[gnu::always_inline]] inline void item_temperature_prefetch_item(const itemst *item) {
    const char *at = reinterpret_cast<const char *>(item);
    __builtin_prefetch(at + item_temperature_hot_begin);
    __builtin_prefetch(at + item_temperature_hot_end);
}
} // namespace

itemst *item_block_id_walkst::find(int32_t id) {
    const auto &items = world.items;
    const auto count = static_cast<int64_t>(items.size());
    if (id == -1 || count == 0)
        return nullptr;
    // Keys rise by at least 1 a slot. So the id lies no higher than its
    // distance from the first id, and no lower than the last item found less
    // its distance from that one's id; either bound is exact while no item
    // in between has left.
    int64_t hi = std::min<int64_t>(int64_t{id} - items.front()->id, count - 1);
    int64_t lo = 0;
    bool from_below = false;
    if (at >= 0 && at < count) {
        const int32_t last = items[static_cast<size_t>(at)]->id;
        if (last == id)
            return items[static_cast<size_t>(at)].get();
        if (last > id) {
            hi = std::min(hi, at - 1);
            lo = std::max<int64_t>(0, at - (int64_t{last} - id));
            from_below = true;
        } else {
            lo = at + 1; // a list out of order
        }
    }
    // A few probes at the exact end narrow the range; each step of a binary
    // search would be a miss in the cache.
    for (int32_t probe = 0; probe < 3 && lo <= hi; ++probe) {
        const int64_t slot = from_below ? lo : hi;
        const int32_t got = items[static_cast<size_t>(slot)]->id;
        if (got == id) {
            at = slot;
            return items[static_cast<size_t>(slot)].get();
        }
        if (from_below) {
            if (got > id)
                return nullptr;
            hi = std::min(hi, slot + (int64_t{id} - got));
            ++lo;
        } else {
            if (got < id)
                return nullptr;
            lo = std::max(lo, slot - (int64_t{got} - id));
            --hi;
        }
    }
    if (lo > hi)
        return nullptr;
    const int32_t slot = sorted_vector_detail::search(items, lo, hi, id, record_id_key{});
    if (slot < 0)
        return nullptr;
    at = slot;
    return items[static_cast<size_t>(slot)].get();
}

bool item_temperature_block_step(itemst &item) {
    // None of the three steps touches an item without the actual layer.
    item_actualst *actual = item_actual_layer(item);
    if (actual == nullptr)
        return false;
    return item_temperature_step_in_block(item, *actual, map_block_at_tile(item.x, item.y, item.z),
                                          item_temperature_simulated());
}

namespace {
// The map block of the grid cell at a block's place serves every item whose
// square lies in the cell (all of them, unless the list is stale); a cell cut
// by the map's edge asks the grid for each item.
struct item_temperature_cellst {
    const local_blockst *block;
    bool whole;
    uint64_t key; // the place key of the cell's first square

    explicit item_temperature_cellst(const local_blockst &at)
        : block(map_block_at_tile(at.x, at.y, at.z)),
          whole(at.x >= 0 && at.y >= 0 && (at.x & 15) == 0 && (at.y & 15) == 0 && at.x + 16 <= loaded_map.map_size[0] &&
                at.y + 16 <= loaded_map.map_size[1]),
          key(place_key(at.x, at.y, at.z, 0)) {}
    // A place and kind code in one word: x, y, z and type_code from the low
    // half up, as they lie in the item record.
    static uint64_t place_key(int16_t x, int16_t y, int16_t z, int16_t type_code) {
        return uint64_t{static_cast<uint16_t>(x)} | uint64_t{static_cast<uint16_t>(y)} << 16 |
               uint64_t{static_cast<uint16_t>(z)} << 32 | uint64_t{static_cast<uint16_t>(type_code)} << 48;
    }
    static uint64_t place_key(const itemst &item) { return place_key(item.x, item.y, item.z, item.type_code); }
    // Keep the cell of x and y (for a whole cell: multiples of 16, not
    // negative) and all of z; the kind mask also keeps the sign of type_code.
    static constexpr uint64_t place_mask = 0x0000ffff'fff0fff0u;
    static constexpr uint64_t kind_mask = place_mask | 0x80000000'00000000u;
    // Whether the item's square lies in a whole cell.
    bool holds(const itemst &item) const { return (place_key(item) & place_mask) == key; }
};

// The full step of an item the pass cannot take inline. Out of line, so that
// the pass's own loop keeps its values in registers.
[[gnu::noinline]] bool item_temperature_full_step(itemst &item, const item_temperature_cellst &cell, bool simulated) {
    item_actualst *actual = item_actual_layer(item);
    if (actual == nullptr)
        return false;
    const local_blockst *square_block =
        cell.whole && cell.holds(item) ? cell.block : map_block_at_tile(item.x, item.y, item.z);
    return item_temperature_step_in_block(item, *actual, square_block, simulated);
}

[[gnu::noinline]] bool item_temperature_heat_effects_step(itemst &item) {
    const item_temperature_depth_guard guard;
    return item_update_heat_effects(item);
}

// The step of a plain item with contaminants under a roof, the block of its
// square in hand.
[[gnu::noinline]] bool item_temperature_contaminated_step(itemst &item, item_actualst &actual,
                                                          const local_blockst &square_block, int32_t tile,
                                                          int32_t frame) {
    bool changed = item_contaminant_records_step(item, actual);
    if (item.flags & item_flag_removed)
        return changed;
    const uint32_t flags = item.flags;
    if ((flags & item_temperature_plain_mask) != item_flag_thermal_cache_valid) [[unlikely]]
        return item_temperature_step_toward_square(item, actual, &square_block, tile) || changed;
    if (item_temperature_plain_update(item, flags, actual, square_block.temperature[tile], frame, changed))
        changed |= item_temperature_heat_effects_step(item);
    return changed;
}
} // namespace

bool item_temperature_block_pass(local_blockst &block) {
    if (block.item_ids.empty())
        return false;
    const bool simulated = item_temperature_simulated();
    // A plain item steps inline; inside a recursive step that is too deep
    // the full step (which does nothing then) takes every item.
    const bool inline_steps = simulated && item_temperature_depth < item_temperature_max_depth;
    const int32_t frame = world_frame_counter;
    const item_temperature_cellst cell(block);
    const local_blockst *plain_block = cell.block;
    // No masked place key has its lowest bit set: without inline steps no
    // item matches.
    const uint64_t plain_key = cell.whole && inline_steps && plain_block != nullptr ? cell.key : 1;

    const auto &ids = block.item_ids;
    // The item lists as of the last step that could change them; the plain
    // steps leave them alone.
    const std::unique_ptr<itemst> *slots = world.items.data();
    size_t count = world.items.size();
    size_t listed = ids.size();
    const int32_t *listed_ids = ids.data();
    // The slot of an id is its distance from the last item found, counted
    // from that item's slot: slot = id + offset while nothing in between has
    // left; any slot that holds the id will do.
    int64_t offset = -1; // as if the item before the first id had been found
    bool changed = false;
    // Steps may add and remove items of the block: the list is read by index
    // and every bound again after each full step.
    for (size_t i = listed; i-- > 0;) {
        const int32_t id = listed_ids[i];
        const auto guess = static_cast<uint64_t>(offset + id);
        itemst *item = nullptr;
        if (guess < count && slots[guess]->id == id) [[likely]] {
            item = slots[guess].get();
        } else {
            // The item in the guessed slot, if any, bounds the search.
            item_block_id_walkst walk{offset + id};
            item = walk.find(id);
            if (item == nullptr)
                continue;
            offset = walk.at - id;
        }
        if (i >= item_temperature_fetch_ahead) {
            const auto ahead = static_cast<uint64_t>(offset + listed_ids[i - item_temperature_fetch_ahead]);
            if (ahead < count)
                item_temperature_prefetch_item(slots[ahead].get());
        }
        // A plain item in the block's own whole cell and under a roof steps
        // inline.
        const uint32_t flags = item->flags;
        const uint64_t key = item_temperature_cellst::place_key(*item);
        if ((key & item_temperature_cellst::kind_mask) == plain_key &&
            (flags & item_temperature_plain_mask) == item_flag_thermal_cache_valid) [[likely]] {
            auto &actual = static_cast<item_actualst &>(*item);
            const int32_t tile = map_tile_index(static_cast<int16_t>(key), static_cast<int16_t>(key >> 16));
            if (!(plain_block->designation[tile] & designation_outside)) [[likely]] {
                if (actual.contaminants) [[unlikely]] {
                    changed |= item_temperature_contaminated_step(*item, actual, *plain_block, tile, frame);
                } else {
                    if (!item_temperature_plain_update(*item, flags, actual, plain_block->temperature[tile], frame,
                                                       changed))
                        [[likely]] continue;
                    changed |= item_temperature_heat_effects_step(*item);
                }
            } else {
                changed |= item_temperature_full_step(*item, cell, simulated);
            }
        } else {
            changed |= item_temperature_full_step(*item, cell, simulated);
        }
        slots = world.items.data();
        count = world.items.size();
        listed = ids.size();
        listed_ids = ids.data();
        // A shorter list skips the indexes it lost.
        i = std::min(i, listed);
    }
    return changed;
}
