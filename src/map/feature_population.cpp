#include "map/feature_population.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/creature_names.h"
#include "core/logs.h"
#include "core/random.h"
#include "core/text_context.h"
#include "map/feature.h"
#include "map/vermin_group.h"
#include "raws/creatures/creature_raw.h"
#include "world/population_key.h"
#include "world/world.h"

namespace {

int32_t feature_population_clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, population_count_cap));
}

// 0-99 from one draw of the generator.
int32_t feature_population_percent() {
    return static_cast<int32_t>((random_next() % 2147483647u) / 21474837u);
}

} // namespace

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
