#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_attack.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"

namespace {
struct BodyRow {
    int16_t parent;
    std::vector<int32_t> flags;
    std::vector<std::string> singular = {};
    std::vector<std::string> plural = {};
    int32_t number = 1;
};

void body_state_fill(caste_bodyst &body, const std::vector<BodyRow> &rows) {
    for (const BodyRow &row : rows) {
        auto part = std::make_unique<body_part_rawst>();
        part->con_part_id = row.parent;
        for (int32_t f : row.flags)
            flagarray_set(part->flags, f);
        part->names_singular = row.singular;
        part->names_plural = row.plural;
        part->number = row.number;
        body.body_parts.push_back(std::move(part));
    }
}

constexpr int32_t kMissing = body_part_state_missing;
constexpr int32_t kDisabled = body_part_state_disabled;

// 0 upper body, 1 lower body, 2 head, 3 right hand, 4 left hand.
std::vector<BodyRow> body_state_person() {
    return {
        {-1, {caste_body_flag_upperbody}}, {0, {caste_body_flag_lowerbody}}, {0, {caste_body_flag_head}},
        {0, {caste_body_flag_grasp}},      {0, {caste_body_flag_grasp}},
    };
}

// A creature list of one creature with one caste, the caste body to fill.
struct OneCaste {
    creature_raw_listst list;
    creature_rawst *creature = nullptr;
    caste_rawst *caste = nullptr;

    OneCaste() {
        list.all.push_back(std::make_unique<creature_rawst>());
        creature = list.all.back().get();
        creature->caste.push_back(std::make_unique<caste_rawst>());
        caste = creature->caste.back().get();
    }
    // A creature material with the given flags; its material type.
    int16_t add_material(const std::vector<int32_t> &flags) {
        auto material = std::make_unique<materialst>();
        for (int32_t f : flags)
            flagarray_set(material->flags, f);
        creature->materials.push_back(std::move(material));
        return static_cast<int16_t>(19 + creature->materials.size() - 1);
    }
};
} // namespace

TEST(CasteBodyState, Functional) {
    struct Case {
        const char *what;
        std::vector<int32_t> states;
        bool want;
    } cases[] = {
        {"whole", {0, 0, 0, 0, 0}, true},
        {"no state words", {}, true},
        {"short state words", {0, 0}, true},
        {"root gone: in pieces", {kMissing, 0, 0, 0, 0}, false},
        {"head disabled", {0, 0, kDisabled, 0, 0}, false},
        {"head gone, a hand works", {0, 0, kMissing, kDisabled, 0}, true},
        {"head gone, hands disabled", {0, 0, kMissing, kDisabled, kDisabled}, false},
        {"head and hands gone", {0, 0, kMissing, kMissing, kMissing}, false},
        {"head works, hands disabled", {0, 0, 0, kDisabled, kDisabled}, true},
        {"upper body disabled", {kDisabled, 0, 0, 0, 0}, false},
        {"lower body disabled", {0, kDisabled, 0, 0, 0}, false},
        {"lower body gone", {0, kMissing, 0, 0, 0}, true},
    };
    caste_bodyst body;
    body_state_fill(body, body_state_person());
    for (const Case &c : cases)
        EXPECT_EQ(caste_body_is_functional(body, c.states), c.want) << c.what;
}

TEST(CasteBodyState, FunctionalOddBodies) {
    // The missing root does not count; the head hanging from it is the one piece.
    caste_bodyst stump;
    body_state_fill(stump, {{-1, {}}, {0, {caste_body_flag_head}}});
    EXPECT_TRUE(caste_body_is_functional(stump, {kMissing, 0}));
    EXPECT_FALSE(caste_body_is_functional(stump, {0, kMissing}));

    caste_bodyst blob;
    body_state_fill(blob, {{-1, {}}});
    struct Case {
        int32_t state;
        bool want;
    } cases[] = {{0, true}, {kMissing, false}, {kDisabled, false}, {1, true}, {kMissing | kDisabled, false}};
    for (const Case &c : cases)
        EXPECT_EQ(caste_body_is_functional(blob, {c.state}), c.want) << c.state;

    // A parent index outside the body makes a root: two roots are two pieces.
    caste_bodyst stray;
    body_state_fill(stray, {{-1, {}}, {99, {}}});
    EXPECT_FALSE(caste_body_is_functional(stray, {}));

    caste_bodyst empty;
    EXPECT_FALSE(caste_body_is_functional(empty, {}));
}

