#include "map/map_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "core/natural_floor.h"
#include "core/random.h"
#include "map/plant.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

using save_bytes::DamageCounter;

class MapObjects : public FreshWorld {};

std::unique_ptr<map_constructionst> map_object_test_construction(int16_t x, int16_t y, int16_t z) {
    auto c = std::make_unique<map_constructionst>();
    c->x = x;
    c->y = y;
    c->z = z;
    return c;
}

std::vector<std::string> map_object_test_order() {
    std::vector<std::string> out;
    for (const auto &c : world.map_objects.constructions)
        out.push_back(std::to_string(c->x) + "," + std::to_string(c->y) + "," + std::to_string(c->z));
    return out;
}

// One record of every kind with something in each field.
void map_object_test_fill(world_map_objectsst &o) {
    auto *barrier = o.glowing_barriers.create();
    barrier->triggered = 1;
    barrier->age = 77;
    barrier->building_ids = {3, -1};
    barrier->x = 1, barrier->y = 2, barrier->z = 3;
    auto *hollow = o.hidden_hollows.create();
    hollow->tiles_x = {4, 5};
    hollow->tiles_y = {6, 7};
    hollow->tiles_z = {1, 1};
    hollow->breach_x = 4, hollow->breach_y = 6, hollow->breach_z = 2;
    auto *tomb = o.tombs.create();
    tomb->ids_a = {9};
    tomb->owner_id = 12;
    tomb->trigger_boxes.push_back({1, 2, 3, 4, 5, 6});
    tomb->x = 8, tomb->y = 9, tomb->z = 0;
    auto *engraving = o.engravings.create();
    engraving->artist_figure_id = 40;
    engraving->masterpiece_event_id = 41;
    engraving->skill = 12;
    engraving->x = 2, engraving->y = 2, engraving->z = 0;
    engraving->tile = 254;
    engraving->art_chunk_id = 3;
    engraving->art_slot = 17;
    engraving->quality = 5;
    engraving->entity_id = 6;
    engraving->site_id = 7;
    position_list_insert(o.constructions, map_object_test_construction(3, 4, 0));
    o.constructions[0]->flags = construction_flag_not_removable;
    o.constructions[0]->material_index = 99;
    for (int32_t flags : {0, vermin_flag_colony}) {
        auto *group = o.all_vermin.create();
        group->flags = flags;
        group->amount = 30;
        group->population.site_id = 8;
        group->x = 1, group->y = 1, group->z = 0;
        vermin_register_colony(o, *group);
    }
    auto *wet = o.wet_positions.create();
    wet->x = 5, wet->y = 5, wet->z = 0;
    auto *source = o.wave_sources.create();
    source->countdown = 33;
    source->from_x = {1};
    source->to_y = {2, 3};
    auto *wave = o.waves.create();
    wave->from_x = 10, wave->to_x = 11, wave->z = 0;
    auto *fire = o.campfires.create();
    fire->timer = 500;
    auto *web = o.hidden_webs.create();
    web->tiles_x = {1};
    web->tiles_y = {1};
    web->z = 0;
    web->unit_ids = {4};
    o.fires.create()->temperature[2] = 12345;
    o.pools.create()->x2 = 12;
    o.pending_placements.create()->tail[1] = 7;
}

// Two plants for the world's plant list: a shrub with a spatter and a tree.
void map_object_test_plants(std::vector<std::unique_ptr<plantst>> &plants) {
    auto shrub = std::make_unique<plantst>();
    shrub->kind = plant_kind_shrub;
    shrub->plant_raw = 3;
    shrub->x = 4, shrub->y = 5, shrub->z = 0;
    shrub->growth_counter = 900;
    auto spatter = std::make_unique<contaminantst>();
    spatter->mat_type = 6, spatter->mat_index = 0, spatter->size = 20;
    shrub->spatters.push_back(std::move(spatter));
    plants.push_back(std::move(shrub));
    auto tree = std::make_unique<plantst>();
    tree->plant_raw = 1;
    tree->x = 6, tree->y = 6, tree->z = 0;
    tree->reference_a = 12;
    plants.push_back(std::move(tree));
}

