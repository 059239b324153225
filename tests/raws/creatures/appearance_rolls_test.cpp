#include <gtest/gtest.h>

#include <memory>

#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/appearance_rolls.h"
#include "raws/creatures/creature_raw.h"
#include "support/creature_list.h"
#include "support/scripted_random.h"
#include "units/unit_genes.h"

namespace {
constexpr std::array<int32_t, 7> steps{0, 1000, 2000, 3000, 4000, 5000, 6000};
constexpr int16_t mix = 0;
constexpr int16_t dominant_less = 1;
constexpr int16_t dominant_more = 2;
constexpr uint32_t mutation_divisor = 21262215;

template <typename T>
T &add_modifier(std::vector<std::unique_ptr<T>> &list, int32_t id, int16_t kind, int32_t position) {
    auto m = std::make_unique<T>();
    m->modifier_id = id;
    m->gene_kind = kind;
    m->gene_position = position;
    m->range = steps;
    list.push_back(std::move(m));
    return *list.back();
}

color_modifierst &add_color(caste_rawst &caste, int32_t id, int16_t kind, int32_t position,
                            std::vector<int32_t> weights) {
    auto m = std::make_unique<color_modifierst>();
    m->modifier_id = id;
    m->gene_kind = kind;
    m->gene_position = position;
    m->color_weights = weights;
    for (size_t i = 0; i < weights.size(); ++i)
        m->color_ids.push_back(static_cast<int32_t>(100 + i));
    caste.color_modifiers.push_back(std::move(m));
    return *caste.color_modifiers.back();
}

void set_bytes(unit_genesst &genes, std::vector<uint8_t> bytes) {
    genes.appearance = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), genes.appearance.get());
    genes.appearance_length = static_cast<int16_t>(bytes.size());
}

void set_colors(unit_genesst &genes, std::vector<int16_t> entries) {
    genes.colors = std::make_unique<int16_t[]>(entries.size());
    std::copy(entries.begin(), entries.end(), genes.colors.get());
    genes.color_count = static_cast<int16_t>(entries.size());
}

std::vector<int32_t> bytes_of(const unit_genesst &genes) {
    std::vector<int32_t> out;
    for (int16_t i = 0; i < genes.appearance_length; ++i)
        out.push_back(genes.appearance[static_cast<size_t>(i)]);
    return out;
}

std::vector<int32_t> colors_of(const unit_genesst &genes) {
    std::vector<int32_t> out;
    for (int16_t i = 0; i < genes.color_count; ++i)
        out.push_back(genes.colors[static_cast<size_t>(i)]);
    return out;
}

class AppearanceRolls : public ::testing::Test {
protected:
    creature_raw_listst list;
    creature_rawst *creature = nullptr;
    std::vector<int32_t> body, parts, colors;

    void SetUp() override { creature = &test_add_creature(list, "LYNX", 2); }
    caste_rawst &caste(int c = 0) { return *creature->caste[static_cast<size_t>(c)]; }
    void roll(unit_genesst *genes, int32_t age = 0, const appearance_overridest *overrides = nullptr) {
        caste_roll_appearance(list, 0, 0, body, parts, colors, genes, age, overrides);
    }
};
} // namespace

TEST(AppearanceRangeRoll, GeneBytesFallThroughTheBands) {
    struct Case {
        int32_t byte;
        int32_t draw;
        int32_t value;
    } cases[] = {
        {0, 0, 1000},       // the first band starts at its upper point
        {255, 11999, 5000}, // the top band's last draw is its lower point
        {42, 1976, 11},     // near the bottom of the first band
        {43, 2023, 1988},   // near the top of the second
    };
    for (const Case &k : cases) {
        EXPECT_EQ(appearance_gene_draw(k.byte), k.draw) << k.byte;
        EXPECT_EQ(appearance_range_roll(steps, k.draw), k.value) << k.byte;
    }
    EXPECT_EQ(appearance_range_roll(steps, 1999), 0);
    EXPECT_EQ(appearance_range_roll(steps, 2000), 2000);
    EXPECT_EQ(appearance_range_roll(steps, 10000), 6000);
}

