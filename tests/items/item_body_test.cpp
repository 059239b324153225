#include "items/item_body_pieces.h"

#include <gtest/gtest.h>

#include "buildings/building.h"
#include "item_test_world.h"
#include "items/item_factory.h"
#include "items/item_kinds.h"
#include "items/item_save.h"
#include "raws/creatures/body.h"
#include "raws/creatures/tissue.h"
#include "support/save_bytes.h"
#include "units/unit.h"
#include "units/unit_wounds.h"

using namespace save_bytes;

namespace {

// Material flags the tests give the tissues.
constexpr int32_t body_test_bone = 0;
constexpr int32_t body_test_leather = 29;
constexpr int32_t body_test_rots = 32;

struct body_test_layerst {
    int32_t material;  // index among the creature's materials
    int32_t thickness; // relative to the part's total
    int16_t state = 0; // the tissue's matter state
};

// One creature (race 0, caste 0) whose body the test lays out part by part:
// each part has relsize 1000 out of the body's total, so with a base size of
// S a part is S x 1000 / total, and a layer is part x thickness / part total.
class ItemBody : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        auto raw = std::make_unique<creature_rawst>();
        raw->creature_id = "BODYBEAST";
        raw->caste.push_back(std::make_unique<caste_rawst>());
        for (auto flags : std::initializer_list<std::initializer_list<int32_t>>{
                 {body_test_rots}, {body_test_bone}, {body_test_leather, body_test_rots}}) {
            auto m = std::make_unique<materialst>();
            m->solid_density = 1000;
            m->liquid_density = 500;
            for (int32_t f : flags)
                flagarray_set(m->flags, f);
            raw->materials.push_back(std::move(m));
        }
        world.raws.creatures.all.push_back(std::move(raw));
    }

    static creature_rawst &beast() { return *world.raws.creatures.all[0]; }
    static caste_bodyst &body() { return beast().caste[0]->body_info; }

    // Adds a part with the layers (outermost first); returns its index.
    static size_t part(std::initializer_list<body_test_layerst> layers, std::initializer_list<int32_t> part_flags = {}) {
        auto p = std::make_unique<body_part_rawst>();
        p->relsize = 1000;
        for (int32_t f : part_flags)
            flagarray_set(p->flags, f);
        int32_t total = 0;
        for (const body_test_layerst &l : layers) {
            auto tissue = std::make_unique<tissue_rawst>();
            tissue->mat_type = static_cast<int16_t>(19 + l.material);
            tissue->mat_index = 0;
            tissue->tissue_mat_state = l.state;
            beast().tissues.push_back(std::move(tissue));
            auto layer = std::make_unique<body_part_layer_rawst>();
            layer->tissue_id = static_cast<int32_t>(beast().tissues.size()) - 1;
            layer->thickness = l.thickness;
            layer->global_index = static_cast<int32_t>(body().layer_parts.size());
            body().layer_parts.push_back(static_cast<int16_t>(body().body_parts.size()));
            total += l.thickness;
            p->layers.push_back(std::move(layer));
        }
        p->total_thickness = total;
        body().body_parts.push_back(std::move(p));
        body().total_relsize += 1000;
        return body().body_parts.size() - 1;
    }

    // A corpse of the creature with every part and layer present.
    static item_corpsest &corpse(int32_t base_size) {
        auto *c = item_alloc<item_corpsest>();
        c->race = 0;
        c->caste = 0;
        c->size_values[1] = base_size;
        c->part_states.assign(body().body_parts.size(), 0);
        c->layer_states.assign(body().layer_parts.size(), 0);
        c->part_relsizes.assign(body().body_parts.size(), 1000);
        return *c;
    }
};

constexpr int32_t body_test_totemable = 27;
constexpr int32_t body_test_geldable = 32;

} // namespace

