#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "items/item_factory.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_material_props.h"
#include "raws/creatures/descriptor.h"

#include "item_test_world.h"

namespace {

constexpr int32_t props_test_flag_leather = 29;
constexpr int32_t props_test_flag_silk = 30;

class ItemMaterialPropsTest : public ItemWorld {
protected:
    // A creature whose materials are listed (material type 19 + position).
    static int16_t creature_with_materials(std::vector<std::unique_ptr<materialst>> materials) {
        const int16_t race = creature(0);
        auto &raw = *world.raws.creatures.all[size_t(race)];
        raw.materials.edit([&](auto &items) { items = std::move(materials); });
        return race;
    }
    static std::unique_ptr<materialst> material(std::initializer_list<int32_t> flags, int32_t absorption = 0) {
        auto m = std::make_unique<materialst>();
        for (int32_t f : flags)
            flagarray_set(m->flags, f);
        m->absorption = absorption;
        return m;
    }
    static itemimprovementst *add_part(itemst &item, std::unique_ptr<itemimprovementst> part) {
        auto &list = item.as_constructed()->improvements;
        list.push_back(std::move(part));
        return list.back().get();
    }
};

TEST_F(ItemMaterialPropsTest, CreatureKindsAreMadeOfTheirCastesMaterial) {
    const int16_t race = creature(0);
    auto &castes = world.raws.creatures.all[size_t(race)]->caste;
    castes[0]->int_values[14] = 19;
    castes[0]->int_values[15] = race;
    castes.push_back(std::make_unique<caste_rawst>());
    castes[1]->int_values[14] = 20;
    castes[1]->int_values[15] = race;

    struct casest {
        int16_t race, caste, type;
        int32_t index;
    };
    for (int16_t kind : {item_type_remains, item_type_fish, item_type_fish_raw, item_type_vermin, item_type_pet,
                         item_type_egg}) {
        for (const casest c : {casest{race, 1, 20, race}, casest{race, -1, 19, race}, casest{race, 5, 0, -1},
                               casest{9, 0, 0, -1}, casest{-1, 0, 0, -1}}) {
            itemst *item = item_alloc_by_type(kind);
            if (kind == item_type_vermin || kind == item_type_pet) {
                static_cast<item_critterst *>(item)->race = c.race;
                static_cast<item_critterst *>(item)->caste = c.caste;
            } else if (kind == item_type_egg) {
                static_cast<item_eggst *>(item)->race = c.race;
                static_cast<item_eggst *>(item)->caste = c.caste;
            } else {
                static_cast<item_remainsst *>(item)->race = c.race; // same field record for all three
                static_cast<item_remainsst *>(item)->caste = c.caste;
            }
            EXPECT_EQ(item->get_actual_material_type(), c.type) << kind << " " << c.race << " " << c.caste;
            EXPECT_EQ(item->get_actual_material_index(), c.index) << kind << " " << c.race << " " << c.caste;
        }
    }
    auto *egg = item_alloc<item_eggst>();
    egg->race = race;
    egg->egg_mat_types = {0};
    egg->egg_mat_indices = {3};
    EXPECT_EQ(egg->get_actual_material_type(), 0);
    EXPECT_EQ(egg->get_actual_material_index(), 3);
}

TEST_F(ItemMaterialPropsTest, LeatherWearsFromAgeStoneDoesNot) {
    const int16_t race = creature_with_materials({});
    world.raws.creatures.all[size_t(race)]->materials.push_back(material({props_test_flag_leather}));
    const int32_t stone = inorganic({});

    auto *shoe = item_alloc<item_shoesst>();
    shoe->mat_type = 19;
    shoe->mat_index = race;
    shoe->age = 3;
    shoe->advance_age(12);
    EXPECT_EQ(shoe->age, 15);
    EXPECT_EQ(shoe->wear_timer, 3) << "(15 + 3 - 3) / 5";

    auto *stone_shoe = item_alloc<item_shoesst>();
    stone_shoe->mat_type = 0;
    stone_shoe->mat_index = stone;
    stone_shoe->age = 3;
    stone_shoe->advance_age(12);
    EXPECT_EQ(stone_shoe->wear_timer, 0);

    auto *lost = item_alloc<item_shoesst>(); // a creature material whose record is gone: step 1
    lost->mat_type = 19;
    lost->mat_index = 55;
    lost->advance_age(7);
    EXPECT_EQ(lost->wear_timer, 7);

    shoe->age = 199999990;
    const int32_t before = shoe->wear_timer;
    shoe->advance_age(100);
    EXPECT_EQ(shoe->age, 200000000) << "capped";
    EXPECT_EQ(shoe->wear_timer - before, 2) << "only the multiples actually passed";

    // The answer says whether a wear level is now owed; stone never owes one.
    shoe->wear_timer = 806399;
    shoe->age = 0;
    EXPECT_FALSE(shoe->advance_age(4));
    EXPECT_TRUE(shoe->advance_age(1));
    stone_shoe->wear_timer = 900000;
    EXPECT_FALSE(stone_shoe->advance_age(5));
    shoe->flags |= 0x40000u; // cannot be destroyed: no wear from age
    shoe->wear_timer = 0;
    EXPECT_FALSE(shoe->advance_age(50));
    EXPECT_EQ(shoe->wear_timer, 0);
}

TEST_F(ItemMaterialPropsTest, GlazeDecidesAbsorption) {
    const int32_t clay = inorganic({});
    world.raws.inorganics[size_t(clay)]->material.absorption = 10;
    const int32_t glaze = inorganic({});
    world.raws.inorganics[size_t(glaze)]->material.absorption = 0;

    auto *jug = item_alloc<item_toolst>();
    jug->mat_type = 0;
    jug->mat_index = clay;
    EXPECT_EQ(item_get_absorption(*jug), 10);
    EXPECT_FALSE(item_is_glazed(*jug));

    auto cover = std::make_unique<itemimprovement_coveredst>();
    cover->mat_type = 0;
    cover->mat_index = glaze;
    auto *covering = static_cast<itemimprovement_coveredst *>(add_part(*jug, std::move(cover)));
    EXPECT_EQ(item_get_absorption(*jug), 10) << "an unglazed covering changes nothing";
    covering->cover_flags = 1;
    EXPECT_TRUE(item_is_glazed(*jug));
    EXPECT_EQ(item_get_absorption(*jug), 0);

    auto *lost = item_alloc<item_toolst>();
    lost->mat_type = 0;
    lost->mat_index = 40;
    EXPECT_EQ(item_get_absorption(*lost), item_property_none);
    EXPECT_EQ(item_get_absorption(*item_alloc_by_type(item_type_corpse)), 0) << "no plain material";
}

TEST_F(ItemMaterialPropsTest, MeltYields) {
    struct casest {
        int16_t type;
        int32_t stack;
        int32_t tenths;
    };
    for (const casest c : {casest{item_type_ammo, 20, 3}, casest{item_type_coin, 120, 3}, casest{item_type_coin, 1, 1},
                           casest{item_type_door, 2, 20}, casest{item_type_goblet, 3, 6}, casest{item_type_ring, 4, 4},
                           casest{item_type_bar, 3, 15}, casest{item_type_weapon, 2, 6},
                           casest{item_type_bar, 2000000000, INT32_MAX}}) {
        itemst *item = item_alloc_by_type(c.type);
        item->set_stack_size(c.stack);
        EXPECT_EQ(item_melt_yield(*item), c.tenths) << c.type << " x" << c.stack;
    }
    auto &sword = definition<itemdef_weaponst>(itemdef_kind_weapon);
    sword.material_size = 3;
    itemst *weapon = item_new_by_type(item_type_weapon, 0, 0, 0, -1, false);
    weapon->set_stack_size(2);
    EXPECT_EQ(item_melt_yield(*weapon), 18);
}

TEST_F(ItemMaterialPropsTest, DefaultImprovementsOfNewItems) {
    const int32_t silk = inorganic({props_test_flag_silk});
    const int32_t stone = inorganic({});
    auto count = [](const itemst &item, int32_t type) {
        int n = 0;
        for (const auto &part : item.as_constructed()->improvements)
            n += part->get_type() == type;
        return n;
    };
    itemst *cloth = item_new_by_type(item_type_cloth, -1, 0, silk, -1, true);
    EXPECT_EQ(count(*cloth, itemimprovement_type_thread), 1);
    EXPECT_EQ(count(*cloth, itemimprovement_type_cloth), 0);

    itemst *shirt = item_new_by_type(item_type_backpack, -1, 0, silk, -1, true);
    EXPECT_EQ(count(*shirt, itemimprovement_type_cloth), 1);
    EXPECT_EQ(count(*shirt, itemimprovement_type_thread), 1);
    EXPECT_EQ(shirt->as_constructed()->improvements[0]->get_type(), itemimprovement_type_cloth) << "cloth first";

    EXPECT_TRUE(item_new_by_type(item_type_backpack, -1, 0, stone, -1, true)->as_constructed()->improvements.empty());
    EXPECT_TRUE(item_new_by_type(item_type_backpack, -1, 0, silk, -1, false)->as_constructed()->improvements.empty());

    auto &pot = definition<itemdef_toolst>(itemdef_kind_tool);
    pot.default_improvements.push_back({5, 0, "", 6});
    pot.default_improvements.push_back({11, -1, "LID", 6});
    itemst *tool = item_new_by_type(item_type_tool, 0, 0, stone, -1, true);
    const auto &parts = tool->as_constructed()->improvements;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(static_cast<const itemimprovement_itemspecificst &>(*parts[0]).specific_type, 0);
    EXPECT_EQ(static_cast<const itemimprovement_instrument_piecest &>(*parts[1]).piece, "LID");

    pot.flags |= 1u << itemdef_tool_no_default_improvements;
    itemst *silk_tool = item_new_by_type(item_type_tool, 0, 0, silk, -1, true);
    EXPECT_EQ(count(*silk_tool, itemimprovement_type_cloth), 0) << "this definition refuses cloth";
}

TEST_F(ItemMaterialPropsTest, ClothFromDyedThreadGivesItsThreadNotANewOne) {
    const int32_t silk = inorganic({props_test_flag_silk});
    const int32_t wool = inorganic({props_test_flag_silk});
    auto *bolt = item_alloc<item_clothst>();
    bolt->mat_type = 0;
    bolt->mat_index = wool;
    bolt->quality = 3;
    bolt->maker = 77;
    bolt->age = 40;
    auto thread = std::make_unique<itemimprovement_threadst>();
    thread->dye_mat_type = 0;
    thread->dye_mat_index = 9;
    add_part(*bolt, std::move(thread));

    auto *robe = item_alloc<item_armorst>();
    robe->mat_type = 0;
    robe->mat_index = silk;
    add_improvement(*robe, bolt, nullptr);
    const auto &parts = robe->improvements;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->get_type(), itemimprovement_type_cloth);
    EXPECT_EQ(parts[0]->mat_index, wool);
    EXPECT_EQ(parts[0]->quality, 3);
    EXPECT_EQ(parts[0]->maker, 77);
    EXPECT_EQ(parts[0]->age, 40);
    ASSERT_EQ(parts[1]->get_type(), itemimprovement_type_thread);
    EXPECT_EQ(static_cast<const itemimprovement_threadst &>(*parts[1]).dye_mat_index, 9);

