#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "buildings/building_links.h"
#include "core/raw_colony_queries.h"
#include "buildings/buildings_forget_unit.h"
#include "core/compressed_file.h"
#include "items/item.h"
#include "jobs/job.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

// An item whose size the test chooses.
struct building_test_itemst : itemst {
    explicit building_test_itemst(int32_t volume) : itemst(true), volume(volume) {}
    int32_t volume;
    int32_t get_volume() const override { return volume; }
};

int32_t building_counter() {
    return next_id_table[static_cast<size_t>(id_kind::building)];
}

std::vector<int32_t> building_lists_holding(const buildingst *building) {
    std::vector<int32_t> found;
    for (int32_t n = 0; n < building_list::count; ++n)
        if (world.buildings->in_list(n, building))
            found.push_back(n);
    return found;
}

template <class T> T *building_make_typed(int16_t type) {
    return dynamic_cast<T *>(building_create_by_type(type));
}

jobst *building_add_job(buildingst &building, int16_t type) {
    jobst *job = job_new().release();
    job->job_type = type;
    building.jobs.push_back(job);
    return job;
}

class BuildingClasses : public FreshWorld {};

TEST_F(BuildingClasses, DepotGoodsAreReleasedButForPartsAndKeptItems) {
    auto *depot = building_make_typed<building_tradedepotst>(building_type::trade_depot);
    world.buildings->list_insert(building_list::trade_depots, depot);
    building_test_itemst goods(1), part(1), kept(1), forbidden(1);
    for (building_test_itemst *item : {&goods, &part, &kept, &forbidden})
        item->flags = 0x20;
    kept.flags |= 0x8000;
    forbidden.flags |= 0x80000;
    depot->contained_items = {{&goods, building_use_held},
                              {&part, building_use_built_in},
                              {&kept, building_use_held},
                              {&forbidden, building_use_held}};
    depot_goods_release();
    EXPECT_EQ(goods.flags, 0u);
    EXPECT_EQ(part.flags, 0x20u);
    EXPECT_EQ(kept.flags, 0x20u | 0x8000u);
    EXPECT_EQ(forbidden.flags, 0x20u | 0x80000u);
    depot->contained_items.clear();
    world.buildings->delete_building(depot);
}

TEST_F(BuildingClasses, OnlyADoorNotLockedShutClearsThePanelChoice) {
    auto *door = building_make_typed<building_doorst>(building_type::door);
    building_panel_pending_choice = 4;
    door->door_flags = door_flag_locked;
    door->reset_door_state();
    EXPECT_EQ(building_panel_pending_choice, 4);
    door->door_flags = 0;
    door->reset_door_state();
    EXPECT_EQ(building_panel_pending_choice, -1);
    building_panel_pending_choice = 4;
    building_create_by_type(building_type::statue)->reset_door_state();
    EXPECT_EQ(building_panel_pending_choice, 4);
    building_panel_pending_choice = -1;
}

TEST_F(BuildingClasses, AFlaggedFirstPartDisablesAndADesignRecordMarksDesigned) {
    auto *depot = building_make_typed<building_tradedepotst>(building_type::trade_depot);
    building_test_itemst part(1), held(1);
    EXPECT_FALSE(depot->is_disabled()); // no parts
    depot->contained_items = {{&part, building_use_built_in}, {&held, building_use_held}};
    held.flags = 0x80000;
    EXPECT_FALSE(depot->is_disabled()); // only the first entry counts
    part.flags = 0x80000;
    EXPECT_TRUE(depot->is_disabled());
    depot->contained_items.clear();
    EXPECT_FALSE(depot->has_design());
    depot->design = std::make_unique<building_design>();
    EXPECT_TRUE(depot->has_design());
    EXPECT_FALSE(building_create_by_type(building_type::stockpile)->has_design());
    world.buildings->delete_building(depot);
}

} // namespace

