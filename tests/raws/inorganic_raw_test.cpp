// Inorganic raws: the two-stage parser, the environment entries, finalisation
// with its reference checks and the low-value list, and the generated layers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/inorganic_raw.h"
#include "raws/loader/raw_lint.h"
#include "raws/materials/material_template.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class InorganicRaw : public ::testing::Test {
protected:
    void SetUp() override { world.raws.clear(); }
    void TearDown() override { world.raws.clear(); }
    static void parse(const std::string &text, bool generated = false) {
        inorganic_parse_object(raw_test_file("[OBJECT:INORGANIC]\n" + text, "inorganic_test"), generated);
    }
    static inorganic_rawst &at(size_t i) { return *world.raws.inorganics.at(i); }
    static std::vector<int32_t> set_bits(const flagarrayst &flags) {
        std::vector<int32_t> bits;
        for (int32_t n = 0; n < flags.byte_count() * 8; ++n)
            if (flagarray_is_set(flags, n))
                bits.push_back(n);
        return bits;
    }
    std::vector<std::string> log() const { return raw_test_log_lines(dir); }
    ScopedWorkDir dir;
};

TEST_F(InorganicRaw, FlagTokens) {
    struct Case {
        const char *token;
        std::vector<int32_t> bits;
    };
    const std::vector<Case> cases = {
        {"LAVA", {0}},
        {"SEDIMENTARY", {2, 3}},
        {"SEDIMENTARY_OCEAN_SHALLOW", {4}},
        {"IGNEOUS_INTRUSIVE", {5}},
        {"IGNEOUS_EXTRUSIVE", {6}},
        {"METAMORPHIC", {2, 7}},
        {"DEEP_SURFACE", {8, 16}},
        {"AQUIFER", {10}},
        {"SOIL", {2, 11, 17}},
        {"SOIL_OCEAN", {11, 12}},
        {"SOIL_SAND", {2, 11, 13}},
        {"SEDIMENTARY_OCEAN_DEEP", {14}},
        {"SPECIAL", {16}},
        {"DEEP_SPECIAL", {16, 18}},
        {"DIVINE", {16, 19}},
        {"WAFERS", {25}},
    };
    for (const Case &c : cases) {
        world.raws.clear();
        parse(std::string("[INORGANIC:X][") + c.token + "]");
        ASSERT_EQ(world.raws.inorganics.size(), 1u);
        EXPECT_EQ(at(0).flags.byte_count(), 4);
        EXPECT_EQ(set_bits(at(0).flags), c.bits) << c.token;
    }
    EXPECT_TRUE(log().empty());
}

