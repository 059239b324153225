// The world's material tables: which categories a material enters, the
// rebuild after the raws are finished, the category queries, the random pick
// and the trimming when the world is cleared.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effects.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

std::unique_ptr<materialst> wmt_material(const std::vector<std::string> &flags,
                                         const std::vector<std::string> &classes = {}) {
    auto m = std::make_unique<materialst>();
    for (const std::string &flag : flags)
        EXPECT_TRUE(material_flag_set(m->flags, flag)) << flag;
    m->reaction_class = classes;
    return m;
}

// A syndrome with the given number of (plain) effects.
void wmt_add_syndrome(materialst &m, int effects) {
    auto s = std::make_unique<syndromest>();
    for (int i = 0; i < effects; ++i)
        s->effects.push_back(std::make_unique<creature_interaction_effectst>());
    m.syndromes.push_back(std::move(s));
}

// The categories the material stands in, by its own record.
std::set<int32_t> wmt_categories_of(const materialst &m) {
    std::set<int32_t> found;
    for (int32_t c = 0; c < organic_category_count; ++c)
        if (m.category_index[static_cast<size_t>(c)] != -1)
            found.insert(c);
    return found;
}

class WorldMaterialTables : public ::testing::Test {
protected:
    void SetUp() override { world.clear_world_and_raws(); }
    void TearDown() override { world.clear_world_and_raws(); }

    raw_storest &raws() { return world.raws; }
    world_material_tablesst &tables() { return world.raws.material_tables; }
    std::vector<int16_t> &types(int c) { return tables().category_types[static_cast<size_t>(c)]; }
    std::vector<int32_t> &indices(int c) { return tables().category_indices[static_cast<size_t>(c)]; }

    inorganic_rawst &add_stone(const std::vector<std::string> &flags) {
        auto stone = std::make_unique<inorganic_rawst>();
        for (const std::string &flag : flags)
            EXPECT_TRUE(material_flag_set(stone->material.flags, flag)) << flag;
        raws().inorganics.push_back(std::move(stone));
        return *raws().inorganics.back();
    }
    plant_rawst &add_plant(std::vector<std::unique_ptr<materialst>> materials) {
        auto plant = std::make_unique<plant_rawst>();
        plant->index = static_cast<int32_t>(raws().plants.size());
        plant->materials.edit([&](auto &items) { items = std::move(materials); });
        raws().plants.push_back(std::move(plant));
        return *raws().plants.back();
    }
    creature_rawst &add_creature(std::vector<std::unique_ptr<materialst>> materials,
                                 std::vector<int32_t> creature_flags = {}, std::vector<int32_t> caste_flags = {}) {
        auto creature = std::make_unique<creature_rawst>();
        creature->materials.edit([&](auto &items) { items = std::move(materials); });
        for (int32_t f : creature_flags)
            flagarray_set(creature->flags, f);
        auto caste = std::make_unique<caste_rawst>();
        for (int32_t f : caste_flags)
            flagarray_set(caste->flags, f);
        creature->caste.push_back(std::move(caste));
        raws().creatures.all.push_back(std::move(creature));
        return *raws().creatures.all.back();
    }
    void add_category_entry(int c, int16_t type, int32_t index) {
        types(c).push_back(type);
        indices(c).push_back(index);
        tables().category_marks[static_cast<size_t>(c)].push_back(0);
    }
};

std::vector<std::unique_ptr<materialst>> wmt_list(std::unique_ptr<materialst> a,
                                                  std::unique_ptr<materialst> b = nullptr) {
    std::vector<std::unique_ptr<materialst>> list;
    list.push_back(std::move(a));
    if (b)
        list.push_back(std::move(b));
    return list;
}

} // namespace

