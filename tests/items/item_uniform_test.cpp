#include <gtest/gtest.h>

#include <memory>

#include "colony/squad.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_uniform.h"
#include "items/item_value.h"

#include "item_test_world.h"

namespace {
constexpr int32_t uniform_test_is_metal = 47;
constexpr int16_t uniform_test_mining = 0;
constexpr int16_t uniform_test_axe = 38;
constexpr int16_t uniform_test_crossbow = 44;
} // namespace

class ItemUniform : public ItemWorld {
protected:
    static materialst &material(int32_t index) { return world.raws.inorganics[static_cast<size_t>(index)]->material; }

    itemdef_weaponst &weapon_def(int16_t melee, int16_t ranged, uint32_t flags = 0) {
        auto &def = definition<itemdef_weaponst>(itemdef_kind_weapon);
        def.skill_melee = melee;
        def.skill_ranged = ranged;
        def.flags = flags;
        return def;
    }

    item_helmst *helm(int32_t mat_index) {
        auto *item = item_alloc<item_helmst>();
        item->mat_type = 0;
        item->mat_index = mat_index;
        return item;
    }

    static void add_thread(item_constructedst &item, int32_t dye_index) {
        auto thread = std::make_unique<itemimprovement_threadst>();
        thread->dye_mat_type = 0;
        thread->dye_mat_index = dye_index;
        item.improvements.push_back(std::move(thread));
    }

    static squad_uniform_specst spec_of(int16_t type) {
        squad_uniform_specst wanted;
        wanted.item_type = type;
        return wanted;
    }
};

TEST_F(ItemUniform, TypeOnlySpecAddsTheAllMetBonusAndExactModeReturnsTheScore) {
    auto *item = helm(inorganic({uniform_test_is_metal}));
    item->equipment_score = 321;
    const squad_uniform_specst wanted = spec_of(item_type_helm);
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 321 + 100000000);
    EXPECT_EQ(item->score_for_uniform_spec(wanted, true, -1, -1, -1), 321);
    EXPECT_EQ(item->score_for_uniform_spec(spec_of(item_type_armor), false, -1, -1, -1), 0);
    // A worthless item that meets every criterion is still usable.
    item->equipment_score = 0;
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 100000000);
}

TEST_F(ItemUniform, SubtypeAndMaterialCriteria) {
    auto &def = weapon_def(uniform_test_axe, -1);
    auto &other = weapon_def(uniform_test_axe, -1);
    auto *item = item_alloc<item_weaponst>();
    item->itemdef = &def;
    item->mat_type = 0;
    item->mat_index = inorganic({uniform_test_is_metal});
    item->equipment_score = 10;
    squad_uniform_specst wanted = spec_of(item_type_weapon);

    wanted.item_subtype = other.subtype;
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 0);
    EXPECT_EQ(item->score_for_uniform_spec(wanted, true, -1, -1, -1), 0);

    wanted.item_subtype = def.subtype;
    wanted.mat_class = uniform_material_class_metal;
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 10 + 100000 + 1000 + 100000000);
    wanted.mat_class = uniform_material_class_leather; // a class mismatch only loses the bonus
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 10 + 100000);
    EXPECT_EQ(item->score_for_uniform_spec(wanted, true, -1, -1, -1), 0);

    wanted.mat_class = -1;
    wanted.mat_type = 0;
    wanted.mat_index = item->mat_index + 1;
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 10 + 100000);
    wanted.mat_index = -1; // the type alone must equal
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 10 + 100000 + 1000 + 100000000);
    EXPECT_EQ(item->score_for_uniform_spec(wanted, true, -1, -1, -1), 10);
}