void map_object_test_write(compressed_filest &f, const world_map_objectsst &o,
                           const std::vector<std::unique_ptr<plantst>> &plants) {
    EXPECT_TRUE(map_objects_write_counts(f, o, plants));
    EXPECT_TRUE(map_objects_write_save(f, o, plants));
}

} // namespace

TEST_F(MapObjects, ConstructionsStaySortedAndRemoveOnlyWhatIsThere) {
    for (auto [x, y, z] : {std::array<int16_t, 3>{5, 5, 1}, {3, 9, 0}, {5, 4, 9}})
        position_list_insert(world.map_objects.constructions, map_object_test_construction(x, y, z));
    EXPECT_EQ(map_object_test_order(), (std::vector<std::string>{"3,9,0", "5,4,9", "5,5,1"}));

    EXPECT_FALSE(world.remove_construction(5, 5, 2));
    EXPECT_EQ(world.map_objects.constructions.size(), 3u);
    EXPECT_NE(world.find_construction(5, 4, 9), nullptr);
    EXPECT_TRUE(world.remove_construction(5, 4, 9));
    EXPECT_EQ(map_object_test_order(), (std::vector<std::string>{"3,9,0", "5,5,1"}));
    EXPECT_EQ(world.find_construction(5, 4, 9), nullptr);

    // An equal position goes after the one already there.
    auto second = map_object_test_construction(3, 9, 0);
    map_constructionst *raw = second.get();
    position_list_insert(world.map_objects.constructions, std::move(second));
    EXPECT_EQ(world.map_objects.constructions[1], raw);
}

TEST_F(MapObjects, ConstructionNames) {
    world.raws.clear();
    builtin_materials_create();
    materialst *coal = world.get_material(7, 0);
    ASSERT_NE(coal, nullptr);
    coal->prefix.clear();
    coal->state_adj[0] = "coal";
    const struct {
        int16_t item_type;
        int16_t mat_type;
        bool capitalise;
        const char *name;
    } cases[] = {
        {4, 7, false, "rough coal block"}, {2, 7, false, "coal block"},
        {5, 7, true, "Coal Log"},          {0, 7, false, "coal"},
        {4, -1, false, "rough unknown material block"},
    };
    for (const auto &c : cases) {
        world.clear_map_objects();
        auto made = map_object_test_construction(1, 1, 0);
        made->item_type = c.item_type;
        made->material_type = c.mat_type;
        position_list_insert(world.map_objects.constructions, std::move(made));
        std::string name = "old";
        world.construction_name(1, 1, 0, name, c.capitalise);
        EXPECT_EQ(name, c.name);
        name = "kept";
        world.construction_name(2, 1, 0, name, false);
        EXPECT_EQ(name, "kept"); // no construction there
    }
    world.raws.clear();
}

