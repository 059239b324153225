// The start-of-play fix-ups: stale square marks, ambush flags, buildings of a
// site taken over, contents, forbidden items and owner pointers.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/room_standins.h"
#include "colony/colony_state.h"
#include "core/death_services_standin.h"
#include "core/edge_arrival.h"
#include "core/game_kind.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/general_ref_types.h"

namespace {

class StartFixups : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_kind_ = game_kind;
        saved_mode_ = game_mode;
        game_mode = 0;
        map_ = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.'))});
    }
    void TearDown() override {
        map_.reset();
        game_kind = saved_kind_;
        game_mode = saved_mode_;
        edge_arrival_unit_services = {};
        death_services_hooks = {};
        colony_rooms = {};
        colony_state.civ_id = -1;
        colony_state.civ = nullptr;
        world.active_units.clear();
        FreshWorld::TearDown();
    }

    unitst &add_unit(int32_t id) {
        auto unit = std::make_unique<unitst>(true);
        unit->id = id;
        unitst *u = unit.get();
        world.units.insert(std::move(unit));
        world.active_units.push_back(u);
        return *u;
    }
    template <class T> T *place(int32_t x, int32_t y, bool complete = true) {
        auto *b = world.buildings->add_building(std::make_unique<T>());
        b->x1 = b->x2 = b->centre_x = x;
        b->y1 = b->y2 = b->centre_y = y;
        b->z = 0;
        b->set_build_stage(complete ? b->get_max_build_stage() : 0);
        b->add_to_world_lists(*world.buildings, true);
        return b;
    }
    static bool listed(const buildingst *b) {
        for (const auto &held : world.buildings->all_buildings)
            if (held.get() == b)
                return true;
        return false;
    }

    std::unique_ptr<test_map> map_;
    int32_t saved_kind_ = 0;
    int32_t saved_mode_ = 0;
};

TEST_F(StartFixups, StaleMarksGoAndStockpileSquaresKeepTheirOtherBits) {
    game_kind = 0;
    const uint32_t kept = 3 | 0x200 | 0x4000 | 0x10000; // liquid, hidden, lit, sky
    for (int16_t x : {1, 2, 3}) {
        map_->designation(x, 1, 0) = kept | 0x1f8;
        map_->occupancy(x, 1, 0) = 0x3c0000 | 0x20 | 0x80;
    }
    auto *pile = world.buildings->add_building(std::make_unique<building_stockpilest>());
    pile->x1 = 1;
    pile->x2 = 2;
    pile->y1 = pile->y2 = 1;
    pile->z = 0;
    pile->add_to_world_lists(*world.buildings, true);

    world.prepare_map_for_play();

    EXPECT_EQ(map_->designation(1, 1, 0), kept | 0x8);
    EXPECT_EQ(map_->designation(2, 1, 0), kept | 0x8);
    EXPECT_EQ(map_->designation(3, 1, 0), kept); // outside the stockpile
    for (int16_t x : {1, 2, 3})
        EXPECT_EQ(map_->occupancy(x, 1, 0), 0xa0u) << x;
}

TEST_F(StartFixups, AmbushFlagsFollowWhoIsAnEnemyInATakenOverSite) {
    struct casest {
        uint32_t flags1, flags2, flags3;
        bool enemy;
        bool flag_after; // flags1 & 0x40000 after the fix-ups in game kind 3
    } cases[] = {
        {0, 0x80000, 0, false, true},             // a friendly ambusher hides
        {0x40000, 0x80000, 0, true, false},       // an enemy does not
        {0x40000, 0x80000, 0x1000, false, false}, // nor a ghost
        {0x40000, 0, 0, true, true},              // not an ambusher: left alone
        {0x2, 0x80000, 0, false, false},          // dead: left alone
        {0x2 | 0x40000, 0x80000, 0, true, true},  // dead: left alone
    };
    std::set<int32_t> enemies;
    edge_arrival_unit_services.is_colony_enemy = [&](const unitst &u) { return enemies.count(u.id) != 0; };
    for (int32_t kind : {3, 0}) {
        world.units.clear();
        world.active_units.clear();
        enemies.clear();
        for (size_t i = 0; i < std::size(cases); ++i) {
            unitst &u = add_unit(static_cast<int32_t>(10 + i));
            u.flags1 = cases[i].flags1;
            u.flags2 = cases[i].flags2;
            u.flags3 = cases[i].flags3;
            if (cases[i].enemy)
                enemies.insert(u.id);
        }
        game_kind = kind;
        world.prepare_map_for_play();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const bool flag = (world.active_units[i]->flags1 & 0x40000) != 0;
            const bool wanted = kind == 3 ? cases[i].flag_after : (cases[i].flags1 & 0x40000) != 0;
            EXPECT_EQ(flag, wanted) << "kind " << kind << " case " << i;
        }
    }
}

