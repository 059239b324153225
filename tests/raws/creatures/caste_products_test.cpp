#include <gtest/gtest.h>

#include <sstream>

#include "raws/creatures/caste_products.h"
#include "raws/creatures/caste_token_fixture.h"
#include "raws/creatures/creature_flags.h"

namespace {
using line_list = std::vector<std::string>;

std::string product_ref(const material_ref_textst &ref) {
    return ref[0] + "/" + ref[1] + "/" + ref[2];
}

std::string product_list(const std::vector<std::string> &list) {
    std::string out;
    for (const std::string &text : list)
        out += (out.empty() ? "" : ",") + text;
    return out;
}

// The product fields of a caste that differ from a new caste's, one per line.
line_list product_dump(const caste_rawst &caste) {
    const caste_rawst fresh;
    line_list out;
    auto add = [&out](const std::string &line) { out.push_back(line); };
    for (int32_t flag = 0; flag <= caste_flag_last; ++flag)
        if (flagarray_is_set(caste.flags, flag) != flagarray_is_set(fresh.flags, flag))
            add("flag " + std::to_string(flag));
    if (caste.blood_mat_str != fresh.blood_mat_str || caste.blood_state != fresh.blood_state)
        add("blood " + product_ref(caste.blood_mat_str) + " " + std::to_string(caste.blood_state));
    if (caste.pus_mat_str != fresh.pus_mat_str || caste.pus_state != fresh.pus_state)
        add("pus " + product_ref(caste.pus_mat_str) + " " + std::to_string(caste.pus_state));
    for (size_t i = 0; i < caste.egg_mats[0].size(); ++i)
        add("egg " + caste.egg_mats[0][i] + "/" + caste.egg_mats[1][i] + "/" + caste.egg_mats[2][i]);
    for (size_t i = 0; i < caste.extract_mats[0].size(); ++i)
        add("extract " + caste.extract_mats[0][i] + "/" + caste.extract_mats[1][i] + "/" + caste.extract_mats[2][i]);
    if (caste.milkable_mat_str != fresh.milkable_mat_str)
        add("milk " + product_ref(caste.milkable_mat_str));
    if (caste.webber_mat_str != fresh.webber_mat_str)
        add("web " + product_ref(caste.webber_mat_str));
    for (size_t i = 0; i < caste.unusual_egg_items[0].size(); ++i)
        add("unusual egg " + caste.unusual_egg_items[0][i] + "/" + caste.unusual_egg_items[1][i] + " " +
            caste.unusual_egg_items[2][i] + "/" + caste.unusual_egg_items[3][i] + "/" + caste.unusual_egg_items[4][i]);
    if (caste.itemcorpse != fresh.itemcorpse)
        add("itemcorpse " + caste.itemcorpse[0] + "/" + caste.itemcorpse[1] + " " + caste.itemcorpse[2] + "/" +
            caste.itemcorpse[3] + "/" + caste.itemcorpse[4]);
    if (caste.tendons_mat_str != fresh.tendons_mat_str || caste.tendons_healing_rate != fresh.tendons_healing_rate)
        add("tendons " + product_ref(caste.tendons_mat_str) + " " + std::to_string(caste.tendons_healing_rate));
    if (caste.ligaments_mat_str != fresh.ligaments_mat_str ||
        caste.ligaments_healing_rate != fresh.ligaments_healing_rate)
        add("ligaments " + product_ref(caste.ligaments_mat_str) + " " + std::to_string(caste.ligaments_healing_rate));
    for (const auto &m : caste.material_force_multipliers)
        add("force " + m->mat_token + "/" + m->mat_arg1 + "/" + m->mat_arg2 + " " + std::to_string(m->numerator) + "/" +
            std::to_string(m->denominator) + " " + std::to_string(m->mat_type) + "/" + std::to_string(m->mat_index));
    if (caste.vermin_bite_mat_str != fresh.vermin_bite_mat_str || caste.vermin_bite_state != fresh.vermin_bite_state ||
        caste.vermin_bite_verb != fresh.vermin_bite_verb)
        add("bite " + caste.vermin_bite_verb + " " + product_ref(caste.vermin_bite_mat_str) + " " +
            std::to_string(caste.vermin_bite_state));
    for (size_t i = 0; i < caste.misc.size(); ++i)
        if (caste.misc[i] != fresh.misc[i])
            add("misc " + std::to_string(i) + "=" + std::to_string(caste.misc[i]));
    for (size_t i = 0; i < caste.int_values.size(); ++i)
        if (caste.int_values[i] != fresh.int_values[i])
            add("int " + std::to_string(i) + "=" + std::to_string(caste.int_values[i]));
    if (!caste.specific_food_plants.empty())
        add("plants " + product_list(caste.specific_food_plants));
    if (!caste.specific_food_creatures.empty())
        add("creatures " + product_list(caste.specific_food_creatures));
    if (caste.remains_name != fresh.remains_name)
        add("remains " + caste.remains_name[0] + "/" + caste.remains_name[1]);
    for (const auto &s : caste.secretions) {
        std::ostringstream row;
        row << "secretion " << s->mat_token << "/" << s->mat_arg1 << "/" << s->mat_arg2 << " state " << s->mat_state
            << " trigger " << s->trigger << ":";
        for (size_t i = 0; i < s->part_ids.size(); ++i)
            row << " " << s->part_ids[i] << "/" << s->layer_ids[i];
        add(row.str());
    }
    return out;
}
} // namespace