TEST_F(AppearanceRolls, GeneRecordGivesTheValues) {
    add_modifier(caste().body_appearance_modifiers, 1, mix, 0);
    add_modifier(caste().body_appearance_modifiers, 2, dominant_more, 1);
    add_modifier(caste().body_appearance_modifiers, 3, dominant_less, 3);
    add_modifier(caste().body_appearance_modifiers, 4, -1, -1);
    caste().gene_byte_count = 5;
    unit_genesst genes;
    set_bytes(genes, {42, 10, 200, 10, 200});
    scripted_random script({scripted_random::below(0, 12000)});
    roll(&genes);
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0], 11);
    EXPECT_EQ(body[1], appearance_range_roll(steps, appearance_gene_draw(200)));
    EXPECT_EQ(body[2], appearance_range_roll(steps, appearance_gene_draw(10)));
    EXPECT_EQ(body[3], 1000); // no gene: a fresh draw
    EXPECT_EQ(script.used(), 1);
}

TEST_F(AppearanceRolls, EmptyGeneRecordIsFilledThenUsed) {
    add_modifier(caste().body_appearance_modifiers, 1, mix, 0);
    add_modifier(caste().body_appearance_modifiers, 2, dominant_more, 1);
    caste().gene_byte_count = 3;
    unit_genesst genes;
    // Without overrides a fresh byte is the raw word's top bits.
    scripted_random script({0u, 255u << 23, 43u << 23});
    roll(&genes);
    EXPECT_EQ(bytes_of(genes), (std::vector<int32_t>{0, 255, 43}));
    EXPECT_EQ(body, (std::vector<int32_t>{1000, 5000}));
    EXPECT_EQ(script.used(), 3);
}

TEST_F(AppearanceRolls, OverridesFixTheDraw) {
    add_modifier(caste().body_appearance_modifiers, 4, mix, 0);
    add_modifier(caste().body_appearance_modifiers, 9, mix, 1);
    appearance_overridest overrides;
    overrides.body_modifiers = {{4, 255, 255}};
    {
        scripted_random script({scripted_random::below(0, 12000)});
        roll(nullptr, 0, &overrides);
        EXPECT_EQ(body, (std::vector<int32_t>{5000, 1000}));
        EXPECT_EQ(script.used(), 1); // only the modifier without an override draws
    }
    overrides.body_modifiers = {{4, 0, 255}, {9, 0, 0}};
    {
        scripted_random script({scripted_random::below(255, 256)});
        roll(nullptr, 0, &overrides);
        EXPECT_EQ(body, (std::vector<int32_t>{5000, 1000}));
    }
    // Values outside a byte stay within the range.
    overrides.body_modifiers = {{4, INT32_MAX - 1, INT32_MAX}, {9, INT32_MIN, INT32_MIN + 1}};
    scripted_random script({0, 0});
    roll(nullptr, 0, &overrides);
    EXPECT_EQ(body, (std::vector<int32_t>{5000, 1000}));
}

TEST_F(AppearanceRolls, PartSlotsShareTheirModifiersDraw) {
    add_modifier(caste().bp_appearance_modifiers, 1, -1, -1);
    add_modifier(caste().bp_appearance_modifiers, 2, -1, -1);
    caste().bp_modifier_slots = {1, 0, 1, 7};
    parts = {0, 0, 0, -77};
    // From the last modifier to the first.
    scripted_random script({scripted_random::below(0, 12000), scripted_random::below(11999, 12000)});
    roll(nullptr);
    EXPECT_EQ(parts, (std::vector<int32_t>{1000, 5000, 1000, -77}));
    EXPECT_EQ(script.used(), 2);
}

