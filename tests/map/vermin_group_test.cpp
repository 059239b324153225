#include "map/vermin_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "colony/colony_state.h"
#include "core/announcements.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "map/map_object.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_movement.h"
#include "raws/creatures/creature_flags.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "units/unit.h"
#include "world/population_key.h"
#include "world/world.h"

namespace {

// An empty world with our own small creatures: 0 a gnat (flier, biter,
// VERMIN_MICRO), 1 a rat (gnawer, two castes), 2 a fire beetle (IMMOLATE and
// gnawer), 3 a swarm moth (one group per spawn).
class VerminGroups : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        builtin_materials_create();
        saved_mode_ = game_mode;
        game_mode = 0;

        creature_rawst &gnat = test_add_creature(world.raws.creatures, "GNAT");
        gnat.name[0] = "gnat";
        caste_rawst &gnat_caste = *gnat.caste[0];
        flagarray_set(gnat_caste.flags, caste_flag_flier);
        flagarray_set(gnat_caste.flags, caste_flag_vermin_micro);
        gnat_caste.misc[6] = 300; // bite chance
        gnat_caste.misc[5] = 7;   // penetration
        gnat_caste.vermin_bite_verb = "stung";
        gnat_caste.vermin_bite_mat.type = 0;
        gnat_caste.vermin_bite_mat.index = 2;
        gnat_caste.vermin_bite_state = 1;

        creature_rawst &rat = test_add_creature(world.raws.creatures, "RAT", 2);
        rat.name[0] = "rat";
        flagarray_set(rat.flags, creature_flag_vermin_eater);
        for (auto &c : rat.caste) {
            flagarray_set(c->flags, caste_flag_gnawer);
            c->gnawer_verb = "gnawed";
        }
        flagarray_set(rat.caste[1]->flags, caste_flag_webimmune);

        creature_rawst &beetle = test_add_creature(world.raws.creatures, "FIRE_BEETLE");
        flagarray_set(beetle.caste[0]->flags, caste_flag_immolate);
        flagarray_set(beetle.caste[0]->flags, caste_flag_gnawer);
        flagarray_set(beetle.caste[0]->flags, caste_flag_webber);

        creature_rawst &moth = test_add_creature(world.raws.creatures, "SWARM_MOTH");
        flagarray_set(moth.flags, 81);
        flagarray_set(moth.caste[0]->flags, caste_flag_nomeat);
    }
    void TearDown() override {
        game_mode = saved_mode_;
        world.raws.clear();
        FreshWorld::TearDown();
    }

    static caste_rawst &caste_of(int16_t race, int16_t caste = 0) {
        return *world.raws.creatures.all[static_cast<size_t>(race)]->caste[static_cast<size_t>(caste)];
    }
    static void give_gait(int16_t race, size_t kind, int32_t speed) {
        caste_bodyst &body = caste_of(race).body_info;
        auto gait = std::make_unique<caste_gaitst>();
        gait->full_speed = speed;
        body.gaits[kind].push_back(std::move(gait));
        body.default_gaits[kind] = static_cast<int32_t>(body.gaits[kind].size()) - 1;
    }
    static population_recordst &add_record(int32_t count, int32_t population_index) {
        auto record = std::make_unique<population_recordst>();
        record->count = count;
        record->population_key.region_x = 3;
        record->population_key.region_y = 4;
        record->population_key.population_index = population_index;
        world.population_records.push_back(std::move(record));
        return *world.population_records.back();
    }

private:
    int32_t saved_mode_ = 0;
};

} // namespace

TEST_F(VerminGroups, NewGroupIsListedOnceWithItsDefaults) {
    vermin_groupst *group = world.map_objects.all_vermin.create();
    EXPECT_EQ(group->race, 0);
    EXPECT_EQ(group->caste, 0);
    EXPECT_EQ(group->amount, 1);
    EXPECT_EQ(group->population.region_x, 0xffff);
    EXPECT_EQ(world.map_objects.all_vermin.size(), 1u);
    group->register_colony();
    EXPECT_TRUE(world.map_objects.vermin_colonies.empty());
    group->flags |= vermin_flag_colony;
    group->register_colony();
    ASSERT_EQ(world.map_objects.vermin_colonies.size(), 1u);
    group->unregister_colony();
    EXPECT_TRUE(world.map_objects.vermin_colonies.empty());
}

