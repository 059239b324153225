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

std::string caste_attribute_join(std::initializer_list<int64_t> values) {
    std::ostringstream out;
    for (int64_t v : values)
        out << (out.tellp() > 0 ? "," : "") << v;
    return out.str();
}

template <typename Array> std::string caste_attribute_join_array(const Array &values) {
    std::ostringstream out;
    for (const auto v : values)
        out << (out.tellp() > 0 ? "," : "") << static_cast<int64_t>(v);
    return out.str();
}

} // namespace

TEST(CasteAttributeTokens, Cases) {
    const auto strength_range = [](const caste_rawst &c) { return caste_attribute_join_array(c.phys_att_range[0]); };
    const auto agility_range = [](const caste_rawst &c) { return caste_attribute_join_array(c.phys_att_range[1]); };
    const auto focus_range = [](const caste_rawst &c) { return caste_attribute_join_array(c.ment_att_range[1]); };
    const auto mining_learn = [](const caste_rawst &c) { return caste_attribute_join({c.skill_learn_rates[0]}); };
    const auto mining_rates = [](const caste_rawst &c) {
        return caste_attribute_join(
            {c.skill_learn_rates[0], c.skill_rust_rates_1[0], c.skill_rust_rates_2[0], c.skill_rust_rates_3[0]});
    };
    const auto all_skill_rates = [](const caste_rawst &c) {
        return caste_attribute_join_array(c.skill_learn_rates) + "|" +
               caste_attribute_join_array(c.skill_rust_rates_1) + "|" +
               caste_attribute_join_array(c.skill_rust_rates_2) + "|" +
               caste_attribute_join_array(c.skill_rust_rates_3);
    };
    const auto all_of = [](int32_t learn, int32_t r1, int32_t r2, int32_t r3) {
        std::array<int32_t, raw_skill_count> a{}, b{}, c{}, d{};
        a.fill(learn);
        b.fill(r1);
        c.fill(r2);
        d.fill(r3);
        return caste_attribute_join_array(a) + "|" + caste_attribute_join_array(b) + "|" +
               caste_attribute_join_array(c) + "|" + caste_attribute_join_array(d);
    };
    const auto natural = [](const caste_rawst &c) {
        return caste_attribute_join_array(c.natural_skill_ids) + "|" +
               caste_attribute_join_array(c.natural_skill_exps) + "|" +
               caste_attribute_join_array(c.natural_skill_levels);
    };
    const auto facet = [](size_t f) {
        return [f](const caste_rawst &c) {
            return caste_attribute_join({c.personality_min[f], c.personality_median[f], c.personality_max[f]});
        };
    };
    const std::string repaired_order = "Attribute range not in increasing order, repaired";
    const std::string repaired_high = "Attribute range greater than 5000, repaired";
    const std::string repaired_low = "Attribute range less than 0, repaired";
    const std::string cap_line = "Attribute cap perc less than 100, set to 100";

    const CasteTokenCase cases[] = {
        {"an increasing range is kept as written",
         {"[PHYS_ATT_RANGE:STRENGTH:450:950:1150:1250:1350:1550:2250]"},
         strength_range,
         "450,950,1150,1250,1350,1550,2250",
         {}},
        {"a dip and a point above 5000 are repaired, one line each, per caste, last caste first",
         {"[PHYS_ATT_RANGE:AGILITY:100:50:200:300:400:500:6000]"},
         agility_range,
         "100,100,200,300,400,500,5000",
         {"TOAD:MALE:" + repaired_order, "TOAD:MALE:" + repaired_high, "TOAD:FEMALE:" + repaired_order,
          "TOAD:FEMALE:" + repaired_high}},
        {"a negative first point becomes 0",
         {"[MENT_ATT_RANGE:FOCUS:-10:800:900:1000:1100:1300:2000]"},
         focus_range,
         "0,800,900,1000,1100,1300,2000",
         {"TOAD:MALE:" + repaired_low, "TOAD:FEMALE:" + repaired_low}},
        {"a point below the repaired one before it takes its value before the bound is checked",
         {"[MENT_ATT_RANGE:FOCUS:-10:-20:900:1000:1100:1300:2000]"},
         focus_range,
         "0,0,900,1000,1100,1300,2000",
         {"TOAD:MALE:" + repaired_low, "TOAD:MALE:" + repaired_order, "TOAD:FEMALE:" + repaired_low,
          "TOAD:FEMALE:" + repaired_order}},
        {"all points above 5000: the first is capped, the rest follow it down",
         {"[PHYS_ATT_RANGE:STRENGTH:9000:8000:7000:6000:5500:5400:5300]"},
         strength_range,
         "5000,5000,5000,5000,5000,5000,5000",
         {"TOAD:MALE:" + repaired_high, "TOAD:MALE:" + repaired_high, "TOAD:MALE:" + repaired_high,
          "TOAD:MALE:" + repaired_high, "TOAD:MALE:" + repaired_high, "TOAD:MALE:" + repaired_high,
          "TOAD:MALE:" + repaired_high, "TOAD:FEMALE:" + repaired_high, "TOAD:FEMALE:" + repaired_high,
          "TOAD:FEMALE:" + repaired_high, "TOAD:FEMALE:" + repaired_high, "TOAD:FEMALE:" + repaired_high,
          "TOAD:FEMALE:" + repaired_high, "TOAD:FEMALE:" + repaired_high}},
        {"a range with six points changes nothing and logs nothing",
         {"[PHYS_ATT_RANGE:STRENGTH:1:2:3:4:5:6]"},
         strength_range,
         "200,700,900,1000,1100,1300,2000",
         {}},
        {"an unknown attribute is logged once, whatever the castes",
         {"[PHYS_ATT_RANGE:FOCUS:1:2:3:4:5:6:7]"},
         strength_range,
         "200,700,900,1000,1100,1300,2000",
         {"Unrecognized Physical Attribute Token: FOCUS"}},
        {"attribute rates: NONE and numbers below 1 are none",
         {"[PHYS_ATT_RATES:TOUGHNESS:NONE:0:5:-3]"},
         [&](const caste_rawst &c) { return caste_attribute_join_array(c.phys_att_rates[2]); },
         "-1,-1,5,-1",
         {}},
        {"mental rates as written",
         {"[MENT_ATT_RATES:WILLPOWER:800:1:2:30000]"},
         [&](const caste_rawst &c) { return caste_attribute_join_array(c.ment_att_rates[2]); },
         "800,1,2,30000",
         {}},
        {"a cap below 100 becomes 100, logged per caste",
         {"[PHYS_ATT_CAP_PERC:ENDURANCE:50]"},
         [&](const caste_rawst &c) { return caste_attribute_join({c.phys_att_cap_perc[3]}); },
         "100",
         {"TOAD:MALE:" + cap_line, "TOAD:FEMALE:" + cap_line}},
        {"a cap of 100 is silent",
         {"[MENT_ATT_CAP_PERC:FOCUS:100]"},
         [&](const caste_rawst &c) { return caste_attribute_join({c.ment_att_cap_perc[1]}); },
         "100",
         {}},
        {"learn rate 0 is none", {"[SKILL_LEARN_RATE:MINING:0]"}, mining_learn, "-1", {}},
        {"learn rate 900 is held to 500", {"[SKILL_LEARN_RATE:MINING:900]"}, mining_learn, "500", {}},
        {"learn rate NONE", {"[SKILL_LEARN_RATE:MINING:NONE]"}, mining_learn, "-1", {}},
        {"learn rate 250 as written", {"[SKILL_LEARN_RATE:MINING:250]"}, mining_learn, "250", {}},
        {"an unknown skill is logged once per caste",
         {"[SKILL_LEARN_RATE:DIGGING:250]"},
         mining_learn,
         "100",
         {"Unrecognized Skill Token: DIGGING", "Unrecognized Skill Token: DIGGING"}},
        {"a skill rate without its learn rate looks nothing up",
         {"[SKILL_LEARN_RATE:DIGGING]"},
         mining_learn,
         "100",
         {}},
        {"one skill's four rates; rust has no upper bound",
         {"[SKILL_RATE:MINING:900:0:NONE:40000]"},
         mining_rates,
         "500,-1,-1,40000",
         {}},
        {"one skill's rust rates", {"[SKILL_RUST_RATE:MINING:2:NONE:7]"}, mining_rates, "100,2,-1,7", {}},
        {"rust rates of every skill", {"[SKILL_RUST_RATES:9:17:18]"}, all_skill_rates, all_of(100, 9, 17, 18), {}},
        {"all rates of every skill", {"[SKILL_RATES:NONE:1:2:3]"}, all_skill_rates, all_of(-1, 1, 2, 3), {}},
        {"learn rates of every skill", {"[SKILL_LEARN_RATES:700]"}, all_skill_rates, all_of(500, 8, 16, 16), {}},
        {"slow learners learn at half the rate",
         {"[SLOW_LEARNER]"},
         [&](const caste_rawst &c) {
             return all_skill_rates(c) + (flagarray_is_set(c.flags, caste_flag_slow_learner) ? " slow" : "");
         },
         all_of(50, 8, 16, 16) + " slow",
         {}},
        {"natural skills are listed in order, a skill given twice twice",
         {"[NATURAL_SKILL:MINING:5]", "[NATURAL_SKILL:CARPENTRY:1]", "[NATURAL_SKILL:MINING:2]"},
         natural,
         "0,2,0|3500,500,1100|5,1,2",
         {}},
        {"a natural skill above level 3000 is held there",
         {"[NATURAL_SKILL:MINING:5000]"},
         natural,
         "0|" + std::to_string(3000 * 500 + 3000 * 2999 * 100 / 2) + "|3000",
         {}},
        {"a natural skill at level 0 or of an unknown skill is not added",
         {"[NATURAL_SKILL:MINING:0]", "[NATURAL_SKILL:DIGGING:3]"},
         natural,
         "||",
         {"Unrecognized Skill Token: DIGGING"}},
        {"personality bounds are clamped and kept around the median",
         {"[PERSONALITY:ANXIETY_PROPENSITY:60:40:120]"},
         facet(6),
         "40,40,100",
         {}},
        {"an upper bound below the median is raised to it",
         {"[PERSONALITY:ART_INCLINED:-5:70:30]"},
         facet(49),
         "0,70,70",
         {}},
        {"the other spelling of perseverance", {"[PERSONALITY:PERSEVERENCE:10:20:30]"}, facet(12), "10,20,30", {}},
        {"an unknown facet is logged once and changes nothing",
         {"[PERSONALITY:GRUMPINESS:10:20:30]"},
         facet(0),
         "0,50,100",
         {"Unrecognized Personality Facet Token: GRUMPINESS"}},
        {"a facet without its upper bound changes nothing", {"[PERSONALITY:GREED:10:20]"}, facet(9), "0,50,100", {}},
    };
    caste_token_run_cases(cases);
}

