#include "world/world_lookups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "history/entity.h"
#include "history/historical_figure.h"
#include "support/fresh_world.h"
#include "world/region.h"
#include "world/world.h"

namespace {

class WorldLookups : public FreshWorld {
protected:
    void TearDown() override {
        world.region.reset();
        FreshWorld::TearDown();
    }
};

const int32_t world_lookups_filed_ids[] = {0, 3, 7};

// Files records with the ids above into `list`, ascending.
template <class T> void world_lookups_file(std::vector<std::unique_ptr<T>> &list) {
    for (int32_t id : world_lookups_filed_ids) {
        auto record = std::make_unique<T>(true);
        record->id = id;
        list.push_back(std::move(record));
    }
}

struct world_lookups_case {
    int32_t id;
    bool found;
};
const world_lookups_case world_lookups_cases[] = {{-1, false}, {0, true},  {3, true},  {4, false},
                                                  {7, true},   {8, false}, {-5, false}};

template <class Find> void world_lookups_check(Find find) {
    for (const auto &c : world_lookups_cases) {
        auto *record = find(c.id);
        EXPECT_EQ(record != nullptr, c.found) << c.id;
        if (record) {
            EXPECT_EQ(record->id, c.id);
        }
    }
}

TEST_F(WorldLookups, EmptyListsFindNothing) {
    for (int32_t id : {-1, 0, 3}) {
        EXPECT_EQ(find_histfig_by_id(id), nullptr);
        EXPECT_EQ(find_entity_by_id(id), nullptr);
        EXPECT_EQ(find_site_by_id(id), nullptr); // no generated world
    }
    world.region = std::make_unique<regionst>();
    EXPECT_EQ(find_site_by_id(0), nullptr);
}

TEST_F(WorldLookups, FiguresById) {
    world_lookups_file(world.historical_figures);
    world_lookups_check(find_histfig_by_id);
}

// Most figures stand at their own id; past a gap none do, and an id whose
// slot holds another figure is still found (or not) by its value.
TEST_F(WorldLookups, FiguresAroundAGapInTheIds) {
    for (int32_t id : {0, 1, 2, 4, 5, 9}) {
        auto figure = std::make_unique<historical_figurest>(true);
        figure->id = id;
        figure->race = static_cast<int16_t>(100 + id);
        world.historical_figures.push_back(std::move(figure));
    }
    for (int32_t id = -2; id <= 10; ++id) {
        const bool filed = id == 0 || id == 1 || id == 2 || id == 4 || id == 5 || id == 9;
        const historical_figurest *figure = find_histfig_by_id(id);
        ASSERT_EQ(figure != nullptr, filed) << id;
        if (figure) {
            EXPECT_EQ(figure->id, id);
        }
        EXPECT_EQ(find_histfig_race_by_id(id), filed ? 100 + id : -1) << id;
    }
}

TEST_F(WorldLookups, EntitiesById) {
    world_lookups_file(world.entities);
    world_lookups_check(find_entity_by_id);
}

TEST_F(WorldLookups, SitesOfTheGeneratedWorldById) {
    world.region = std::make_unique<regionst>();
    for (int32_t id : world_lookups_filed_ids) {
        auto site = std::make_unique<world_sitest>();
        site->id = id;
        world.region->sites.push_back(std::move(site));
    }
    world_lookups_check(find_site_by_id);
}

} // namespace