TEST_F(BuildingClasses, FactoriesTakeIdsOnlyForRealTypes) {
    EXPECT_EQ(building_create_by_type(53), nullptr);
    EXPECT_EQ(building_create_by_type(-1), nullptr);
    EXPECT_EQ(building_counter(), 0);

    buildingst *first = building_create_by_type(building_type::bed);
    buildingst *second = building_create_by_type(building_type::bookcase);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(world.buildings->find(first->id), first);
    EXPECT_EQ(building_lists_holding(second), std::vector<int32_t>{0}); // placing joins the others

    for (int32_t code : {-1, 53, 0, building_type::civzone}) {
        const std::string bytes = save_bytes::le32(code);
        std::unique_ptr<buildingst> read;
        save_bytes::read_content(bytes, [&](compressed_filest &f) { read = building_read_by_type(f); });
        if (code == 0 || code == building_type::civzone) {
            ASSERT_NE(read, nullptr) << code;
            EXPECT_EQ(read->get_type(), code);
            EXPECT_EQ(read->id, -1);
        } else {
            EXPECT_EQ(read, nullptr) << code;
        }
    }
    EXPECT_EQ(building_counter(), 2); // reading took nothing
    EXPECT_EQ(world.buildings->all_buildings.size(), 2u);
}

TEST_F(BuildingClasses, EveryTypeMakesItsOwnClass) {
    for (int16_t type = 0; type < building_type::count; ++type) {
        buildingst *b = building_create_by_type(type);
        ASSERT_NE(b, nullptr) << type;
        EXPECT_EQ(b->get_type(), type);
        const bool zone_or_pile = type == building_type::stockpile || type == building_type::civzone;
        EXPECT_EQ(dynamic_cast<building_actualst *>(b) == nullptr, zone_or_pile) << type;
        EXPECT_EQ(b->alters_terrain(), !zone_or_pile) << type;
        EXPECT_EQ(b->occupies_tiles(), type != building_type::civzone) << type;
        // The door and gate layers answer for exactly the classes built on them.
        EXPECT_EQ(b->as_door_base(), dynamic_cast<const building_door_basest *>(b)) << type;
        EXPECT_EQ(b->as_gate_base(), dynamic_cast<const building_gate_basest *>(b)) << type;
    }
}

TEST_F(BuildingClasses, StartValues) {
    for (int16_t type : {building_type::floodgate, building_type::grate_wall, building_type::grate_floor,
                         building_type::bars_vertical, building_type::bars_floor})
        EXPECT_EQ(building_gate_flags(*building_create_by_type(type)), 1) << type;
    EXPECT_EQ(building_gate_flags(*building_create_by_type(building_type::weapon)), 0);
    EXPECT_EQ(building_door_flags(*building_create_by_type(building_type::door)), 0x50);
    EXPECT_EQ(building_door_flags(*building_create_by_type(building_type::hatch)), 0x50);
    EXPECT_EQ(building_create_by_type(building_type::furnace)->get_subtype(), 1);

    auto *zone = building_make_typed<building_civzonest>(building_type::civzone);
    EXPECT_EQ(zone->zone_hospital_info[2], 75000);
    EXPECT_EQ(zone->zone_count, 7);
    auto *trap = building_make_typed<building_trapst>(building_type::trap);
    EXPECT_EQ(trap->trigger.trigger_flags, 16);
    EXPECT_EQ(trap->profile.max_level, 3000);

    // A coffin is assignable only while it holds exactly one entry.
    auto *coffin = building_make_typed<building_coffinst>(building_type::coffin);
    building_test_itemst a(1), b(1);
    EXPECT_FALSE(coffin->is_assignable());
    coffin->contained_items.push_back({&a, building_use_built_in});
    EXPECT_TRUE(coffin->is_assignable());
    coffin->contained_items.push_back({&b, building_use_held});
    EXPECT_FALSE(coffin->is_assignable());
    world.buildings->delete_building(coffin); // before the items go
}

TEST_F(BuildingClasses, RoadsAreDesignedOnlyWhenMadeOfAMaterial) {
    buildingst *road = building_create_by_type(building_type::road_paved);
    EXPECT_FALSE(road->can_be_designed());
    road->mat_type = 0;
    EXPECT_TRUE(road->can_be_designed());
    EXPECT_TRUE(building_create_by_type(building_type::well)->can_be_designed());
    EXPECT_FALSE(building_create_by_type(building_type::chair)->can_be_designed());

    auto *wall = building_make_typed<building_constructionst>(building_type::construction);
    wall->set_subtype(1);
    EXPECT_TRUE(wall->is_worked_from_outside());
    wall->set_subtype(2);
    EXPECT_FALSE(wall->is_worked_from_outside());

    buildingst *bed = building_create_by_type(building_type::bed);
    EXPECT_TRUE(bed->can_be_in_room());
    bed->is_room = true;
    EXPECT_FALSE(bed->can_be_in_room());
}