TEST_F(ItemUniform, DyedThreadsDecideTheColourBeforeTheMaterial) {
    const int32_t red_dye = inorganic({});
    const int32_t blue_dye = inorganic({});
    material(red_dye).powder_dye = 4;
    material(blue_dye).powder_dye = 9;
    auto *item = helm(inorganic({}));
    material(item->mat_index).state_color[material_state_solid] = 4;
    item->equipment_score = 5;
    squad_uniform_specst wanted = spec_of(item_type_helm);
    wanted.color = 4;

    // Undyed: the material's solid colour.
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 5 + 1000 + 100000000);

    add_thread(*item, red_dye);
    add_thread(*item, blue_dye);
    add_thread(*item, inorganic({})); // no dye colour: not counted
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 5 + 1000);
    EXPECT_EQ(item->score_for_uniform_spec(wanted, true, -1, -1, -1), 0);

    wanted.color = 2; // neither thread matches; the matching material is not asked
    material(item->mat_index).state_color[material_state_solid] = 2;
    EXPECT_EQ(item->score_for_uniform_spec(wanted, false, -1, -1, -1), 5);
}

TEST_F(ItemUniform, WeaponChoiceFlags) {
    struct casest {
        uint32_t choice;
        int16_t melee, ranged; // the weapon's skills
        int16_t best, best_melee, best_ranged;
        int32_t expected; // -1: 2 s + 5000 with the bonus, -2: s with the bonus
    };
    const casest cases[] = {
        {uniform_choice_any_weapon, uniform_test_mining, -1, -1, -1, -1, 0},  // a pick
        {uniform_choice_melee, uniform_test_mining, -1, -1, -1, -1, 0},       // a pick
        {uniform_choice_melee, uniform_test_axe, uniform_test_crossbow, -1, -1, -1, 0},
        {uniform_choice_ranged, uniform_test_axe, -1, -1, -1, -1, 0},
        {uniform_choice_any_weapon, uniform_test_axe, -1, uniform_test_axe, -1, -1, -1},
        {uniform_choice_any_weapon, uniform_test_mining, uniform_test_crossbow, uniform_test_crossbow, -1, -1, -1},
        {uniform_choice_melee, uniform_test_axe, -1, uniform_test_axe, -1, -1, -2}, // melee skill is what counts
        {uniform_choice_melee | uniform_choice_ranged, uniform_test_axe, -1, -1, uniform_test_axe, -1, -1},
        {uniform_choice_ranged, uniform_test_axe, uniform_test_crossbow, -1, -1, uniform_test_crossbow, -1},
    };
    for (const casest &c : cases) {
        auto *item = item_alloc<item_weaponst>();
        item->itemdef = &weapon_def(c.melee, c.ranged);
        item->equipment_score = 7;
        squad_uniform_specst wanted = spec_of(item_type_weapon);
        wanted.indiv_choice = c.choice;
        const int32_t expected = c.expected == -1 ? 2 * 7 + 5000 + 100000000 : c.expected == -2 ? 7 + 100000000 : 0;
        EXPECT_EQ(item->score_for_uniform_spec(wanted, false, c.best, c.best_melee, c.best_ranged), expected)
            << "choice " << c.choice << " melee " << c.melee << " ranged " << c.ranged;
        EXPECT_EQ(item->score_for_uniform_spec(wanted, true, c.best, c.best_melee, c.best_ranged),
                  expected == 0 ? 0 : expected - 100000000);
    }
}

TEST_F(ItemUniform, EquipmentScoresByKindAndWear) {
    const int32_t steel = inorganic({uniform_test_is_metal});
    material(steel).yield[material_impact] = 1500999; // 1500 after truncation
    auto &def = definition<itemdef_armorst>(itemdef_kind_armor);
    def.ubstep = 1;
    def.lbstep = 2;
    auto *armor = item_alloc<item_armorst>();
    armor->itemdef = &def;
    armor->mat_type = 0;
    armor->mat_index = steel;
    armor->quality = 3;
    const int32_t base = 1500 + 1 + 100 * (1 + 2 + 3);
    const int32_t wear_expected[] = {base, base * 3 / 4, base / 2, base / 10, 0, 0};
    for (int16_t wear = 0; wear < 6; ++wear) {
        armor->wear = wear;
        EXPECT_EQ(armor->get_equipment_score(), wear_expected[wear]) << "wear " << wear;
    }
    armor->wear = 3;
    armor->flags |= item_flag_made_as_artifact; // added before the wear scaling
    EXPECT_EQ(armor->get_equipment_score(), (base + 100000) / 10);

    auto &shield_def = definition<itemdef_shieldst>(itemdef_kind_shield);
    shield_def.blockchance = 20;
    shield_def.upstep = 1;
    auto *shield = item_alloc<item_shieldst>();
    shield->itemdef = &shield_def;
    shield->mat_type = 0;
    shield->mat_index = -5; // no material: no yield
    shield->quality = 2;
    EXPECT_EQ(shield->get_equipment_score(), 5 * (20 + 20 * 3) + 1);

    auto *wood = item_alloc<item_woodst>();
    EXPECT_EQ(wood->get_equipment_score(), 0);
}

