#include <gtest/gtest.h>

#include <climits>

#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_flags.h"
#include "raws/loader/raw_lint.h"
#include "raws/vocabulary/body_tokens.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {
// A context for one creature with two selected castes, ready for caste tokens.
struct CasteDispatchFixture {
    creature_rawst creature;
    creature_parse_contextst context;
    caste_rawst *first = nullptr;
    caste_rawst *second = nullptr;

    CasteDispatchFixture() {
        creature.creature_id = "TOAD";
        context.reset_for_creature();
        context.creature = &creature;
        for (const char *id : {"FEMALE", "MALE"}) {
            creature.caste.push_back(std::make_unique<caste_rawst>());
            creature.caste.back()->caste_id = id;
        }
        first = creature.caste[0].get();
        second = creature.caste[1].get();
        context.selected_castes = {first, second};
    }

    // Applies one written token; the answer, and the position left on the line.
    bool apply(const std::string &line, bool generated = false, int32_t *left = nullptr) {
        std::string name;
        int32_t position = 0;
        token_read_next_field(name, line, position, ':');
        const bool taken = creature_parse_caste_tokens(context, name, position, line, generated);
        if (left)
            *left = position;
        return taken;
    }
};

struct GroupEntry {
    int16_t kind;
    std::string value;
    std::string layer;
    bool operator==(const GroupEntry &) const = default;
};

std::vector<GroupEntry> group_of(const creature_parse_contextst &context) {
    std::vector<GroupEntry> entries;
    EXPECT_EQ(context.part_group_kinds.size(), context.part_group_values.size());
    EXPECT_EQ(context.part_group_kinds.size(), context.part_group_layers.size());
    for (size_t e = 0; e < context.part_group_kinds.size(); ++e)
        entries.push_back({context.part_group_kinds[e], context.part_group_values[e], context.part_group_layers[e]});
    return entries;
}

std::unique_ptr<body_part_rawst> make_part(const std::string &token, const std::string &category,
                                           std::vector<std::string> layers = {}) {
    auto part = std::make_unique<body_part_rawst>();
    part->token = token;
    part->category = category;
    for (const std::string &name : layers) {
        part->layers.push_back(std::make_unique<body_part_layer_rawst>());
        part->layers.back()->layer_name = name;
    }
    return part;
}
[[maybe_unused]] void PrintTo(const GroupEntry &entry, std::ostream *out) {
    *out << "(" << entry.kind << ", " << entry.value << ", " << entry.layer << ")";
}
} // namespace

TEST(CasteGroupTokens, Cases) {
    struct Case {
        const char *what;
        std::vector<std::string> lines;
        std::vector<GroupEntry> want;
        const char *log;
    } cases[] = {
        {"SET_BP_GROUP", {"[SET_BP_GROUP:BY_TOKEN:HEAD]"}, {{1, "HEAD", "NONE"}}, ""},
        {"PLUS_BP_GROUP adds, SET empties first",
         {"[SET_BP_GROUP:BY_TOKEN:X]", "[SET_BP_GROUP:BY_CATEGORY:LEG]", "[PLUS_BP_GROUP:BYTYPE:GRASP]"},
         {{2, "LEG", "NONE"}, {0, "GRASP", "NONE"}},
         ""},
        {"an unknown kind empties the group and adds nothing",
         {"[SET_BP_GROUP:BY_TOKEN:X]", "[SET_BP_GROUP:BY_COLOUR:RED]"},
         {},
         "Unrecognized Body Part Group Token: BY_COLOUR\n"},
        {"SET_BP_GROUP without fields empties", {"[SET_BP_GROUP:BY_TOKEN:X]", "[SET_BP_GROUP]"}, {}, ""},
        {"a missing value adds nothing", {"[PLUS_BP_GROUP:BY_TOKEN]"}, {}, ""},
        {"TL groups carry their layer",
         {"[SET_TL_GROUP:BY_CATEGORY:ALL:SKIN]", "[PLUS_TL_GROUP:TOKEN:EYE:LENS]"},
         {{2, "ALL", "SKIN"}, {1, "EYE", "LENS"}},
         ""},
        {"a TL entry needs its layer", {"[SET_TL_GROUP:BY_TOKEN:X:Y]", "[SET_TL_GROUP:BY_TOKEN:EYE]"}, {}, ""},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        CasteDispatchFixture fixture;
        for (const std::string &line : c.lines)
            EXPECT_TRUE(fixture.apply(line)) << c.what << ": " << line;
        EXPECT_EQ(group_of(fixture.context), c.want) << c.what;
        EXPECT_EQ(raw_test_log_text(dir), c.log) << c.what;
    }
}