TEST_F(BuildingClasses, ClutterCountsHeldItemsCappedPerItem) {
    struct row {
        const char *what;
        int32_t count;
        int32_t volume;
        int16_t use_code;
        int32_t expected;
    };
    const row rows[] = {
        {"empty", 0, 0, building_use_held, 1},
        {"100 items of 1,200", 100, 1200, building_use_held, 3},
        {"one item of 120,000 counts 1,200", 1, 120000, building_use_held, 1},
        {"150,000", 125, 1200, building_use_held, 4},
        {"330,000", 275, 1200, building_use_held, 10},
        {"more than enough", 400, 5000, building_use_held, 10},
        {"built-in parts never count", 400, 1200, building_use_built_in, 1},
    };
    for (const row &r : rows) {
        std::vector<std::unique_ptr<building_test_itemst>> items;
        for (int32_t i = 0; i < r.count; ++i)
            items.push_back(std::make_unique<building_test_itemst>(r.volume));
        for (int16_t type : {building_type::workshop, building_type::furnace}) {
            auto *b = dynamic_cast<building_actualst *>(building_create_by_type(type));
            for (auto &item : items)
                b->contained_items.push_back({item.get(), r.use_code});
            EXPECT_EQ(b->get_clutter_level(), r.expected) << r.what << " type " << type;
            world.buildings->delete_building(b);
        }
    }
    EXPECT_EQ(building_create_by_type(building_type::chair)->get_clutter_level(), 1);
}

TEST_F(BuildingClasses, PowerPairs) {
    auto *axle = building_make_typed<building_axle_horizontalst>(building_type::axle_horizontal);
    axle->x1 = 10, axle->x2 = 14, axle->y1 = axle->y2 = 3;
    EXPECT_EQ(axle->get_power_info(), std::make_pair(0, 5));
    axle->north_south = true;
    EXPECT_EQ(axle->get_power_info(), std::make_pair(0, 1));

    auto *rollers = building_make_typed<building_rollersst>(building_type::rollers);
    rollers->x1 = 3, rollers->x2 = 6, rollers->y1 = rollers->y2 = 0;
    rollers->direction = 1;
    EXPECT_EQ(rollers->get_power_info(), std::make_pair(0, 8));
    rollers->direction = 2;
    EXPECT_EQ(rollers->get_power_info(), std::make_pair(0, 2));
    rollers->x1 = INT32_MIN, rollers->x2 = INT32_MAX, rollers->direction = 3; // a damaged file
    EXPECT_EQ(rollers->get_power_info().second, INT32_MAX);

    auto *mill = building_make_typed<building_windmillst>(building_type::windmill);
    mill->wind_power = 3;
    EXPECT_EQ(mill->get_power_info(), std::make_pair(60, 0));
    auto *wheel = building_make_typed<building_water_wheelst>(building_type::water_wheel);
    EXPECT_EQ(wheel->get_power_info(), std::make_pair(0, 10));
    wheel->is_turning = true;
    EXPECT_EQ(wheel->get_power_info(), std::make_pair(100, 10));
    EXPECT_EQ(building_create_by_type(building_type::gear_assembly)->get_power_info(), std::make_pair(0, 5));
    EXPECT_EQ(building_create_by_type(building_type::table)->get_power_info(), std::make_pair(0, 0));
}

TEST_F(BuildingClasses, JobSettingsLandInTheirClassField) {
    auto *zone = building_make_typed<building_civzonest>(building_type::civzone);
    auto *cage = building_make_typed<building_cagest>(building_type::cage);
    auto *trap = building_make_typed<building_trapst>(building_type::trap);
    auto *engine = building_make_typed<building_siegeenginest>(building_type::siege_engine);
    auto *bait = building_make_typed<building_animaltrapst>(building_type::animal_trap);
    for (buildingst *b : std::initializer_list<buildingst *>{zone, cage, trap, engine, bait})
        for (int32_t code = 100; code < 200; ++code)
            b->set_job_setting(code, static_cast<int16_t>(code));
    EXPECT_EQ(zone->zone_setting, 177);
    EXPECT_EQ(cage->cage_setting, 176);
    EXPECT_EQ(trap->trap_setting, 146);
    EXPECT_EQ(engine->engine_setting, 138);
    EXPECT_EQ(bait->bait_setting, 108);
}

