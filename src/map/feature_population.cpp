#include "map/feature_population.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/creature_names.h"
#include "core/logs.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "map/feature.h"
#include "map/vermin_group.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_raw_list.h"
#include "raws/plants/plant_raw.h"
#include "raws/vocabulary/biome_tokens.h"
#include "world/population_key.h"
#include "world/region.h"
#include "world/world.h"

namespace {

int32_t feature_population_clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, population_count_cap));
}

// 0-99 from one draw of the generator.
int32_t feature_population_percent() {
    return static_cast<int32_t>((random_next() % 2147483647u) / 21474837u);
}

// Creature flags that keep a race out of every wild population.
constexpr int32_t feature_population_excluded_flags[] = {94, 78, 79, 90, 92, 93};
constexpr int32_t feature_population_flag_73 = 73;
// What the portal's third choice draws from, and what it then leaves out.
constexpr int32_t feature_population_portal_savage_biome = 71;
constexpr int32_t feature_population_portal_dropped_flags[] = {95, 84};
constexpr int32_t feature_population_portal_depth = 5;
constexpr int32_t feature_population_portal_near_depth_max = 4;

constexpr uint16_t feature_population_no_temperature = 60001;
constexpr uint16_t feature_population_river_low_floor = 10001;
constexpr uint16_t feature_population_cavern_temperature = 10015;
constexpr uint16_t feature_population_magma_temperature = 12000;

// Biome numbers a feature can give.
constexpr int16_t feature_population_river_temperate = 42; // fresh; brackish and salt follow
constexpr int16_t feature_population_river_tropical = 45;
constexpr int16_t feature_population_cavern_water = 48;
constexpr int16_t feature_population_chasm = 49;
constexpr int16_t feature_population_lava = 50;

constexpr int32_t feature_population_tropical_above = 170;
constexpr int16_t feature_population_tropical_temperature = 75;

struct feature_population_alignmentst {
    bool savage = false, evil = false, good = false;
};

bool feature_population_is_creature(int16_t type) {
    return type == population_type_large_roaming || type == population_type_vermin || type == population_type_colony ||
           type == population_type_swarm;
}

bool feature_population_is_plant(int16_t type) {
    return type == population_type_tree || type == population_type_grass || type == population_type_bush;
}

// The river's latitude on the scale of a 257-square world.
int32_t feature_population_latitude(int32_t pole, int32_t height, int32_t y) {
    int32_t latitude = y;
    if (pole == 1) {
        latitude = height - 1 - y;
    } else if (pole == 2) {
        latitude = y < height / 2 ? 2 * y : height + 2 * (height / 2) - 2 * y - 1;
        latitude = std::clamp(latitude, 0, std::max(height - 1, 0));
    }
    switch (height) {
    case 17:
        return latitude * 16;
    case 33:
        return latitude * 8;
    case 65:
        return latitude * 4;
    case 129:
        return latitude * 2;
    default:
        return latitude;
    }
}

bool feature_population_tropical(int32_t y, int16_t temperature) {
    const regionst *region = world.region.get();
    if (region == nullptr)
        return false;
    switch (region->pole) {
    case -1:
        return temperature >= feature_population_tropical_temperature;
    case 0:
    case 1:
    case 2:
        return feature_population_latitude(region->pole, region->height, y) > feature_population_tropical_above;
    default:
        return false;
    }
}

struct feature_population_setupst {
    std::vector<int16_t> biomes;
    uint16_t low = feature_population_no_temperature;
    uint16_t high = feature_population_no_temperature;
    bool trees = false, bushes = false, grasses = false, vermin = false;
    int32_t depth_min = 0, depth_max = 0;
};

void feature_population_river(feature_population_setupst &setup, int32_t x, int32_t y) {
    setup.vermin = true;
    int16_t salinity = 0;
    int16_t temperature = 0;
    if (feature_population_hooks.world_square && feature_population_hooks.world_square(x, y, salinity, temperature)) {
        const int16_t base = feature_population_tropical(y, temperature) ? feature_population_river_tropical
                                                                         : feature_population_river_temperate;
        const int16_t water = salinity < 33 ? 0 : salinity < 66 ? 1 : 2;
        setup.biomes.push_back(static_cast<int16_t>(base + water));
    }
    uint16_t low = feature_population_no_temperature;
    uint16_t high = feature_population_no_temperature;
    if (feature_population_hooks.latitude_values)
        feature_population_hooks.latitude_values(x, y, low, high);
    setup.low = std::max(low, feature_population_river_low_floor);
    setup.high = high;
}

