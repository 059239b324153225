#include "core/raw_colony_queries.h"

#include <algorithm>
#include <climits>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/text_context.h"
#include "core/unit_item_queries.h"
#include "history/entity.h"
#include "items/item.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/plants/plant_raw.h"
#include "simulation/calendar.h"
#include "world/world.h"

knowledge_recordst *colony_knowledge = nullptr;
kitchen_tablest colony_kitchen;

namespace {

constexpr size_t raw_colony_queries_petvalue_slot = 2;
constexpr int32_t raw_colony_queries_ticks_per_season = 100800;

bool raw_colony_queries_mark(std::vector<uint8_t> &marks, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= marks.size())
        return false;
    marks[static_cast<size_t>(index)] = 1;
    return true;
}

} // namespace

bool creature_caste_flag_test(int16_t race, int16_t world_row, bool skip_inactive, int32_t flag_a, int32_t flag_b) {
    const creature_rawst *creature = get_creature_raw(world.raws.creatures, race);
    if (creature == nullptr)
        return true;
    for (size_t c = creature->caste.size(); c-- > 0;) {
        const caste_rawst &caste = *creature->caste[c];
        if (skip_inactive && caste_is_dormant_now(caste, world_row))
            continue;
        if (flag_a != -1 && !flagarray_is_set(caste.flags, flag_a))
            continue;
        if (flag_b == -1 || !flagarray_is_set(caste.flags, flag_b))
            return false;
    }
    return true;
}

int32_t creature_image_value(const entityst &entity, int16_t race, int16_t caste) {
    constexpr int32_t caste_flag_vegetation = 94;
    constexpr int32_t caste_flag_96 = 96;
    int32_t value = 10;
    const auto apply = [&](int32_t number) {
        const int32_t m = entity.value_multiplier(number);
        if (m != 256)
            value = static_cast<int32_t>(int64_t{value} * m / 256);
    };
    const creature_rawst *creature = get_creature_raw(world.raws.creatures, race);
    const caste_rawst *caste_raw = creature != nullptr && caste >= 0 &&
                                           static_cast<size_t>(caste) < creature->caste.size()
                                       ? creature->caste[static_cast<size_t>(caste)].get()
                                       : nullptr;
    if (caste_raw != nullptr && flagarray_is_set(caste_raw->flags, caste_flag_vegetation))
        value = static_cast<int32_t>(int64_t{entity.value_multiplier(1506)} * 10 / 256);
    if (caste_raw != nullptr && flagarray_is_set(caste_raw->flags, caste_flag_96))
        apply(1423);
    if (creature != nullptr) {
        if (flagarray_is_set(creature->flags, 11))
            apply(1553);
        if (race == entity.race)
            apply(1552);
        if (flagarray_is_set(creature->flags, 64))
            apply(1555);
        else if (flagarray_is_set(creature->flags, 63))
            apply(1554);
    }
    return value > 0 ? value : 1;
}

void depot_goods_release() {
    constexpr uint32_t item_flag_in_depot = 0x20;
    constexpr uint32_t item_flags_kept = 0x8000 | 0x80000;
    if (!world.buildings)
        return;
    for (buildingst *depot : world.buildings->lists[building_list::trade_depots]) {
        auto *actual = dynamic_cast<building_actualst *>(depot);
        if (actual == nullptr)
            continue;
        for (const building_contained_item &entry : actual->contained_items)
            if (entry.item != nullptr && entry.use_code != building_use_built_in &&
                (entry.item->flags & item_flags_kept) == 0)
                entry.item->flags &= ~item_flag_in_depot;
    }
}

uint16_t creature_frequency(int16_t race) {
    const creature_rawst *creature = get_creature_raw(world.raws.creatures, race);
    return creature != nullptr ? static_cast<uint16_t>(creature->frequency) : 0;
}

bool plant_out_of_season(int16_t plant) {
    const auto &plants = world.raws.plants;
    if (plant < 0 || static_cast<size_t>(plant) >= plants.size())
        return true;
    const int32_t season = calendar_year_tick / raw_colony_queries_ticks_per_season;
    return !plants[static_cast<size_t>(plant)]->has_flag(plant_flag_spring + season);
}

bool plant_has_seed(int32_t plant) {
    const auto &plants = world.raws.plants;
    return plant >= 0 && static_cast<size_t>(plant) < plants.size() &&
           plants[static_cast<size_t>(plant)]->has_flag(plant_flag_seed);
}

void indices_by_value_desc(std::vector<int16_t> &out, const std::vector<int32_t> &values) {
    auto value_of = [&](int16_t index) {
        return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0;
    };
    for (size_t i = 0; i < values.size() && i <= 32767; ++i) {
        const int32_t v = values[i];
        if (v == 0)
            continue;
        auto at = out.begin();
        while (at != out.end() && value_of(*at) >= v)
            ++at;
        out.insert(at, static_cast<int16_t>(i));
    }
}

int32_t caste_pet_value(int16_t race, int16_t caste) {
    const caste_rawst *c = get_caste_raw(world.raws.creatures, race, caste < 0 ? 0 : caste);
    return c != nullptr ? c->int_values[raw_colony_queries_petvalue_slot] : 0;
}

int32_t caste_pet_value_for_profession(int16_t profession, int16_t race, int16_t caste) {
    const caste_rawst *c = get_caste_raw(world.raws.creatures, race, caste);
    if (c == nullptr)
        return 0;
    const int64_t value = c->int_values[raw_colony_queries_petvalue_slot];
    if (profession != 98 && profession != 99)
        return static_cast<int32_t>(value);
    // A huge raw value stays at the top of the range instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(value * 2, INT32_MIN, INT32_MAX));
}

void knowledge_mark_material_source(knowledge_recordst &record, int16_t mat_type, int32_t mat_index, bool also_second) {
    if (mat_type >= 419 && mat_type <= 618) {
        if (raw_colony_queries_mark(record.known_plants, mat_index) && also_second)
            raw_colony_queries_mark(record.second_plants, mat_index);
        return;
    }
    if (mat_type < 19 || mat_type > 418)
        return;
    const int32_t race = material_type_to_creature(world.raws.creatures, mat_type, mat_index);
    if (&record == colony_knowledge)
        note_creature_race_seen(static_cast<int16_t>(race));
    else
        raw_colony_queries_mark(record.known_creatures, race);
    if (also_second)
        raw_colony_queries_mark(record.second_creatures, race);
}

uint8_t kitchen_exclusion_flags(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index) {
    const kitchen_tablest &k = colony_kitchen;
    const size_t rows = std::min({k.item_types.size(), k.item_subtypes.size(), k.mat_types.size(), k.mat_indices.size(),
                                  k.exclusion_flags.size()});
    uint8_t flags = 0;
    for (size_t i = 0; i < rows; ++i)
        if (k.item_types[i] == item_type && k.item_subtypes[i] == item_subtype && k.mat_types[i] == mat_type &&
            k.mat_indices[i] == mat_index)
            flags |= k.exclusion_flags[i];
    return flags;
}