TEST_F(VerminGroups, GroupWithoutItemWritesOneZeroByte) {
    vermin_groupst group;
    const std::string bytes =
        save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(map_object_write(f, group)); });
    ASSERT_EQ(bytes.size(), 10u + 1 + 2 + 4 + 4 + 1 + 20 + 2);
    EXPECT_EQ(bytes[10 + 1 + 2 + 4 + 4], '\0');
}

TEST_F(VerminGroups, ReturningHeadsToThePopulation) {
    struct casest {
        int32_t count, amount, expected;
    };
    const casest cases[] = {{9999998, 5, 10000000}, {unbounded_count, 5, unbounded_count}, {10, 5, 15}};
    for (const casest &c : cases) {
        world.population_records.clear();
        population_recordst &record = add_record(c.count, 6);
        vermin_groupst group;
        group.amount = c.amount;
        group.population = record.population_key;
        group.population.last = 9; // not part of the match
        group.return_to_population();
        EXPECT_EQ(record.count, c.expected) << c.count;
    }
    // The last matching record takes it; an unset key finds none.
    world.population_records.clear();
    population_recordst &first = add_record(1, 6);
    population_recordst &second = add_record(1, 6);
    vermin_groupst group;
    group.amount = 4;
    group.population = first.population_key;
    vermin_return_to_population(group);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 5);
    group.population.region_x = 0xffff;
    EXPECT_EQ(find_by_population_key(group.population), nullptr);
    group.population = first.population_key;
    group.population.population_index = 7;
    EXPECT_EQ(find_by_population_key(group.population), nullptr);
}

TEST_F(VerminGroups, MovePeriodFollowsTheFirstGaitInUse) {
    EXPECT_EQ(vermin_move_period(1, 0), 30); // no gait at all
    EXPECT_EQ(vermin_move_period(40, 0), 30);
    EXPECT_EQ(vermin_move_period(1, 5), 30);
    give_gait(1, 0, 900); // walking
    EXPECT_EQ(vermin_move_period(1, 0), 10);
    give_gait(1, 1, 2950); // flying goes first
    EXPECT_EQ(vermin_move_period(1, 0), 30);
    caste_of(1).body_info.default_gaits[1] = 5; // a choice beyond the list counts as none
    EXPECT_EQ(vermin_move_period(1, 0), 10);
    vermin_groupst group;
    group.race = 1;
    EXPECT_EQ(group.move_period(), 10);
}

TEST_F(VerminGroups, RawTests) {
    struct rowt {
        int16_t race, caste;
        uint16_t bite, penetration;
        bool eater, catchable, caste_catchable, webber, webbable;
    };
    const rowt rows[] = {
        {0, 0, 300, 7, false, false, false, false, true},                                                // VERMIN_MICRO
        {1, 0, 0, 0, true, true, true, false, true},      {1, 1, 0, 0, true, true, true, false, false},  // WEBIMMUNE
        {2, 0, 0, 0, false, true, true, true, true},      {3, 0, 0, 0, false, false, true, false, true}, // NOMEAT
        {0, -1, 0, 0, false, true, true, false, true},    {40, 0, 0, 0, false, true, true, false, true},
    };
    for (const rowt &row : rows) {
        vermin_groupst group;
        group.race = row.race;
        group.caste = row.caste;
        EXPECT_EQ(group.bite_chance(), row.bite) << row.race << "/" << row.caste;
        EXPECT_EQ(group.penetration_value(), row.penetration);
        EXPECT_EQ(group.is_vermin_eater(), row.eater);
        EXPECT_EQ(group.is_catchable(), row.catchable) << row.race << "/" << row.caste;
        EXPECT_EQ(vermin_caste_is_catchable(row.race, row.caste), row.caste_catchable);
        EXPECT_EQ(group.is_webber(), row.webber);
        EXPECT_EQ(group.can_be_webbed(), row.webbable);
    }
    world.raws.creatures.all[1]->flags.bits.assign(world.raws.creatures.all[1]->flags.bits.size(), 0);
    flagarray_set(world.raws.creatures.all[1]->flags, creature_flag_vermin_soil_colony);
    EXPECT_FALSE(vermin_caste_is_catchable(1, 0));
}

