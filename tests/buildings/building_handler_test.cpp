#include "buildings/building_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "world/next_ids.h"

namespace {

// Every list number (0-91) that holds this very building.
std::vector<int32_t> lists_holding(const building_handlerst &handler, const buildingst *building) {
    std::vector<int32_t> found;
    for (int32_t n = 0; n < building_list::count; ++n)
        if (handler.in_list(n, building))
            found.push_back(n);
    return found;
}

bool every_list_empty(const building_handlerst &handler) {
    if (!handler.all_buildings.empty())
        return false;
    return std::all_of(handler.lists.begin(), handler.lists.end(), [](const auto &l) { return l.empty(); });
}

// A class with any type code, to feed the lists codes no real class has.
struct building_odd_typest : building_actualst {
    explicit building_odd_typest(int32_t code) : building_actualst(true), code(code) {}
    int32_t code;
    int32_t get_type() const override { return code; }
};

// Reports the flags it dies with.
struct building_flag_witnesst : building_bedst {
    explicit building_flag_witnesst(int32_t *seen) : building_bedst(true), seen(seen) {}
    ~building_flag_witnesst() override { *seen = flags; }
    int32_t *seen;
};

class BuildingHandler : public ::testing::Test {
protected:
    building_handlerst handler;
    int32_t next = 100;