    auto *plain_bolt = item_alloc<item_clothst>();
    plain_bolt->mat_index = wool;
    auto *shirt = item_alloc<item_armorst>();
    shirt->mat_type = 0;
    shirt->mat_index = silk;
    add_improvement(*shirt, plain_bolt, nullptr);
    ASSERT_EQ(shirt->improvements.size(), 2u);
    EXPECT_EQ(shirt->improvements[1]->mat_index, silk) << "no thread in the cloth: one of its own material";

    // Cloth needs thread: a thread source passes its dye on.
    auto *spun = item_alloc<item_threadst>();
    spun->mat_index = wool;
    spun->dye_mat_type = 0;
    spun->dye_mat_index = 4;
    spun->dye_value = 12;
    auto *cloth = item_alloc<item_clothst>();
    cloth->mat_type = 0;
    cloth->mat_index = silk;
    add_improvement(*cloth, spun, nullptr);
    ASSERT_EQ(cloth->improvements.size(), 1u);
    const auto &made = static_cast<const itemimprovement_threadst &>(*cloth->improvements[0]);
    EXPECT_EQ(made.dye_mat_index, 4);
    EXPECT_EQ(made.dye_aux, 12);
    EXPECT_EQ(made.mat_index, wool);

    auto *wrong = item_alloc<item_clothst>();
    wrong->mat_type = 0;
    wrong->mat_index = silk;
    add_improvement(*wrong, bolt, nullptr); // not thread: the defaults instead
    ASSERT_EQ(wrong->improvements.size(), 1u);
    EXPECT_EQ(wrong->improvements[0]->mat_index, silk);
}