void feature_population_cavern(feature_population_setupst &setup, int32_t layer_id) {
    setup.trees = true;
    setup.bushes = true;
    int16_t share = 0;
    if (layer_id != -1 && feature_population_hooks.layer_water_share &&
        feature_population_hooks.layer_water_share(layer_id, share)) {
        if (share >= 10) {
            setup.biomes.push_back(feature_population_cavern_water);
            setup.vermin = true;
            setup.grasses = true;
        }
        if (share <= 90)
            setup.biomes.push_back(feature_population_chasm);
    }
    setup.low = feature_population_cavern_temperature;
    setup.high = feature_population_cavern_temperature;
}

using feature_population_pickert = int32_t (*)(int32_t, int32_t, bool, bool, bool, uint16_t, uint16_t, int32_t,
                                               int32_t);

void feature_population_add_plants(feature_initst &init, const feature_population_setupst &setup,
                                   const feature_population_alignmentst &a, int16_t biome,
                                   feature_population_pickert pick, int16_t type, int32_t scale) {
    const int32_t biome_flag = biome_type_to_plant_flag(biome);
    for (int32_t i = 0; i < 5; ++i) {
        for (int32_t wetness : {plant_flag_wet, plant_flag_dry}) {
            const int32_t plant = pick(wetness, biome_flag, a.savage, a.evil, a.good, setup.high, setup.low,
                                       setup.depth_min, setup.depth_max);
            if (plant >= 0)
                init.add_population(type, static_cast<int16_t>(plant), scale);
        }
    }
}

void feature_population_add_creatures(feature_initst &init, const feature_population_setupst &setup,
                                      const feature_population_alignmentst &a, int16_t biome, int32_t flag,
                                      int32_t allowed, int16_t type, int32_t scale) {
    std::vector<int16_t> candidates;
    creature_select_races(candidates, flag, biome_type_to_creature_flag(biome), a.savage, a.evil, a.good, setup.high,
                          setup.low, setup.depth_min, setup.depth_max);
    feature_draw_populations(init, candidates, allowed, type, scale);
}

void feature_population_portal(feature_initst &init, int32_t scale) {
    std::vector<int16_t> candidates;
    creature_select_races(candidates, creature_flag_large_roaming, biome_no_creature_flag, false, true, false,
                          feature_population_no_temperature, feature_population_no_temperature,
                          feature_population_portal_depth, feature_population_portal_depth);
    feature_draw_populations(init, candidates, 7, population_type_large_roaming, scale);

    bool savage = false;
    int32_t biome_flag = biome_no_creature_flag;
    switch (random_below(3)) {
    case 0:
        savage = true;
        biome_flag = feature_population_portal_savage_biome;
        break;
    case 1:
        biome_flag = feature_population_flag_73;
        break;
    default:
        break;
    }
    creature_select_races(candidates, creature_flag_large_roaming, biome_flag, savage, false, false,
                          feature_population_no_temperature, feature_population_no_temperature, 0,
                          feature_population_portal_near_depth_max);
    const creature_raw_listst &creatures = world.raws.creatures;
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](int16_t race) {
                                        for (int32_t flag : feature_population_portal_dropped_flags)
                                            if (creature_raw_has_flag(creatures, race, flag))
                                                return true;
                                        return false;
                                    }),
                     candidates.end());
    feature_draw_populations(init, candidates, 5, population_type_large_roaming, scale);
}

// Every caste of the race finds its specific food among the feature's populations.
bool feature_population_food_found(const featurest &live, const creature_rawst &race) {
    const auto has_plant = [&](int32_t plant) {
        for (const auto &entry : live.population)
            if (entry && feature_population_is_plant(entry->type) && entry->object_index == plant)
                return true;
        return false;
    };
    const auto has_creature = [&](int32_t creature) {
        for (const auto &entry : live.population)
            if (entry && feature_population_is_creature(entry->type) && entry->object_index == creature)
                return true;
        return false;
    };
    for (const auto &caste : race.caste) {
        if (!caste || (caste->specific_food_plant_ids.empty() && caste->specific_food_creature_ids.empty()))
            continue;
        const bool fed =
            std::any_of(caste->specific_food_plant_ids.begin(), caste->specific_food_plant_ids.end(), has_plant) ||
            std::any_of(caste->specific_food_creature_ids.begin(), caste->specific_food_creature_ids.end(),
                        has_creature);
        if (!fed)
            return false;
    }
    return true;
}

