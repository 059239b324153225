// The material lookup table must answer exactly as the walk over the raws,
// and must never answer from raws that have changed under it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/loader/raw_lookups.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

std::unique_ptr<materialst> get_material_test_material(const std::string &id) {
    auto m = std::make_unique<materialst>();
    m->id = id;
    return m;
}

// Creatures and plants with uneven material counts, holes in their lists and
// figures of races in and out of range.
void get_material_test_world() {
    world.raws.clear();
    world.historical_figures.clear();
    builtin_materials_create();
    for (int i = 0; i < 4; ++i) {
        auto stone = std::make_unique<inorganic_rawst>();
        stone->material.id = "STONE_" + std::to_string(i);
        world.raws.inorganics.push_back(std::move(stone));
    }
    for (int race = 0; race < 5; ++race) {
        if (race == 3) {
            world.raws.creatures.all.push_back(nullptr);
            continue;
        }
        auto c = std::make_unique<creature_rawst>();
        for (int n = 0; n < 2 + 3 * race; ++n)
            c->materials.push_back(n == 1 && race == 2 ? nullptr
                                                       : get_material_test_material("C" + std::to_string(race) +
                                                                                    "_" + std::to_string(n)));
        world.raws.creatures.all.push_back(std::move(c));
    }
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<plant_rawst>();
        for (int n = 0; n < 1 + 2 * i; ++n)
            p->materials.push_back(n == 2 ? nullptr
                                          : get_material_test_material("P" + std::to_string(i) + "_" +
                                                                       std::to_string(n)));
        world.raws.plants.push_back(std::move(p));
    }
    for (int32_t id : {0, 3, 7, 9}) {
        auto f = std::make_unique<historical_figurest>();
        f->id = id;
        f->race = static_cast<int16_t>(id == 9 ? 40 : id % 5); // 9: a race past the list
        world.historical_figures.push_back(std::move(f));
    }
}

// Every answer over types and indices in and past each family's range.
std::vector<const materialst *> get_material_test_answers() {
    std::vector<int32_t> types = {-32768, -2, -1, 659, 660, 700, 32767};
    for (int32_t t = 0; t < 659; ++t)
        types.push_back(t);
    std::vector<const materialst *> answers;
    for (int32_t t : types)
        for (int32_t index : {INT_MIN, -2, -1, 0, 1, 2, 3, 4, 5, 7, 9, 12, 100, INT_MAX})
            answers.push_back(world.get_material(static_cast<int16_t>(t), index));
    return answers;
}

// What the walk over the raws answers, with the table set aside.
std::vector<const materialst *> get_material_test_walk_answers() {
    material_lookup_forget();
    return get_material_test_answers();
}

class GetMaterialTable : public ::testing::Test {
protected:
    void SetUp() override { get_material_test_world(); }
    void TearDown() override {
        world.raws.clear();
        world.historical_figures.clear();
    }
};

} // namespace

TEST_F(GetMaterialTable, AnswersAsTheWalkDoes) {
    const std::vector<const materialst *> walked = get_material_test_answers();
    material_lookup_build();
    ASSERT_FALSE(world.raws.material_tables.lookup.cells.empty());
    EXPECT_EQ(get_material_test_answers(), walked);
    // A few by name, so that the walk itself is pinned down.
    EXPECT_EQ(world.get_material(0, 3)->id, "STONE_3");
    EXPECT_EQ(world.get_material(0, 4), world.raws.material_tables.builtin_materials[0].get());
    EXPECT_EQ(world.get_material(19 + 7, 4)->id, "C4_7");
    EXPECT_EQ(world.get_material(19 + 1, 2), nullptr); // a hole in the creature's own list
    EXPECT_EQ(world.get_material(219 + 4, 7)->id, "C2_4");
    EXPECT_EQ(world.get_material(219, 9), world.raws.material_tables.builtin_materials[19].get());
    EXPECT_EQ(world.get_material(419 + 4, 2)->id, "P2_4");
    EXPECT_EQ(world.get_material(419 + 2, 2), world.raws.material_tables.builtin_materials[419].get());
}