TEST_F(BuildingClasses, SquadUseAccessors) {
    auto *rack = building_make_typed<building_weaponrackst>(building_type::weapon_rack);
    rack->set_assigned_squad(4, 9);
    EXPECT_EQ(rack->get_assigned_squad(), 4);
    EXPECT_EQ(rack->get_assigned_position(), -1);
    auto *box = building_make_typed<building_boxst>(building_type::box);
    box->set_assigned_squad(4, 9);
    EXPECT_EQ(box->get_assigned_position(), 9);
    box->clear_assigned_squad();
    EXPECT_EQ(box->get_assigned_squad(), -1);
    EXPECT_EQ(box->get_squad_use_list(), &box->squad_uses);
    EXPECT_EQ(building_create_by_type(building_type::chair)->get_squad_use_list(), nullptr);
}

// ---------------------------------------------------------------- lists

TEST_F(BuildingClasses, EveryClassJoinsItsLists) {
    struct row {
        int16_t type;
        int16_t subtype; // -1: as made
        std::vector<int32_t> lists;
    };
    const std::vector<row> rows = {
        {building_type::chair, -1, {0, 1, 6, 11, 27}},
        {building_type::bed, -1, {0, 1, 6, 10, 11, 12, 35}},
        {building_type::table, -1, {0, 1, 6, 11, 25}},
        {building_type::coffin, -1, {0, 1, 6, 11, 52}},
        {building_type::farm_plot, -1, {0, 1, 6, 38}},
        {building_type::furnace, 4, {0, 1, 6, 55, 57, 58}},
        {building_type::trade_depot, -1, {0, 1, 6, 28}},
        {building_type::shop, -1, {0, 1, 6, 34}},
        {building_type::door, -1, {0, 1, 6, 16}},
        {building_type::floodgate, -1, {0, 1, 6, 17}},
        {building_type::box, -1, {0, 1, 6, 8, 9, 10, 13}},
        {building_type::weapon_rack, -1, {0, 1, 6, 9, 10, 53}},
        {building_type::armor_stand, -1, {0, 1, 6, 9, 10, 54}},
        {building_type::workshop, 22, {0, 1, 6, 7, 62, 71, 74}},
        {building_type::workshop, 6, {0, 1, 6, 62, 86, 87}},
        {building_type::cabinet, -1, {0, 1, 6, 8, 9, 10, 14}},
        {building_type::statue, -1, {0, 1, 6, 50}},
        {building_type::window_glass, -1, {0, 1, 6, 23}},
        {building_type::window_gem, -1, {0, 1, 6, 23}},
        {building_type::well, -1, {0, 1, 6, 24}},
        {building_type::bridge, -1, {0, 1, 6, 26}},
        {building_type::road_dirt, -1, {0, 1, 6, 37}},
        {building_type::road_paved, -1, {0, 1, 6, 37}},
        {building_type::siege_engine, -1, {0, 1, 6}},
        {building_type::trap, -1, {0, 1, 6, 15}},
        {building_type::animal_trap, -1, {0, 1, 6}},
        {building_type::support, -1, {0, 1, 6, 43}},
        {building_type::archery_target, -1, {0, 1, 6, 44}},
        {building_type::chain, -1, {0, 1, 6, 48}},
        {building_type::cage, -1, {0, 1, 6, 49}},
        {building_type::stockpile, -1, {0, 1, 3}},
        {building_type::civzone, 9, {0, 1, 4, 5}},
        {building_type::weapon, -1, {0, 1, 6, 89}},
        {building_type::wagon, -1, {0, 1, 6, 33}},
        {building_type::screw_pump, -1, {0, 1, 6, 7, 45}},
        {building_type::construction, -1, {0, 1, 6}},
        {building_type::hatch, -1, {0, 1, 6, 18}},
        {building_type::grate_wall, -1, {0, 1, 6, 19}},
        {building_type::grate_floor, -1, {0, 1, 6, 20}},
        {building_type::bars_vertical, -1, {0, 1, 6, 21}},
        {building_type::bars_floor, -1, {0, 1, 6, 22}},
        {building_type::gear_assembly, -1, {0, 1, 6, 7, 39}},
        {building_type::axle_horizontal, -1, {0, 1, 6, 7, 41}},
        {building_type::axle_vertical, -1, {0, 1, 6, 7, 42}},
        {building_type::water_wheel, -1, {0, 1, 6, 7, 46}},
        {building_type::windmill, -1, {0, 1, 6, 7, 47}},
        {building_type::traction_bench, -1, {0, 1, 6, 12, 36}},
        {building_type::slab, -1, {0, 1, 6, 51}},
        {building_type::nest, -1, {0, 1, 6, 29}},
        {building_type::nest_box, -1, {0, 1, 6, 30}},
        {building_type::hive, -1, {0, 1, 6, 32}},
        {building_type::rollers, -1, {0, 1, 6, 7, 40}},
        {building_type::instrument, -1, {0, 1, 6, 90}},
        {building_type::bookcase, -1, {0, 1, 6, 9, 31}},
    };
    std::vector<bool> covered(building_type::count, false);
    for (const row &r : rows) {
        buildingst *b = building_create_by_type(r.type);
        if (r.subtype != -1)
            b->set_subtype(r.subtype);
        b->add_to_world_lists(*world.buildings, true);
        EXPECT_EQ(building_lists_holding(b), r.lists) << "type " << r.type << " subtype " << r.subtype;
        b->remove_from_world_lists(*world.buildings);
        EXPECT_EQ(building_lists_holding(b), std::vector<int32_t>{0}) << r.type;
        covered[static_cast<size_t>(r.type)] = true;
    }
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](bool c) { return c; }));
}