TEST(CasteBodyState, DisplayName) {
    caste_bodyst body;
    body_state_fill(body, {
                              {-1, {}, {"foot"}, {"feet"}, 4},
                              {0, {}, {"foot"}, {"feet"}, 1},
                              {0, {}, {}, {}, 2},
                              {0, {}, {}, {}, 1},
                              {0, {}, {"claw", "talon"}, {"claws", "talons"}, 2},
                              {0, {}, {"stub"}, {}, 3},
                          });
    struct Case {
        int32_t part;
        const char *want;
    } cases[] = {{0, "feet"}, {1, "foot"},       {2, "body parts"}, {3, "body part"},    {4, "claws"},
                 {5, "stub"}, {-1, "body part"}, {6, "body part"},  {40000, "body part"}};
    for (const Case &c : cases) {
        std::string out = "old";
        body_part_display_name(body, out, c.part);
        EXPECT_EQ(out, c.want) << c.part;
    }
}

TEST(CasteBodyState, EquipmentSlots) {
    caste_bodyst body;
    body_state_fill(body, {
                              {-1, {caste_body_flag_upperbody}},
                              {0, {caste_body_flag_lowerbody}},
                              {0, {caste_body_flag_head}},
                              {0, {caste_body_flag_grasp, caste_body_flag_right, caste_body_flag_left}},
                              {0, {caste_body_flag_grasp, caste_body_flag_right}},
                              {0, {caste_body_flag_grasp, caste_body_flag_left}},
                              {1, {caste_body_flag_stance}},
                              {2, {caste_body_flag_right}},
                              {1, {caste_body_flag_stance, caste_body_flag_lowerbody}},
                              {2, {caste_body_flag_head, caste_body_flag_grasp}},
                          });
    auto &slots = caste_body_equipment_slots(body);
    struct Want {
        int16_t part;
        int32_t kind;
    } want[] = {{0, 2}, {1, 1}, {2, 8}, {3, 208}, {4, 80}, {5, 144}, {6, 4}, {8, 1}, {9, 8}};
    ASSERT_EQ(slots.size(), std::size(want));
    for (size_t s = 0; s < slots.size(); ++s) {
        EXPECT_EQ(slots[s]->part_index, want[s].part) << s;
        EXPECT_EQ(slots[s]->kind_flags, want[s].kind) << s;
        EXPECT_EQ(body.body_parts[static_cast<size_t>(want[s].part)]->equipment_slot_index, static_cast<int32_t>(s));
        const std::array<int32_t, 5> groups = {0, -1, 0, 1000000, 0};
        for (size_t g = 0; g < 5; ++g)
            for (int32_t v : slots[s]->values[g])
                EXPECT_EQ(v, groups[g]) << s << "/" << g;
    }
    EXPECT_EQ(body.body_parts[7]->equipment_slot_index, -1);

    // A later call keeps the list and resets it: working bits 0x20 and 0x100 go, others stay.
    slots[3]->kind_flags |= 0x20 | 0x100 | 0x200;
    slots[3]->values[1][2] = 77;
    slots[3]->values[3][0] = 5;
    auto &again = caste_body_equipment_slots(body);
    EXPECT_EQ(&again, &slots);
    ASSERT_EQ(again.size(), std::size(want));
    EXPECT_EQ(again[3]->kind_flags, 208 | 0x200);
    EXPECT_EQ(again[3]->values[1][2], -1);
    EXPECT_EQ(again[3]->values[3][0], 1000000);
    EXPECT_EQ(again[3]->part_index, 3);

    caste_bodyst empty;
    EXPECT_TRUE(caste_body_equipment_slots(empty).empty());
    EXPECT_NE(empty.equipment_slots, nullptr);
}