TEST(CasteProductTokens, SimpleProducts) {
    struct Case {
        const char *line;
        line_list want;
        line_list log;
    } cases[] = {
        {"[BLOOD:CREATURE_MAT:TOAD:BLOOD:LIQUID]", {"flag 69", "blood CREATURE_MAT/TOAD/BLOOD 1"}, {}},
        // A built-in material takes no argument, so the state is the second field.
        {"[BLOOD:WATER:LIQUID]", {"flag 69", "blood WATER// 1"}, {}},
        {"[BLOOD:INORGANIC:IRON:FIZZY]",
         {"flag 69", "blood INORGANIC/IRON/ -1"},
         {"Unrecognized Material State Token: FIZZY"}},
        {"[BLOOD:CREATURE_MAT:TOAD:BLOOD]", {}, {}},
        {"[BLOOD:CREATURE_MAT:TOAD]", {}, {}},
        {"[PUS:LOCAL_CREATURE_MAT:PUS:SOLID_PASTE]", {"flag 74", "pus LOCAL_CREATURE_MAT/PUS/ 4"}, {}},
        {"[EGG_MATERIAL:LOCAL_CREATURE_MAT:EGGSHELL:SOLID][EGG_MATERIAL:PLANT_MAT:NUT:SHELL]",
         {"egg LOCAL_CREATURE_MAT/EGGSHELL/", "egg PLANT_MAT/NUT/SHELL"},
         {}},
        {"[EXTRACT:LOCAL_CREATURE_MAT:VENOM]", {"extract LOCAL_CREATURE_MAT/VENOM/"}, {}},
        {"[MILKABLE:LOCAL_CREATURE_MAT:MILK:20000]", {"flag 29", "milk LOCAL_CREATURE_MAT/MILK/", "int 3=20000"}, {}},
        {"[MILKABLE:LOCAL_CREATURE_MAT:MILK]", {}, {}},
        {"[WEBBER:LOCAL_CREATURE_MAT:SILK]", {"flag 24", "web LOCAL_CREATURE_MAT/SILK/"}, {}},
        {"[LAYS_UNUSUAL_EGGS:SMALLGEM:NONE:AMBER]", {"flag 152", "unusual egg SMALLGEM/NONE AMBER//"}, {}},
        {"[LAYS_UNUSUAL_EGGS:BOULDER:NONE:INORGANIC]", {}, {}},
        {"[ITEMCORPSE_QUALITY:3]", {"misc 13=3"}, {}},
        {"[ITEMCORPSE_QUALITY:70000]", {"misc 13=4464"}, {}}, // kept in 16 bits
        {"[TENDONS:LOCAL_CREATURE_MAT:SINEW:200]", {"flag 125", "tendons LOCAL_CREATURE_MAT/SINEW/ 200"}, {}},
        {"[LIGAMENTS:LOCAL_CREATURE_MAT:SINEW:-5]", {"flag 126", "ligaments LOCAL_CREATURE_MAT/SINEW/ -5"}, {}},
        {"[MATERIAL_FORCE_MULTIPLIER:INORGANIC:SILVER:3:2][MATERIAL_FORCE_MULTIPLIER:GLASS_GREEN:0:5]",
         {"force INORGANIC/SILVER/ 3/2 -1/-1", "force GLASS_GREEN// 0/5 -1/-1"},
         {}},
        {"[MATERIAL_FORCE_MULTIPLIER:INORGANIC:SILVER:3]", {}, {}},
        {"[GENERAL_MATERIAL_FORCE_MULTIPLIER:5:4]", {"int 25=5", "int 26=4"}, {}},
        {"[VERMIN_BITE:10:stung:LOCAL_CREATURE_MAT:VENOM:LIQUID]",
         {"bite stung LOCAL_CREATURE_MAT/VENOM/ 1", "misc 6=10"},
         {}},
        {"[VERMIN_BITE:10:stung:LOCAL_CREATURE_MAT:VENOM]", {}, {}},
        {"[SPECIFIC_FOOD:PLANT:ONION][SPECIFIC_FOOD:CREATURE:FLY][SPECIFIC_FOOD:PLANT:LEEK]",
         {"plants ONION,LEEK", "creatures FLY"},
         {}},
        {"[SPECIFIC_FOOD:MINERAL:SALT][SPECIFIC_FOOD:PLANT]", {}, {}},
        {"[REMAINS:husk:husks]", {"remains husk/husks"}, {}},
        {"[REMAINS:husk:husks][SMALL_REMAINS]", {"remains remains/remains"}, {}},
        {"[REMAINS:husk]", {}, {}},
        {"[ITEMCORPSE:CORPSEPIECE:NONE:CREATURE_MAT:TOAD:BONE]",
         {"itemcorpse CORPSEPIECE/NONE CREATURE_MAT/TOAD/BONE"},
         {}},
        {"[ITEMCORPSE:GLOB:NONE:GLASS_GREEN]", {"itemcorpse GLOB/NONE GLASS_GREEN//"}, {}},
        // Without its second argument the first four texts still change.
        {"[ITEMCORPSE:A:B:CREATURE_MAT:TOAD:BONE][ITEMCORPSE:C:D:CREATURE_MAT:NEWT]",
         {"itemcorpse C/D CREATURE_MAT/NEWT/BONE"},
         {}},
        // A one-argument material leaves the fifth text as it was.
        {"[ITEMCORPSE:A:B:PLANT_MAT:ONION:BULB][ITEMCORPSE:C:D:INORGANIC:IRON]",
         {"itemcorpse C/D INORGANIC/IRON/BULB"},
         {}},
        {"[ITEMCORPSE:A:B:INORGANIC]", {}, {}},
    };
    for (const Case &c : cases) {
        CasteLineFixture f;
        caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
        caste_rawst &male = f.add_caste("MALE", caste_token_small_body());
        f.select({&female, &male});
        EXPECT_TRUE(f.apply(c.line)) << c.line;
        EXPECT_EQ(product_dump(female), c.want) << c.line;
        EXPECT_EQ(product_dump(male), c.want) << c.line;
        EXPECT_EQ(f.log(), c.log) << c.line;
    }
}