    // Owned by the handler, with the next test id; placed unless told otherwise.
    template <class T> T *place(std::function<void(T &)> setup = {}, bool also_active = true) {
        auto owned = std::make_unique<T>(true);
        owned->id = next++;
        if (setup)
            setup(*owned);
        T *raw = owned.get();
        EXPECT_EQ(handler.add_building(std::move(owned)), raw);
        raw->add_to_world_lists(handler, also_active);
        return raw;
    }
    buildingst *place_odd(int32_t code) {
        auto owned = std::make_unique<building_odd_typest>(code);
        owned->id = next++;
        buildingst *raw = handler.add_building(std::move(owned));
        raw->add_to_world_lists(handler, true);
        return raw;
    }
};

TEST_F(BuildingHandler, EachClassJoinsExactlyItsLists) {
    struct row {
        std::string what;
        std::function<buildingst *()> make;
        std::vector<int32_t> lists;
    };
    const std::vector<row> rows = {
        {"bed with a location",
         [&] { return place<building_bedst>([](auto &b) { b.location_id = 4; }); },
         {0, 1, 2, 6, 10, 11, 12, 35}},
        {"bed without one", [&] { return place<building_bedst>(); }, {0, 1, 6, 10, 11, 12, 35}},
        {"bed added without the active list", [&] { return place<building_bedst>({}, false); }, {0, 6, 10, 11, 12, 35}},
        {"magma smelter",
         [&] { return place<building_furnacest>([](auto &b) { b.set_subtype(4); }); },
         {0, 1, 6, 55, 57, 58}},
        {"new furnace (a smelter until set)", [&] { return place<building_furnacest>(); }, {0, 1, 6, 55, 57}},
        {"magma kiln", [&] { return place<building_furnacest>([](auto &b) { b.set_subtype(6); }); }, {0, 1, 6, 55, 59}},
        {"custom furnace",
         [&] { return place<building_furnacest>([](auto &b) { b.set_subtype(7); }); },
         {0, 1, 6, 55, 61}},
        {"millstone",
         [&] { return place<building_workshopst>([](auto &b) { b.set_subtype(22); }); },
         {0, 1, 6, 7, 62, 71, 74}},
        {"quern",
         [&] { return place<building_workshopst>([](auto &b) { b.set_subtype(17); }); },
         {0, 1, 6, 62, 71, 72}},
        {"magma forge",
         [&] { return place<building_workshopst>([](auto &b) { b.set_subtype(6); }); },
         {0, 1, 6, 62, 86, 87}},
        {"tool workshop",
         [&] { return place<building_workshopst>([](auto &b) { b.set_subtype(24); }); },
         {0, 1, 6, 62, 73}},
        {"carpenter's workshop",
         [&] { return place<building_workshopst>([](auto &b) { b.set_subtype(0); }); },
         {0, 1, 6, 62, 79}},
        {"box", [&] { return place<building_boxst>(); }, {0, 1, 6, 8, 9, 10, 13}},
        {"cabinet", [&] { return place<building_cabinetst>(); }, {0, 1, 6, 8, 9, 10, 14}},
        {"weapon rack", [&] { return place<building_weaponrackst>(); }, {0, 1, 6, 9, 10, 53}},
        {"bookcase", [&] { return place<building_bookcasest>(); }, {0, 1, 6, 9, 31}},
        {"chair", [&] { return place<building_chairst>(); }, {0, 1, 6, 11, 27}},
        {"coffin", [&] { return place<building_coffinst>(); }, {0, 1, 6, 11, 52}},
        {"traction bench", [&] { return place<building_traction_benchst>(); }, {0, 1, 6, 12, 36}},
        {"gem window", [&] { return place<building_window_gemst>(); }, {0, 1, 6, 23}},
        {"paved road", [&] { return place<building_road_pavedst>(); }, {0, 1, 6, 37}},
        {"rollers", [&] { return place<building_rollersst>(); }, {0, 1, 6, 7, 40}},
        {"windmill", [&] { return place<building_windmillst>(); }, {0, 1, 6, 7, 47}},
        {"upright weapon", [&] { return place<building_weaponst>(); }, {0, 1, 6, 89}},
        {"instrument", [&] { return place<building_instrumentst>(); }, {0, 1, 6, 90}},
        {"construction", [&] { return place<building_constructionst>(); }, {0, 1, 6}},
        {"siege engine", [&] { return place<building_siegeenginest>(); }, {0, 1, 6}},
        {"animal trap", [&] { return place<building_animaltrapst>(); }, {0, 1, 6}},
        {"stockpile", [&] { return place<building_stockpilest>(); }, {0, 1, 3}},
        {"activity zone", [&] { return place<building_civzonest>([](auto &b) { b.zone_type = 9; }); }, {0, 1, 4, 5}},
        {"other zone", [&] { return place<building_civzonest>([](auto &b) { b.zone_type = 3; }); }, {0, 1, 4}},
    };
    for (const auto &r : rows) {
        buildingst *b = r.make();
        EXPECT_EQ(lists_holding(handler, b), r.lists) << r.what;
    }
    // Every list stayed sorted by id.
    for (const auto &l : handler.lists)
        EXPECT_TRUE(std::is_sorted(l.begin(), l.end(), [](auto *a, auto *b) { return a->id < b->id; }));
    EXPECT_EQ(handler.lists[building_list::save_order_list].size(), 0u);
}

TEST_F(BuildingHandler, AddingTwiceKeepsOneEntryInEveryList) {
    buildingst *mill = place<building_workshopst>([](auto &b) {
        b.set_subtype(22);
        b.location_id = 1;
    });
    mill->add_to_world_lists(handler, true);
    mill->add_to_world_lists(handler, false);
    for (int32_t n = 1; n < building_list::count; ++n)
        EXPECT_LE(std::count(handler.lists[n].begin(), handler.lists[n].end(), mill), 1) << n;
    EXPECT_EQ(lists_holding(handler, mill), (std::vector<int32_t>{0, 1, 2, 6, 7, 62, 71, 74}));

    // The owning list refuses a second building with a taken id, and one
    // without an id; both stay with the caller.
    auto twin = std::make_unique<building_bedst>(true);
    twin->id = mill->id;
    EXPECT_EQ(handler.add_building(std::move(twin)), nullptr);
    ASSERT_NE(twin, nullptr);
    auto unnumbered = std::make_unique<building_bedst>(true);
    EXPECT_EQ(handler.add_building(std::move(unnumbered)), nullptr);
    EXPECT_NE(unnumbered, nullptr);
    EXPECT_EQ(handler.add_building(std::unique_ptr<buildingst>()), nullptr);
    EXPECT_EQ(handler.all_buildings.size(), 1u);
}

TEST_F(BuildingHandler, RemovalLeavesEveryListButTheOwningOne) {
    auto *first = place<building_bedst>([](auto &b) { b.location_id = 2; });
    auto *bed = place<building_bedst>([](auto &b) { b.location_id = 2; });
    auto *last = place<building_bedst>([](auto &b) { b.location_id = 2; });
    handler.bridge_flag = handler.machine_flag = false;

    bed->remove_from_world_lists(handler);
    EXPECT_EQ(lists_holding(handler, bed), std::vector<int32_t>{0});
    EXPECT_EQ(handler.lists[building_list::beds], (std::vector<buildingst *>{first, last}));
    EXPECT_EQ(lists_holding(handler, first), (std::vector<int32_t>{0, 1, 2, 6, 10, 11, 12, 35}));
    EXPECT_FALSE(handler.bridge_flag);
    EXPECT_FALSE(handler.machine_flag);

    bed->remove_from_world_lists(handler); // absent already: nothing changes
    EXPECT_EQ(handler.lists[building_list::beds].size(), 2u);
}

TEST_F(BuildingHandler, BridgesAndMachinePartsRaiseTheirFlagsOnRemoval) {
    struct row {
        std::string what;
        std::function<buildingst *()> make;
        bool bridge, machine;
    };
    const std::vector<row> rows = {
        {"bridge", [&] { return place<building_bridgest>(); }, true, false},
        {"gear assembly", [&] { return place<building_gear_assemblyst>(); }, false, true},
        {"screw pump", [&] { return place<building_screw_pumpst>(); }, false, true},
        {"millstone", [&] { return place<building_workshopst>([](auto &b) { b.set_subtype(22); }); }, false, true},
        // Every workshop carries machine information (only the millstone uses it).
        {"still", [&] { return place<building_workshopst>([](auto &b) { b.set_subtype(15); }); }, false, true},
        {"door", [&] { return place<building_doorst>(); }, false, false},
    };
    for (const auto &r : rows) {
        buildingst *b = r.make();
        handler.bridge_flag = handler.machine_flag = false;
        b->remove_from_world_lists(handler);
        EXPECT_EQ(handler.bridge_flag, r.bridge) << r.what;
        EXPECT_EQ(handler.machine_flag, r.machine) << r.what;
    }
}

TEST_F(BuildingHandler, DeleteMarksTheBuildingRemovedAndForgetsIt) {
    int32_t seen = 0;
    auto owned = std::make_unique<building_flag_witnesst>(&seen);
    owned->id = 7;
    owned->flags = 0x1;
    buildingst *witness = handler.add_building(std::move(owned));
    witness->add_to_world_lists(handler, true);
    auto *other = place<building_bedst>();

    building_bedst outsider(true); // not the handler's: left alone
    outsider.id = other->id;
    handler.delete_building(&outsider);
    handler.delete_building(nullptr);
    EXPECT_EQ(handler.all_buildings.size(), 2u);

    handler.delete_building(witness);
    EXPECT_EQ(seen, 0x1 | building_flag_removed);
    EXPECT_EQ(handler.find(7), nullptr);
    EXPECT_EQ(lists_holding(handler, other), (std::vector<int32_t>{0, 1, 6, 10, 11, 12, 35}));
    for (const auto &l : handler.lists)
        EXPECT_EQ(std::count(l.begin(), l.end(), witness), 0);
}

TEST_F(BuildingHandler, DeleteLeavesNoPointerBehindWhenTheTypeChangedWhileListed) {
    auto *furnace = place<building_furnacest>([](auto &b) { b.set_subtype(4); });
    handler.lists[building_list::save_order_list].push_back(furnace); // a save in progress
    furnace->set_subtype(3);                                          // against the rules, but it happens
    handler.delete_building(furnace);
    EXPECT_TRUE(every_list_empty(handler));
}

TEST_F(BuildingHandler, OutOfRangeTypesAndListNumbersNeverCrash) {
    for (int32_t code : {-1, 53, 99, 1000, INT_MIN, INT_MAX})
        EXPECT_EQ(lists_holding(handler, place_odd(code)), (std::vector<int32_t>{0, 1, 6})) << code;
    for (int16_t subtype : {-1, 8, 25, 32767, -32768}) {
        auto *furnace = place<building_furnacest>([&](auto &b) { b.set_subtype(subtype); });
        EXPECT_EQ(lists_holding(handler, furnace), (std::vector<int32_t>{0, 1, 6, 55})) << subtype;
        if (subtype == 8)
            continue; // a mechanic's workshop
        auto *shop = place<building_workshopst>([&](auto &b) { b.set_subtype(subtype); });
        EXPECT_EQ(lists_holding(handler, shop), (std::vector<int32_t>{0, 1, 6, 62})) << subtype;
    }
    // A zone type whose low 16 bits read 9 is no activity zone.
    auto *zone = place<building_civzonest>([](auto &b) { b.zone_type = 0x10009; });
    EXPECT_EQ(lists_holding(handler, zone), (std::vector<int32_t>{0, 1, 4}));

    auto *bed = place<building_bedst>();
    for (int32_t n : {-1, 0, 92, 1000, INT_MIN}) {
        handler.list_insert(n, bed);
        handler.list_remove(n, bed);
        if (n != 0) {
            EXPECT_FALSE(handler.in_list(n, bed)) << n;
        }
    }
    EXPECT_TRUE(handler.lists[0].empty());
    EXPECT_TRUE(handler.in_list(0, bed));
    EXPECT_FALSE(handler.in_list(35, nullptr));
    handler.list_insert(35, nullptr);
    EXPECT_EQ(handler.lists[35].size(), 1u);

    handler.destroy(); // odd types leave as cleanly as they came
    EXPECT_TRUE(every_list_empty(handler));
}

TEST_F(BuildingHandler, LoadingRebuildsTheListsFromTheActiveOnes) {
    // As the loader leaves them: owned, active, in no other list.
    auto smelter = std::make_unique<building_furnacest>(true);
    smelter->id = 3;
    smelter->set_subtype(4);
    smelter->location_id = 8;
    buildingst *s = handler.add_building(std::move(smelter));
    auto idle = std::make_unique<building_bedst>(true);
    idle->id = 1;
    buildingst *i = handler.add_building(std::move(idle));
    handler.list_insert(building_list::active_buildings, s);
    handler.bridge_flag = handler.machine_flag = false;

    handler.rebuild_lists_after_load();
    EXPECT_EQ(lists_holding(handler, s), (std::vector<int32_t>{0, 1, 2, 6, 55, 57, 58}));
    EXPECT_EQ(lists_holding(handler, i), std::vector<int32_t>{0});
    EXPECT_TRUE(handler.bridge_flag);
    EXPECT_TRUE(handler.machine_flag);
}

TEST_F(BuildingHandler, DestroyEmptiesEverythingAndFreesTheStorage) {
    int32_t seen = 0;
    auto owned = std::make_unique<building_flag_witnesst>(&seen);
    owned->id = 1;
    handler.add_building(std::move(owned))->add_to_world_lists(handler, true);
    place<building_workshopst>([](auto &b) { b.set_subtype(22); });
    place<building_bridgest>([](auto &b) { b.location_id = 0; });
    place<building_civzonest>([](auto &b) { b.zone_type = 9; });
    place<building_stockpilest>();
    handler.bridge_flag = handler.machine_flag = false;

    handler.destroy();
    EXPECT_TRUE(every_list_empty(handler));
    EXPECT_EQ(handler.all_buildings.capacity(), 0u);
    for (const auto &l : handler.lists)
        EXPECT_EQ(l.capacity(), 0u);
    EXPECT_EQ(seen & building_flag_removed, building_flag_removed);
    EXPECT_TRUE(handler.bridge_flag); // the bridge and the millstone left the world
    EXPECT_TRUE(handler.machine_flag);

    place<building_bedst>(); // usable again afterwards
    handler.clear();
    EXPECT_TRUE(every_list_empty(handler));
}

TEST(BuildingHandlerStart, BothFlagsRaisedAndEveryListEmpty) {
    building_handlerst handler;
    EXPECT_TRUE(handler.bridge_flag);
    EXPECT_TRUE(handler.machine_flag);
    EXPECT_TRUE(every_list_empty(handler));
}

TEST(BuildingRecord, TakesConsecutiveIdsUnlessLoading) {
    next_id_table_reset();
    building_bedst first;
    building_workshopst second(false);
    building_furnacest loaded(true);
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(second.id, 1);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::building)], 2);
    next_id_table_reset();
}