TEST_F(ItemMaterialPropsTest, CopiedImprovementsReplaceOwnAndDyedThreadShowsItsColour) {
    auto *a = item_alloc<item_gobletst>();
    add_part(*a, std::make_unique<itemimprovement_spikesst>());
    auto *b = item_alloc<item_gobletst>();
    add_part(*b, std::make_unique<itemimprovement_bandsst>());
    add_part(*b, std::make_unique<itemimprovement_coveredst>());
    item_copy_improvements_from(*a, *b);
    ASSERT_EQ(a->improvements.size(), 2u);
    EXPECT_EQ(a->improvements[0]->get_type(), itemimprovement_type_bands);
    EXPECT_NE(a->improvements[0].get(), b->improvements[0].get());
    item_copy_improvements_from(*a, *item_alloc_by_type(item_type_bar));
    EXPECT_TRUE(a->improvements.empty());

    world.raws.descriptors.colors.push_back(std::make_unique<descriptor_colorst>());
    world.raws.descriptors.colors.push_back(std::make_unique<descriptor_colorst>());
    const int32_t dyestuff = inorganic({});
    world.raws.inorganics[size_t(dyestuff)]->material.powder_dye = 1;
    auto *thread = item_alloc<item_threadst>();
    std::vector<int16_t> colors;
    item_collect_improvement_materials(*thread, colors, 0);
    EXPECT_TRUE(colors.empty());
    thread->dye_mat_type = 0;
    thread->dye_mat_index = dyestuff;
    item_collect_improvement_materials(*thread, colors, 0);
    EXPECT_EQ(colors, std::vector<int16_t>{1});
}

} // namespace
