#include "buildings/room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/building_room_type_name.h"
#include "buildings/room_standins.h"
#include "colony/squad.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "map/map_connectivity.h"
#include "map/map_object.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"

namespace {

class Rooms : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        colony_rooms = colony_room_statest{};
        saved_mode = game_mode;
        game_mode = 0;
    }
    void TearDown() override {
        game_mode = saved_mode;
        colony_rooms = colony_room_statest{};
        FreshWorld::TearDown();
    }
    template <class T> T *place(int32_t x, int32_t y, int32_t z = 0) {
        auto owned = std::make_unique<T>(false);
        owned->x1 = owned->x2 = owned->centre_x = x;
        owned->y1 = owned->y2 = owned->centre_y = y;
        owned->z = z;
        T *b = world.buildings->add_building(std::move(owned));
        b->add_to_world_lists(*world.buildings, true);
        return b;
    }
    // Every tile of the rectangle becomes pending.
    static void pend(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t y = y1; y <= y2; ++y) {
                colony_rooms.pending_x.push_back(static_cast<int16_t>(x));
                colony_rooms.pending_y.push_back(static_cast<int16_t>(y));
            }
    }
    int32_t saved_mode = 0;
};

TEST_F(Rooms, MakeRoomMarksEdgesAndStandingTiles) {
    test_map map(test_map::levels_t{{"#####", "#...#", "#...#", "#...#", "#####"}});
    map_connectivity_recompute();
    auto *bed = place<building_bedst>(2, 2);
    pend(0, 0, 4, 4);
    make_room(*bed);
    EXPECT_TRUE(bed->is_room);
    EXPECT_EQ(room_tile_count(*bed), 25);
    EXPECT_EQ(building_extents_at(bed, 0, 0, 0), room_tile::edge_blocked);
    EXPECT_EQ(building_extents_at(bed, 1, 1, 0), room_tile::inner_open);
    EXPECT_EQ(building_extents_at(bed, 1, 0, 0), room_tile::edge_blocked);
    EXPECT_EQ(building_extents_at(bed, 2, 2, 1), 0);
    // The room's area is not the bed's footprint.
    EXPECT_TRUE(bed->covers_tile(2, 2, 0, false));
    EXPECT_FALSE(bed->covers_tile(1, 1, 0, false));
}

TEST_F(Rooms, TheBoxHoldsTheBuildingTileEvenWhenNotListed) {
    auto *bed = place<building_bedst>(2, 2);
    pend(5, 5, 6, 5);
    make_room(*bed);
    EXPECT_EQ(bed->room_x, 2);
    EXPECT_EQ(bed->room_y, 2);
    EXPECT_EQ(bed->room_width, 5);
    EXPECT_EQ(bed->room_height, 4);
    EXPECT_EQ(building_extents_at(bed, 2, 2, 0), 0);
    EXPECT_EQ(room_tile_count(*bed), 2);
    EXPECT_EQ(building_extents_at(bed, 5, 5, 0), room_tile::edge_blocked); // no map: nobody stands
}

TEST_F(Rooms, LinksStaySymmetricThroughMakeAndUnmake) {
    auto *table = place<building_tablest>(3, 3);
    auto *chair = place<building_chairst>(9, 9);
    auto *hall = place<building_tablest>(1, 1);
    auto *bed = place<building_bedst>(2, 2);
    pend(1, 1, 4, 4);
    make_room(*hall);
    EXPECT_EQ(hall->children.size(), 2u); // table and bed
    EXPECT_EQ(table->parents, std::vector<buildingst *>{hall});
    EXPECT_TRUE(chair->parents.empty());
    EXPECT_NE(colony_rooms.flags & 0x1000, 0);

    colony_rooms.pending_x.clear();
    colony_rooms.pending_y.clear();
    pend(2, 2, 3, 3);
    make_room(*bed); // the bed leaves the hall and takes the table
    EXPECT_TRUE(bed->parents.empty());
    EXPECT_EQ(bed->children, std::vector<buildingst *>{table});
    EXPECT_EQ(table->parents.size(), 2u);

    unmake_room(*bed, false); // back inside the hall
    EXPECT_FALSE(bed->is_room);
    EXPECT_TRUE(bed->room_extents.empty());
    EXPECT_TRUE(bed->children.empty());
    EXPECT_EQ(table->parents, std::vector<buildingst *>{hall});
    EXPECT_EQ(bed->parents, std::vector<buildingst *>{hall});
    unmake_room(*hall, true);
    EXPECT_TRUE(table->parents.empty());
    EXPECT_TRUE(bed->parents.empty());
    EXPECT_TRUE(hall->parents.empty());
}