TEST(CasteBodyState, ScaledThickness) {
    OneCaste subject;
    struct Case {
        int16_t race, caste;
        int32_t base, strength, energy;
        bool on_strength, on_energy;
        int32_t want;
    } cases[] = {
        {0, 0, 11, 2000, 250000, true, true, 17}, // 6 x 2000 / 1000 + 5 x 100 / 100
        {0, 0, 11, 2000, 250000, false, false, 11}, {0, 0, 10, 7000, 0, true, false, 50}, // strength capped at 5000
        {0, 0, 10, 0, 2000000, false, true, 39},                                          // energy capped at 999,999
        {0, 0, 10, 1000, 2499, false, true, 0},                                           // below one step of 2500
        {0, 0, 1, 3000, 999999, true, true, 3},   // the odd unit goes to strength
        {0, 0, -7, 3000, 999999, true, true, -6}, // shares not above 0 stay as they are
        {0, 0, 0, 3000, 999999, true, true, 0},     {0, 0, INT_MAX, 5000, 0, true, false, INT_MAX}, // kept within int32
        {0, 0, 100, -2000, 0, true, false, -200},   {1, 0, 11, 2000, 250000, true, true, 11},       // bad race
        {0, 1, 11, 2000, 250000, true, true, 11},                                                   // bad caste
        {-1, -1, 11, 2000, 250000, true, true, 11},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tissue_layer_scaled_thickness(subject.list, c.race, c.caste, c.base, c.strength, c.energy,
                                                c.on_strength, c.on_energy),
                  c.want)
            << c.base << " " << c.strength << " " << c.energy;
}

TEST(CasteBodyState, MainAttackSkills) {
    OneCaste subject;
    struct Row {
        int16_t flags;
        int16_t skill;
    } rows[] = {{caste_attack_flag_main, 40},
                {0, 7},
                {caste_attack_flag_main | caste_attack_flag_edge, 12},
                {caste_attack_flag_main, 40}};
    for (const Row &row : rows) {
        auto attack = std::make_unique<caste_attackst>();
        attack->attack_flags = row.flags;
        attack->skill = row.skill;
        subject.caste->body_info.attacks.push_back(std::move(attack));
    }
    std::vector<int16_t> skills = {3, 50};
    caste_collect_main_attack_skills(subject.list, 0, 0, skills);
    EXPECT_EQ(skills, (std::vector<int16_t>{3, 12, 40, 50}));

    for (const auto &[race, caste] : std::vector<std::pair<int16_t, int16_t>>{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        std::vector<int16_t> untouched = {9};
        caste_collect_main_attack_skills(subject.list, race, caste, untouched);
        EXPECT_EQ(untouched, std::vector<int16_t>{9}) << race << "/" << caste;
    }
}

TEST(CasteBodyState, BodyMaterials) {
    OneCaste subject;
    const int16_t fluid = subject.add_material({8, 9, 10, 11});
    const int16_t kept_with_7 = subject.add_material({7, 8, 9, 10, 11});
    const int16_t plain = subject.add_material({9, 10, 11});
    caste_bodyst &body = subject.caste->body_info;
    // The last entry names no material record: it cannot be tested and is kept.
    body.material_types = {plain, fluid, kept_with_7, 19 + 40};
    body.material_indices = {0, 0, 0, 0};

    std::vector<int16_t> types = {1};
    std::vector<int32_t> indices = {5};
    caste_collect_body_materials(subject.list, {0, 0, &types, &indices});
    EXPECT_EQ(types, (std::vector<int16_t>{1, 19 + 40, kept_with_7, plain}));
    EXPECT_EQ(indices, (std::vector<int32_t>{5, 0, 0, 0}));

    // Lists of unequal length are read as far as both go.
    body.material_indices = {0};
    types.clear();
    indices.clear();
    caste_collect_body_materials(subject.list, {0, 0, &types, &indices});
    EXPECT_EQ(types, std::vector<int16_t>{plain});

    caste_collect_body_materials(subject.list, {0, 3, &types, &indices});
    caste_collect_body_materials(subject.list, {-1, 0, &types, &indices});
    caste_collect_body_materials(subject.list, {0, 0, nullptr, &indices});
    EXPECT_EQ(types.size(), 1u);
    EXPECT_EQ(indices.size(), 1u);
}