TEST(CasteTokenDispatch, GeneratedOnlyFlagsAndUnknownTokens) {
    for (bool generated : {false, true}) {
        CasteDispatchFixture fixture;
        int32_t left = -1;
        EXPECT_EQ(fixture.apply("[TITAN]", generated, &left), generated);
        EXPECT_EQ(flagarray_is_set(fixture.first->flags, caste_flag_titan), generated);
        EXPECT_EQ(flagarray_is_set(fixture.second->flags, caste_flag_titan), generated);
        EXPECT_EQ(left, 6);
    }
    CasteDispatchFixture fixture;
    int32_t left = -1;
    EXPECT_TRUE(fixture.apply("[FLIER]", false, &left));
    EXPECT_TRUE(flagarray_is_set(fixture.first->flags, caste_flag_flier));
    EXPECT_TRUE(flagarray_is_set(fixture.second->flags, caste_flag_flier));
    EXPECT_FALSE(fixture.apply("[NOT_A_CASTE_TOKEN:A:B]", false, &left));
    EXPECT_EQ(left, 18); // on the ':' after the name, as the caller handed it over
}

TEST(CasteSharedReaders, Tile) {
    struct Case {
        const char *field;
        bool ok;
        uint8_t want;
    } cases[] = {
        {"'A'", true, 'A'}, {"'A", true, 'A'}, {"65", true, 65}, {"321", true, 65},
        {"-1", true, 255},  {"'", false, 9},   {"x", true, 0},
    };
    for (const Case &c : cases) {
        uint8_t tile = 9;
        EXPECT_EQ(token_tile_value(tile, c.field), c.ok) << c.field;
        EXPECT_EQ(tile, c.want) << c.field;
    }
}

TEST(CasteSharedReaders, AgeInDays) {
    struct Case {
        int32_t years, days, want;
    } cases[] = {
        {-3, 400, 335}, {2, 10, 682}, {0, -5, 0}, {1, 0, 336}, {INT32_MAX, 335, INT32_MAX},
    };
    for (const Case &c : cases)
        EXPECT_EQ(caste_age_in_days(c.years, c.days), c.want) << c.years << ", " << c.days;
}

TEST(CasteSharedReaders, MaterialReference) {
    struct Case {
        const char *line;
        bool ok;
        material_ref_textst want;
    } cases[] = {
        {"[X:INORGANIC:IRON]", true, {"INORGANIC", "IRON", ""}},
        {"[X:CREATURE_MAT:TOAD:SKIN]", true, {"CREATURE_MAT", "TOAD", "SKIN"}},
        {"[X:PLANT_MAT:REED:LEAF:EXTRA]", true, {"PLANT_MAT", "REED", "LEAF"}},
        {"[X:WATER:ANY]", true, {"WATER", "", ""}},
        {"[X:CREATURE_MAT:TOAD]", false, {"CREATURE_MAT", "TOAD", ""}},
        {"[X:INORGANIC]", false, {"INORGANIC", "", ""}},
        {"[X]", false, {"", "", ""}},
    };
    for (const Case &c : cases) {
        const std::string line = c.line;
        int32_t position = 2;
        material_ref_textst got{"old", "old", "old"};
        EXPECT_EQ(caste_read_material_ref(got, line, position), c.ok) << c.line;
        EXPECT_EQ(got, c.want) << c.line;
    }
}