TEST_F(VerminGroups, EscapeFromContainers) {
    random_push_seed(77);
    // A tiny creature never gets through stone, wood or fabric (types 3-5) on its own.
    for (int16_t type : {int16_t{3}, int16_t{4}, int16_t{5}})
        for (int i = 0; i < 200; ++i)
            ASSERT_FALSE(vermin_escapes_container(0, 0, type, -1));
    // Through anything else it gets out about a quarter of the time.
    int out = 0;
    for (int i = 0; i < 2000; ++i)
        out += vermin_escapes_container(0, 0, 6, -1) ? 1 : 0;
    EXPECT_GT(out, 350);
    EXPECT_LT(out, 650);
    // A burning gnawer never gets out of what does not ignite, whatever its gnawing.
    materialst *water = world.get_material(6, -1);
    ASSERT_NE(water, nullptr);
    water->ignite_point = 12000;
    for (int i = 0; i < 500; ++i)
        ASSERT_FALSE(vermin_escapes_container(2, 0, 6, -1));
    water->ignite_point = 11999;
    out = 0;
    for (int i = 0; i < 2000; ++i)
        out += vermin_escapes_container(2, 0, 6, -1) ? 1 : 0;
    EXPECT_GT(out, 350);
    // A creature with none of the three flags, a bad race and a negative caste never get out.
    for (int i = 0; i < 200; ++i) {
        ASSERT_FALSE(vermin_escapes_container(3, 0, 1, -1));
        ASSERT_FALSE(vermin_escapes_container(40, 0, 1, -1));
        ASSERT_FALSE(vermin_escapes_container(0, -1, 1, -1));
    }
    random_pop();

    std::string verb;
    vermin_escape_verb(2, 0, verb);
    EXPECT_EQ(verb, "burned");
    vermin_escape_verb(0, 0, verb);
    EXPECT_EQ(verb, "flown");
    vermin_escape_verb(1, 0, verb);
    EXPECT_EQ(verb, "gnawed");
}

TEST_F(VerminGroups, GnawChanceByMaterial) {
    EXPECT_EQ(material_gnaw_chance(1, -1), 5); // types 1 and 2 whether or not they exist
    EXPECT_EQ(material_gnaw_chance(2, 40), 5);
    EXPECT_EQ(material_gnaw_chance(3, -1), 0);
    materialst *water = world.get_material(6, -1);
    ASSERT_NE(water, nullptr);
    flagarray_set(water->flags, 62);
    EXPECT_EQ(material_gnaw_chance(6, -1), 10);
    flagarray_set(water->flags, 29);
    EXPECT_EQ(material_gnaw_chance(6, -1), 5);
}

TEST_F(VerminGroups, RandomPopulationAndClusterSizes) {
    creature_rawst &rat = *world.raws.creatures.all[1];
    rat.population_number_min = 3;
    rat.population_number_max = 3;
    rat.cluster_number_min = 2;
    rat.cluster_number_max = 4;
    random_push_seed(5);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(creature_random_population_number(1), 3);
        const int32_t cluster = creature_random_cluster(1);
        ASSERT_GE(cluster, 2);
        ASSERT_LE(cluster, 4);
    }
    // A maximum below the minimum gives the minimum.
    rat.cluster_number_max = 1;
    EXPECT_EQ(creature_random_cluster(1), 2);
    EXPECT_EQ(creature_random_population_number(-1), 0);
    EXPECT_EQ(creature_random_cluster(40), 0);
    random_pop();
}

