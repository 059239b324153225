#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_seeds.h"
#include "raws/vocabulary/work_words.h"
#include "units/unit_genes.h"
#include "item_test_world.h"

using ItemKinds = ItemWorld;

TEST_F(ItemKinds, TokensOutsideTheCodesAreNoneAndEachCodeMakesItsOwnClass) {
    for (int16_t code : {int16_t(-1), int16_t(91), int16_t(1000)}) {
        std::string token;
        item_type_token(code, token);
        EXPECT_EQ(token, "NONE") << code;
    }
    std::set<std::string> class_names;
    for (int16_t code = 0; code < item_type_count; ++code) {
        std::string token;
        item_type_token(code, token);
        EXPECT_EQ(token, item_kind_tokens[code]) << code;
        itemst *item = item_alloc_by_type(code);
        ASSERT_NE(item, nullptr) << code;
        EXPECT_EQ(item->get_type(), code);
        class_names.insert(item_kind_class_name(code));
    }
    EXPECT_EQ(class_names.size(), 91u);
    EXPECT_EQ(item_kind_class_name(item_type_fish_raw), "item_fish_rawst");
    EXPECT_EQ(item_kind_class_name(item_type_bar), "item_barst");
    EXPECT_EQ(item_kind_class_name(91), "");
    // The factory's fallback and its null.
    EXPECT_EQ(item_alloc_by_type(91)->get_type(), item_type_figurine);
    EXPECT_EQ(item_alloc_by_type(-2)->get_type(), item_type_figurine);
    const size_t count = world.items.size();
    EXPECT_EQ(item_alloc_by_type(-1), nullptr);
    EXPECT_EQ(world.items.size(), count);
}

TEST_F(ItemKinds, NewKindsCarryTheirOwnDefaults) {
    auto *bar = item_alloc<item_barst>();
    EXPECT_EQ(bar->get_subtype(), -1);
    EXPECT_EQ(bar->mat_type, 0);
    EXPECT_EQ(bar->mat_index, -1);
    EXPECT_EQ(bar->get_dimension(), 150);
    auto *thread = item_alloc<item_threadst>();
    EXPECT_EQ(thread->dimension, 15000);
    EXPECT_EQ(thread->get_base_size(), 30);
    EXPECT_EQ(thread->dye_mat_type, -1);
    auto *cloth = item_alloc<item_clothst>();
    EXPECT_EQ(cloth->get_base_size(), 20);
    EXPECT_EQ(cloth->get_material_type(), 419);
    EXPECT_EQ(cloth->get_material_index(), 0);
    auto *growth = item_alloc<item_plant_growthst>();
    EXPECT_EQ(growth->get_subtype(), 0);
    EXPECT_EQ(growth->get_growth_variant(), -1);
    auto *tool = item_alloc<item_toolst>();
    EXPECT_EQ(tool->get_vehicle_id(), -1);
    EXPECT_EQ(tool->stockpile_link.stockpile_x, -30000);
    EXPECT_EQ(item_alloc<item_meatst>()->get_material_type(), 19);
    EXPECT_EQ(item_alloc<item_eggst>()->get_base_size(), 1);
    EXPECT_EQ(item_alloc<item_coinst>()->get_size_shift(), 4);
    EXPECT_EQ(item_alloc<item_siegeammost>()->get_rack_units(), 5);
    EXPECT_EQ(item_alloc<item_statuest>()->art_image_chunk, -1);
    auto *gloves = item_alloc<item_glovesst>();
    EXPECT_EQ(gloves->handedness.bits.size(), 1u);
    item_glovesst loaded(true);
    EXPECT_TRUE(loaded.handedness.bits.empty());
    EXPECT_EQ(loaded.get_handedness(), 0);
    loaded.set_handedness(2);
    EXPECT_EQ(loaded.get_handedness(), 2);
    gloves->set_handedness(7); // only the two low bits
    EXPECT_EQ(gloves->get_handedness(), 3);
}