TEST(CasteAttributeTokens, OnlyItsOwnTokens) {
    ScopedWorkDir dir;
    CasteTokenContext ctx;
    int32_t position = 0;
    EXPECT_FALSE(caste_parse_attribute_token(ctx.context, "POP_RATIO", position, "[POP_RATIO:5]"));
    EXPECT_FALSE(caste_parse_attribute_token(ctx.context, "phys_att_range", position, "[phys_att_range]"));
    // Known tokens without any field still count as read.
    for (const char *token : {"[PHYS_ATT_RANGE]", "[MENT_ATT_RATES]", "[PHYS_ATT_CAP_PERC]", "[SKILL_RATE]",
                              "[SKILL_RUST_RATES]", "[NATURAL_SKILL]", "[PERSONALITY]"})
        EXPECT_TRUE(ctx.apply(token)) << token;
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST(CasteAttributeTokens, OnlyTheSelectedCastes) {
    ScopedWorkDir dir;
    CasteTokenContext ctx;
    ctx.context.selected_castes.pop_back();
    EXPECT_TRUE(ctx.apply("[PHYS_ATT_RANGE:STRENGTH:100:50:200:300:400:500:600]"));
    EXPECT_EQ(ctx.caste(0).phys_att_range[0], (std::array<int32_t, 7>{100, 100, 200, 300, 400, 500, 600}));
    EXPECT_EQ(ctx.caste(1).phys_att_range[0], (std::array<int32_t, 7>{200, 700, 900, 1000, 1100, 1300, 2000}));
    EXPECT_EQ(raw_test_log_lines(dir),
              std::vector<std::string>{"TOAD:FEMALE:Attribute range not in increasing order, repaired"});
}