TEST_F(BuildingClasses, LeavingTheListsAfterATypeChangeLeavesNoEntry) {
    auto *shop = building_make_typed<building_workshopst>(building_type::workshop);
    shop->set_subtype(22);
    shop->add_to_world_lists(*world.buildings, true);
    shop->set_subtype(5);
    shop->remove_from_world_lists(*world.buildings);
    EXPECT_EQ(building_lists_holding(shop), std::vector<int32_t>{0});

    auto *zone = building_make_typed<building_civzonest>(building_type::civzone);
    zone->zone_type = 9;
    zone->add_to_world_lists(*world.buildings, true);
    zone->zone_type = 3;
    zone->remove_from_world_lists(*world.buildings);
    EXPECT_EQ(building_lists_holding(zone), std::vector<int32_t>{0});
}

// ---------------------------------------------------------------- jobs and units

TEST_F(BuildingClasses, QueueDestroyJobLeavesOneJobNamingTheBuilding) {
    buildingst *bed = building_create_by_type(building_type::bed);
    for (int16_t type : {1, 2, 3})
        building_add_job(*bed, type);
    // One of them is also in the world's job list: deleting it unlinks it.
    job_list_add(world.job_list, *bed->jobs[1]);
    bed->queue_destroy_job();
    ASSERT_EQ(bed->jobs.size(), 1u);
    const jobst *job = bed->jobs[0];
    EXPECT_EQ(job->job_type, job_type_destroy_building);
    EXPECT_EQ(world.job_list.next, nullptr);
    ASSERT_EQ(job->general_refs.size(), 1u);
    EXPECT_EQ(job->general_refs[0]->get_type(), 36);
    EXPECT_EQ(job->general_refs[0]->get_building(), bed);
}

TEST_F(BuildingClasses, DoorsOpenForTheirDestroyJobUnlessAMechanismWorksThem) {
    test_map map(test_map::levels_t{{"...."}});
    auto *door = building_make_typed<building_doorst>(building_type::door);
    door->centre_x = door->x1 = door->x2 = 1, door->centre_y = door->y1 = door->y2 = 0, door->z = 0;
    door->door_flags = 0x51;
    map.occupancy(1, 0, 0) = 6;
    door->queue_destroy_job();
    EXPECT_EQ(door->door_flags, 0x50);
    EXPECT_EQ(map.occupancy(1, 0, 0) & 7, 7u);

    auto *worked = building_make_typed<building_hatchst>(building_type::hatch);
    worked->centre_x = worked->x1 = worked->x2 = 2, worked->centre_y = worked->y1 = worked->y2 = 0, worked->z = 0;
    worked->door_flags = 0x21;
    map.occupancy(2, 0, 0) = 5;
    worked->queue_destroy_job();
    EXPECT_EQ(worked->door_flags, 0x21);
    EXPECT_EQ(map.occupancy(2, 0, 0) & 7, 5u);
    EXPECT_EQ(worked->jobs.size(), 1u);
    world.buildings->clear();
}

