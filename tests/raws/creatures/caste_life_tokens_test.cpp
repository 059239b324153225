#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "core/save_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_flags.h"
#include "support/caste_token_context.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {

std::string caste_life_join(std::initializer_list<int64_t> values) {
    std::ostringstream out;
    for (int64_t v : values)
        out << (out.tellp() > 0 ? "," : "") << v;
    return out.str();
}

template <typename List> std::string caste_life_join_list(const List &values) {
    std::ostringstream out;
    bool first = true;
    for (const auto &v : values) {
        out << (first ? "" : ",") << v;
        first = false;
    }
    return out.str();
}

std::string caste_life_flag(const caste_rawst &caste, int32_t flag) {
    return flagarray_is_set(caste.flags, flag) ? " flag" : "";
}

} // namespace

TEST(CasteLifeTokens, Cases) {
    const auto names = [](const caste_rawst &c) {
        return caste_life_join_list(c.caste_name) + "|" + caste_life_join_list(c.baby_name) + "|" +
               caste_life_join_list(c.child_name);
    };
    const auto miner_name = [](const caste_rawst &c) {
        return c.profession_name[0] + "," + c.profession_name_plural[0];
    };
    const auto tile = [](uint8_t caste_rawst::*slot, int32_t flag) {
        return [slot, flag](const caste_rawst &c) {
            return std::to_string(c.*slot) + (flag >= 0 ? caste_life_flag(c, flag) : "");
        };
    };
    const auto misc = [](size_t first, size_t count, int32_t flag) {
        return [first, count, flag](const caste_rawst &c) {
            std::string out;
            for (size_t i = first; i < first + count; ++i)
                out += (i > first ? "," : "") + std::to_string(c.misc[i]);
            return out + (flag >= 0 ? caste_life_flag(c, flag) : "");
        };
    };
    const auto int_value = [](size_t slot, int32_t flag) {
        return [slot, flag](const caste_rawst &c) {
            return std::to_string(c.int_values[slot]) + (flag >= 0 ? caste_life_flag(c, flag) : "");
        };
    };
    const auto orientation = [](const caste_rawst &c) {
        return caste_life_join_list(c.orientation_male) + "|" + caste_life_join_list(c.orientation_female);
    };
    const auto sizes = [](const caste_rawst &c) {
        return caste_life_join_list(c.body_size_ages) + "|" + caste_life_join_list(c.body_size_sizes);
    };
    const auto sizes_and_egg = [](const caste_rawst &c) {
        return caste_life_join_list(c.body_size_sizes) + "|" + std::to_string(c.int_values[21]);
    };

    const CasteTokenCase cases[] = {
        {"names of the caste and its young",
         {"[CASTE_NAME:queen:queens:queenly]", "[BABYNAME:tadpole:tadpoles]", "[CHILDNAME:toadlet:toadlets]"},
         names,
         "queen,queens,queenly|tadpole,tadpoles|toadlet,toadlets",
         {}},
        {"a name without all its fields changes nothing",
         {"[CASTE_NAME:queen:queens]", "[BABYNAME:tadpole]"},
         names,
         "nothing,nothing,nothing|,|,",
         {}},
        {"a profession name with STP for its plural",
         {"[CASTE_PROFESSION_NAME:MINER:digger:STP]"},
         miner_name,
         "digger,diggers",
         {}},
        {"a profession name with its own plural", {"[CASTE_PROFESSION_NAME:MINER:man:men]"}, miner_name, "man,men", {}},
        {"an unknown profession is logged once",
         {"[CASTE_PROFESSION_NAME:DIGGER:digger:STP]"},
         miner_name,
         ",",
         {"Unrecognized Unit Type Token: DIGGER"}},
        {"description and gnawing",
         {"[DESCRIPTION:A warty hopper.]", "[GNAWER:nibbles]"},
         [](const caste_rawst &c) {
             return c.description + "|" + c.gnawer_verb + caste_life_flag(c, caste_flag_gnawer);
         },
         "A warty hopper.|nibbles flag",
         {}},
        {"gnawing without a verb sets no flag",
         {"[GNAWER]"},
         [](const caste_rawst &c) { return c.gnawer_verb + caste_life_flag(c, caste_flag_gnawer); },
         "",
         {}},
        {"mannerisms by their slots",
         {"[MANNERISM_FINGERS:finger:fingers]", "[MANNERISM_NOSE:snout]", "[MANNERISM_KNUCKLES:knuckle]",
          "[MANNERISM_LEG:leg]"},
         [](const caste_rawst &c) { return caste_life_join_list(c.mannerisms); },
         "finger,fingers,snout,,,,,,knuckle,,,,,,,,leg",
         {}},
        {"a quoted tile", {"[CASTE_TILE:'A']"}, tile(&caste_rawst::caste_tile, caste_flag_caste_tile), "65 flag", {}},
        {"a lone quote sets the flag and keeps the tile",
         {"[CASTE_TILE:']"},
         tile(&caste_rawst::caste_tile, caste_flag_caste_tile),
         "1 flag",
         {}},
        {"a numbered soldier tile",
         {"[CASTE_SOLDIER_TILE:200]"},
         tile(&caste_rawst::soldier_tile, caste_flag_caste_soldier_tile),
         "200 flag",
         {}},
        {"the other tiles",
         {"[CASTE_ALTTILE:'a']", "[CASTE_SOLDIER_ALTTILE:98]", "[CASTE_GLOWTILE:'*']"},
         [](const caste_rawst &c) {
             return caste_life_join({c.alt_tile, c.soldier_alt_tile, c.glow_tile}) +
                    caste_life_flag(c, caste_flag_caste_glowtile);
         },
         "97,98,42 flag",
         {}},
        {"caste colour", {"[CASTE_COLOR:2:0:1]"}, misc(0, 3, caste_flag_caste_color), "2,0,1 flag", {}},
        {"glow colour", {"[CASTE_GLOWCOLOR:4:0:1]"}, misc(18, 3, caste_flag_caste_glowcolor), "4,0,1 flag", {}},
        {"remains colour, as written in 16 bits", {"[REMAINS_COLOR:7:70000:-1]"}, misc(14, 3, -1), "7,4464,-1", {}},
        {"a colour without brightness changes nothing",
         {"[CASTE_COLOR:2:0]"},
         misc(0, 3, caste_flag_caste_color),
         "0,0,0",
         {}},
        {"sex", {"[FEMALE]"}, [](const caste_rawst &c) { return std::to_string(c.sex); }, "0", {}},
        {"sex, the last one wins",
         {"[FEMALE]", "[MALE]"},
         [](const caste_rawst &c) { return std::to_string(c.sex); },
         "1",
         {}},
        {"no sex", {"[MALE]", "[NO_GENDER]"}, [](const caste_rawst &c) { return std::to_string(c.sex); }, "255", {}},
        {"orientation weights", {"[ORIENTATION:MALE:75:20:5]"}, orientation, "75,20,5|-1,-1,-1", {}},
        {"orientation weights are held to 0..10000",
         {"[ORIENTATION:FEMALE:20000:-5:3]"},
         orientation,
         "-1,-1,-1|10000,0,3",
         {}},
        {"an orientation towards neither changes nothing",
         {"[ORIENTATION:BOTH:1:2:3]"},
         orientation,
         "-1,-1,-1|-1,-1,-1",
         {}},
        {"population ratio 0 is 1", {"[POP_RATIO:0]"}, int_value(12, -1), "1", {}},
        {"population ratio is at most 100000", {"[POP_RATIO:500000]"}, int_value(12, -1), "100000", {}},
        {"population ratio without a number", {"[POP_RATIO]"}, int_value(12, -1), "50", {}},
        {"baby age", {"[BABY:1]"}, int_value(7, caste_flag_baby), "1 flag", {}},
        {"child age", {"[CHILD:12]"}, int_value(8, caste_flag_child), "12 flag", {}},
        {"ages of death",
         {"[MAXAGE:60:80]"},
         [](const caste_rawst &c) {
             return caste_life_join({c.int_values[5], c.int_values[6]});
         },
         "60,80",
         {}},
        {"egg size 5 is at least 1", {"[EGG_SIZE:5]"}, int_value(21, -1), "1", {}},
        {"egg size 1234 is 123", {"[EGG_SIZE:1234]"}, int_value(21, -1), "123", {}},
        {"litter sizes", {"[LITTERSIZE:2:6]"}, misc(3, 2, -1), "6,2", {}},
        {"a clutch whose maximum is below its minimum", {"[CLUTCH_SIZE:10:5]"}, misc(22, 2, -1), "10,10", {}},
        {"a clutch held to 1..1000", {"[CLUTCH_SIZE:0:2000]"}, misc(22, 2, -1), "1,1000", {}},
        {"a clutch too big for 16 bits does not wrap into range",
         {"[CLUTCH_SIZE:65537:2]"},
         misc(22, 2, -1),
         "1000,1000",
         {}},
        {"body sizes in the order given",
         {"[BODY_SIZE:1:0:70000]", "[BODY_SIZE:0:0:3]", "[BODY_SIZE:-3:400:2000000000]"},
         sizes,
         "336,0,335|7000,1,100000000",
         {}},
        {"gravitating moves each point halfway towards the target curve",
         {"[BODY_SIZE:0:0:1000]", "[BODY_SIZE:1:0:2000]", "[GRAVITATE_BODY_SIZE:4000]"},
         sizes,
         "0,336|150,300",
         {}},
        {"gravitating without body sizes changes nothing", {"[GRAVITATE_BODY_SIZE:4000]"}, sizes, "|", {}},
        {"gravitating to a huge target computes the products in full",
         {"[BODY_SIZE:0:0:100]", "[BODY_SIZE:0:0:30000000]", "[BODY_SIZE:1:0:1000000000]",
          "[GRAVITATE_BODY_SIZE:2000000000]"},
         sizes,
         "0,0,336|15,4500000,100000000",
         {}},
        {"halving every size and the egg; a size of 1 stays 1",
         {"[BODY_SIZE:0:0:10]", "[BODY_SIZE:1:0:1000]", "[CHANGE_BODY_SIZE_PERC:50]"},
         sizes_and_egg,
         "1,50|25",
         {}},
        {"growing by a large percentage computes the products in full",
         {"[EGG_SIZE:2000000000]", "[BODY_SIZE:0:0:30000000]", "[BODY_SIZE:1:0:1000000000]",
          "[CHANGE_BODY_SIZE_PERC:1000]"},
         sizes_and_egg,
         "30000000,100000000|2000000000",
         {}},
        {"an egg grown past 32 bits stays at the largest size",
         {"[EGG_SIZE:2000000000]", "[CHANGE_BODY_SIZE_PERC:2000]"},
         sizes_and_egg,
         "|2147483647",
         {}},
        {"a negative percentage leaves the smallest sizes",
         {"[BODY_SIZE:0:0:1000]", "[CHANGE_BODY_SIZE_PERC:-50]"},
         sizes_and_egg,
         "1|1",
         {}},
    };
    caste_token_run_cases(cases);
}