TEST_F(WorldMaterialTables, FlagsAndClassesSelectCategories) {
    struct casest {
        std::vector<std::string> flags;
        std::vector<std::string> classes;
        std::set<int32_t> categories;
    };
    const casest cases[] = {
        {{"MEAT", "EDIBLE_RAW"}, {}, {0}},
        {{"CHEESE_PLANT", "EDIBLE_RAW"}, {}, {7, 26}}, // CHEESE_PLANT also sets CHEESE
        {{"SEED_MAT", "EDIBLE_COOKED"}, {}, {9, 31}},
        {{"STRUCTURAL_PLANT_MAT"}, {}, {}}, // its category needs EDIBLE_RAW too
        {{"STRUCTURAL_PLANT_MAT", "EDIBLE_RAW"}, {}, {28}},
        {{"LIQUID_MISC_OTHER"}, {}, {16}},
        {{"STOCKPILE_PLANT_GROWTH", "EDIBLE_COOKED"}, {}, {10, 32}},
        {{"POWDER_MISC_PLANT", "EDIBLE_COOKED"}, {}, {11, 30}},
        {{"ALCOHOL_CREATURE"}, {}, {6, 27}},
        {{"BONE", "SHELL", "WOOD", "YARN", "STOCKPILE_THREAD_METAL"}, {}, {20, 21, 22, 35, 36}},
        {{}, {"PAPER_PLANT", "PAPER_SLURRY", "PARCHMENT", "PARCHMENT"}, {37, 38}},
        {{}, {"paper_plant", "Parchment", "PAPER"}, {}},
    };
    for (const casest &c : cases) {
        world_material_tablesst t;
        for (auto &list : t.category_types) // earlier entries everywhere
            list.assign(3, 5);
        for (auto &list : t.category_indices)
            list.assign(3, 0);
        for (auto &list : t.category_marks)
            list.assign(3, 0);
        auto m = wmt_material(c.flags, c.classes);
        material_register_categories(t, raws().creatures, *m, 421, 6);
        EXPECT_EQ(wmt_categories_of(*m), c.categories) << c.flags.size() << " " << c.classes.size();
        for (int32_t cat = 0; cat < organic_category_count; ++cat) {
            const bool in = c.categories.count(cat) != 0;
            const auto &list = t.category_types[static_cast<size_t>(cat)];
            // Entered once, at the length the list had before.
            ASSERT_EQ(list.size(), in ? 4u : 3u) << cat;
            if (!in)
                continue;
            EXPECT_EQ(m->category_index[static_cast<size_t>(cat)], 3) << cat;
            EXPECT_EQ(list[3], 421);
            EXPECT_EQ(t.category_indices[static_cast<size_t>(cat)][3], 6);
            EXPECT_EQ(t.category_marks[static_cast<size_t>(cat)][3], 0);
        }
    }
}

TEST_F(WorldMaterialTables, RegisteringAgainForgetsOldPositionsAndShortFlagSetsAreClear) {
    world_material_tablesst t;
    auto m = wmt_material({"MEAT"});
    material_register_categories(t, raws().creatures, *m, 0, 0);
    EXPECT_EQ(m->category_index[0], 0);
    flagarray_clear(m->flags, 1);
    EXPECT_TRUE(material_flag_set(m->flags, "WOOD"));
    material_register_categories(t, raws().creatures, *m, 0, 0);
    EXPECT_EQ(m->category_index[0], -1);
    EXPECT_EQ(m->category_index[22], 0);

    // A flag set cut short: flags past its end count as clear.
    auto cut = wmt_material({"BONE"});
    cut->flags.bits.resize(1);
    material_register_categories(t, raws().creatures, *cut, 0, 1);
    EXPECT_EQ(wmt_categories_of(*cut), (std::set<int32_t>{20}));
    cut->flags.bits.clear();
    material_register_categories(t, raws().creatures, *cut, 0, 1);
    EXPECT_TRUE(wmt_categories_of(*cut).empty());
}