TEST_F(BuildingClasses, CancelJobsRewritesTheFootprintOfAFinishedBuilding) {
    test_map map(test_map::levels_t{{"...."}});
    auto *gate = building_make_typed<building_floodgatest>(building_type::floodgate);
    gate->x1 = gate->x2 = gate->centre_x = 3, gate->y1 = gate->y2 = gate->centre_y = 0, gate->z = 0;
    building_add_job(*gate, 5);
    map.occupancy(3, 0, 0) = 2;
    gate->cancel_jobs(); // not finished: the tile stays
    EXPECT_TRUE(gate->jobs.empty());
    EXPECT_EQ(map.occupancy(3, 0, 0) & 7, 2u);
    gate->build_stage = 1;
    gate->cancel_jobs();
    EXPECT_EQ(map.occupancy(3, 0, 0) & 7, 6u);
    world.buildings->clear();
}

TEST_F(BuildingClasses, ChainsForgetTheirUnitAndItsJobs) {
    unitst unit(true);
    unit.id = 4;
    auto *chain = building_make_typed<building_chainst>(building_type::chain);
    chain->assigned_unit = chain->chained_unit = &unit;
    for (int16_t type : {156, 89, 157, 158, 156})
        building_add_job(*chain, type);
    chain->remove_unit(nullptr);
    EXPECT_EQ(chain->jobs.size(), 5u);
    chain->remove_unit(&unit);
    EXPECT_EQ(chain->assigned_unit, nullptr);
    EXPECT_EQ(chain->chained_unit, nullptr);
    ASSERT_EQ(chain->jobs.size(), 1u);
    EXPECT_EQ(chain->jobs[0]->job_type, 89);

    auto *cage = building_make_typed<building_cagest>(building_type::cage);
    cage->assigned_units = {4, 5, 4};
    cage->remove_unit(&unit);
    EXPECT_EQ(cage->assigned_units, std::vector<int32_t>{5});
    EXPECT_EQ(cage->cage_flags & cage_flag_recheck, cage_flag_recheck);
}

TEST_F(BuildingClasses, ZoneAssignmentsKeepAReferenceOnEachSide) {
    unitst unit(true);
    unit.id = 8;
    auto *zone = building_make_typed<building_civzonest>(building_type::civzone);
    zone->assign_unit(&unit);
    zone->assign_unit(nullptr);
    EXPECT_EQ(zone->assigned_units, std::vector<int32_t>{8});
    ASSERT_EQ(unit.general_refs.size(), 1u);
    EXPECT_EQ(unit.general_refs[0]->get_type(), 31);
    EXPECT_EQ(unit.general_refs[0]->get_building(), zone);
    zone->remove_unit(&unit);
    EXPECT_TRUE(zone->assigned_units.empty());
    EXPECT_TRUE(unit.general_refs.empty());

    // A container and its content that (damaged) contain each other: each is
    // assigned once and the walk ends.
    auto owned_box = std::make_unique<building_test_itemst>(1);
    auto owned_coin = std::make_unique<building_test_itemst>(1);
    owned_box->id = 11, owned_coin->id = 12;
    owned_box->flags = owned_coin->flags = 0x40;
    for (auto [holder, inner] : {std::pair{owned_box.get(), 12}, std::pair{owned_coin.get(), 11}}) {
        auto ref = general_ref_create_by_type(10);
        ref->set_id(inner);
        holder->general_refs.push_back(std::move(ref));
    }
    itemst *b = owned_box.get();
    world.items.insert(std::move(owned_box));
    world.items.insert(std::move(owned_coin));
    zone->assign_item(b, true);
    EXPECT_EQ(zone->assigned_items, (std::vector<int32_t>{11, 12}));
    zone->unassign_item(b, true);
    EXPECT_TRUE(zone->assigned_items.empty());
    EXPECT_EQ(b->general_refs.size(), 1u); // its own content reference only
}

TEST_F(BuildingClasses, ForgettingAUnitClearsEveryBuildingPointerToIt) {
    auto owned = std::make_unique<unitst>(true);
    owned->id = 3;
    unitst *unit = owned.get();
    world.units.insert(std::move(owned));
    unitst other(true);
    other.id = 9;

    buildingst *bed = building_create_by_type(building_type::bed);
    bed->owner = unit, bed->owner_id = 3;
    bed->unit_entries = {{unit, 50}, {&other, 20}, {unit, 10}};
    auto *shop = building_make_typed<building_shopst>(building_type::shop);
    shop->owner_unit = unit;
    auto *chain = building_make_typed<building_chainst>(building_type::chain);
    chain->assigned_unit = unit, chain->chained_unit = &other;
    auto *cage = building_make_typed<building_cagest>(building_type::cage);
    cage->assigned_units = {3, 9};
    auto *zone = building_make_typed<building_civzonest>(building_type::civzone);
    zone->assign_unit(unit);

    buildings_forget_unit(nullptr);
    buildings_forget_unit(unit);
    EXPECT_EQ(bed->owner, nullptr);
    EXPECT_EQ(bed->owner_id, -1);
    ASSERT_EQ(bed->unit_entries.size(), 1u);
    EXPECT_EQ(bed->unit_entries[0].unit, &other);
    EXPECT_EQ(shop->owner_unit, nullptr);
    EXPECT_EQ(chain->assigned_unit, nullptr);
    EXPECT_EQ(chain->chained_unit, &other);
    EXPECT_EQ(cage->assigned_units, std::vector<int32_t>{9});
    EXPECT_TRUE(zone->assigned_units.empty());
    EXPECT_TRUE(unit->general_refs.empty());
}