TEST(CastePartSelection, Matching) {
    auto upper = make_part("HAND", "ALL");
    auto lower = make_part("FOOT", "all");
    flagarray_set(upper->flags, token_to_body_part_flag("GRASP", false));
    struct Case {
        int16_t kind;
        const char *value;
        bool upper, lower;
    } cases[] = {
        {2, "ALL", true, true},    {2, "all", false, true},   {1, "HAND", true, false}, {1, "hand", false, false},
        {0, "GRASP", true, false}, {-1, "ALL", false, false}, {7, "ALL", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(caste_part_matches(*upper, c.kind, c.value), c.upper) << c.kind << " " << c.value;
        EXPECT_EQ(caste_part_matches(*lower, c.kind, c.value), c.lower) << c.kind << " " << c.value;
    }
    ScopedWorkDir dir;
    EXPECT_FALSE(caste_part_matches(*upper, 0, "NO_FLAG"));
    EXPECT_FALSE(caste_part_matches(*upper, 0, "NO_FLAG", false));
    EXPECT_EQ(raw_test_log_text(dir), "Unrecognized Body Part Flag Token: NO_FLAG\n");
}

TEST(CastePartSelection, GroupPairsRunLastToFirstOnce) {
    CasteDispatchFixture fixture;
    auto &parts = fixture.first->body_info.body_parts;
    parts.push_back(make_part("HEAD", "HEAD", {"SKIN", "FAT", "SKIN"}));
    parts.push_back(make_part("EYE", "EYE", {"LENS"}));
    parts.push_back(make_part("NECK", "NECK", {"SKIN"}));
    ASSERT_TRUE(fixture.apply("[SET_TL_GROUP:BY_CATEGORY:ALL:SKIN]"));
    ASSERT_TRUE(fixture.apply("[PLUS_TL_GROUP:BY_TOKEN:HEAD:SKIN]"));
    ASSERT_TRUE(fixture.apply("[PLUS_TL_GROUP:BY_TOKEN:EYE:LENS]"));
    EXPECT_TRUE(caste_part_in_group(fixture.context, *parts[1]));
    std::vector<int16_t> part_ids, layer_ids;
    caste_group_pairs(fixture.context, *fixture.first, part_ids, layer_ids);
    EXPECT_EQ(part_ids, (std::vector<int16_t>{2, 1, 0, 0}));
    EXPECT_EQ(layer_ids, (std::vector<int16_t>{0, 0, 2, 0}));

    ASSERT_TRUE(fixture.apply("[SET_BP_GROUP:BY_TOKEN:HEAD]"));
    part_ids.clear();
    layer_ids.clear();
    caste_group_pairs(fixture.context, *fixture.first, part_ids, layer_ids);
    EXPECT_TRUE(part_ids.empty()); // BP entries name the layer NONE
    EXPECT_FALSE(caste_part_in_group(fixture.context, *parts[1]));
}

TEST(CasteMessages, PrefixesAndLintSuffix) {
    CasteDispatchFixture fixture;
    caste_rawst unnamed;
    EXPECT_EQ(creature_message_prefix(fixture.context), "TOAD:");
    EXPECT_EQ(caste_message_prefix(fixture.context, *fixture.first), "TOAD:FEMALE:");
    EXPECT_EQ(caste_message_prefix(fixture.context, unnamed), "TOAD:");
    for (bool lint : {false, true}) {
        ScopedWorkDir dir;
        raw_lint_line_numbers = lint;
        raw_current_line_numbers = {0, 12, 30};
        fixture.context.current_line_index = 2;
        creature_parse_log(fixture.context, "TOAD:problem");
        raw_lint_line_numbers = false;
        raw_current_line_numbers.clear();
        EXPECT_EQ(raw_test_log_text(dir), lint ? "TOAD:problem (line 30)\n" : "TOAD:problem\n");
    }
}