TEST_F(InorganicRaw, EnvironmentEntries) {
    parse("[INORGANIC:ALL][ENVIRONMENT:ALL_STONE:VEIN:300]\n"
          "[INORGANIC:OCEAN][ENVIRONMENT:SOIL_OCEAN:CLUSTER:0]\n"
          "[INORGANIC:IGN][ENVIRONMENT:IGNEOUS_ALL:CLUSTER_SMALL:-7][ENVIRONMENT:SOIL_SAND:CLUSTER_ONE:55]\n"
          "[INORGANIC:BAD][ENVIRONMENT:SEDIMENTARY:BLOB:10][ENVIRONMENT:MANTLE:VEIN:10]\n"
          "[ENVIRONMENT][ENVIRONMENT:SOIL][ENVIRONMENT:SOIL:VEIN]\n"
          "[ENVIRONMENT_SPEC][ENVIRONMENT_SPEC:HOST][ENVIRONMENT_SPEC:HOST:VEIN][ENVIRONMENT_SPEC:HOST:LUMP:5]\n"
          "[INORGANIC:SPEC][ENVIRONMENT_SPEC:HOST:CLUSTER:250]\n");
    ASSERT_EQ(world.raws.inorganics.size(), 5u);

    const inorganic_rawst &all = at(0);
    EXPECT_EQ(all.environment_locations, (std::vector<int16_t>{4, 7, 3, 5, 6}));
    EXPECT_EQ(all.environment_inclusions, (std::vector<int16_t>(5, 1)));
    EXPECT_EQ(all.environment_frequencies, (std::vector<uint8_t>(5, 100)));
    EXPECT_EQ(set_bits(all.flags), std::vector<int32_t>{2});

    const inorganic_rawst &ocean = at(1);
    EXPECT_EQ(ocean.environment_locations, std::vector<int16_t>{1});
    EXPECT_EQ(ocean.environment_inclusions, std::vector<int16_t>{2});
    EXPECT_EQ(ocean.environment_frequencies, std::vector<uint8_t>{1});
    EXPECT_TRUE(set_bits(ocean.flags).empty());

    const inorganic_rawst &ign = at(2);
    EXPECT_EQ(ign.environment_locations, (std::vector<int16_t>{5, 6, 2}));
    EXPECT_EQ(ign.environment_inclusions, (std::vector<int16_t>{3, 3, 4}));
    EXPECT_EQ(ign.environment_frequencies, (std::vector<uint8_t>{1, 1, 55}));

    const inorganic_rawst &bad = at(3);
    EXPECT_TRUE(bad.environment_locations.empty());
    EXPECT_TRUE(bad.environment_spec_tokens.empty());
    EXPECT_TRUE(set_bits(bad.flags).empty());

    const inorganic_rawst &hosted = at(4);
    EXPECT_EQ(hosted.environment_spec_tokens, std::vector<std::string>{"HOST"});
    EXPECT_EQ(hosted.environment_spec_inclusions, std::vector<int16_t>{2});
    EXPECT_EQ(hosted.environment_spec_frequencies, std::vector<uint8_t>{100});
    EXPECT_TRUE(set_bits(hosted.flags).empty());

    EXPECT_EQ(log(), (std::vector<std::string>{
                         "Unrecognized Inclusion Type Token: BLOB",
                         "BAD:Unrecognized Stone Environment Token: MANTLE",
                         "Missing Stone Environment Token: BAD",
                         "Missing Stone Environment Inclusion Type Token: BAD, SOIL",
                         "Missing Frequency for Stone Environment: BAD, SOIL, VEIN",
                         "Missing Stone Environment Spec Token: BAD",
                         "Missing Stone Environment Spec Inclusion Type Token: BAD, HOST",
                         "Missing Frequency for Stone Environment Spec: BAD, HOST, VEIN",
                         "Unrecognized Inclusion Type Token: LUMP",
                     }));
}

TEST_F(InorganicRaw, MaterialTokensTemplatesAndUnknownTokens) {
    auto stone = std::make_unique<material_templatest>();
    stone->id = "STONE_TEMPLATE";
    stone->material_value = 4;
    world.raws.material_templates.push_back(std::move(stone));
    parse("[INORGANIC:GRANITE] a stone\n"
          "  [USE_MATERIAL_TEMPLATE:STONE_TEMPLATE][STATE_NAME_ADJ:ALL_SOLID:granite][IS_STONE]\n"
          "[USE_MATERIAL_TEMPLATE:NO_SUCH][USE_MATERIAL_TEMPLATE][SPARKLY][METAL_ORE:IRON][THREAD_METAL]\n"
          "[INORGANIC:][SOIL][MATERIAL_VALUE:99]\n"
          "[INORGANIC:LAST]");
    ASSERT_EQ(world.raws.inorganics.size(), 2u);
    const inorganic_rawst &granite = at(0);
    EXPECT_EQ(granite.raw_lines,
              (std::vector<std::string>{"[USE_MATERIAL_TEMPLATE:STONE_TEMPLATE]", "[STATE_NAME_ADJ:ALL_SOLID:granite]",
                                        "[IS_STONE]", "[USE_MATERIAL_TEMPLATE:NO_SUCH]", "[USE_MATERIAL_TEMPLATE]",
                                        "[SPARKLY]", "[METAL_ORE:IRON]", "[THREAD_METAL]"}));
    EXPECT_EQ(granite.material.material_value, 4);
    EXPECT_EQ(granite.material.state_name[0], "granite");
    EXPECT_TRUE(flagarray_is_set(granite.material.flags, 60));
    EXPECT_TRUE(granite.metal_ore_tokens.empty());
    EXPECT_TRUE(granite.thread_metal_tokens.empty());
    // The tokens after a header without an id belong to nothing.
    EXPECT_EQ(at(1).id, "LAST");
    EXPECT_TRUE(at(1).raw_lines.empty());
    EXPECT_EQ(at(1).material.material_value, 1);
    EXPECT_EQ(log(), (std::vector<std::string>{
                         "GRANITE: Could not locate material template NO_SUCH",
                         "GRANITE:Unrecognized Inorganic Material Definition Token: SPARKLY",
                         "Object header without an id: INORGANIC",
                     }));
}