TEST_F(ItemBody, DefaultRecordAndItsSize) {
    item_corpsepiecest piece;
    EXPECT_EQ(piece.size_values, (std::array<int32_t, 6>{7000, 7000, 363, 363, 410, 410}));
    EXPECT_EQ(piece.get_base_size(), 350);
    EXPECT_EQ(item_kind_base_size(piece), 350);
    EXPECT_EQ(piece.get_body_value(), 7000);
    EXPECT_EQ(piece.unit_value_c, 1);
    EXPECT_EQ(piece.physical_attributes[5], 1000);
    EXPECT_EQ(piece.appearance_weight, 100);
    EXPECT_EQ(piece.temperature, 10050);
}

TEST_F(ItemBody, BareSkeletonYieldsBoneOnlyAndNeverRots) {
    part({{0, 1}, {1, 1}}); // flesh over bone, 5000 volume each
    item_corpsest &c = corpse(10000);
    c.layer_states[0] = 1; // the flesh is gone
    c.flags |= item_flag_rotten;
    c.body_flags = body_flag_rots;
    c.update_body();
    for (size_t i = 0; i < c.yields.size(); ++i)
        EXPECT_EQ(c.yields[i], i == 3 ? 2 : 0) << i;
    EXPECT_EQ(c.body_flags, body_flag_bone);
    EXPECT_FALSE(c.can_rot());
    EXPECT_EQ(c.flags & item_flag_rotten, 0u);
    EXPECT_EQ(c.main_mat_type, 20);
    EXPECT_EQ(c.lasting_mat_type, 20);
}

TEST_F(ItemBody, YieldIsAtLeastOneAndOnePer2500) {
    struct casest {
        int32_t thickness, total, yield;
    };
    for (casest k : {casest{1, 10, 1}, casest{3, 4, 3}, casest{1, 1, 4}}) {
        world.raws.creatures.all.clear();
        SetUp();
        part({{1, k.thickness}, {0, k.total - k.thickness}});
        item_corpsest &c = corpse(10000); // the bone layer: 10000 x thickness / total
        c.update_body();
        EXPECT_EQ(c.yields[3], k.yield) << k.thickness << "/" << k.total;
    }
}

TEST_F(ItemBody, MixedRottingBodyFlagsAndMaterials) {
    part({{2, 1}, {0, 2}, {1, 1}}); // leather-skin, flesh, bone
    item_corpsest &c = corpse(10000);
    c.update_body();
    EXPECT_EQ(c.yields[2], 1);
    EXPECT_EQ(c.yields[3], 1);
    EXPECT_EQ(c.body_flags, body_flag_mixed_yield | body_flag_leather | body_flag_bone | body_flag_rots);
    EXPECT_TRUE(c.can_rot());
    // The flesh is the largest layer; among lasting materials the bone.
    EXPECT_EQ(c.main_mat_type, 19);
    EXPECT_EQ(c.lasting_mat_type, 20);
    // A rotten body still rots but its rotting tissues yield nothing.
    c.flags |= item_flag_rotten;
    c.update_body();
    EXPECT_EQ(c.yields[2], 0);
    EXPECT_EQ(c.yields[3], 1);
    EXPECT_NE(c.flags & item_flag_rotten, 0u);
}

TEST_F(ItemBody, LoneTotemPartYieldsNothing) {
    part({{0, 1}});
    part({{1, 1}}, {body_test_totemable});
    item_corpsepiecest &piece = *item_alloc<item_corpsepiecest>();
    piece.race = 0;
    piece.caste = 0;
    piece.size_values[1] = 10000;
    piece.part_states = {2, 0};
    piece.layer_states = {1, 0};
    piece.part_relsizes = {1000, 1000};
    piece.update_body();
    EXPECT_EQ(piece.body_flags, body_flag_lone_totem);
    EXPECT_TRUE(piece.is_body_flagged());
    EXPECT_EQ(piece.yields, (std::array<int32_t, 19>{}));
}

TEST_F(ItemBody, SmallLayersCountOnlyOnGeldableParts) {
    part({{1, 1}}); // 20 x 1000 / 2000 = 10: too small
    part({{1, 1}}, {body_test_geldable});
    item_corpsest &c = corpse(20);
    c.update_body();
    EXPECT_EQ(c.yields[3], 1);
}