TEST_F(AppearanceRolls, Growth) {
    auto &daily = add_modifier(caste().body_appearance_modifiers, 1, mix, -1);
    daily.growth_rate = 5;
    daily.growth_period = 0;
    auto &weekly = add_modifier(caste().body_appearance_modifiers, 2, mix, -1);
    weekly.growth_rate = 7;
    weekly.growth_period = 1;
    auto &ended = add_modifier(caste().body_appearance_modifiers, 3, mix, -1);
    ended.growth_rate = 5;
    ended.growth_end = 3;
    auto &late = add_modifier(caste().bp_appearance_modifiers, 4, mix, -1);
    late.growth_rate = 9;
    late.growth_period = 0;
    late.growth_start = 100;
    caste().bp_modifier_slots = {0, 0};
    caste().growing_body_modifiers[0] = {0, 2};
    caste().growing_body_modifiers[1] = {1};
    appearance_overridest overrides;
    overrides.body_modifiers = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    overrides.bp_modifiers = {{4, 0, 0}};
    struct Case {
        int32_t age;
        int32_t daily_max;
        std::vector<int32_t> body;
        int32_t part;
    } cases[] = {
        {10, 10000, {1055, 1014, 1020}, 1000},  {10, 1030, {1030, 1014, 1020}, 1000},
        {6, 10000, {1035, 1007, 1020}, 1000},   {14, 10000, {1075, 1021, 1020}, 1000},
        {50, 10000, {1255, 1056, 1020}, 1000},  {100, 10000, {1505, 1105, 1020}, 1009},
        {102, 10000, {1515, 1105, 1020}, 1027},
    };
    for (const Case &k : cases) {
        daily.growth_max = k.daily_max;
        roll(nullptr, k.age, &overrides);
        EXPECT_EQ(body, k.body) << k.age;
        EXPECT_EQ(parts, (std::vector<int32_t>{k.part, k.part})) << k.age;
    }
    daily.growth_start = 20;
    daily.growth_min = 1200;
    roll(nullptr, 19, &overrides);
    EXPECT_EQ(body[0], 1000); // not started: not clamped either
}

TEST_F(AppearanceRolls, ColourChoices) {
    add_color(caste(), 1, mix, 0, {10, 20, 30});
    add_color(caste(), 2, dominant_less, 2, {10, 20, 30});
    add_color(caste(), 3, dominant_more, 4, {10, 20, 30});
    add_color(caste(), 4, mix, -1, {});
    {
        // Without genes or overrides each modifier draws its own, from the last to the first.
        scripted_random script(
            {scripted_random::below(59, 60), scripted_random::below(10, 60), scripted_random::below(9, 60)});
        roll(nullptr);
        EXPECT_EQ(colors, (std::vector<int32_t>{0, 1, 2, -1}));
        EXPECT_EQ(script.used(), 3);
    }
    unit_genesst genes;
    set_bytes(genes, {1});
    set_colors(genes, {0, 2, 2, 1, 1, 2});
    {
        scripted_random script({0x40000000u});
        roll(&genes);
        EXPECT_EQ(colors, (std::vector<int32_t>{0, 1, 2, -1}));
        EXPECT_EQ(script.used(), 1);
    }
    scripted_random script({0x3fffffffu});
    roll(&genes);
    EXPECT_EQ(colors[0], 2);
}

TEST_F(AppearanceRolls, ColourOverridesWalkTheWeightsFromTheEnd) {
    add_color(caste(), 5, mix, -1, {10, 20, 30});
    struct Case {
        int32_t position;
        int32_t choice;
    } cases[] = {{0, 2}, {29, 2}, {30, 1}, {49, 1}, {50, 0}, {59, 0}, {60, 0}, {100000, 0}};
    appearance_overridest overrides;
    scripted_random script({});
    for (const Case &k : cases) {
        overrides.colors = {{5, k.position}};
        roll(nullptr, 0, &overrides);
        EXPECT_EQ(colors[0], k.choice) << k.position;
    }
    EXPECT_EQ(script.used(), 0);
}