TEST(CasteLifeTokens, OnlyItsOwnTokens) {
    ScopedWorkDir dir;
    CasteTokenContext ctx;
    int32_t position = 0;
    EXPECT_FALSE(caste_parse_life_token(ctx.context, "PHYS_ATT_RANGE", position, "[PHYS_ATT_RANGE]"));
    EXPECT_FALSE(caste_parse_life_token(ctx.context, "MANNERISM_TOES", position, "[MANNERISM_TOES:x]"));
    for (const char *token : {"[CASTE_NAME]", "[MANNERISM_LEG]", "[CASTE_TILE]", "[ORIENTATION]", "[BODY_SIZE:1:2]",
                              "[GRAVITATE_BODY_SIZE]", "[CHANGE_BODY_SIZE_PERC]", "[CLUTCH_SIZE:4]", "[LITTERSIZE]"})
        EXPECT_TRUE(ctx.apply(token)) << token;
    EXPECT_TRUE(ctx.caste(0).body_size_sizes.empty());
    EXPECT_EQ(ctx.caste(0).misc[22], 1);
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST(CasteLifeTokens, EachCasteGravitatesToItsOwnLargestSize) {
    CasteTokenContext ctx;
    ctx.caste(0).body_size_sizes = {100, 200};
    ctx.caste(1).body_size_sizes = {400};
    ASSERT_TRUE(ctx.apply("[GRAVITATE_BODY_SIZE:4000]"));
    EXPECT_EQ(ctx.caste(0).body_size_sizes, (std::vector<int32_t>{150, 300}));
    EXPECT_EQ(ctx.caste(1).body_size_sizes, (std::vector<int32_t>{400}));
}