TEST_F(ItemBody, UnitBodyKeepsItsWeightAndLosesEverything) {
    part({{1, 1}});
    item_corpsest &c = corpse(10000);
    c.update_body();
    ASSERT_NE(c.body_flags, 0);
    c.uses_unit_body = true;
    c.weight = {12, 34};
    c.update_body();
    EXPECT_EQ(c.body_flags, 0);
    EXPECT_EQ(c.yields, (std::array<int32_t, 19>{}));
    EXPECT_EQ(c.main_mat_type, -1);
    EXPECT_EQ(c.lasting_mat_index, -1);
    get_weight(c);
    EXPECT_EQ(c.weight.whole, 12);
    EXPECT_EQ(c.weight.millionths, 34);
    int32_t taken = 9;
    EXPECT_TRUE(c.take_tissue(nullptr, nullptr, 5, false, taken, item_body_kind_bone));
    EXPECT_EQ(taken, 0);
}

TEST_F(ItemBody, WeightSumsPresentNonGasLayers) {
    // 100000 x 1000 / 1000 = 100000 per part; layers by thickness share.
    part({{1, 1}, {0, 1, 2}, {0, 2, 1}}); // bone 25000, gas 25000, liquid 50000
    item_corpsest &c = corpse(100000);
    get_weight(c);
    // 10 x (25000 x 1000 + 50000 x 500) / 1,000,000 = 500
    EXPECT_EQ(c.weight.whole, 500);
    c.layer_states[0] = 1;
    get_weight(c);
    EXPECT_EQ(c.weight.whole, 250);
}

TEST_F(ItemBody, BodySourceAndInfo) {
    part({{1, 1}});
    item_corpsest &c = corpse(10000);
    int16_t race = -1, caste = -1;
    historical_figurest *figure = nullptr;
    unitst *unit = reinterpret_cast<unitst *>(1);
    c.unit_id = 555;
    c.get_body_source(race, caste, figure, unit);
    EXPECT_EQ(race, 0);
    EXPECT_EQ(caste, 0);
    EXPECT_EQ(figure, nullptr);
    EXPECT_EQ(unit, nullptr);
    EXPECT_EQ(c.get_body_info(), &body());
    c.uses_unit_body = true;
    EXPECT_EQ(c.get_body_info(), nullptr); // the unit is gone
    c.race = 7;
    c.uses_unit_body = false;
    EXPECT_EQ(c.get_body_info(), nullptr);
}