TEST(CasteProductTokens, Secretions) {
    struct Case {
        const char *line;
        line_list female, small;
        line_list log;
    } cases[] = {
        {"[SECRETION:LOCAL_CREATURE_MAT:SWEAT:LIQUID:BY_CATEGORY:ALL:SKIN]",
         {"secretion LOCAL_CREATURE_MAT/SWEAT/ state 1 trigger 0: 4/1 1/0 0/0"},
         {"secretion LOCAL_CREATURE_MAT/SWEAT/ state 1 trigger 0: 1/0 0/0"},
         {}},
        {"[SECRETION:LOCAL_CREATURE_MAT:SWEAT:LIQUID:BY_TOKEN:UB:SKIN:EXERTION]",
         {"secretion LOCAL_CREATURE_MAT/SWEAT/ state 1 trigger 2: 0/0"},
         {"secretion LOCAL_CREATURE_MAT/SWEAT/ state 1 trigger 2: 0/0"},
         {}},
        {"[SECRETION:WATER:LIQUID:BY_TOKEN:HEAD:SKIN:EXTREME_EMOTION]",
         {"secretion WATER// state 1 trigger 1: 1/0"},
         {"secretion WATER// state 1 trigger 1: 1/0"},
         {}},
        {"[SECRETION:WATER:LIQUID:BY_TOKEN:HEAD:SKIN:SOMETIMES]",
         {"secretion WATER// state 1 trigger 0: 1/0"},
         {"secretion WATER// state 1 trigger 0: 1/0"},
         {}},
        // ALL takes every layer, last first; only the castes with such parts get one.
        {"[SECRETION:LOCAL_CREATURE_MAT:OIL:LIQUID:BY_CATEGORY:FINGER:ALL]",
         {"secretion LOCAL_CREATURE_MAT/OIL/ state 1 trigger 0: 6/0 5/0 4/1 4/0"},
         {},
         {}},
        {"[SECRETION:LOCAL_CREATURE_MAT:OIL:LIQUID:BY_CATEGORY:FINGER:SCALE]", {}, {}, {}},
        {"[SECRETION:LOCAL_CREATURE_MAT:OIL:FIZZY:BY_CATEGORY:ALL:SKIN]",
         {},
         {},
         {"Unrecognized Material State Token: FIZZY"}},
        {"[SECRETION:LOCAL_CREATURE_MAT:OIL:LIQUID:BY_SMELL:ALL:SKIN]",
         {},
         {},
         {"Unrecognized Body Part Group Token: BY_SMELL"}},
        {"[SECRETION:LOCAL_CREATURE_MAT:OIL:LIQUID:BY_CATEGORY:ALL]", {}, {}, {}},
    };
    for (const Case &c : cases) {
        CasteLineFixture f;
        caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
        caste_rawst &small = f.add_caste("SMALL", caste_token_small_body());
        f.select({&female, &small});
        EXPECT_TRUE(f.apply(c.line)) << c.line;
        EXPECT_EQ(product_dump(female), c.female) << c.line;
        EXPECT_EQ(product_dump(small), c.small) << c.line;
        EXPECT_EQ(f.log(), c.log) << c.line;
    }
}