TEST_F(VerminGroups, BiteTellsAndLeavesItsMaterial) {
    const uint8_t saved_enabled = announcements_enabled;
    const auto bite_type = static_cast<size_t>(announcement_type::VERMIN_BITE);
    const int32_t saved_flags = announcement_flags[bite_type];
    const int32_t saved_civ = colony_state.civ_id;
    announcements_enabled = 1;
    announcement_flags[bite_type] = announcement_flag_colony;
    colony_state.civ_id = 3;

    vermin_groupst gnats;
    unitst stranger;
    gnats.bite(stranger); // not a citizen: no message, the material all the same
    EXPECT_TRUE(world.announcements.reports.empty());
    ASSERT_EQ(stranger.contaminants.size(), 1u);
    EXPECT_EQ(stranger.contaminants[0]->mat_index, 2);
    EXPECT_EQ(stranger.contaminants[0]->size, 100);

    unitst citizen;
    citizen.civ_id = 3;
    gnats.bite(citizen);
    ASSERT_EQ(world.announcements.reports.size(), 1u);
    const std::string tail = " has been stung by a gnat!";
    const std::string &text = world.announcements.reports.back()->text;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // A caste without a bite material leaves nothing.
    vermin_groupst rats;
    rats.race = 1;
    unitst other;
    rats.bite(other);
    EXPECT_TRUE(other.contaminants.empty());

    announcements_enabled = saved_enabled;
    announcement_flags[bite_type] = saved_flags;
    colony_state.civ_id = saved_civ;
}

TEST_F(VerminGroups, SpawningFromAPopulation) {
    for (int16_t race : {int16_t{1}, int16_t{3}}) {
        creature_rawst &raw = *world.raws.creatures.all[static_cast<size_t>(race)];
        raw.cluster_number_min = 3;
        raw.cluster_number_max = 3;
    }
    // Cluster 3 from a population of 2: two single creatures, the second beside the first.
    population_recordst &record = add_record(2, 0);
    world.spawn_vermin_groups(1, 5, 6, 7, 1, &record.population_key, &record);
    auto &groups = world.map_objects.all_vermin;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(groups[0]->amount, 1);
    EXPECT_EQ(groups[0]->flags, 0);
    EXPECT_EQ(groups[1]->flags, 0x08);
    EXPECT_EQ(groups[1]->x, 5);
    EXPECT_EQ(groups[1]->z, 7);
    EXPECT_EQ(groups[1]->active, 1);
    EXPECT_EQ(groups[1]->origin, 1);
    EXPECT_EQ(groups[1]->lifetime, 300); // no gait: period 30
    EXPECT_TRUE(groups[1]->population == record.population_key);
    // An empty population gives nothing.
    world.spawn_vermin_groups(1, 5, 6, 7, 1, &record.population_key, &record);
    EXPECT_EQ(groups.size(), 2u);

    // The one-group race travels together.
    groups.clear();
    population_recordst &moths = add_record(2, 1);
    world.spawn_vermin_groups(3, 1, 1, 0, 0, &moths.population_key, &moths);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->amount, 2);
    EXPECT_EQ(groups[0]->flags, 0);

    // An unbounded population keeps its count; without a record the castes are drawn from all.
    groups.clear();
    population_recordst &endless = add_record(unbounded_count, 2);
    world.spawn_vermin_groups(1, 1, 1, 0, 0, &endless.population_key, &endless);
    EXPECT_EQ(endless.count, unbounded_count);
    EXPECT_EQ(groups.size(), 3u);
    groups.clear();
    give_gait(1, 0, 900);
    world.spawn_vermin_groups(1, 1, 1, 0, 3, nullptr, nullptr);
    ASSERT_EQ(groups.size(), 3u);
    for (const auto &g : groups) {
        ASSERT_TRUE(g->caste == 0 || g->caste == 1);
        EXPECT_EQ(g->population.region_x, 0xffff);
        EXPECT_EQ(g->lifetime, g->caste == 0 ? 900 : 300); // walking at 900: period 10
    }
    // A race out of range makes nothing.
    groups.clear();
    world.spawn_vermin_groups(40, 1, 1, 0, 0, nullptr, nullptr);
    EXPECT_TRUE(groups.empty());
}

namespace {

// A food store (or another container) holding the items, marked as holding them.
template <class Container> itemst &vermin_test_container(std::vector<itemst *> contents) {
    auto *container = item_alloc<Container>();
    for (itemst *item : contents)
        move_into_container(*item, *container);
    container->flags |= item_flag_container;
    return *container;
}

} // namespace

