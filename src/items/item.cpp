#include "items/item.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_zone.h"
#include "combat/contaminant.h"
#include "core/compressed_file.h"
#include "history/historical_figure.h"
#include "items/artifact.h"
#include "items/item_containment.h"
#include "items/item_factory.h"
#include "items/item_holders.h"
#include "items/item_improvement.h"
#include "items/item_material_props.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {
constexpr int32_t item_record_ref_is_artifact = 1;
constexpr int32_t item_record_ref_contained_in_item = 11;
constexpr int32_t item_record_ref_owner_unit = 16;
constexpr int32_t item_record_ref_zone_assigned = 31;
constexpr int32_t item_record_ref_building_holder = 36;
constexpr int32_t item_record_ref_entity_stolen = 43;
constexpr int32_t item_record_ref_entity_offered = 44;
constexpr int32_t item_record_ref_entity_owner = 45;
constexpr int16_t item_record_first_creature_material = 19;
constexpr int16_t item_record_first_figure_material = 219;
constexpr int16_t item_record_first_plant_material = 419;
} // namespace

itemst::itemst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::item);
}

itemst::~itemst() {
    // Out of worldst::items only when the entry there is this very object: an
    // item deleted through the list has already left it.
    int32_t index = sorted_index_of(static_cast<const std::vector<std::unique_ptr<itemst>> &>(world.items), id);
    if (index >= 0 && world.items[static_cast<size_t>(index)].get() == this) {
        (void)world.items[static_cast<size_t>(index)].release();
        world.items.erase(world.items.begin() + index);
        std::erase(world.items.save, this);
    }
    // The artifact record of this item goes with it, unless the item only
    // leaves memory with its offloaded chunk.
    for (auto &ref : general_refs) {
        artifactst *artifact = nullptr;
        if (!(flags & item_flag_offloaded) && ref->get_type() == item_record_ref_is_artifact) {
            artifact = world.artifacts.find(ref->get_id());
            if (artifact != nullptr)
                artifact->item = nullptr;
        }
        ref.reset();
        if (artifact == nullptr)
            continue;
        for (size_t i = world.artifacts.size(); i-- > 0;) {
            if (world.artifacts[i].get() == artifact) {
                world.artifacts.erase_id(artifact->id);
                break;
            }
        }
    }
    general_refs.clear();
    specific_refs.clear();
}

itemst *item_register(std::unique_ptr<itemst> item) {
    itemst *raw = item.get();
    if (raw == nullptr || world.items.insert(std::move(item)) < 0)
        return nullptr; // a refused item is deleted here with its unique_ptr
    return raw;
}

itemst *itemst::clone(int32_t, bool) {
    return nullptr;
}

int16_t itemst::get_race() const {
    const int16_t type = get_actual_material_type();
    const int32_t index = get_actual_material_index();
    if (type >= item_record_first_creature_material && type < item_record_first_figure_material)
        return static_cast<int16_t>(index);
    if (type >= item_record_first_figure_material && type < item_record_first_plant_material) {
        if (const historical_figurest *figure = find_histfig_by_id(index))
            return figure->race;
    }
    return -1;
}

int16_t itemst::get_caste() const {
    const int16_t type = get_actual_material_type();
    if (type >= item_record_first_figure_material && type < item_record_first_plant_material) {
        if (const historical_figurest *figure = find_histfig_by_id(get_actual_material_index()))
            return figure->caste;
    }
    return -1;
}

int32_t itemst::get_volume() const {
    const int64_t product = int64_t(get_base_size()) * get_stack_size();
    int64_t volume = product;
    const int32_t shift = get_size_shift();
    if (shift > 0) {
        volume >>= shift;
        if (volume < 1 && product > 0)
            volume = 1;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(volume, INT32_MIN, INT32_MAX));
}

void itemst::recompute_total_weight() {
    item_total_weight(*this);
}

int32_t itemst::get_total_weight() {
    if (!(flags & item_flag_weight_valid))
        recompute_total_weight();
    return weight.whole;
}

int32_t itemst::get_total_weight_fraction() {
    if (!(flags & item_flag_weight_valid))
        recompute_total_weight();
    return weight.millionths;
}

// ---- Actual and crafted layers

int32_t itemst::get_stack_size() const {
    const item_actualst *a = as_actual();
    return a ? a->stack_size : 1;
}