TEST_F(ItemKinds, DimensionSubtractionTakesWholeUnitsFromStacks) {
    struct casest {
        int32_t stack, dimension, amount;
        bool used_up;
        int32_t stack_after, dimension_after;
    };
    const casest cases[] = {
        {3, 150, 200, false, 1, 150}, // one unit for 150, one more for the rest
        {3, 150, 450, true, 0, 150},  {1, 150, 150, true, 1, 0},    {1, 150, 100, false, 1, 50},
        {3, 150, 0, false, 3, 150},   {3, 150, -5, false, 3, 150},  {0, 150, 10, true, 0, 150},
        {3, 0, 10, true, 3, 0},       {2, 150, 10, false, 1, 150},  {1, -5, INT32_MAX, true, 1, INT32_MIN},
    };
    for (const casest &c : cases) {
        auto *bar = item_alloc<item_barst>();
        bar->stack_size = c.stack;
        bar->dimension = c.dimension;
        EXPECT_EQ(bar->subtract_amount(c.amount), c.used_up) << c.stack << " " << c.amount;
        EXPECT_EQ(bar->stack_size, c.stack_after) << c.stack << " " << c.amount;
        EXPECT_EQ(bar->dimension, c.dimension_after) << c.stack << " " << c.amount;
    }
    auto *powder = item_alloc<item_powder_miscst>();
    powder->stack_size = 2;
    EXPECT_EQ(powder->get_total_amount(), 300);
}

TEST_F(ItemKinds, PlantIndexOnlyForPlantMaterials) {
    auto *plant = item_alloc<item_plantst>();
    plant->mat_index = 12;
    for (auto [mat_type, index] : {std::pair{618, 12}, std::pair{619, -1}, std::pair{418, -1}, std::pair{419, 12}}) {
        plant->mat_type = static_cast<int16_t>(mat_type);
        EXPECT_EQ(plant->get_plant_index(), index) << mat_type;
    }
    auto *log = item_alloc<item_woodst>();
    EXPECT_EQ(log->get_plant_index(), -1);
}