TEST_F(StartFixups, TakenOverSiteDropsUnfinishedEmptyBuildingsAndBuriesCoffinOwners) {
    game_kind = 3;
    auto *empty_frame = place<building_tablest>(1, 1, false);
    auto *stocked_frame = place<building_tablest>(2, 1, false);
    itemst *rock = item_alloc<item_barst>();
    stocked_frame->add_contained_item(*rock);

    unitst &buried = add_unit(50);
    unitst &stranger = add_unit(51);
    auto *table = place<building_tablest>(3, 1);
    table->set_owner(&stranger, false, false);

    auto *coffin = place<building_coffinst>(4, 1);
    coffin->is_room = true;
    auto *body = item_alloc<item_corpsest>();
    body->unit_id = buried.id;
    coffin->add_contained_item(*body);
    body->flags |= 0x20 | 0x80;
    death_services_hooks.corpse_counts_as_person = [](const unitst &) { return true; };

    world.prepare_map_for_play();

    EXPECT_FALSE(listed(empty_frame));
    EXPECT_TRUE(listed(stocked_frame));
    EXPECT_EQ(table->owner_id, -1); // assignments of the old game go
    EXPECT_EQ(table->owner, nullptr);
    EXPECT_EQ(coffin->owner_id, buried.id);
    EXPECT_EQ(coffin->owner, &buried);

    // Without a person's body the coffin stays unowned.
    coffin->set_owner(nullptr, false, false);
    death_services_hooks.corpse_counts_as_person = [](const unitst &) { return false; };
    world.prepare_map_for_play();
    EXPECT_EQ(coffin->owner_id, -1);
}

TEST_F(StartFixups, OwnerPointersAreRebuiltAndMissingOwnersCleared) {
    game_kind = 0; // no assignments are dropped in a new colony
    unitst &owner = add_unit(70);
    auto *bed = place<building_bedst>(1, 1);
    auto *chair = place<building_chairst>(2, 1);
    auto *unowned = place<building_chairst>(3, 1);
    auto *frame = place<building_tablest>(4, 1, false);
    bed->owner_id = owner.id;
    bed->owner = nullptr;
    chair->owner_id = 999; // gone since the save
    chair->owner = &owner;
    unowned->owner = &owner; // a stale pointer beside id -1

    world.prepare_map_for_play();

    EXPECT_EQ(bed->owner, &owner);
    EXPECT_EQ(chair->owner_id, -1);
    EXPECT_EQ(chair->owner, nullptr);
    EXPECT_EQ(unowned->owner, nullptr);
    EXPECT_TRUE(listed(frame)); // only a taken-over site loses unfinished buildings
}

TEST_F(StartFixups, ItemsAreForbiddenUnlessAWeaponBuildingHoldsThem) {
    auto *weapon = place<building_weaponst>(1, 1);
    auto *table = place<building_tablest>(2, 1);
    struct casest {
        uint32_t flags2;
        buildingst *holder;
        bool forbidden_kind0, forbidden_kind8;
    } cases[] = {
        {0, nullptr, true, false}, {0x2, nullptr, true, true}, {0x2, weapon, false, false},
        {0x2, table, true, true},  {0, table, true, false},
    };
    for (int32_t kind : {0, 8}) {
        std::vector<itemst *> items;
        for (const casest &c : cases) {
            itemst *item = item_alloc<item_barst>();
            item->flags2 = c.flags2;
            if (c.holder != nullptr) {
                item->flags |= 0x20;
                item->add_general_ref(36, c.holder->id);
            }
            items.push_back(item);
        }
        game_kind = kind;
        world.prepare_map_for_play();
        for (size_t i = 0; i < items.size(); ++i) {
            const bool wanted = kind == 0 ? cases[i].forbidden_kind0 : cases[i].forbidden_kind8;
            EXPECT_EQ((items[i]->flags & 0x80000) != 0, wanted) << "kind " << kind << " case " << i;
        }
        for (itemst *item : items)
            item_delete(item, false);
    }
}

TEST_F(StartFixups, ContentsFollowTheirContainerAndStayInside) {
    itemst *barrel = item_alloc<item_barrelst>();
    itemst *food = item_alloc<item_barst>();
    move_into_container(*food, *barrel);
    barrel->x = 5;
    barrel->y = 6;
    barrel->z = 0;
    barrel->flags |= 0x1;
    food->x = food->y = food->z = 2; // stale
    for (int32_t kind : {0, 3}) {
        game_kind = kind;
        world.prepare_map_for_play();
        EXPECT_EQ(food->x, kind == 3 ? 5 : 2) << kind;
        EXPECT_EQ(food->y, kind == 3 ? 6 : 2) << kind;
    }
    item_holderst holder;
    EXPECT_TRUE(item_is_within(*food, {item_holder_item, barrel}, holder));
}

} // namespace