void itemst::set_stack_size(int32_t value) {
    if (item_actualst *a = as_actual()) {
        a->stack_size = std::max(value, 0);
        flags &= ~(item_flag_weight_valid | item_flag_thermal_cache_valid);
    }
}

void itemst::add_to_stack(int32_t amount) {
    if (item_actualst *a = as_actual()) {
        const int64_t total = int64_t(a->stack_size) + amount;
        a->stack_size = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
        flags &= ~(item_flag_weight_valid | item_flag_thermal_cache_valid);
    }
}

uint16_t itemst::get_temperature() const {
    const item_actualst *a = as_actual();
    return a ? a->temperature : item_temperature_none;
}

void itemst::reset_temperature_tick() {
    if (item_actualst *a = as_actual())
        a->temperature_tick = -1;
}

int16_t itemst::get_wear() const {
    const item_actualst *a = as_actual();
    return a ? a->wear : 0;
}

void itemst::set_wear(int16_t value) {
    if (item_actualst *a = as_actual()) {
        a->wear = value;
        a->wear_timer = 0;
    }
}

bool itemst::can_wear_out() const {
    return as_actual() != nullptr && !(flags & item_flag_artifact);
}

int32_t itemst::get_source_level() const {
    const item_actualst *a = as_actual();
    return a ? a->source_level : -1;
}

int32_t itemst::get_maker() const {
    const item_craftedst *c = as_crafted();
    return c ? c->maker : -1;
}

void itemst::set_maker(int32_t figure) {
    if (item_craftedst *c = as_crafted())
        c->maker = figure;
}

int16_t itemst::get_maker_race() const {
    const item_craftedst *c = as_crafted();
    return c ? c->maker_race : -1;
}

void itemst::set_maker_race(int16_t race) {
    if (item_craftedst *c = as_crafted())
        c->maker_race = race;
}

int16_t itemst::get_quality() const {
    const item_craftedst *c = as_crafted();
    return c ? c->quality : 0;
}

void itemst::set_quality(int16_t value) {
    if (item_craftedst *c = as_crafted())
        c->quality = value;
}

bool itemst::advance_age(int32_t ticks) {
    const int32_t old_age = age;
    const int64_t next = int64_t(age) + ticks;
    age = static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, item_age_limit));
    return item_wear_from_age(*this, old_age);
}

// ---- Thermal cache

void itemst::fill_thermal_cache() {
    const materialst *material = world.get_material(get_actual_material_type(), get_actual_material_index());
    if (material == nullptr) {
        cached_spec_heat = cached_ignite_point = cached_heatdam_point = cached_colddam_point = item_temperature_none;
        cached_boiling_point = cached_melting_point = cached_fixed_temperature = item_temperature_none;
    } else {
        cached_spec_heat = material->spec_heat;
        cached_ignite_point = material->ignite_point;
        cached_heatdam_point = material->heatdam_point;
        cached_colddam_point = material->colddam_point;
        cached_boiling_point = material->boiling_point;
        cached_melting_point = material->melting_point;
        cached_fixed_temperature = material->mat_fixed_temp;
    }
    // Damage and ignition act from their points up, boiling too, cold damage
    // at its point and below; melting acts from its point up, except on a
    // liquid, which freezes below it.
    int32_t low = -1, high = 65536;
    const auto below = [&high](uint16_t point) {
        if (point != item_temperature_none)
            high = std::min<int32_t>(high, int32_t{point} - 1);
    };
    below(cached_heatdam_point);
    below(cached_ignite_point);
    below(cached_boiling_point);
    if (cached_colddam_point != item_temperature_none)
        low = int32_t{cached_colddam_point} + 1;
    if (cached_melting_point != item_temperature_none) {
        const int16_t type = get_type_fast();
        if (type == item_type_liquid_misc || type == item_type_drink)
            low = std::max<int32_t>(low, cached_melting_point);
        else
            below(cached_melting_point);
    }
    cached_idle_low = low;
    cached_idle_high = high;
    flags |= item_flag_thermal_cache_valid;
}

int32_t itemst::get_solid_density() const {
    const materialst *material = world.get_material(get_actual_material_type(), get_actual_material_index());
    return material ? material->solid_density : item_property_none;
}

// ---- Layers

item_actualst::item_actualst(bool loading) : itemst(loading) {}
item_actualst::~item_actualst() = default;