TEST_F(WorldMaterialTables, FinishBuildsEverythingFromTheRaws) {
    add_stone({"IS_STONE"});
    inorganic_rawst &lye_like = add_stone({"LIQUID_MISC_OTHER"});
    wmt_add_syndrome(lye_like.material, 2);
    plant_rawst &bean = add_plant(wmt_list(wmt_material({"WOOD"}), wmt_material({"SEED_MAT", "EDIBLE_COOKED"})));
    wmt_add_syndrome(*bean.materials[1], 1);
    creature_rawst &cow = add_creature(wmt_list(wmt_material({"LEATHER"}), wmt_material({"MEAT", "EDIBLE_RAW"})), {},
                                       {caste_flag_fishitem, caste_flag_lays_eggs});
    wmt_add_syndrome(*cow.materials[0], 0);
    wmt_add_syndrome(*cow.materials[1], 3);

    // Stale entries of an earlier build go.
    add_category_entry(0, 0, 99);
    tables().syndrome_table.syndromes.push_back(nullptr);

    world_materials_finish();
    for (int pass = 0; pass < 2; ++pass) { // a second build gives the same tables
        SCOPED_TRACE(pass);
        EXPECT_EQ(tables().builtin_materials.size(), 659u);
        ASSERT_NE(tables().builtin_materials[11], nullptr);

        // The lye stands first in 16 whatever the raws hold; the stone follows.
        EXPECT_EQ(types(16), (std::vector<int16_t>{11, 0}));
        EXPECT_EQ(indices(16), (std::vector<int32_t>{-1, 1}));
        EXPECT_EQ(lye_like.material.category_index[16], 1);
        EXPECT_EQ(types(22), (std::vector<int16_t>{419}));
        EXPECT_EQ(indices(22), (std::vector<int32_t>{0}));
        EXPECT_EQ(types(9), (std::vector<int16_t>{420}));
        EXPECT_EQ(types(0), (std::vector<int16_t>{20})); // the cow's second material
        EXPECT_EQ(indices(0), (std::vector<int32_t>{0}));
        EXPECT_EQ(types(17), (std::vector<int16_t>{19}));
        EXPECT_EQ(types(1), (std::vector<int16_t>{0})); // the cow's caste
        EXPECT_EQ(types(2), (std::vector<int16_t>{0}));
        EXPECT_EQ(types(3), (std::vector<int16_t>{0}));
        EXPECT_EQ(cow.caste[0]->int_values[16], 0);
        EXPECT_EQ(cow.caste[0]->int_values[17], 0);

        // Syndromes in the order stone, plant, creature; ids are positions.
        const world_syndrome_tablest &s = tables().syndrome_table;
        ASSERT_EQ(s.syndromes.size(), 4u);
        EXPECT_EQ(s.syndrome_mat_types, (std::vector<int16_t>{0, 420, 19, 20}));
        EXPECT_EQ(s.syndrome_mat_indices, (std::vector<int32_t>{1, 0, 0, 0}));
        EXPECT_EQ(s.syndrome_interactions, (std::vector<int32_t>{-1, -1, -1, -1}));
        for (size_t i = 0; i < s.syndromes.size(); ++i)
            EXPECT_EQ(s.syndromes[i]->id, static_cast<int32_t>(i));
        ASSERT_EQ(s.effects.size(), 6u);
        EXPECT_EQ(s.effect_mat_types, (std::vector<int16_t>{0, 0, 420, 20, 20, 20}));
        const std::vector<int32_t> owners{0, 0, 1, 3, 3, 3};
        for (size_t i = 0; i < s.effects.size(); ++i) {
            EXPECT_EQ(s.effects[i]->effect_id, static_cast<int32_t>(i));
            EXPECT_EQ(s.effects[i]->syndrome_id, owners[i]);
        }
        world_materials_finish();
    }
}

TEST_F(WorldMaterialTables, IntPropertyAndEntryQueries) {
    add_stone({"WOOD"});
    add_plant(wmt_list(wmt_material({"ALCOHOL_PLANT"})));
    add_creature(wmt_list(wmt_material({"MEAT"})), {}, {caste_flag_lays_eggs});
    world_materials_finish();

    struct casest {
        int16_t category;
        int16_t type;
        int32_t index;
        int32_t position;
    };
    const casest cases[] = {
        {16, 11, -1, 0}, // the built-in lye
        {16, 11, 7, 0},  // whatever the index
        {5, 0, -1, -1},  // no stone -1
        {22, 0, 0, 0},   // the stone
        {22, 0, 1, -1},  // past the stones
        {5, 419, 0, 0},  // the plant's material
        {27, 419, 0, 0}, // ALCOHOL_PLANT sets ALCOHOL too
        {5, 420, 0, -1}, // a material the plant does not have
        {5, 419, 3, -1}, // no such plant
        {0, 19, 0, 0},   // the creature's meat
        {0, 19, 5, -1},  // no such creature
        {3, 0, 0, 0},    // the caste's egg position
        {1, 0, 0, -1},   // not caught as fish
        {3, 0, 1, -1},   // no such caste
        {3, -1, 0, -1},  // no such creature
        {0, 1, -1, -1},  // other built-ins
        {-1, 0, 0, -1},  // categories outside 0-38
        {39, 0, 0, -1},  {1000, 11, -1, -1}, {-32768, 19, 0, -1},
    };
    for (const casest &c : cases)
        EXPECT_EQ(material_get_int_property(c.category, c.type, c.index), c.position)
            << c.category << " " << c.type << " " << c.index;

    int16_t type = 0;
    int32_t index = 0;
    material_category_entry(22, 0, type, index);
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(int16_t{0}, 0));
    material_category_entry(16, 0, type, index);
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(int16_t{11}, -1));
    for (auto [category, position] :
         {std::pair{22, -1}, std::pair{22, 1}, std::pair{4, 0}, std::pair{39, 0}, std::pair{-1, 0}}) {
        type = 5;
        index = 5;
        material_category_entry(static_cast<int16_t>(category), position, type, index);
        EXPECT_EQ(std::make_pair(type, index), std::make_pair(int16_t{-1}, -1)) << category << " " << position;
    }
}