void feature_population_specific_food(featurest &live) {
    const creature_raw_listst &creatures = world.raws.creatures;
    for (size_t i = live.population.size(); i-- > 0;) {
        const population_entryst *entry = live.population[i].get();
        if (entry == nullptr || !feature_population_is_creature(entry->type))
            continue;
        const creature_rawst *race = get_creature_raw(creatures, entry->object_index);
        if (race != nullptr && !feature_population_food_found(live, *race))
            live.population.erase(live.population.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

feature_population_hooksst feature_population_hooks;

void creature_select_races(std::vector<int16_t> &out, int32_t required_flag, int32_t biome_flag, bool savage, bool evil,
                           bool good, uint16_t temperature_high, uint16_t temperature_low, int32_t depth_min,
                           int32_t depth_max) {
    out.clear();
    const creature_raw_listst &creatures = world.raws.creatures;
    for (size_t i = creatures.all.size(); i-- > 0;) {
        const auto race = static_cast<int16_t>(i);
        const creature_rawst *raw = creatures.all[i].get();
        if (raw == nullptr)
            continue;
        const auto has = [&](int32_t flag) { return flagarray_is_set(raw->flags, flag); };
        if (std::any_of(std::begin(feature_population_excluded_flags), std::end(feature_population_excluded_flags),
                        has))
            continue;
        if (biome_flag != feature_population_flag_73 && has(feature_population_flag_73))
            continue;
        if (raw->underground_depth_max < depth_min || raw->underground_depth_min > depth_max)
            continue;
        if (!has(required_flag) || (biome_flag != biome_no_creature_flag && !has(biome_flag)))
            continue;
        if (creature_temperature_check(creatures, race, temperature_high) != 0 ||
            creature_temperature_check(creatures, race, temperature_low) != 0)
            continue;
        bool allowed = !savage && !evil && !good;
        if (has(creature_flag_savage))
            allowed = savage;
        else if (has(creature_flag_evil))
            allowed = evil;
        else if (has(creature_flag_good))
            allowed = good;
        if (allowed)
            out.push_back(race);
    }
}

void feature_populations_update(feature_initst &init, int32_t x, int32_t y, int32_t scale, int32_t depth_min,
                                int32_t depth_max) {
    featurest *live = init.get_feature();
    if (live == nullptr)
        return;
    const int16_t kind = init.get_type();
    if (kind == feature_type_deep_surface_portal) {
        feature_population_portal(init, scale);
        return;
    }

    feature_population_setupst setup;
    setup.depth_min = depth_min;
    setup.depth_max = depth_max;
    switch (kind) {
    case feature_type_outdoor_river:
        feature_population_river(setup, x, y);
        break;
    case feature_type_subterranean_from_layer:
        feature_population_cavern(setup, init.get_layer_id());
        break;
    case feature_type_magma_core_from_layer:
        setup.biomes.push_back(feature_population_lava);
        setup.high = feature_population_magma_temperature;
        break;
    case feature_type_underworld_from_layer:
        setup.biomes.push_back(feature_population_chasm);
        setup.depth_min = feature_population_portal_depth;
        setup.depth_max = feature_population_portal_depth;
        break;
    default:
        break;
    }

    const uint8_t feature_flags = init.flags.bits.empty() ? 0 : init.flags.bits[0];
    for (int32_t pass = 0; pass < 4; ++pass) {
        if (pass > 0 && !(feature_flags & (1u << (pass - 1))))
            continue;
        const feature_population_alignmentst a{pass == 1, pass == 2, pass == 3};
        for (int16_t biome : setup.biomes) {
            if (setup.trees)
                feature_population_add_plants(init, setup, a, biome, plant_raws_pick_tree, population_type_tree, scale);
            if (setup.bushes)
                feature_population_add_plants(init, setup, a, biome, plant_raws_pick_shrub, population_type_bush,
                                              scale);
            if (setup.grasses)
                feature_population_add_plants(init, setup, a, biome, plant_raws_pick_grass, population_type_grass,
                                              scale);
            feature_population_add_creatures(init, setup, a, biome, creature_flag_large_roaming, 7,
                                             population_type_large_roaming, scale);
            if (setup.vermin)
                feature_population_add_creatures(init, setup, a, biome, creature_flag_vermin_fish, 3,
                                                 population_type_vermin, scale);
            feature_population_add_creatures(init, setup, a, biome, creature_flag_vermin_eater, 3,
                                             population_type_vermin, scale);
            feature_population_add_creatures(init, setup, a, biome, creature_flag_vermin_grounder, 3,
                                             population_type_vermin, scale);
            feature_population_add_creatures(init, setup, a, biome, creature_flag_vermin_rotter, 1,
                                             population_type_vermin, scale);
        }
    }
    feature_population_specific_food(*live);
}

population_entryst *feature_initst::add_population(int16_t type, int16_t object_index, int32_t scale) {
    featurest *live = get_feature();
    if (live == nullptr || object_index == -1)
        return nullptr;
    for (const auto &entry : live->population)
        if (entry && entry->type == type && entry->object_index == object_index)
            return entry.get();

    int32_t count = unbounded_count;
    const bool creature = type == population_type_large_roaming || type == population_type_vermin;
    if (get_type() != feature_type_underworld_from_layer && creature) {
        int64_t p = static_cast<int64_t>(scale) * creature_random_population_number(object_index);
        if (p <= 0) {
            std::string name;
            creature_caste_name(object_index, name, true, -1);
            errorlog_string(name + ": Null Pop Num");
        }
        p = std::max(p, static_cast<int64_t>(scale) * creature_random_cluster(object_index));
        p = std::max<int64_t>(p, scale);
        count = feature_population_clamp(p);
    }
    auto entry = std::make_unique<population_entryst>();
    entry->type = type;
    entry->object_index = object_index;
    entry->count = count;
    entry->max_count = count;
    live->population.push_back(std::move(entry));
    return live->population.back().get();
}

void feature_draw_populations(feature_initst &init, std::vector<int16_t> &candidates, int32_t allowed, int16_t type,
                              int32_t scale) {
    const creature_raw_listst &creatures = world.raws.creatures;
    const auto frequency = [&](int16_t race) {
        const creature_rawst *raw = get_creature_raw(creatures, race);
        return raw != nullptr ? static_cast<int32_t>(raw->frequency) : 0;
    };
    // A candidate that can never pass would keep the drawing going for ever.
    candidates.erase(
        std::remove_if(candidates.begin(), candidates.end(), [&](int16_t race) { return frequency(race) <= 0; }),
        candidates.end());
    int32_t taken = 0;
    while (!candidates.empty() && taken < allowed) {
        const uint32_t pick = random_below(static_cast<uint32_t>(candidates.size()));
        const int16_t race = candidates[pick];
        if (feature_population_percent() >= frequency(race))
            continue;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        init.add_population(type, race, scale);
        ++taken;
    }
}

void feature_initst::apply_alterations() {
    featurest *live = get_feature();
    if (live == nullptr)
        return;
    for (const auto &alteration : alterations) {
        if (auto *pop = dynamic_cast<const feature_alteration_new_pop_maxst *>(alteration.get())) {
            if (pop->population_index < 0 || static_cast<size_t>(pop->population_index) >= live->population.size())
                continue;
            population_entryst *entry = live->population[static_cast<size_t>(pop->population_index)].get();
            if (entry == nullptr)
                continue;
            entry->max_count = pop->new_count;
            entry->count = pop->new_count;
        } else if (auto *lava = dynamic_cast<const feature_alteration_new_lava_fill_zst *>(alteration.get())) {
            if (int32_t *fill = feature_lava_fill_z(*live))
                *fill = lava->fill_z;
        }
    }
}

void feature_initst::record_population_changes(uint16_t x, int16_t y, int16_t feature_index, bool keep) {
    featurest *live = get_feature();
    if (live == nullptr)
        return;
    auto &records = world.population_records;
    for (size_t i = records.size(); i-- > 0;) {
        population_recordst *record = records[i].get();
        if (record == nullptr)
            continue;
        const population_keyst &key = record->population_key;
        if (key.region_x != x || key.region_y != y || key.feature_index != feature_index)
            continue;
        const int32_t index = key.population_index;
        if (index >= 0 && static_cast<size_t>(index) < live->population.size() &&
            live->population[static_cast<size_t>(index)])
            population_count_add(live->population[static_cast<size_t>(index)]->count, record->count);
        record->flags |= population_record_flag_deleting;
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
    }

    for (size_t i = alterations.size(); i-- > 0;)
        if (alterations[i] == nullptr || alterations[i]->get_type() == feature_alteration_type_new_pop_max)
            alterations.erase(alterations.begin() + static_cast<std::ptrdiff_t>(i));
    for (size_t i = live->population.size(); i-- > 0;) {
        const population_entryst *entry = live->population[i].get();
        if (entry == nullptr || entry->count == entry->max_count)
            continue;
        auto alteration = std::make_unique<feature_alteration_new_pop_maxst>();
        alteration->population_index = static_cast<int32_t>(i);
        alteration->new_count = entry->count;
        alterations.push_back(std::move(alteration));
    }

    if (!keep)
        destroy_feature();
}