void item_actualst::split_stack_into(item_actualst &target, int32_t amount) {
    amount = std::clamp(amount, 0, std::max(stack_size, 0));
    stack_size -= amount;
    target.stack_size = amount;
    target.source_level = source_level;
    if (history_info)
        target.history_info = std::make_unique<item_history_infost>(*history_info);
    if (extra_records)
        target.extra_records = std::make_unique<std::vector<item_extra_recordst>>(*extra_records);
    if (contaminants) {
        target.contaminants.emplace(contaminants->rbegin(), contaminants->rend());
    }
    target.wear = wear;
    target.wear_timer = wear_timer;
    target.temperature = temperature;
    target.temperature_fraction = temperature_fraction;
    flags &= ~item_flag_weight_valid;
    target.flags &= ~item_flag_weight_valid;
}

void item_actualst::copy_status_into(item_actualst &target, bool full) {
    constexpr uint32_t kept = (1u << 7) | (1u << 8) | (1u << 9) | (1u << 13) | (1u << 14) | (1u << 15) |
                              (1u << 19) | (1u << 22);
    constexpr uint32_t kept_full = (1u << 5) | (1u << 10) | (1u << 11) | (1u << 25) | (1u << 4);
    target.age = age;
    target.x = x;
    target.y = y;
    target.z = z;
    target.flags = flags & (full ? kept | kept_full : kept);
    target.flags2 = flags2 & (full ? 0x4u | 0x8u : 0x4u);
    if (full && (flags & item_flag_on_ground)) {
        target.flags |= item_flag_on_ground;
        if (local_blockst *block = get_map_block(x, y, z)) {
            item_block_list_insert(*block, target.id);
            block->flags |= block_flag_update_temperature;
            world.mark_columns_changed(static_cast<int16_t>(x >> 4), static_cast<int16_t>(x >> 4),
                                       static_cast<int16_t>(y >> 4), static_cast<int16_t>(y >> 4));
        }
    }
    // The copy's own links to what holds or owns this item. Collected first:
    // putting the copy into a container may touch this item's references.
    struct linkst {
        int32_t kind;
        int32_t id;
        itemst *item;
        unitst *unit;
        buildingst *building;
    };
    std::vector<linkst> links;
    for (const auto &ref : general_refs)
        links.push_back({ref->get_type(), ref->get_id(), ref->get_item(), ref->get_unit(), ref->get_building()});
    for (const linkst &link : links) {
        switch (link.kind) {
        case item_record_ref_contained_in_item:
            if (full && link.item != nullptr)
                move_into_container(target, *link.item);
            break;
        case item_record_ref_owner_unit:
            if (link.unit != nullptr) {
                target.flags |= item_flag_owned;
                target.add_general_ref(link.kind, link.id);
                link.unit->owned_items.push_back(target.id);
            }
            break;
        case item_record_ref_zone_assigned:
            if (auto *zone = dynamic_cast<building_civzonest *>(link.building)) {
                zone->assigned_items.push_back(target.id);
                target.add_general_ref(link.kind, link.id);
            }
            break;
        case item_record_ref_building_holder:
            if (auto *building = dynamic_cast<building_actualst *>(link.building); full && building != nullptr) {
                building->contained_items.push_back({&target, building_use_held});
                target.add_general_ref(link.kind, link.id);
                target.flags |= item_flag_in_inventory;
            }
            break;
        case item_record_ref_entity_stolen:
        case item_record_ref_entity_offered:
        case item_record_ref_entity_owner:
            target.add_general_ref(link.kind, link.id);
            break;
        default: break;
        }
    }
    target.world_location_key = world_location_key;
    target.world_location_value = world_location_value;
    flags &= ~item_flag_weight_valid;
}

void item_craftedst::copy_into(item_craftedst &target) const {
    target.mat_type = mat_type;
    target.mat_index = mat_index;
    target.maker_race = maker_race;
    target.quality = quality;
    target.skill_rating = skill_rating;
    target.wear = wear;
    target.wear_timer = wear_timer;
    target.maker = maker;
    target.masterpiece_event = masterpiece_event;
}

item_constructedst::item_constructedst(bool loading) : item_craftedst(loading) {}
item_constructedst::~item_constructedst() = default;

void item_constructedst::copy_into(item_constructedst &target) const {
    for (const auto &improvement : improvements)
        if (improvement != nullptr)
            if (std::unique_ptr<itemimprovementst> copy = improvement->clone())
                target.improvements.push_back(std::move(copy));
}