TEST_F(VerminGroups, FoodIsFoundLooseOrInsideStoresTheBiteGetsThrough) {
    vermin_groupst rats;
    rats.race = 1;
    itemst &cheese = *item_alloc<item_cheesest>();
    itemst &kept_cheese = *item_alloc<item_cheesest>();
    itemst &bar = *item_alloc<item_barst>();
    itemst &deep_cheese = *item_alloc<item_cheesest>();
    itemst &box = vermin_test_container<item_boxst>({&deep_cheese});
    itemst &barrel = vermin_test_container<item_barrelst>({&cheese, &kept_cheese, &bar, &box});
    itemst &closed = vermin_test_container<item_barrelst>({item_alloc<item_cheesest>()});
    closed.flags &= ~item_flag_container; // nothing marked inside: not opened
    itemst &bin = vermin_test_container<item_binst>({item_alloc<item_cheesest>()});
    kept_cheese.flags |= 0x20; // kept from vermin; set once it lies in the barrel

    struct casest {
        const char *what;
        itemst *item;
        int16_t penetration;
        std::vector<itemst *> found;
    };
    const casest cases[] = {
        {"loose food", &cheese, 0, {&cheese}},
        {"food kept from vermin", &kept_cheese, 100, {}},
        {"not food", &bar, 100, {}},
        {"a store the bite gets through, last content first", &barrel, 100, {&deep_cheese, &cheese}},
        {"a store the bite cannot get through", &barrel, 0, {}},
        {"a store marked empty", &closed, 100, {}},
        {"a bin", &bin, 100, {}},
    };
    for (const casest &c : cases) {
        SCOPED_TRACE(c.what);
        caste_of(1).misc[5] = c.penetration;
        std::vector<itemst *> out;
        rats.find_food_items(out, *c.item);
        EXPECT_EQ(out, c.found);
    }
}

TEST_F(VerminGroups, EatingTakesOneUnitAndFinishesTheLast) {
    struct casest {
        const char *what;
        int16_t item_type;
        int32_t stack;
        int16_t lifetime;
        int32_t stack_after;
        bool gone;
        int16_t lifetime_after;
    };
    const casest cases[] = {
        {"a stack of three", item_type_cheese, 3, 40, 2, false, 300},
        {"the last unit", item_type_cheese, 1, 0, 0, true, 300},
        {"a colony never times out", item_type_cheese, 2, -1, 1, false, -1},
        {"a corpse is only nibbled", item_type_corpse, 1, 40, 1, false, 300},
    };
    for (const casest &c : cases) {
        SCOPED_TRACE(c.what);
        vermin_groupst rats;
        rats.race = 1;
        rats.x = 2;
        rats.y = 3;
        rats.z = 0;
        rats.lifetime = c.lifetime;
        itemst *food = c.item_type == item_type_corpse ? static_cast<itemst *>(item_alloc<item_corpsest>())
                                                       : item_alloc<item_cheesest>();
        food->set_stack_size(c.stack);
        rats.take_food(*food);
        EXPECT_EQ(food->get_stack_size(), c.stack_after);
        EXPECT_EQ((food->flags & item_flag_removed) != 0, c.gone);
        EXPECT_EQ(rats.lifetime, c.lifetime_after);
    }

    // Nothing to eat: nothing changes.
    vermin_groupst rats;
    rats.race = 1;
    rats.lifetime = 40;
    itemst &bar = *item_alloc<item_barst>();
    rats.take_food(bar);
    EXPECT_EQ(rats.lifetime, 40);
    EXPECT_EQ(bar.get_stack_size(), 1);
}

TEST_F(VerminGroups, DestroyingTheGroupsItemMarksIt) {
    vermin_groupst group;
    group.destroy_item();
    EXPECT_EQ(group.flags, 0);

    itemst &cheese = *item_alloc<item_cheesest>();
    itemst &pot = vermin_test_container<item_barrelst>({&cheese});
    group.item = &pot;
    group.destroy_item();
    EXPECT_EQ(group.flags, vermin_flag_item_destroyed);
    EXPECT_TRUE(pot.flags & item_flag_removed);
    EXPECT_TRUE(cheese.flags & item_flag_removed); // its contents go with it
}