TEST_F(BuildingClasses, StockpileLinksKeepBothSidesInStep) {
    auto *pile = building_make_typed<building_stockpilest>(building_type::stockpile);
    auto *other = building_make_typed<building_stockpilest>(building_type::stockpile);
    auto *shop = building_make_typed<building_workshopst>(building_type::workshop);
    buildingst *bed = building_create_by_type(building_type::bed); // no links record

    link_give_to_pile(pile, pile->links, other);
    EXPECT_EQ(pile->links.give_to_pile, std::vector<buildingst *>{other});
    EXPECT_EQ(other->links.take_from_pile, std::vector<buildingst *>{pile});
    link_take_from_pile(pile, pile->links, other);
    EXPECT_TRUE(pile->links.give_to_pile.empty());
    EXPECT_EQ(pile->links.take_from_pile, std::vector<buildingst *>{other});
    EXPECT_TRUE(other->links.take_from_pile.empty());
    EXPECT_EQ(other->links.give_to_pile, std::vector<buildingst *>{pile});

    link_give_to_workshop(pile, pile->links, shop);
    EXPECT_EQ(pile->links.give_to_workshop, std::vector<buildingst *>{shop});
    EXPECT_EQ(shop->profile.links.take_from_pile, std::vector<buildingst *>{pile});
    link_take_from_workshop(pile, pile->links, shop);
    EXPECT_TRUE(pile->links.give_to_workshop.empty());
    EXPECT_EQ(pile->links.take_from_workshop, std::vector<buildingst *>{shop});
    EXPECT_EQ(shop->profile.links.give_to_pile, std::vector<buildingst *>{pile});
    EXPECT_TRUE(shop->profile.links.take_from_pile.empty());

    link_give_to_workshop(pile, pile->links, bed);
    EXPECT_EQ(pile->links.give_to_workshop, std::vector<buildingst *>{bed});
}

// ---------------------------------------------------------------- footprint

TEST_F(BuildingClasses, TileCodesFollowTheGateAndTheBridge) {
    test_map map(test_map::levels_t{{"....", "....", "...."}});
    auto place = [](buildingst *b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        b->x1 = x1, b->y1 = y1, b->x2 = x2, b->y2 = y2, b->z = 0;
        b->centre_x = x1, b->centre_y = y1;
    };
    auto code = [&map](int32_t x, int32_t y) { return static_cast<int32_t>(map.occupancy(x, y, 0) & 7); };

    struct gate_row {
        int16_t type;
        int32_t closed, open;
    };
    for (const gate_row &r : {gate_row{building_type::grate_floor, 7, 2}, gate_row{building_type::floodgate, 6, 2},
                              gate_row{building_type::bars_vertical, 7, 2}}) {
        auto *gate = dynamic_cast<building_gate_basest *>(building_create_by_type(r.type));
        place(gate, 0, 0, 0, 0);
        gate->set_tile_occupancy(0, 0);
        EXPECT_EQ(code(0, 0), r.closed) << r.type;
        gate->gate_flags = 0;
        gate->refresh_tile_occupancy(0, 0);
        EXPECT_EQ(code(0, 0), r.open) << r.type;
        world.buildings->delete_building(gate);
    }

    auto *bridge = building_make_typed<building_bridgest>(building_type::bridge);
    place(bridge, 0, 0, 2, 2);
    bridge->direction = 2;
    bridge->for_each_footprint_tile([&](int32_t x, int32_t y) { bridge->refresh_tile_occupancy(x, y); });
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(code(x, y), 5) << x << "," << y;
    bridge->bridge_flags = bridge_flag_raised;
    bridge->for_each_footprint_tile([&](int32_t x, int32_t y) { bridge->refresh_tile_occupancy(x, y); });
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(code(x, y), y == 0 ? 3 : 2) << x << "," << y;
    bridge->direction = -1; // retracting: nothing blocks
    bridge->for_each_footprint_tile([&](int32_t x, int32_t y) { bridge->refresh_tile_occupancy(x, y); });
    EXPECT_EQ(code(1, 0), 2);
    world.buildings->clear();
}