TEST_F(WorldMaterialTables, RandomEntryLeavesOutCreaturesThatDoNotExist) {
    add_creature(wmt_list(wmt_material({"LEATHER"})), {creature_flag_does_not_exist});
    add_creature(wmt_list(wmt_material({"LEATHER"})), {creature_flag_fanciful});
    add_creature(wmt_list(wmt_material({"LEATHER"})), {71});
    add_creature(wmt_list(wmt_material({"LEATHER"})), {99});
    world_materials_finish();
    ASSERT_EQ(types(17).size(), 4u);

    int16_t type = 0;
    int32_t index = 0;
    material_category_random_entry(17, type, index);
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(int16_t{-1}, -1));
    EXPECT_EQ(tables().category_marks[17], (std::vector<int32_t>{0, 0, 0, 0}));
    material_category_random_entry(4, type, index); // empty
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(int16_t{-1}, -1));
    material_category_random_entry(39, type, index);
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(int16_t{-1}, -1));

    // One candidate is taken without a draw.
    add_category_entry(17, 0, 4); // a stone
    random_push_seed(11);
    const uint32_t expected_next = [] {
        random_push_seed(11);
        const uint32_t word = random_next();
        random_pop();
        return word;
    }();
    material_category_random_entry(17, type, index);
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(int16_t{0}, 4));
    EXPECT_EQ(random_next(), expected_next);
    random_pop();
    EXPECT_EQ(tables().category_marks[17], (std::vector<int32_t>{0, 0, 0, 0, 1}));

    // A creature outside the list is eligible (its low 16 bits name the race).
    add_category_entry(17, 19, 0x10000 | 7);
    add_category_entry(17, 219, 0); // a figure's material is never left out
    std::set<std::pair<int16_t, int32_t>> seen;
    std::vector<std::pair<int16_t, int32_t>> first_run;
    for (int run = 0; run < 2; ++run) {
        random_push_seed(3);
        std::vector<std::pair<int16_t, int32_t>> picks;
        for (int i = 0; i < 60; ++i) {
            material_category_random_entry(17, type, index);
            picks.emplace_back(type, index);
            seen.emplace(type, index);
        }
        random_pop();
        if (run == 0)
            first_run = picks;
        else
            EXPECT_EQ(picks, first_run); // the same choices under the same seed
    }
    EXPECT_EQ(seen, (std::set<std::pair<int16_t, int32_t>>{{0, 4}, {19, 0x10007}, {219, 0}}));
}