TEST_F(InorganicRaw, GeneratedTokensOnlyInGeneratedMode) {
    const std::string text = "[INORGANIC:MADE][GENERATED][SOURCE_HFID:12][SOURCE_ENID:34][SOURCE_HFID]";
    parse(text, false);
    ASSERT_EQ(world.raws.inorganics.size(), 1u);
    EXPECT_FALSE(flagarray_is_set(at(0).flags, inorganic_flag_generated));
    EXPECT_EQ(at(0).source_hfid, -1);
    EXPECT_EQ(at(0).source_enid, -1);
    EXPECT_EQ(log(), (std::vector<std::string>{
                         "MADE:Unrecognized Inorganic Material Definition Token: GENERATED",
                         "MADE:Unrecognized Inorganic Material Definition Token: SOURCE_HFID",
                         "MADE:Unrecognized Inorganic Material Definition Token: SOURCE_ENID",
                         "MADE:Unrecognized Inorganic Material Definition Token: SOURCE_HFID",
                     }));

    world.raws.clear();
    dir.write("errorlog.txt", "");
    parse(text, true);
    ASSERT_EQ(world.raws.inorganics.size(), 1u);
    EXPECT_EQ(set_bits(at(0).flags), std::vector<int32_t>{inorganic_flag_generated});
    EXPECT_EQ(at(0).source_hfid, 12); // the bare SOURCE_HFID is dropped
    EXPECT_EQ(at(0).source_enid, 34);
    EXPECT_TRUE(log().empty());
}