TEST_F(GetMaterialTable, FinishedRawsHaveTheTableAndClearedOnesDoNot) {
    world.raws.clear();
    world_materials_finish();
    EXPECT_FALSE(world.raws.material_tables.lookup.cells.empty());
    world.raws.clear();
    EXPECT_TRUE(world.raws.material_tables.lookup.cells.empty());
    EXPECT_EQ(world.get_material(0, 0), nullptr);
}

// Each change made after the table was built: the answers that follow must be
// the walk's over the changed raws, and none may name a deleted material.
TEST_F(GetMaterialTable, ChangesUnderTheTableAreNeverAnsweredFromIt) {
    const struct {
        const char *name;
        std::function<void()> change;
    } changes[] = {
        {"creature added",
         [] {
             auto c = std::make_unique<creature_rawst>();
             for (int n = 0; n < 20; ++n)
                 c->materials.push_back(get_material_test_material("NEW_" + std::to_string(n)));
             world.raws.creatures.all.push_back(std::move(c));
         }},
        {"stone added", [] { world.raws.inorganics.push_back(std::make_unique<inorganic_rawst>()); }},
        {"plant removed", [] { world.raws.plants.erase(world.raws.plants.begin()); }},
        {"raws cleared and made again", [] { get_material_test_world(); }},
        {"built-ins made again", [] { builtin_materials_create(); }},
        {"generated plants removed",
         [] {
             flagarray_set(world.raws.plants[1]->flags, plant_flag_generated);
             plant_raws_remove_generated();
         }},
        {"figure's race changed", [] { world.historical_figures.find(3)->race = 4; }},
        // Changes inside an owner: its own material list.
        {"creature material added",
         [] { world.raws.creatures.all[0]->materials.push_back(get_material_test_material("EXTRA")); }},
        {"creature material replaced",
         [] { world.raws.creatures.all[4]->materials.replace(7, get_material_test_material("OTHER")); }},
        {"creature hole filled",
         [] { world.raws.creatures.all[2]->materials.replace(1, get_material_test_material("FILLED")); }},
        {"creature material removed",
         [] {
             auto &materials = world.raws.creatures.all[4]->materials;
             materials.erase(materials.begin() + 3);
         }},
        {"plant materials cleared", [] { world.raws.plants[2]->materials.clear(); }},
        {"plant materials moved out", [] { auto taken = std::move(world.raws.plants[1]->materials); }},
        // Owners replaced, moved or dropped in place.
        {"creature replaced", [] { world.raws.creatures.all.replace(1, std::make_unique<creature_rawst>()); }},
        {"stone replaced by a duplicate token",
         [] {
             auto stone = std::make_unique<inorganic_rawst>();
             stone->id = world.raws.inorganics[2]->id;
             raw_store_add_replacing(world.raws.inorganics, std::move(stone), "inorganic", 0);
         }},
        {"stones cleared", [] { world.raws.inorganics.clear(); }},
        {"creatures cut short", [] { world.raws.creatures.all.resize(2); }},
        {"last plant dropped", [] { world.raws.plants.pop_back(); }},
        {"creatures without materials removed",
         [] { world.raws.creatures.all.erase_if([](const auto &c) { return !c || c->materials.size() < 6; }); }},
        {"creature list swapped for another",
         [] {
             material_owner_listst<creature_rawst> other;
             other.push_back(std::make_unique<creature_rawst>());
             world.raws.creatures.all.swap(other);
         }},
        {"creature list edited in place",
         [] {
             world.raws.creatures.all.edit(
                 [](std::vector<std::unique_ptr<creature_rawst>> &all) { std::swap(all[0], all[4]); });
         }},
        {"built-in slot replaced", [] { world.raws.material_tables.builtin_materials.replace(419, nullptr); }},
        {"built-ins deleted", [] { builtin_materials_delete(); }},
    };
    for (const auto &c : changes) {
        get_material_test_world();
        material_lookup_build();
        c.change();
        const std::vector<const materialst *> answered = get_material_test_answers();
        EXPECT_EQ(answered, get_material_test_walk_answers()) << c.name;
    }
}
