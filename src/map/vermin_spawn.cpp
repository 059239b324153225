// Vermin groups brought onto the map from a population present there.

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "core/text_context.h"
#include "map/map_object.h"
#include "map/vermin_group.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "world/population_key.h"
#include "world/world.h"

namespace {
// The race travels as one group rather than as single creatures.
constexpr int32_t vermin_spawn_creature_flag_one_group = 81;
constexpr int32_t vermin_spawn_kind_roaming_allowed = 2;
constexpr int32_t vermin_spawn_lifetime_ticks = 9000;
constexpr int32_t vermin_flag_beside_another = 0x08;
} // namespace

void worldst::spawn_vermin_groups(int16_t race, int16_t x, int16_t y, int16_t z, int32_t kind,
                                  const population_keyst *key, population_recordst *record) {
    const creature_raw_listst &creatures = raws.creatures;
    int32_t n = creature_random_cluster(race);
    if (record != nullptr && record->count < n)
        n = record->count;
    if (n <= 0)
        return;
    if (record != nullptr && record->count != unbounded_count)
        record->count -= n;

    const bool one_group = creature_raw_has_flag(creatures, race, vermin_spawn_creature_flag_one_group);
    const int32_t groups = one_group ? 1 : n;
    const int32_t amount = one_group ? n : 1;

    std::vector<int16_t> castes;
    if (record != nullptr) {
        const population_keyst &source = key != nullptr ? *key : record->population_key;
        const int32_t world_x = source.region_x == 0xffff ? -1 : source.region_x;
        const int32_t forbidden = kind == vermin_spawn_kind_roaming_allowed ? -1 : caste_flag_vermin_noroam;
        creature_collect_castes(creatures, race, castes, world_x, true, -1, forbidden);
    }
    const creature_rawst *creature = get_creature_raw(creatures, race);
    const uint32_t caste_count = creature != nullptr ? static_cast<uint32_t>(creature->caste.size()) : 0;

    for (int32_t i = 0; i < groups; ++i) {
        vermin_groupst *group = map_objects.all_vermin.create();
        group->x = x;
        group->y = y;
        group->z = z;
        group->race = race;
        if (!castes.empty())
            group->caste = castes[random_below(static_cast<uint32_t>(castes.size()))];
        else
            group->caste = static_cast<int16_t>(random_below(caste_count));
        group->active = 1;
        // A gait faster than the scale allows still moves at least every tick.
        const int32_t period = std::max(group->move_period(), 1);
        group->lifetime = static_cast<int16_t>(vermin_spawn_lifetime_ticks / period);
        if (key != nullptr)
            group->population = *key;
        group->origin = static_cast<int16_t>(kind);
        group->amount = amount;
        if (i > 0)
            group->flags |= vermin_flag_beside_another;
    }
}