TEST_F(AppearanceRolls, ColourPickFallsBackToUniform) {
    // More weights than colours: a pick past the list is made again uniformly.
    color_modifierst &wide = add_color(caste(), 1, mix, -1, {0, 0, 0});
    wide.color_weights.push_back(5);
    color_modifierst &single = add_color(caste(), 2, mix, -1, {0});
    single.color_weights.push_back(5);
    scripted_random script({scripted_random::below(0, 5), scripted_random::below(2, 5), scripted_random::below(2, 3)});
    roll(nullptr);
    EXPECT_EQ(colors, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(script.used(), 3);
}

TEST_F(AppearanceRolls, BadRaceOrCasteLeavesEverything) {
    body = {1};
    parts = {2};
    colors = {3};
    add_modifier(caste().body_appearance_modifiers, 1, mix, 0);
    scripted_random script({});
    for (int16_t race : {-1, 1})
        caste_roll_appearance(list, race, 0, body, parts, colors, nullptr, 0, nullptr);
    for (int16_t c : {-1, 2})
        caste_roll_appearance(list, 0, c, body, parts, colors, nullptr, 0, nullptr);
    EXPECT_EQ(body, std::vector<int32_t>{1});
    EXPECT_EQ(parts, std::vector<int32_t>{2});
    EXPECT_EQ(colors, std::vector<int32_t>{3});
    unit_genesst genes;
    set_bytes(genes, {9});
    caste_inherit_genes(*creature, genes, 5, nullptr, -1, nullptr, -1, nullptr);
    EXPECT_EQ(bytes_of(genes), std::vector<int32_t>{9});
    EXPECT_EQ(script.used(), 0);
}

TEST_F(AppearanceRolls, MixOfEqualParentsWithoutMutationKeepsTheirByte) {
    add_modifier(caste().body_appearance_modifiers, 1, mix, 0);
    caste().gene_byte_count = 1;
    unit_genesst mother, father, child;
    set_bytes(mother, {123});
    set_bytes(father, {123});
    for (uint32_t share : {0u, 37u, 100u}) {
        scripted_random script(
            {0xffffffffu, scripted_random::divided(0, mutation_divisor), scripted_random::below(share, 101)});
        caste_inherit_genes(*creature, child, 0, &mother, 0, &father, 0, nullptr);
        EXPECT_EQ(bytes_of(child), std::vector<int32_t>{123}) << share;
        EXPECT_EQ(script.used(), 3);
    }
}

TEST_F(AppearanceRolls, MixShares) {
    add_modifier(caste().body_appearance_modifiers, 1, mix, 0);
    caste().gene_byte_count = 1;
    unit_genesst first, second, child;
    set_bytes(first, {200});
    set_bytes(second, {100});
    struct Case {
        uint32_t word;
        uint32_t mutation;
        uint32_t share;
        int32_t byte;
    } cases[] = {
        {0, 0, 100, 200}, // all from the first parent
        {0, 0, 0, 100},   // all from the second
        {0, 0, 50, 150},
        {0x7f000000u, 100, 0, 254}, // all mutation: the word's top bits
        {0x7f000000u, 50, 25, 202}, // (25 x 100 + 254 x 50 + 25 x 200) / 100
    };
    for (const Case &k : cases) {
        scripted_random script({k.word, scripted_random::divided(k.mutation, mutation_divisor),
                                scripted_random::below(k.share, 101 - k.mutation)});
        caste_inherit_genes(*creature, child, 0, &first, 0, &second, 0, nullptr);
        EXPECT_EQ(bytes_of(child), std::vector<int32_t>{k.byte}) << k.mutation << " " << k.share;
    }
}

TEST_F(AppearanceRolls, DominantPairs) {
    add_modifier(caste().body_appearance_modifiers, 1, dominant_more, 0);
    add_modifier(caste().bp_appearance_modifiers, 2, dominant_less, 2);
    caste().gene_byte_count = 4;
    unit_genesst parent, other, child;
    set_bytes(parent, {10, 200, 30, 40});
    set_bytes(other, {1, 2, 3, 4});
    roll(&parent);
    EXPECT_EQ(body[0], appearance_range_roll(steps, appearance_gene_draw(200)));
    {
        // Body alleles by a coin of random_below(2), part alleles by bit 30.
        scripted_random script({scripted_random::below(1, 2), 0x40000000u});
        caste_inherit_genes(*creature, child, 0, &parent, 0, nullptr, 0, nullptr);
        EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{10, 10, 30, 30}));
        EXPECT_EQ(script.used(), 2);
    }
    {
        scripted_random script({scripted_random::below(0, 2), 0x3fffffffu});
        caste_inherit_genes(*creature, child, 0, nullptr, 0, &parent, 0, nullptr);
        EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{200, 200, 40, 40}));
    }
    {
        // First parent's allele first, the second's after it; draws in parent order per modifier.
        scripted_random script({scripted_random::below(0, 2), scripted_random::below(1, 2), 0x40000000u, 0});
        caste_inherit_genes(*creature, child, 0, &parent, 0, &other, 0, nullptr);
        EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{200, 1, 30, 4}));
        EXPECT_EQ(script.used(), 4);
    }
    {
        // No parents: two fresh bytes each.
        scripted_random script({5u << 23, 6u << 23, 7u << 23, 8u << 23});
        caste_inherit_genes(*creature, child, 0, nullptr, 0, nullptr, 0, nullptr);
        EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{5, 6, 7, 8}));
    }
    appearance_overridest overrides;
    overrides.bp_modifiers = {{2, 77, 77}};
    scripted_random script({scripted_random::below(250, 256), scripted_random::below(3, 256)});
    caste_inherit_genes(*creature, child, 0, nullptr, 0, nullptr, 0, &overrides);
    EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{250, 3, 77, 77}));
    EXPECT_EQ(script.used(), 2);
}