TEST_F(WorldMaterialTables, DropStaleRemovesEntriesOfGoneRaws) {
    world_material_tablesst t;
    auto add = [&t](int c, int16_t type, int32_t index) {
        t.category_types[static_cast<size_t>(c)].push_back(type);
        t.category_indices[static_cast<size_t>(c)].push_back(index);
        t.category_marks[static_cast<size_t>(c)].push_back(7);
    };
    // Counts: 2 creatures, 3 stones, 1 plant, 1 interaction.
    add(1, 0, 5);
    add(1, 2, 0); // creature 2 is gone
    add(1, 1, 9);
    add(3, 5, 0);
    add(16, 11, -1); // built-ins stay
    add(0, 19, 1);
    add(0, 19, 2);   // gone creature
    add(0, 219, 50); // a figure's material stays
    add(0, 0, 3);    // gone stone
    add(0, 0, 2);
    add(0, 419, 1); // gone plant
    add(0, 420, 0);

    world_syndrome_tablest &s = t.syndrome_table;
    syndromest syn[9];
    auto syndrome = [&](int16_t type, int32_t index, int32_t interaction, syndromest *p) {
        s.syndrome_mat_types.push_back(type);
        s.syndrome_mat_indices.push_back(index);
        s.syndrome_interactions.push_back(interaction);
        s.syndromes.push_back(p);
        s.effect_mat_types.push_back(type);
        s.effect_mat_indices.push_back(index);
        s.effect_interactions.push_back(interaction);
        s.effects.push_back(nullptr);
    };
    syndrome(0, 2, -1, &syn[0]);
    syndrome(0, 3, -1, &syn[1]); // gone stone
    syndrome(419, 0, -1, &syn[2]);
    syndrome(421, 1, -1, &syn[3]); // gone plant
    syndrome(19, 1, -1, &syn[4]);
    syndrome(20, 2, -1, &syn[5]); // gone creature
    syndrome(-1, -1, 0, &syn[6]);
    syndrome(-1, -1, 1, &syn[7]); // gone interaction
    syndrome(5, -1, -1, &syn[8]); // a built-in's
    s.effects.push_back(nullptr); // longer than its fellows: cut to them

    world_material_tables_drop_stale(t, 2, 3, 1, 1);
    EXPECT_EQ(t.category_types[1], (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(t.category_indices[1], (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(t.category_marks[1], (std::vector<int32_t>{7, 7}));
    EXPECT_TRUE(t.category_types[3].empty());
    EXPECT_EQ(t.category_types[16], (std::vector<int16_t>{11}));
    EXPECT_EQ(t.category_types[0], (std::vector<int16_t>{19, 219, 0, 420}));
    EXPECT_EQ(t.category_indices[0], (std::vector<int32_t>{1, 50, 2, 0}));
    EXPECT_EQ(t.category_marks[0].size(), 4u);

    EXPECT_EQ(s.syndromes, (std::vector<syndromest *>{&syn[0], &syn[2], &syn[4], &syn[6], &syn[8]}));
    EXPECT_EQ(s.syndrome_mat_types, (std::vector<int16_t>{0, 419, 19, -1, 5}));
    EXPECT_EQ(s.syndrome_mat_indices, (std::vector<int32_t>{2, 0, 1, -1, -1}));
    EXPECT_EQ(s.syndrome_interactions, (std::vector<int32_t>{-1, -1, -1, 0, -1}));
    EXPECT_EQ(s.effect_mat_types, (std::vector<int16_t>{0, 419, 19, -1, 5}));
    EXPECT_EQ(s.effect_mat_indices, (std::vector<int32_t>{2, 0, 1, -1, -1}));
    EXPECT_EQ(s.effect_interactions, (std::vector<int32_t>{-1, -1, -1, 0, -1}));
    EXPECT_EQ(s.effects.size(), 5u);

    // Nothing gone: nothing changes.
    world_material_tables_drop_stale(t, 2, 3, 1, 1);
    EXPECT_EQ(s.syndromes.size(), 5u);
    EXPECT_EQ(t.category_types[0].size(), 4u);
}

TEST_F(WorldMaterialTables, ClearingTheWorldDropsSyndromesOfDeletedGeneratedRaws) {
    add_stone({"IS_STONE"});
    wmt_add_syndrome(add_stone({"WOOD"}).material, 1); // generated, later deleted
    add_plant(wmt_list(wmt_material({"WOOD"})));
    wmt_add_syndrome(*add_plant(wmt_list(wmt_material({"WOOD"}))).materials[0], 2); // likewise
    wmt_add_syndrome(*add_creature(wmt_list(wmt_material({"MEAT"}))).materials[0], 1);
    world_materials_finish();
    ASSERT_EQ(tables().syndrome_table.syndromes.size(), 3u);
    ASSERT_EQ(tables().syndrome_table.effects.size(), 4u);

    raws().inorganics.pop_back();
    raws().plants.pop_back();
    world.clear();
    const world_syndrome_tablest &s = tables().syndrome_table;
    EXPECT_EQ(s.syndrome_mat_types, (std::vector<int16_t>{19}));
    EXPECT_EQ(s.effect_mat_types, (std::vector<int16_t>{19}));
    ASSERT_EQ(s.syndromes.size(), 1u);
    EXPECT_EQ(s.syndromes[0], raws().creatures.all[0]->materials[0]->syndromes[0].get());
    EXPECT_EQ(types(22), (std::vector<int16_t>{419}));
    EXPECT_EQ(indices(22), (std::vector<int32_t>{0}));
    EXPECT_EQ(types(0), (std::vector<int16_t>{19}));
    EXPECT_EQ(tables().builtin_materials.size(), 659u); // trimmed, not rebuilt
    EXPECT_EQ(types(16), (std::vector<int16_t>{11}));
}