TEST_F(ItemKinds, ClonesCopyTheirOwnFieldsAndMoveTheStack) {
    auto *head = item_alloc<item_ballistaarrowheadst>();
    head->sharpness = 12345;
    head->stack_size = 4;
    auto *copy = static_cast<item_ballistaarrowheadst *>(head->clone(1, false));
    EXPECT_EQ(copy->sharpness, 12345);
    EXPECT_EQ(copy->stack_size, 1);
    EXPECT_EQ(head->stack_size, 3);
    EXPECT_NE(copy->id, head->id);
    EXPECT_EQ(world.items.find(copy->id), copy);

    auto *ammo = item_alloc<item_siegeammost>();
    ammo->sharpness = 77;
    ammo->quality = 4;
    ammo->maker = 9;
    ammo->improvements.push_back(std::make_unique<itemimprovement_spikesst>());
    ammo->improvements.back()->mat_type = 5;
    auto *ammo_copy = static_cast<item_siegeammost *>(ammo->clone(1, false));
    EXPECT_EQ(ammo_copy->sharpness, 77);
    EXPECT_EQ(ammo_copy->quality, 4);
    EXPECT_EQ(ammo_copy->maker, 9);
    ASSERT_EQ(ammo_copy->improvements.size(), 1u);
    EXPECT_NE(ammo_copy->improvements[0].get(), ammo->improvements[0].get());
    EXPECT_EQ(ammo_copy->improvements[0]->mat_type, 5);
    EXPECT_EQ(ammo->stack_size, 0) << "the whole stack moved";

    auto *food = item_alloc<item_foodst>();
    food->ingredients.push_back({1, item_type_meat, -1, 19, 0, 4, 3, 10, 55});
    auto *food_copy = static_cast<item_foodst *>(food->clone(1, false));
    ASSERT_EQ(food_copy->ingredients.size(), 1u);
    EXPECT_EQ(food_copy->ingredients[0].quality, 3);
    EXPECT_EQ(food_copy->ingredients[0].extra, -1);
    EXPECT_EQ(food->ingredients[0].extra, 55);

    auto *egg = item_alloc<item_eggst>();
    egg->mother_genes = std::make_unique<unit_genesst>();
    egg->mother_genes->appearance_length = 2;
    egg->mother_genes->appearance = std::make_unique<uint8_t[]>(2);
    egg->mother_genes->appearance[1] = 9;
    egg->egg_size = 40;
    auto *egg_copy = static_cast<item_eggst *>(egg->clone(1, false));
    ASSERT_NE(egg_copy->mother_genes, nullptr);
    EXPECT_NE(egg_copy->mother_genes.get(), egg->mother_genes.get());
    EXPECT_EQ(egg_copy->mother_genes->appearance[1], 9);
    EXPECT_EQ(egg_copy->father_genes, nullptr);
    EXPECT_EQ(egg_copy->get_base_size(), 40);

    auto *gloves = item_alloc<item_glovesst>();
    gloves->set_handedness(2);
    auto *pair = gloves->clone(1, false);
    EXPECT_EQ(pair->get_handedness(), 2);

    auto *vermin = item_alloc<item_verminst>();
    vermin->race = 3;
    vermin->critter_counter = 8;
    vermin->name.first_name = "Nib";
    auto *vermin_copy = static_cast<item_verminst *>(vermin->clone(1, false));
    EXPECT_EQ(vermin_copy->race, 3);
    EXPECT_EQ(vermin_copy->get_critter_counter(), 8);
    EXPECT_EQ(vermin_copy->name.first_name, "Nib");
    EXPECT_EQ(vermin_copy->get_material_type(), 3);
}

TEST_F(ItemKinds, CloneStatusCopiesOnlyTheCarriedFlags) {
    auto *log = item_alloc<item_woodst>();
    log->flags = item_flag_rotten | item_flag_on_fire | item_flag_bit10 | item_flag_on_ground | item_flag_melt;
    log->flags2 = 0x4 | 0x8;
    log->x = 3;
    log->age = 99;
    log->world_location_key = 5;
    log->world_location_value = 6;
    auto *plain = log->clone(0, false);
    EXPECT_EQ(plain->flags, item_flag_rotten | item_flag_on_fire);
    EXPECT_EQ(plain->flags2, 0x4u);
    EXPECT_EQ(plain->x, 3);
    EXPECT_EQ(plain->age, 99);
    EXPECT_EQ(plain->world_location_key, 5);
    EXPECT_EQ(plain->world_location_value, 6);
    auto *full = log->clone(0, true);
    // A full copy of an item on the ground lies there too.
    EXPECT_EQ(full->flags, item_flag_rotten | item_flag_on_fire | item_flag_bit10 | item_flag_on_ground);
    EXPECT_EQ(full->flags2, 0xcu);
}

TEST_F(ItemKinds, SetSubtypeOfADefinitionKindClampsToTheFirstEntry) {
    auto *weapon = item_alloc<item_weaponst>();
    weapon->set_subtype(0); // no definitions: nothing to point at
    EXPECT_EQ(weapon->itemdef, nullptr);
    auto &first = definition<itemdef_weaponst>(itemdef_kind_weapon);
    auto &second = definition<itemdef_weaponst>(itemdef_kind_weapon);
    for (int16_t s : {int16_t(-1), int16_t(2), int16_t(32767)}) {
        weapon->itemdef = &second;
        weapon->set_subtype(s);
        EXPECT_EQ(weapon->itemdef, &first) << s;
    }
    weapon->set_subtype(1);
    EXPECT_EQ(weapon->itemdef, &second);
    EXPECT_EQ(weapon->get_subtype(), second.subtype);
    // Bars keep the subtype themselves.
    auto *bar = item_alloc<item_barst>();
    bar->set_subtype(7);
    EXPECT_EQ(bar->get_subtype(), 7);
}