TEST(CasteProductTokens, ExtraButcherObjects) {
    const std::string gastroliths =
        "TOAD:Gastroliths seem to have correct format but could not find proper BPs in any caste, so not added";
    // "part shape item/subtype mat/arg1/arg2 flags" per object of each caste.
    auto objects = [](const caste_rawst &caste) {
        line_list out;
        for (const auto &o : caste.body_info.extra_butcher_objects)
            out.push_back(std::to_string(o->part_index) + " " + o->shape_text + " " + o->item_type_text + "/" +
                          o->item_subtype_text + " " + o->mat_token + "/" + o->mat_arg1 + "/" + o->mat_arg2 + " " +
                          std::to_string(o->flags));
        return out;
    };
    struct Case {
        const char *line;
        line_list first, second;
        line_list log;
    } cases[] = {
        {"[EXTRA_BUTCHER_OBJECT:BY_CATEGORY:GIZZARD][EBO_ITEM:SMALLGEM:NONE:ANY_HARD_STONE][EBO_SHAPE:GIZZARD_STONE]",
         {"7 GIZZARD_STONE SMALLGEM/NONE NONE/NONE/ 1"},
         {"7 GIZZARD_STONE SMALLGEM/NONE NONE/NONE/ 1"},
         {}},
        {"[EXTRA_BUTCHER_OBJECT:BY_CATEGORY:HAND][EBO_ITEM:BOULDER:NONE:INORGANIC:GRANITE]",
         {"3  BOULDER/NONE INORGANIC/GRANITE/ 0", "2  BOULDER/NONE INORGANIC/GRANITE/ 0"},
         {"3  BOULDER/NONE INORGANIC/GRANITE/ 0", "2  BOULDER/NONE INORGANIC/GRANITE/ 0"},
         {}},
        {"[EXTRA_BUTCHER_OBJECT:BY_CATEGORY:GIZZARD][EBO_ITEM:BOULDER:NONE:INORGANIC]",
         {"7  / // 0"},
         {"7  / // 0"},
         {}},
        {"[EXTRA_BUTCHER_OBJECT:BY_TOKEN:CROP][EBO_ITEM:SMALLGEM:NONE:ANY_HARD_STONE][EBO_SHAPE:X]",
         {},
         {},
         {gastroliths}},
        {"[EXTRA_BUTCHER_OBJECT:BY_SIZE:GIZZARD]", {}, {}, {"Unrecognized Body Part Group Token: BY_SIZE"}},
        {"[EXTRA_BUTCHER_OBJECT:BY_CATEGORY]", {}, {}, {}},
        // A later one that finds nothing empties the selection.
        {"[EXTRA_BUTCHER_OBJECT:BY_CATEGORY:GIZZARD][EXTRA_BUTCHER_OBJECT:BY_TOKEN:CROP][EBO_SHAPE:X]",
         {"7  / // 0"},
         {"7  / // 0"},
         {gastroliths}},
    };
    for (const Case &c : cases) {
        CasteLineFixture f;
        caste_rawst &first = f.add_caste("FIRST", caste_token_full_body());
        caste_rawst &second = f.add_caste("SECOND", caste_token_full_body());
        f.select({&first, &second});
        EXPECT_TRUE(f.apply(c.line)) << c.line;
        EXPECT_EQ(objects(first), c.first) << c.line;
        EXPECT_EQ(objects(second), c.second) << c.line;
        EXPECT_EQ(f.log(), c.log) << c.line;
        for (caste_rawst *caste : {&first, &second})
            for (const auto &o : caste->body_info.extra_butcher_objects) {
                EXPECT_TRUE(
                    flagarray_is_set(caste->body_info.body_parts[o->part_index]->flags, body_part_flag_extra_butcher));
                EXPECT_EQ(o->shape_index, -1);
                EXPECT_EQ(o->mat_type, -1);
            }
    }
}

// A caste whose body has no such part gets none; no line while another caste got one.
TEST(CasteProductTokens, ButcherObjectInOneCasteOnly) {
    CasteLineFixture f;
    caste_rawst &full = f.add_caste("FULL", caste_token_full_body());
    caste_rawst &small = f.add_caste("SMALL", caste_token_small_body());
    f.select({&full, &small});
    f.apply("[EXTRA_BUTCHER_OBJECT:BY_CATEGORY:GIZZARD][EBO_SHAPE:STONE]");
    ASSERT_EQ(full.body_info.extra_butcher_objects.size(), 1u);
    EXPECT_EQ(full.body_info.extra_butcher_objects[0]->shape_text, "STONE");
    EXPECT_TRUE(small.body_info.extra_butcher_objects.empty());
    EXPECT_FALSE(flagarray_is_set(full.body_info.body_parts[0]->flags, body_part_flag_extra_butcher));
    EXPECT_TRUE(f.log().empty());
}