TEST_F(BuildingClasses, BlockingTilesByClass) {
    auto *pump = building_make_typed<building_screw_pumpst>(building_type::screw_pump);
    struct row {
        int8_t direction;
        std::vector<std::pair<int32_t, int32_t>> blocked;
    };
    for (const row &r : {row{0, {{0, 1}}}, row{1, {{0, 0}}}, row{2, {{0, 0}}}, row{3, {{1, 0}}}, row{4, {}}}) {
        pump->direction = r.direction;
        std::vector<std::pair<int32_t, int32_t>> found;
        for (int32_t dy = 0; dy < 2; ++dy)
            for (int32_t dx = 0; dx < 2; ++dx)
                if (pump->is_blocking_tile(dx, dy))
                    found.emplace_back(dx, dy);
        EXPECT_EQ(found, r.blocked) << int(r.direction);
    }
    auto *still = building_make_typed<building_workshopst>(building_type::workshop);
    still->set_subtype(15);
    EXPECT_TRUE(still->is_blocking_tile(0, 0));
    EXPECT_FALSE(still->is_blocking_tile(1, 0));
    auto *smelter = building_make_typed<building_furnacest>(building_type::furnace);
    EXPECT_TRUE(smelter->is_blocking_tile(1, 0));
    smelter->set_subtype(7); // custom, without a definition
    EXPECT_FALSE(smelter->is_blocking_tile(1, 0));
    EXPECT_TRUE(building_create_by_type(building_type::statue)->is_blocking_tile(0, 0));
    EXPECT_FALSE(building_create_by_type(building_type::bed)->is_blocking_tile(0, 0));
}

TEST_F(BuildingClasses, MaskedFootprintsSkipTheirZeroTiles) {
    test_map map(test_map::levels_t{{"....", "...."}});
    for (int16_t type : {building_type::farm_plot, building_type::workshop}) {
        buildingst *b = building_create_by_type(type);
        b->x1 = b->room_x = 0, b->y1 = b->room_y = 0, b->x2 = 1, b->y2 = 1, b->z = 0;
        b->room_width = b->room_height = 2;
        b->room_extents = {1, 0, 1, 1}; // (1, 0) is outside
        b->set_subtype(14);             // a fishery blocks (0, 0) and (1, 0)
        for (int32_t x = 0; x < 2; ++x)
            for (int32_t y = 0; y < 2; ++y)
                map.occupancy(x, y, 0) = 4;
        b->for_each_footprint_tile([b](int32_t x, int32_t y) { b->set_tile_occupancy(x, y); });
        if (type == building_type::farm_plot) {
            EXPECT_EQ(map.occupancy(1, 0, 0) & 7, 4u); // untouched
            EXPECT_EQ(map.occupancy(0, 1, 0) & 7, 2u);
        } else {
            EXPECT_EQ(map.occupancy(1, 0, 0) & 7, 3u); // the whole rectangle
            EXPECT_EQ(map.occupancy(0, 1, 0) & 7, 2u);
        }
    }
    world.buildings->clear();
}

TEST_F(BuildingClasses, ShiftingMovesOnlyWhatIsSet) {
    buildingst *b = building_create_by_type(building_type::bed);
    b->z = 5;
    b->shift_position(3, 4, -1);
    EXPECT_EQ(b->x1, -30000);
    EXPECT_EQ(b->centre_y, -30000);
    EXPECT_EQ(b->z, 4);
    b->room_x = 10, b->room_y = 20;
    b->shift_position(1, 2, 0);
    EXPECT_EQ(b->room_x, 11);
    EXPECT_EQ(b->room_y, 22);
    b->x1 = b->x2 = b->centre_x = 1, b->y1 = b->y2 = b->centre_y = 1;
    b->shift_position(2, 3, 0);
    building_extentsst e;
    b->get_extents(e);
    EXPECT_EQ(e.x1, 3);
    EXPECT_EQ(e.x2, 3);
    EXPECT_EQ(e.y1, 4);
    EXPECT_EQ(e.y2, 4);
}