TEST_F(ItemKinds, DefinitionBackedAnswersFollowTheDefinition) {
    auto *weapon = item_alloc<item_weaponst>();
    EXPECT_FALSE(weapon->is_spear_like());
    EXPECT_EQ(weapon->get_melee_skill(), 106);
    auto &spear = definition<itemdef_weaponst>(itemdef_kind_weapon);
    spear.skill_melee = 43;
    spear.size = 300;
    spear.ranged_ammo = "BOLT";
    weapon->itemdef = &spear;
    EXPECT_TRUE(weapon->is_spear_like());
    EXPECT_EQ(weapon->get_base_size(), 300);
    EXPECT_TRUE(weapon->uses_ammo());
    EXPECT_EQ(weapon->get_ammo_class(), "BOLT");

    auto *trap = item_alloc<item_trapcompst>();
    auto &screw = definition<itemdef_trapcompst>(itemdef_kind_trapcomp);
    screw.flags = itemdef_trapcomp_flag_is_screw;
    trap->itemdef = &screw;
    EXPECT_TRUE(trap->is_screw());
    EXPECT_FALSE(trap->is_spear_like());

    auto *tool = item_alloc<item_toolst>();
    auto &cart = definition<itemdef_toolst>(itemdef_kind_tool);
    cart.tool_uses = {11, 15};
    tool->itemdef = &cart;
    EXPECT_TRUE(tool->is_track_cart());
    EXPECT_FALSE(tool->is_heavy_hauler());
    EXPECT_TRUE(tool->has_tool_use(11));
    EXPECT_FALSE(tool->is_grasp_item());

    auto *siege = item_alloc<item_siegeammost>();
    auto &bolt = definition<itemdef_siegeammost>(itemdef_kind_siegeammo);
    bolt.ammo_class = "BALLISTA";
    siege->itemdef = &bolt;
    EXPECT_TRUE(siege->matches_ammo_class("BALLISTA"));
    EXPECT_FALSE(siege->matches_ammo_class("BALLISTA "));
}

TEST_F(ItemKinds, FormFlagsOfGlobsSheetsAndLiquids) {
    auto *glob = item_alloc<item_globst>();
    EXPECT_TRUE(glob->is_solid());
    glob->make_pressed();
    EXPECT_TRUE(glob->is_pressed());
    glob->make_paste();
    EXPECT_EQ(glob->glob_flags, 6);
    auto *sheet = item_alloc<item_sheetst>();
    sheet->make_paste();
    EXPECT_FALSE(sheet->is_pressed());
    sheet->make_pressed();
    EXPECT_EQ(sheet->sheet_flags, 3);
    auto *liquid = item_alloc<item_liquid_miscst>();
    liquid->make_paste();
    EXPECT_EQ(liquid->liquid_flags, 1);
    liquid->liquipowder_flags = 1;
    EXPECT_FALSE(liquid->is_solid());
    EXPECT_TRUE(liquid->is_liquid());
    EXPECT_FALSE(item_alloc<item_powder_miscst>()->is_liquid());
}

TEST_F(ItemKinds, GemTestAsksTheMaterialOrTheBuiltInGlasses) {
    const int32_t ruby = inorganic({material_flag_is_gem});
    const int32_t granite = inorganic({});
    auto *gem = item_alloc<item_smallgemst>();
    gem->mat_index = ruby;
    EXPECT_TRUE(gem->gem_test());
    gem->mat_index = granite;
    EXPECT_FALSE(gem->gem_test());
    gem->mat_type = 4; // clear glass
    EXPECT_TRUE(gem->gem_test());
    EXPECT_FALSE(item_alloc<item_roughst>()->gem_test());
}