TEST_F(Rooms, UnmakeReleasesOwnersSquadsAndGroups) {
    auto *bed = place<building_bedst>(2, 2);
    auto owned = std::make_unique<unitst>(false);
    unitst *owner = owned.get();
    world.units.insert(std::move(owned));
    auto spouse_owned = std::make_unique<unitst>(false);
    unitst *spouse = spouse_owned.get();
    world.units.insert(std::move(spouse_owned));
    owner->relation_ids[1] = spouse->id;
    colony_rooms.room_assignment = 1;
    pend(2, 2, 3, 3);
    make_room(*bed);
    EXPECT_EQ(colony_room_group_of(*bed), 0);
    bed->owner = owner;
    bed->owner_id = owner->id;
    owner->owned_buildings.push_back(bed);
    spouse->owned_buildings.push_back(bed);
    auto squad_owned = std::make_unique<squadst>(false);
    squadst *squad = squad_owned.get();
    world.squads.insert(std::move(squad_owned));
    for (int32_t id : {bed->id - 1, bed->id, bed->id + 1}) {
        auto room = std::make_unique<squad_roomst>();
        room->building_id = id;
        squad->rooms.push_back(std::move(room));
    }
    colony_rooms.parties.push_back({bed});
    bed->specific_refs.push_back({4, 8});
    colony_rooms.activities.push_back({8, 0x7, bed});
    unmake_room(*bed, false);
    EXPECT_EQ(colony_room_group_of(*bed), -1);
    EXPECT_EQ(bed->owner, nullptr);
    EXPECT_EQ(bed->owner_id, -1);
    EXPECT_TRUE(owner->owned_buildings.empty());
    EXPECT_TRUE(spouse->owned_buildings.empty());
    ASSERT_EQ(squad->rooms.size(), 2u);
    EXPECT_NE(squad->rooms[0]->building_id, bed->id);
    EXPECT_NE(squad->rooms[1]->building_id, bed->id);
    EXPECT_TRUE(colony_rooms.parties.empty());
    EXPECT_TRUE(bed->specific_refs.empty());
    EXPECT_EQ(colony_rooms.activities[0].flags, 0x4);
    EXPECT_EQ(colony_rooms.activities[0].building, nullptr);
}

TEST_F(Rooms, ValueCountsTilesAndHalvesWhenMoreThanHalfTheEdgeIsOpen) {
    // Inner 3 x 3 floor; the ring around it is wall in one map, floor in the other.
    for (const char ring : {'#', '.'}) {
        const std::string edge(5, ring);
        const std::string side = std::string(1, ring) + "..." + ring;
        test_map map(test_map::levels_t{{edge, side, side, side, edge}});
        auto *bed = place<building_bedst>(2, 2);
        pend(0, 0, 4, 4);
        make_room(*bed);
        // No material records: 1 per tile times the multiplier 1 of these tile types.
        const int32_t full = 25;
        EXPECT_EQ(get_room_value(*bed, nullptr), ring == '#' ? full : full / 2) << ring;
        bed->flags |= building_flag_room_shared;
        EXPECT_EQ(get_room_value(*bed, nullptr), (ring == '#' ? full : full / 2) >> 2) << ring;
        world.buildings->clear();
        colony_rooms = colony_room_statest{};
    }
}

TEST_F(Rooms, ADoorOnTheEdgeClosesTheGap) {
    test_map map(test_map::levels_t{{"#.#", "#.#", "###"}});
    auto *bed = place<building_bedst>(1, 1);
    place<building_doorst>(1, 0);
    pend(0, 0, 2, 2);
    make_room(*bed);
    EXPECT_EQ(get_room_value(*bed, nullptr), 9);
}