TEST_F(AppearanceRolls, ParentOfAnotherCasteMatchedByGeneIndex) {
    add_modifier(caste(0).body_appearance_modifiers, 7, mix, 0);
    add_modifier(caste(0).body_appearance_modifiers, 8, mix, 1);
    caste(0).gene_byte_count = 2;
    add_modifier(caste(1).body_appearance_modifiers, 5, mix, 0);
    add_modifier(caste(1).body_appearance_modifiers, 7, mix, 2);
    add_modifier(caste(1).body_appearance_modifiers, 8, 5, 1);
    caste(1).gene_byte_count = 3;
    unit_genesst father, child;
    set_bytes(father, {11, 22, 33});
    // Modifier 7 sits at byte 2 of the father; his modifier 8 carries no gene,
    // so the child's is fresh.
    scripted_random script({99u << 23});
    caste_inherit_genes(*creature, child, 0, nullptr, 0, &father, 1, nullptr);
    EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{33, 99}));
    EXPECT_EQ(script.used(), 1);
    // A parent whose caste does not exist counts as absent.
    scripted_random again({1u << 23, 2u << 23});
    caste_inherit_genes(*creature, child, 0, nullptr, 0, &father, 9, nullptr);
    EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{1, 2}));
}

TEST_F(AppearanceRolls, InheritedColours) {
    add_color(caste(), 1, mix, 0, {10, 20, 30});
    add_color(caste(), 2, dominant_more, 2, {});
    add_color(caste(), 3, 7, 4, {10});
    caste().gene_short_count = 6;
    unit_genesst mother, father, child;
    set_colors(mother, {0, 1, 0, 0, 0, 0});
    set_colors(father, {2, 2, 0, 0, 0, 0});
    {
        // One draw per parent per modifier, also for one whose colours are empty.
        scripted_random script({0x40000000u, 0, 0, 0});
        caste_inherit_genes(*creature, child, 0, &mother, 0, &father, 0, nullptr);
        EXPECT_EQ(bytes_of(child), std::vector<int32_t>{});
        EXPECT_EQ(colors_of(child), (std::vector<int32_t>{0, 2, -1, -1, 0, 0}));
        EXPECT_EQ(script.used(), 4);
    }
    {
        scripted_random script({0});
        caste_inherit_genes(*creature, child, 0, &mother, 0, nullptr, 0, nullptr);
        EXPECT_EQ(colors_of(child), (std::vector<int32_t>{1, 1, -1, -1, 0, 0}));
    }
    {
        // No parent: each entry a weighted pick.
        scripted_random script({scripted_random::below(45, 60), scripted_random::below(15, 60)});
        caste_inherit_genes(*creature, child, 0, nullptr, 0, nullptr, 0, nullptr);
        EXPECT_EQ(colors_of(child), (std::vector<int32_t>{2, 1, -1, -1, 0, 0}));
        EXPECT_EQ(script.used(), 2);
    }
    appearance_overridest overrides;
    overrides.colors = {{1, 0}};
    scripted_random script({});
    caste_inherit_genes(*creature, child, 0, nullptr, 0, nullptr, 0, &overrides);
    EXPECT_EQ(colors_of(child), (std::vector<int32_t>{2, 2, -1, -1, 0, 0}));
    EXPECT_EQ(script.used(), 0);
}