TEST_F(MapObjects, ShiftMovesEveryPositionAndTileList) {
    map_object_test_fill(world.map_objects);
    world.shift_map_objects(48, 0, 0);
    const auto &o = world.map_objects;
    EXPECT_EQ(o.glowing_barriers[0]->x, 49);
    EXPECT_EQ(o.glowing_barriers[0]->y, 2);
    EXPECT_EQ(o.hidden_hollows[0]->tiles_x, (std::vector<int16_t>{52, 53}));
    EXPECT_EQ(o.hidden_hollows[0]->tiles_y, (std::vector<int16_t>{6, 7}));
    EXPECT_EQ(o.hidden_hollows[0]->breach_x, 52);
    EXPECT_EQ(o.tombs[0]->trigger_boxes[0].x1, 49);
    EXPECT_EQ(o.tombs[0]->trigger_boxes[0].x2, 52);
    EXPECT_EQ(o.tombs[0]->trigger_boxes[0].y1, 2);
    EXPECT_EQ(o.constructions[0]->x, 51);
    EXPECT_EQ(o.wave_sources[0]->from_x, (std::vector<int16_t>{49}));
    EXPECT_EQ(o.wave_sources[0]->to_y, (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(o.waves[0]->from_x, 58);
    EXPECT_EQ(o.waves[0]->to_x, 59);
    EXPECT_EQ(o.hidden_webs[0]->tiles_x, (std::vector<int16_t>{49}));
    EXPECT_EQ(o.all_vermin[1]->x, 49);
    EXPECT_EQ(o.pending_placements[0]->tail[1], 55);
    // An unset position stays unset.
    EXPECT_EQ(o.campfires[0]->x, map_position_unset);
    EXPECT_EQ(o.pools[0]->x1, map_position_unset);
    EXPECT_EQ(o.pools[0]->x2, 60);
}

TEST_F(MapObjects, TrimDropsWhatLiesOffTheLoadedBlocks) {
    test_map map(test_map::levels_t{{"...."}});
    auto &o = world.map_objects;
    o.hidden_hollows.create(); // empty tile lists
    auto *kept = o.hidden_hollows.create();
    kept->tiles_x = {1};
    kept->tiles_y = {1};
    kept->tiles_z = {0};
    auto *near = o.wet_positions.create();
    near->x = 2, near->y = 2, near->z = 0;
    auto *far = o.wet_positions.create();
    far->x = 40, far->y = 2, far->z = 0;
    auto *web = o.hidden_webs.create();
    web->tiles_x = {1, 20};
    web->tiles_y = {1, 1};
    web->z = 0;
    for (int16_t x : {int16_t{3}, int16_t{30}}) {
        auto *group = o.all_vermin.create();
        group->flags = vermin_flag_colony;
        group->x = x, group->y = 1, group->z = 0;
        vermin_register_colony(o, *group);
    }
    world.remove_objects_outside_map();
    ASSERT_EQ(o.hidden_hollows.size(), 1u);
    EXPECT_EQ(o.hidden_hollows[0], kept);
    ASSERT_EQ(o.wet_positions.size(), 1u);
    EXPECT_EQ(o.wet_positions[0], near);
    EXPECT_TRUE(o.hidden_webs.empty());
    ASSERT_EQ(o.all_vermin.size(), 1u);
    ASSERT_EQ(o.vermin_colonies.size(), 1u);
    EXPECT_EQ(o.vermin_colonies[0], o.all_vermin[0]);
}

TEST_F(MapObjects, SaveStepRoundTripsEveryKind) {
    map_object_test_fill(world.map_objects);
    map_object_test_plants(world.plants);
    const std::string bytes = save_bytes::content_of([](compressed_filest &f) {
        map_object_test_write(f, world.map_objects, world.plants);
    });
    world_map_objectsst read;
    std::vector<std::unique_ptr<plantst>> read_plants;
    save_bytes::read_content(bytes, [&](compressed_filest &f) {
        ASSERT_TRUE(map_objects_read_counts(f, read, read_plants));
        ASSERT_TRUE(map_objects_read_save(f, read, read_plants));
    });
    const std::string again =
        save_bytes::content_of([&](compressed_filest &f) { map_object_test_write(f, read, read_plants); });
    EXPECT_EQ(again, bytes);
    // The plant count follows the web count among the counts.
    EXPECT_EQ(bytes.substr(11 * 4, 4), save_bytes::le32(2));
    ASSERT_EQ(read_plants.size(), 2u);
    EXPECT_EQ(read_plants[0]->kind, plant_kind_shrub);
    EXPECT_EQ(read_plants[0]->growth_counter, 900);
    ASSERT_EQ(read_plants[0]->spatters.size(), 1u);
    EXPECT_EQ(read_plants[0]->spatters[0]->size, 20);
    EXPECT_EQ(read_plants[1]->reference_a, 12);
    // Plants sit between the hidden webs and the fires: the fire's
    // temperature comes through after them.
    ASSERT_EQ(read.vermin_colonies.size(), 1u);
    EXPECT_EQ(read.vermin_colonies[0], read.all_vermin[1]);
    EXPECT_EQ(read.engravings[0]->art_slot, 17);
    EXPECT_EQ(read.hidden_webs[0]->trailing, (std::array<int16_t, 4>{768, 768, -1, -1}));
    EXPECT_EQ(read.all_vermin[0]->population.site_id, 8);
    EXPECT_EQ(read.fires[0]->temperature[2], 12345);
    read = world_map_objectsst{};
}

TEST_F(MapObjects, CountsBeyondTheFileAreDamage) {
    map_object_test_fill(world.map_objects);
    map_object_test_plants(world.plants);
    const std::string good = save_bytes::content_of([](compressed_filest &f) {
        map_object_test_write(f, world.map_objects, world.plants);
    });
    // The first list count (barriers), the plant count, and the barrier's own
    // building id list (after the 15 counts, its byte and age).
    for (size_t at : {size_t{0}, size_t{11 * 4}, size_t{15 * 4 + 1 + 4}}) {
        std::string bad = good;
        bad.replace(at, 4, save_bytes::le32(50000000));
        DamageCounter damage;
        world_map_objectsst read;
        std::vector<std::unique_ptr<plantst>> read_plants;
        save_bytes::read_content(bad, [&](compressed_filest &f) {
            const bool ok = map_objects_read_counts(f, read, read_plants) && map_objects_read_save(f, read, read_plants);
            EXPECT_FALSE(ok) << at;
        });
        EXPECT_GE(DamageCounter::reports(), 1) << at;
    }
}

TEST_F(MapObjects, SettlingWatchesAWetSquareOnceAndClearsChasms) {
    test_map map(test_map::levels_t{{"..2."}}, {{'C', 35}});
    settle_spatter_at(2, 0, 0);
    settle_spatter_at(2, 0, 0);
    EXPECT_EQ(world.map_objects.wet_positions.size(), 1u);

    world.add_spatter_at(0, 0, 0, 12, -1, 0, 80, false);
    map.tiletype(0, 0, 0) = 35;
    settle_spatter_at(0, 0, 0);
    EXPECT_EQ(world.get_top_spatter_at(0, 0, 0).mat_type, -1);
    world.add_spatter_at(1, 0, 0, 12, -1, 0, 80, false);
    settle_spatter_at(1, 0, 0); // a dry floor keeps its spatter
    EXPECT_EQ(world.get_top_spatter_at(1, 0, 0).amount, 80);

    world.suppress_spatter_settling = 1;
    settle_spatter_at(2, 0, 0);
    world.suppress_spatter_settling = 0;
}

TEST(NaturalFloorPicks, ReturnOnlyTheirRowAndEveryVariant) {
    random_seed_from_clock(1234);
    const struct {
        int16_t (*pick)();
        std::vector<int16_t> row;
    } picks[] = {
        {random_tile_type_pick, {332, 333, 334, 335}},
        {random_rock_floor_d, {437, 438, 439, 440}},
        {random_grass_ramp, {231, 232}},
        {random_grass_floor, {344, 345, 346, 347, 394, 395, 396, 397}},
    };
    for (const auto &p : picks) {
        std::vector<int> seen(p.row.size(), 0);
        for (int i = 0; i < 400; ++i) {
            const int16_t t = p.pick();
            auto at = std::find(p.row.begin(), p.row.end(), t);
            ASSERT_NE(at, p.row.end()) << t;
            ++seen[static_cast<size_t>(at - p.row.begin())];
        }
        for (int n : seen)
            EXPECT_GT(n, 0);
    }
}
