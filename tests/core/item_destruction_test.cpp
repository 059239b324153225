#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/item_destruction.h"
#include "history/history_event_artifact_lost.h"
#include "items/artifact.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "map/map_life_cycle.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/general_ref.h"
#include "world/general_ref_types.h"

namespace {

class ItemDestruction : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        map_life_cycle = map_life_cyclest{};
        map_life_cycle.kill_unit = [this](unitst &u, uint8_t, int16_t cause, int32_t) -> itemst * {
            deaths.push_back({u.id, cause});
            killed_at.push_back({u.pos_x, u.pos_y});
            return nullptr;
        };
    }
    void TearDown() override {
        map_life_cycle = map_life_cyclest{};
        world.active_units.clear();
        FreshWorld::TearDown();
    }

    static bool gone(const itemst &item) {
        return (item.flags & (item_flag_garbage | item_flag_removed)) == (item_flag_garbage | item_flag_removed);
    }
    static bool listed(itemst &item) {
        const auto &list = item_type_list(item.get_type());
        return std::find(list.begin(), list.end(), &item) != list.end();
    }
    template <class T> static T *on_ground(int16_t x, int16_t y) {
        auto *item = item_alloc<T>();
        item->add_to_world_lists(true);
        move_to_position(*item, x, y, 0);
        return item;
    }
    static unitst &add_unit(int16_t x, int16_t y) {
        auto unit = std::make_unique<unitst>();
        unit->id = static_cast<int32_t>(world.units.size()) + 1;
        unit->pos_x = x;
        unit->pos_y = y;
        unit->pos_z = 0;
        unitst *raw = unit.get();
        world.units.insert(std::move(unit));
        world.active_units.push_back(raw);
        return *raw;
    }

    std::vector<std::pair<int32_t, int16_t>> deaths;
    std::vector<std::pair<int16_t, int16_t>> killed_at;
};

TEST_F(ItemDestruction, ABinKeepsOrLosesItsContents) {
    test_map map(test_map::levels_t{{"......"}});
    for (const bool remove_contents : {false, true}) {
        auto *bin = on_ground<item_binst>(1, 0);
        std::vector<itemst *> contents;
        for (int i = 0; i < 3; ++i) {
            auto *coin = item_alloc<item_coinst>();
            coin->add_to_world_lists(true);
            move_into_container(*coin, *bin);
            contents.push_back(coin);
        }
        if (remove_contents)
            item_destroy_with_contents(*bin, true, -30000, -30000, -30000, false);
        else
            item_destroy_with_contents(*bin, false, 4, 0, 0, false);
        EXPECT_TRUE(gone(*bin));
        EXPECT_FALSE(listed(*bin));
        EXPECT_FALSE(bin->flags & item_flag_on_ground);
        for (itemst *coin : contents) {
            EXPECT_FALSE(coin->has_general_ref(11));
            if (remove_contents) {
                EXPECT_TRUE(gone(*coin));
            } else {
                EXPECT_FALSE(gone(*coin));
                EXPECT_TRUE(coin->flags & item_flag_on_ground);
                EXPECT_EQ(coin->x, 4);
            }
        }
    }
}

TEST_F(ItemDestruction, NestedContainersGoToAnyDepth) {
    test_map map(test_map::levels_t{{"......"}});
    auto *chest = on_ground<item_boxst>(1, 0);
    auto *bag = item_alloc<item_boxst>();
    auto *inner = item_alloc<item_boxst>();
    auto *coin = item_alloc<item_coinst>();
    for (itemst *i : {static_cast<itemst *>(bag), static_cast<itemst *>(inner), static_cast<itemst *>(coin)})
        i->add_to_world_lists(true);
    move_into_container(*coin, *inner);
    move_into_container(*inner, *bag);
    move_into_container(*bag, *chest);

    item_destroy_with_contents(*chest, true, -30000, -30000, -30000, false);
    for (itemst *i : {static_cast<itemst *>(chest), static_cast<itemst *>(bag), static_cast<itemst *>(inner),
                      static_cast<itemst *>(coin)})
        EXPECT_TRUE(gone(*i));
}

TEST_F(ItemDestruction, KeptContentsFallWithTheirOwnContents) {
    test_map map(test_map::levels_t{{"......"}});
    auto *chest = on_ground<item_boxst>(1, 0);
    auto *bag = item_alloc<item_boxst>();
    auto *coin = item_alloc<item_coinst>();
    move_into_container(*coin, *bag);
    move_into_container(*bag, *chest);

    item_destroy_with_contents(*chest, false, 3, 0, 0, false);
    EXPECT_TRUE(gone(*chest));
    EXPECT_TRUE(bag->flags & item_flag_on_ground);
    EXPECT_EQ(bag->x, 3);
    EXPECT_TRUE(coin->has_general_ref_to(11, bag->id));
}