TEST_F(ItemBody, CopyFromUnitTakesTheSnapshotAndUpdates) {
    part({{1, 1}});
    unitst unit;
    unit.race = 0;
    unit.caste = 0;
    unit.sex = 1;
    unit.hist_figure_id = 42;
    unit.next_wound_id = 6;
    unit.aux68[8] = 3;
    unit.body_part_status = {0x200000};
    unit.layer_status = {0};
    unit.aux62 = {90};
    unit.style_types = {4, 5};
    unit.physical_attrs[0].value = 1500;
    unit.physical_attrs[0].counters[4] = 200;
    unit.body_measures = {10000, 10000, 1, 2, 3, 4, 5, 6};
    unit.size_percent = 120;
    unit.fat_store = 2500;
    item_corpsest &c = *item_alloc<item_corpsest>();
    c.rot_timer = 17;
    c.copy_body_from_unit(unit, true);
    EXPECT_EQ(c.race, 0);
    EXPECT_EQ(c.race_2, 0);
    EXPECT_EQ(c.sex, 1);
    EXPECT_EQ(c.hist_figure_id, 42);
    EXPECT_EQ(c.unit_id, unit.id);
    EXPECT_EQ(c.unit_value_c, 6);
    EXPECT_EQ(c.unit_ids[8], 3);
    EXPECT_EQ(c.part_states, (std::vector<int32_t>{0x200000}));
    EXPECT_EQ(c.layer_percents, (std::vector<int32_t>{90}));
    EXPECT_EQ(c.styleable_layer_values[0], (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(c.physical_attributes[0], 1500);
    EXPECT_EQ(c.physical_attribute_companions[0], 200);
    EXPECT_EQ(c.size_values, (std::array<int32_t, 6>{10000, 10000, 1, 2, 3, 4}));
    EXPECT_EQ(c.part_relsizes, (std::vector<int32_t>{1000}));
    EXPECT_EQ(c.appearance_weight, 120);
    EXPECT_EQ(c.body_amount, 2500);
    EXPECT_FALSE(c.uses_unit_body);
    EXPECT_EQ(c.rot_timer, 17);
    EXPECT_EQ(c.yields[3], 4); // updated
}

TEST_F(ItemBody, CloneCopiesTheBodyAndItsWounds) {
    part({{1, 1}});
    item_corpsest &c = corpse(10000);
    c.hist_figure_id = 9;
    c.extra_id_b = 4;
    c.update_body();
    c.wounds.push_back(std::make_unique<unit_woundst>());
    c.wounds[0]->id = 3;
    c.wounds[0]->parts.push_back(std::make_unique<wound_partst>());
    c.wounds[0]->parts[0]->butchered = 2;
    auto *copy = static_cast<item_corpsest *>(c.clone(1, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hist_figure_id, 9);
    EXPECT_EQ(copy->extra_id_b, 4);
    EXPECT_EQ(copy->yields, c.yields);
    EXPECT_EQ(copy->main_mat_type, 20);
    ASSERT_EQ(copy->wounds.size(), 1u);
    EXPECT_NE(copy->wounds[0].get(), c.wounds[0].get());
    EXPECT_EQ(copy->wounds[0]->parts[0]->butchered, 2);
}

// ---- Taking tissue

TEST_F(ItemBody, TakingPartOfALayerLeavesAWound) {
    part({{1, 1}}); // bone, 12500: 5 available
    item_corpsest &c = corpse(12500);
    int32_t taken = 0;
    EXPECT_FALSE(c.take_tissue(nullptr, nullptr, 1, false, taken, item_body_kind_bone));
    EXPECT_EQ(taken, 1);
    ASSERT_EQ(c.wounds.size(), 1u);
    EXPECT_EQ(c.wounds[0]->id, 1);
    EXPECT_EQ(c.unit_value_c, 2);
    EXPECT_EQ(c.wounds[0]->parts[0]->butchered, 1);
    EXPECT_EQ(c.layer_states[0], 0);
    EXPECT_EQ(c.yields[3], 4); // recomputed
    // The next call sees 4 and takes them all.
    EXPECT_TRUE(c.take_tissue(nullptr, nullptr, 10, false, taken, item_body_kind_bone));
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(c.layer_states[0], 1);
    EXPECT_EQ(c.part_states[0], 2);
}

TEST_F(ItemBody, TakingLeavesTotemsSmallLayersAndOtherKinds) {
    part({{1, 1}}, {body_test_totemable}); // never touched
    part({{1, 1}, {2, 1000}});             // bone of 9 (too small) over skin
    part({{1, 1}});                        // bone
    item_corpsest &c = corpse(30000);
    int32_t taken = 0;
    // Wanted 0: nothing taken, the flesh and bone are left.
    EXPECT_FALSE(c.take_tissue(nullptr, nullptr, 0, false, taken, item_body_kind_bone));
    EXPECT_EQ(taken, 0);
    // Bone: part 2's bone (4) goes; the skin is not bone, so the answer stays false.
    EXPECT_FALSE(c.take_tissue(nullptr, nullptr, 100, false, taken, item_body_kind_bone));
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(c.part_states, (std::vector<int32_t>{0, 0, 2}));
    // Leather as well (9990: 3): all that counts is gone; the small bone keeps its part.
    EXPECT_TRUE(c.take_tissue(nullptr, nullptr, 100, false, taken, item_body_kind_bone | item_body_kind_leather));
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(c.part_states, (std::vector<int32_t>{0, 0, 2}));
    EXPECT_EQ(c.layer_states, (std::vector<int32_t>{0, 0, 1, 1}));
}

TEST_F(ItemBody, TakenTissueBecomesGlobsOnlyWithJobAndBuilding) {
    part({{1, 1}});
    item_corpsest &c = corpse(12500);
    const size_t before = world.items.size();
    int32_t taken = 0;
    c.take_tissue(nullptr, nullptr, 2, true, taken, item_body_kind_bone);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(world.items.size(), before);
}

// ---- The saved record

TEST_F(ItemBody, SaveRoundTripsEveryField) {
    item_corpsepiecest piece;
    piece.race = 3;
    piece.caste = 1;
    piece.race_2 = 4;
    piece.caste_2 = 2;
    piece.sex = 0;
    piece.hist_figure_id = 11;
    piece.unit_id = 12;
    piece.rot_timer = 13;
    piece.uses_unit_body = true;
    piece.wounds.push_back(std::make_unique<unit_woundst>());
    piece.wounds[0]->id = 8;
    piece.wounds[0]->parts.push_back(std::make_unique<wound_partst>());
    piece.wounds[0]->parts[0]->global_layer_id = 2;
    piece.unit_value_c = 9;
    piece.unit_ids[8] = 8;
    piece.part_states = {1, 2};
    piece.layer_values = {3};
    piece.layer_percents = {4, 5};
    piece.physical_attributes[2] = 7;
    piece.physical_attribute_companions[3] = 8;
    piece.size_values[4] = 99;
    piece.part_relsizes = {10};
    piece.appearance_body_values = {11};
    piece.appearance_part_values = {12, 13};
    piece.appearance_weight = 140;
    piece.extra_values[7] = 15;
    piece.layer_states = {1};
    piece.layer_values_b[3] = {16};
    piece.appearance_colors = {17};
    piece.styleable_layer_values[0] = {-18, 19};
    piece.styleable_layer_values[3] = {20};
    piece.body_amount_extra_1 = 21;
    piece.body_flags = 0x800;
    piece.yields[18] = 22;
    piece.body_amount = 23;
    piece.main_mat_type = 24;
    piece.main_mat_index = 25;
    piece.lasting_mat_type = 26;
    piece.lasting_mat_index = 27;
    piece.owner_figure_id = 28;
    piece.extra_id_a = 29;
    piece.extra_id_b = 30;
    const std::string bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(piece.write_save(f)); });
    item_corpsepiecest back(true);
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    EXPECT_EQ(content_of([&](compressed_filest &f) { ASSERT_TRUE(back.write_save(f)); }), bytes);
    EXPECT_EQ(back.styleable_layer_values[0], (std::vector<int32_t>{-18, 19}));
    ASSERT_EQ(back.wounds.size(), 1u);
    EXPECT_EQ(back.wounds[0]->parts[0]->global_layer_id, 2);
    EXPECT_TRUE(back.uses_unit_body);
    EXPECT_EQ(back.extra_id_b, 30);
}

TEST_F(ItemBody, HugeCountsInTheBodyRecordAreDamage) {
    auto old = set_compressed_file_damage_handler([](const char *) {});
    item_corpsest corpse_item;
    const std::string whole = content_of([&](compressed_filest &f) { ASSERT_TRUE(corpse_item.write_save(f)); });
    // The wound count follows the nine leading fields (2+2+2+2+1+4+4+4+1 bytes).
    const size_t body_start = whole.size() - content_of([&](compressed_filest &f) {
                                                   ASSERT_TRUE(corpse_item.write_body_fields(f));
                                               }).size();
    const size_t wound_count = body_start + 22;
    ASSERT_EQ(get32(whole, wound_count), 0);
    for (size_t at : {wound_count, wound_count + 4 + 4 + 40}) { // the wounds, then the part status words
        std::string bad = whole;
        bad.replace(at, 4, le32(0x7fffffff));
        item_corpsest back(true);
        read_content(bad, [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, current_save_version)); });
        EXPECT_TRUE(back.wounds.empty());
    }
    set_compressed_file_damage_handler(old);
}