TEST_F(ItemUniform, AmmoFilter) {
    auto &def = definition<itemdef_ammost>(itemdef_kind_ammo);
    auto *bolt = item_alloc<item_ammost>();
    bolt->itemdef = &def;
    bolt->mat_type = 0;
    bolt->mat_index = inorganic({uniform_test_is_metal});
    squad_ammo_specst filter;
    EXPECT_FALSE(bolt->matches_ammo_filter(nullptr));
    EXPECT_TRUE(bolt->matches_ammo_filter(&filter));
    filter.mat_class = uniform_material_class_metal2;
    EXPECT_TRUE(bolt->matches_ammo_filter(&filter));
    filter.mat_class = uniform_material_class_bone;
    EXPECT_FALSE(bolt->matches_ammo_filter(&filter));
    filter.mat_class = -1;
    filter.item_type = item_type_weapon;
    EXPECT_FALSE(bolt->matches_ammo_filter(&filter));
    filter.item_type = item_type_ammo;
    filter.item_subtype = static_cast<int16_t>(def.subtype + 1);
    EXPECT_FALSE(bolt->matches_ammo_filter(&filter));
    auto *helmet = helm(bolt->mat_index);
    const squad_ammo_specst any;
    EXPECT_FALSE(helmet->matches_ammo_filter(&any));
}

TEST_F(ItemUniform, SharpnessFollowsQualityAndEdge) {
    const int32_t steel = inorganic({uniform_test_is_metal});
    material(steel).max_edge = 10000;
    auto &edged = weapon_def(uniform_test_axe, -1, itemdef_weapon_flag_edged);
    auto &blunt = weapon_def(uniform_test_axe, -1);
    auto *sword = item_alloc<item_weaponst>();
    sword->itemdef = &edged;
    sword->mat_type = 0;
    sword->mat_index = steel;
    const int32_t by_quality[] = {5000, 6000, 7000, 8000, 9000, 10000, 5000};
    for (int16_t q = 0; q <= 6; ++q) {
        sword->set_sharpness_from_quality(q, false);
        EXPECT_EQ(sword->get_sharpness(), by_quality[q]) << "quality " << q;
    }
    sword->set_sharpness_from_quality(-1, false);
    EXPECT_EQ(sword->get_sharpness(), 5000);

    sword->itemdef = &blunt;
    sword->set_sharpness_from_quality(5, true);
    EXPECT_EQ(sword->get_sharpness(), 0);

    sword->itemdef = &edged;
    sword->mat_index = -3; // material not found
    sword->set_sharpness_from_quality(5, false);
    EXPECT_EQ(sword->get_sharpness(), 0);

    auto *rock = item_alloc<item_rockst>();
    rock->mat_index = steel;
    rock->set_sharpness_from_quality(5, false);
    EXPECT_EQ(rock->get_sharpness(), 0);
    rock->set_sharpness_from_quality(5, true);
    EXPECT_EQ(rock->get_sharpness(), 10000);

    auto *head = item_alloc<item_ballistaarrowheadst>();
    head->mat_index = steel;
    head->set_sharpness_from_quality(2, false);
    EXPECT_EQ(head->get_sharpness(), 7000);

    auto *wood = item_alloc<item_woodst>();
    wood->set_sharpness_from_quality(5, true); // keeps no sharpness; nothing happens
    EXPECT_EQ(wood->get_sharpness(), 0);
}