TEST_F(AppearanceRolls, ShortOrMissingParentRecordsAreAbsentNotRead) {
    add_modifier(caste().body_appearance_modifiers, 1, dominant_more, 4);
    add_color(caste(), 2, mix, 4, {1, 1});
    caste().gene_byte_count = 6;
    caste().gene_short_count = 6;
    unit_genesst parent, child;
    set_bytes(parent, {1, 2, 3});
    parent.color_count = 6; // a count without its array
    scripted_random script({3u << 23, 4u << 23, scripted_random::below(0, 2), scripted_random::below(1, 2)});
    caste_inherit_genes(*creature, child, 0, &parent, 0, &parent, 0, nullptr);
    EXPECT_EQ(bytes_of(child), (std::vector<int32_t>{0, 0, 0, 0, 3, 4}));
    EXPECT_EQ(colors_of(child), (std::vector<int32_t>{0, 0, 0, 0, 0, 1}));
    // Rolling with the short record falls back to fresh draws.
    scripted_random again({scripted_random::below(0, 12000), scripted_random::below(0, 2)});
    roll(&parent);
    EXPECT_EQ(body[0], 1000);
    EXPECT_EQ(again.used(), 2);
}

TEST_F(AppearanceRolls, OneSeedGivesTheSameLooks) {
    for (int c = 0; c < 2; ++c) {
        add_modifier(caste(c).body_appearance_modifiers, 1, mix, 0);
        add_modifier(caste(c).body_appearance_modifiers, 2, dominant_less, 1);
        add_modifier(caste(c).bp_appearance_modifiers, 3, dominant_more, 3);
        caste(c).bp_modifier_slots = {0, 0, 0};
        add_color(caste(c), 4, mix, 0, {5, 10, 15});
        add_color(caste(c), 5, dominant_less, 2, {5, 10});
        caste(c).gene_byte_count = 5;
        caste(c).gene_short_count = 4;
    }
    const auto make = [this](uint32_t seed) {
        random_push_seed(seed);
        unit_genesst mother, father, child;
        caste_inherit_genes(*creature, mother, 0, nullptr, -1, nullptr, -1, nullptr);
        caste_inherit_genes(*creature, father, 1, nullptr, -1, nullptr, -1, nullptr);
        caste_inherit_genes(*creature, child, 0, &mother, 0, &father, 1, nullptr);
        std::vector<int32_t> b, p, c;
        caste_roll_appearance(list, 0, 0, b, p, c, &child, 400, nullptr);
        random_pop();
        std::vector<int32_t> all = bytes_of(child);
        for (const auto *v : {&b, &p, &c})
            all.insert(all.end(), v->begin(), v->end());
        const auto shorts = colors_of(child);
        all.insert(all.end(), shorts.begin(), shorts.end());
        return all;
    };
    EXPECT_EQ(make(77), make(77));
    EXPECT_NE(make(77), make(78));
}