TEST_F(InorganicRaw, FinalisationResolvesOrLogsReferences) {
    parse("[INORGANIC:IRON][MATERIAL_VALUE:10]\n"
          "[INORGANIC:ORE][METAL_ORE:IRON:80][METAL_ORE:TIN:20][METAL_ORE:IRON:100]\n"
          "[THREAD_METAL:IRON:5][THREAD_METAL:SILK:90][ENVIRONMENT_SPEC:NOWHERE:VEIN:10]\n"
          "[ENVIRONMENT_SPEC:IRON:CLUSTER:30][ENVIRONMENT_SPEC:GONE:VEIN:40]\n"
          "[INORGANIC:FOOL][METAL_ORE:GOLD:100][THREAD_METAL:GOLD:1]\n");
    ASSERT_EQ(world.raws.inorganics.size(), 3u);
    inorganic_raws_finalize_range(0, 3);
    const inorganic_rawst &ore = at(1);
    EXPECT_EQ(ore.metal_ore_metals, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(ore.metal_ore_percents, (std::vector<int16_t>{80, 100}));
    EXPECT_EQ(ore.thread_metal_metals, std::vector<int16_t>{0});
    EXPECT_EQ(ore.thread_metal_percents, std::vector<int16_t>{5});
    EXPECT_EQ(ore.environment_spec_stones, std::vector<int16_t>{0});
    EXPECT_EQ(ore.environment_spec_inclusions, std::vector<int16_t>{2});
    EXPECT_EQ(ore.environment_spec_frequencies, std::vector<uint8_t>{30});
    EXPECT_TRUE(ore.metal_ore_tokens.empty());
    EXPECT_TRUE(ore.thread_metal_tokens.empty());
    EXPECT_TRUE(ore.environment_spec_tokens.empty());
    EXPECT_EQ(set_bits(ore.flags),
              (std::vector<int32_t>{inorganic_flag_has_metal_ore, inorganic_flag_has_thread_metal}));

    const inorganic_rawst &fool = at(2);
    EXPECT_TRUE(fool.metal_ore_metals.empty());
    EXPECT_TRUE(fool.metal_ore_percents.empty());
    EXPECT_TRUE(set_bits(fool.flags).empty());

    EXPECT_EQ(log(), (std::vector<std::string>{
                         "ORE: Smelt Ore Not Found, Token - TIN",
                         "ORE: Thread Metal Ore Not Found, Token - SILK",
                         "ORE: Environment Spec Stone Not Found, Token - NOWHERE",
                         "ORE: Environment Spec Stone Not Found, Token - GONE",
                         "FOOL: Smelt Ore Not Found, Token - GOLD",
                         "FOOL: Thread Metal Ore Not Found, Token - GOLD",
                     }));

    // A second run finds nothing left to resolve and keeps what it has.
    inorganic_raws_finalize_range(0, 3);
    EXPECT_EQ(at(1).metal_ore_metals, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(at(1).environment_spec_stones, std::vector<int16_t>{0});
    EXPECT_EQ(log().size(), 6u);
}

// A repeated id takes the earlier one's place, so references resolve to it and
// the low-value list never keeps the record it replaced.
TEST_F(InorganicRaw, RepeatedIdReplacesInPlace) {
    parse("[INORGANIC:COAL][MATERIAL_VALUE:1]\n[INORGANIC:ORE][METAL_ORE:COAL:50]\n");
    inorganic_raws_finalize_range(0, 2);
    ASSERT_EQ(world.raws.low_value_inorganic_raws.size(), 2u);
    parse("[INORGANIC:COAL][MATERIAL_VALUE:7][SOIL]\n", true);
    ASSERT_EQ(world.raws.inorganics.size(), 2u);
    EXPECT_EQ(at(0).material.material_value, 7);
    EXPECT_EQ(world.raws.low_value_inorganic_raws, std::vector<inorganic_rawst *>{&at(1)});
    EXPECT_EQ(at(1).metal_ore_metals, std::vector<int16_t>{0});
    EXPECT_EQ(log(), std::vector<std::string>{"Duplicate Object: inorganic COAL"});
}

TEST_F(InorganicRaw, LowValueList) {
    struct Case {
        const char *name;
        std::vector<int32_t> values;
        int32_t first, end;
        std::vector<size_t> listed;
    };
    const int32_t huge = std::numeric_limits<int32_t>::max();
    const std::vector<Case> cases = {
        {"ThreeTimesTheLowest", {10, 5, 15, 16, 0, -3}, 0, 6, {0, 1, 2, 4, 5}},
        {"LaterRangeOnly", {1, 5, 40, 130}, 2, 4, {2}},
        {"EmptyRangeListsUpToThree", {9, 3, 2, 4}, 1, 1, {1, 2}},
        {"EndPastTheListAndNegativeFirst", {2, 9}, -5, 100, {0}},
        {"HugeValuesDoNotWrap", {huge, huge - 1}, 0, 2, {0, 1}},
    };
    for (const Case &c : cases) {
        world.raws.clear();
        std::string text;
        for (size_t i = 0; i < c.values.size(); ++i)
            text += "[INORGANIC:S" + std::to_string(i) + "][MATERIAL_VALUE:" + std::to_string(c.values[i]) + "]\n";
        parse(text);
        inorganic_raws_finalize_range(c.first, c.end);
        std::vector<inorganic_rawst *> expected;
        for (size_t i : c.listed)
            expected.push_back(&at(i));
        EXPECT_EQ(world.raws.low_value_inorganic_raws, expected) << c.name;
    }
}

// Generated stones are written back as layers and read from them in generated
// mode into the same records.
TEST_F(InorganicRaw, GeneratedLayersRoundTrip) {
    parse("[INORGANIC:PLAIN][SEDIMENTARY]\n"
          "[INORGANIC:HOST][SEDIMENTARY][GENERATED]\n"
          "[INORGANIC:MADE_ORE][GENERATED][SOURCE_HFID:3][METAL_ORE:HOST:60][IS_STONE]\n"
          "[ENVIRONMENT:ALL_STONE:CLUSTER:25][ENVIRONMENT_SPEC:HOST:VEIN:12][DEEP_SURFACE]\n",
          true);
    inorganic_raws_finalize_range(0, 3);
    std::vector<raw_layert> layers;
    write_generated_inorganics(world.raws.inorganics, layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0], (raw_layert{"inorganic_generated", "[OBJECT:INORGANIC]", "[INORGANIC:HOST]", "[SEDIMENTARY]",
                                     "[GENERATED]"}));
    EXPECT_EQ(layers[1],
              (raw_layert{"inorganic_generated", "[OBJECT:INORGANIC]", "[INORGANIC:MADE_ORE]", "[GENERATED]",
                          "[SOURCE_HFID:3]", "[METAL_ORE:HOST:60]", "[IS_STONE]", "[ENVIRONMENT:ALL_STONE:CLUSTER:25]",
                          "[ENVIRONMENT_SPEC:HOST:VEIN:12]", "[DEEP_SURFACE]"}));
    const std::vector<int32_t> host_flags = set_bits(at(1).flags);
    const std::vector<int32_t> ore_flags = set_bits(at(2).flags);
    const std::vector<uint8_t> ore_material_flags = at(2).material.flags.bits;

    world.raws.clear();
    for (const raw_layert &layer : layers)
        inorganic_parse_object(layer, true);
    inorganic_raws_finalize_range(0, 2);
    ASSERT_EQ(world.raws.inorganics.size(), 2u);
    EXPECT_EQ(set_bits(at(0).flags), host_flags);
    EXPECT_EQ(set_bits(at(1).flags), ore_flags);
    EXPECT_EQ(at(1).material.flags.bits, ore_material_flags);
    EXPECT_EQ(at(1).source_hfid, 3);
    EXPECT_EQ(at(1).metal_ore_metals, std::vector<int16_t>{0});
    EXPECT_EQ(at(1).environment_spec_stones, std::vector<int16_t>{0});
    EXPECT_EQ(at(1).environment_locations.size(), 5u);
    std::vector<raw_layert> again;
    write_generated_inorganics(world.raws.inorganics, again);
    EXPECT_EQ(again, layers);
    EXPECT_TRUE(log().empty());
}

// With the lint switch on, a token's line carries the line of the file it
// came from, though the tokens are read after the whole object.
TEST_F(InorganicRaw, LintLineNumbersFollowTheKeptTokens) {
    const std::vector<std::string> lines =
        raw_test_file("[OBJECT:INORGANIC]\n[INORGANIC:A]\n\n[SOIL][SHINY]\n[ENVIRONMENT:SOIL]\n[INORGANIC:A]");
    raw_current_line_numbers.clear();
    for (size_t i = 0; i < lines.size(); ++i)
        raw_current_line_numbers.push_back(static_cast<int32_t>(i + 1));
    raw_lint_line_numbers = true;
    inorganic_parse_object(lines, false);
    raw_lint_line_numbers = false;
    raw_current_line_numbers.clear();
    EXPECT_EQ(log(), (std::vector<std::string>{
                         "A:Unrecognized Inorganic Material Definition Token: SHINY (line 5)",
                         "Missing Stone Environment Inclusion Type Token: A, SOIL (line 6)",
                         "Duplicate Object: inorganic A (line 7)",
                     }));
}

// Damaged text never stops the reader: unclosed tokens, stray brackets and
// huge numbers.
TEST_F(InorganicRaw, DamagedText) {
    parse("[INORGANIC:A][ENVIRONMENT:SOIL:VEIN:99999999999][METAL_ORE:A:99999][ENVIRONMENT:SOIL:VEIN\n"
          "[[[:::]]][ENVIRONMENT_SPEC:A:[VEIN]:5][INORGANIC:B][SOIL");
    ASSERT_EQ(world.raws.inorganics.size(), 2u);
    EXPECT_EQ(at(0).environment_frequencies.front(), 100);
    inorganic_raws_finalize_range(0, 2);
    EXPECT_EQ(at(0).metal_ore_metals, std::vector<int16_t>{0});
    EXPECT_TRUE(flagarray_is_set(at(1).flags, inorganic_flag_soil));
}

} // namespace
