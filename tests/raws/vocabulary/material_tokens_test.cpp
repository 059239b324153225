#include "raws/vocabulary/material_tokens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/random.h"
#include "core/save_helpers.h"
#include "vocab_log.h"
#include "raws/inorganic_raw.h"
#include "world/world.h"

namespace {

class MaterialTokens : public ::testing::Test {
protected:
    void TearDown() override { world.raws.inorganics.clear(); }

    // Appends an inorganic; lava sets the flag that "LAVA" sets.
    void add_inorganic(const std::string &token, bool lava) {
        auto raw = std::make_unique<inorganic_rawst>();
        raw->id = token;
        flagarray_allocate(raw->flags, 4);
        if (lava)
            flagarray_set(raw->flags, 0);
        world.raws.inorganics.push_back(std::move(raw));
    }

    VocabLog log;
};

struct material_index_casest {
    int16_t type;
    std::string token;
    int32_t want;
    std::string line; // logged, or ""
};

} // namespace

TEST_F(MaterialTokens, IndexByTypeAndToken) {
    add_inorganic("GRANITE", false);
    add_inorganic("IRON", false);
    add_inorganic("GRANITE", false); // found from the last
    const material_index_casest cases[] = {
        {0, "IRON", 1, ""},
        {0, "GRANITE", 2, ""},
        {0, "NONE", -1, ""},
        {0, "NO_MATGLOSS", -1, ""},
        {0, "COKE", -1, "Unrecognized Inorganic Token: COKE"},
        {0, "iron", -1, "Unrecognized Inorganic Token: iron"},
        {0, "USE_LAVA_STONE", -1, ""}, // none carries LAVA
        {7, "COKE", 0, ""},
        {7, "CHARCOAL", 1, ""},
        {7, "NO_MATGLOSS", -1, ""},
        {7, "NONE", -1, "Unrecognized Coal Token: NONE"},
        {7, "IRON", -1, "Unrecognized Coal Token: IRON"},
        {3, "IRON", -1, ""},
        {3, "X", -1, ""},
        {-1, "X", -1, ""},
        {18, "COKE", -1, ""},
    };
    for (const material_index_casest &c : cases) {
        EXPECT_EQ(token_to_builtin_material_index(c.type, c.token), c.want) << c.type << " " << c.token;
        EXPECT_EQ(log.fresh(), vocab_logged(c.line)) << c.type << " " << c.token;
    }
}

TEST_F(MaterialTokens, LavaStoneIsARandomLavaInorganic) {
    add_inorganic("GRANITE", false);
    add_inorganic("OBSIDIAN", true);
    add_inorganic("IRON", false);

    // One candidate: chosen without a draw.
    random_push_seed(7);
    EXPECT_EQ(token_to_builtin_material_index(0, "USE_LAVA_STONE"), 1);
    const uint32_t next = random_next();
    random_pop();
    random_push_seed(7);
    EXPECT_EQ(random_next(), next);
    random_pop();

    add_inorganic("BASALT", true);
    int32_t seen[4] = {};
    random_push_seed(11);
    for (int i = 0; i < 200; ++i) {
        const int32_t pick = token_to_builtin_material_index(0, "USE_LAVA_STONE");
        ASSERT_TRUE(pick == 1 || pick == 3) << pick;
        ++seen[pick];
    }
    random_pop();
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0);
    EXPECT_EQ(log.fresh(), "");
}

TEST_F(MaterialTokens, InclusionTypes) {
    const std::pair<std::string, int32_t> cases[] = {
        {"VEIN", 1}, {"CLUSTER", 2}, {"CLUSTER_SMALL", 3}, {"CLUSTER_ONE", 4}};
    for (const auto &[token, want] : cases)
        EXPECT_EQ(token_to_inclusion_type(token), want) << token;
    EXPECT_EQ(log.fresh(), "");
    EXPECT_EQ(token_to_inclusion_type("vein"), -1);
    EXPECT_EQ(log.fresh(), "Unrecognized Inclusion Type Token: vein\r\n");
}