TEST_F(Rooms, WorkedTilesMultiplyTheirValue) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}});
    auto *bed = place<building_bedst>(1, 1);
    pend(0, 0, 2, 2);
    make_room(*bed);
    map.tiletype(0, 0, 0) = 45;
    map.tiletype(2, 0, 0) = 65;
    const int32_t worked = tiletype_is_material_group_a(45) ? 4 : 7;
    int32_t expected = 8 + worked;
    // Eight edge tiles: one or two open ones cost an eighth.
    if (tiletype_has_floor(45) || tiletype_has_floor(65))
        expected = expected * 7 >> 3;
    EXPECT_EQ(get_room_value(*bed, nullptr), expected);
}

TEST_F(Rooms, EngravingsInTheRoomAddTheirQuality) {
    test_map map(test_map::levels_t{{"###", "#.#", "###"}});
    auto *bed = place<building_bedst>(1, 1);
    pend(1, 1, 1, 1);
    make_room(*bed);
    EXPECT_EQ(get_room_value(*bed, nullptr), 1);
    // An engraving on the wall north of the room faces south into it.
    engraving_recordst *e = world.map_objects.engravings.create();
    e->x = 1;
    e->y = 0;
    e->z = 0;
    e->flags = 1 << 4;
    e->quality = 5;
    // The lone tile is an open edge, which halves its 1 to 0 before the engraving counts.
    EXPECT_EQ(get_room_value(*bed, nullptr), 120);
    e->quality = 2;
    EXPECT_EQ(get_room_value(*bed, nullptr), 30);
    e->flags = 1 << 3; // faces away
    EXPECT_EQ(get_room_value(*bed, nullptr), 1);
}

TEST_F(Rooms, MasterpieceDesignAndBuildGiveTwentyThreeTimesTheParts) {
    auto *statue = place<building_statuest>(1, 1);
    std::vector<std::unique_ptr<item_woodst>> parts;
    for (int i = 0; i < 2; ++i) {
        parts.push_back(std::make_unique<item_woodst>(true));
        statue->contained_items.push_back({parts.back().get(), building_use_built_in});
    }
    parts.push_back(std::make_unique<item_woodst>(true));
    statue->contained_items.push_back({parts.back().get(), building_use_held}); // held: not a part
    const int32_t b = 2 * item_value(*parts[0]);
    EXPECT_EQ(get_base_value(*statue), b);
    statue->design = std::make_unique<building_design>();
    statue->design->design_quality = 5;
    statue->design->build_quality = 5;
    statue->build_stage = statue->get_max_build_stage();
    EXPECT_EQ(get_base_value(*statue), 23 * b);
    statue->build_stage = 0; // not finished: the parts alone
    EXPECT_EQ(get_base_value(*statue), b);
    statue->contained_items.clear();
}

TEST_F(Rooms, RoomValueIsAtLeastOne) {
    auto *bed = place<building_bedst>(1, 1);
    EXPECT_EQ(room_tile_count(*bed), 0);
    EXPECT_EQ(get_room_value(*bed, nullptr), 1);
}

TEST_F(Rooms, MarkedRoomsAreJusticeChainsAndThingsInsideThem) {
    auto *chain = place<building_chainst>(1, 1);
    auto *inner = place<building_chainst>(2, 2);
    auto *wooden_cage = place<building_cagest>(3, 3);
    pend(1, 1, 3, 3);
    make_room(*chain);
    EXPECT_FALSE(is_marked_room(*inner));
    chain->flags |= building_flag_justice;
    EXPECT_TRUE(is_marked_room(*chain));
    EXPECT_TRUE(is_marked_room(*inner));
    EXPECT_FALSE(is_marked_room(*wooden_cage)); // not metal
}

TEST(RoomTypeName, NamesAndInvalidCodes) {
    const std::pair<int32_t, const char *> cases[] = {
        {0, "Home"},
        {3, "Noble quarters"},
        {8, "Throneroom"},
        {16, "Guard post"},
        {26, "Command Tent (Bld)"},
        {46, "Fighting Pit"},
        {65, "Leatherworking Shop"},
        {68, "Forging Workshop"},
        {4, "Invalid Type"},
        {22, "Invalid Type"},
        {47, "Invalid Type"},
        {52, "Invalid Type"},
        {69, "Invalid Type"},
        {-1, "Invalid Type"},
    };
    for (const auto &[type, name] : cases) {
        std::string out = "x";
        building_room_type_name(type, out);
        EXPECT_EQ(out, std::string("x") + name) << type;
    }
}

} // namespace