TEST(BuildingRecord, ExtentsAtReadsTheRoomMaskOnItsLevelOnly) {
    building_civzonest zone(true);
    zone.z = 5;
    zone.room_x = 10;
    zone.room_y = 20;
    zone.room_width = 3;
    zone.room_height = 2;
    EXPECT_EQ(building_extents_at(&zone, 10, 20, 5), 0); // no mask yet
    zone.room_extents = {1, 0, 2, 3, 4, 5};
    const struct {
        int32_t x, y, z;
        uint8_t byte;
    } cases[] = {
        {10, 20, 5, 1},           {11, 20, 5, 0},      {12, 21, 5, 5}, {10, 21, 5, 3}, // inside
        {10, 20, 4, 0},           {13, 20, 5, 0},      {10, 22, 5, 0}, {9, 20, 5, 0},  // other level, outside the box
        {INT_MAX, INT_MAX, 5, 0}, {INT_MIN, 20, 5, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(building_extents_at(&zone, c.x, c.y, c.z), c.byte) << c.x << "," << c.y << "," << c.z;
    zone.room_extents.resize(4); // shorter than its box
    EXPECT_EQ(building_extents_at(&zone, 12, 21, 5), 0);
    EXPECT_EQ(building_extents_at(nullptr, 10, 20, 5), 0);
}

} // namespace