// The cage was passed no square: the captive dies where the cage stands, not off the map.
TEST_F(ItemDestruction, ACaptiveDiesInTheCageOrStandsFree) {
    test_map map(test_map::levels_t{{"......"}});
    for (const bool remove_contents : {true, false}) {
        deaths.clear();
        killed_at.clear();
        auto *cage = on_ground<item_cagest>(2, 0);
        unitst &captive = add_unit(0, 0);
        cage->add_general_ref(9, captive.id);
        auto ref = general_ref_create_by_type(11);
        ref->set_id(cage->id);
        captive.general_refs.push_back(std::move(ref));
        captive.flags1 |= 0x2000000;

        if (remove_contents)
            item_destroy_with_contents(*cage, true, -30000, -30000, -30000, true);
        else
            item_destroy_with_contents(*cage, false, 5, 0, 0, true);
        EXPECT_TRUE(gone(*cage));
        EXPECT_TRUE(captive.general_refs.empty());
        EXPECT_EQ(captive.flags1 & 0x2000000, 0u);
        if (remove_contents) {
            ASSERT_EQ(deaths.size(), 1u);
            EXPECT_EQ(deaths[0].second, 19);
            EXPECT_EQ(killed_at[0], (std::pair<int16_t, int16_t>{2, 0}));
        } else {
            EXPECT_TRUE(deaths.empty());
            EXPECT_EQ(captive.pos_x, 5);
        }
    }
}

TEST_F(ItemDestruction, ACaptiveOffTheActiveListIsOnlyReleased) {
    test_map map(test_map::levels_t{{"......"}});
    auto *cage = on_ground<item_cagest>(2, 0);
    unitst &captive = add_unit(0, 0);
    world.active_units.clear();
    cage->add_general_ref(9, captive.id);
    item_destroy_with_contents(*cage, true, -30000, -30000, -30000, true);
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(gone(*cage));
}

TEST_F(ItemDestruction, AnArtifactIsLostNotDestroyed) {
    test_map map(test_map::levels_t{{"......"}});
    auto artifact = std::make_unique<artifactst>();
    artifact->id = 12;
    world.artifacts.insert(std::move(artifact));
    auto *crown = on_ground<item_crownst>(3, 0);
    crown->add_general_ref(1, 12);
    const size_t events_before = world.history_events.size();

    item_destroy_with_contents(*crown, true, -30000, -30000, -30000, true);
    EXPECT_TRUE(crown->flags & item_flag_garbage);
    EXPECT_FALSE(crown->flags & item_flag_removed);
    EXPECT_EQ(crown->x, 3);
    EXPECT_TRUE(crown->has_general_ref_to(1, 12));
    const auto &in_play = *item_list(item_list_in_play);
    EXPECT_NE(std::find(in_play.begin(), in_play.end(), crown), in_play.end());
    ASSERT_EQ(world.history_events.size(), events_before + 1);
    const auto *event = dynamic_cast<const history_event_artifact_lostst *>(world.history_events.back().get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->artifact_id, 12);
    EXPECT_EQ(event->site_id, -1);
}

TEST_F(ItemDestruction, ACorpseLetsGoOfItsGearFirst) {
    test_map map(test_map::levels_t{{"......"}});
    unitst &dead = add_unit(1, 0);
    auto *corpse = on_ground<item_corpsest>(1, 0);
    corpse->unit_id = dead.id;
    auto *cloak = item_alloc<item_armorst>();
    cloak->add_to_world_lists(true);
    dead.add_inventory_item(*cloak, 2);
    cloak->add_general_ref(18, dead.id);
    cloak->flags |= item_flag_in_inventory;

    item_destroy_with_contents(*corpse, false, 2, 0, 0, false);
    EXPECT_TRUE(dead.inventory.empty());
    EXPECT_FALSE(cloak->has_general_ref(18));
    EXPECT_TRUE(cloak->flags & item_flag_on_ground);
    EXPECT_EQ(cloak->x, 2);
    EXPECT_TRUE(gone(*corpse));
}

TEST_F(ItemDestruction, MissingTargetsAreSkipped) {
    test_map map(test_map::levels_t{{"......"}});
    auto *cage = on_ground<item_cagest>(2, 0);
    cage->add_general_ref(9, 999);  // no such unit
    cage->add_general_ref(10, 998); // no such item
    cage->add_general_ref(1, 997);  // no such artifact
    auto *corpse = on_ground<item_corpsest>(1, 0);
    corpse->unit_id = 996;
    item_destroy_with_contents(*cage, true, -30000, -30000, -30000, false);
    item_destroy_with_contents(*corpse, true, -30000, -30000, -30000, false);
    EXPECT_TRUE(gone(*cage));
    EXPECT_TRUE(gone(*corpse));
    EXPECT_TRUE(deaths.empty());
}

} // namespace
