#include "map/feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "world/population_key.h"
#include "world/world.h"

namespace {

using save_bytes::DamageCounter;
using save_bytes::le16;
using save_bytes::le32;

class Features : public FreshWorld {};

std::unique_ptr<population_entryst> feature_test_entry(int16_t type, int16_t race, int32_t count) {
    auto entry = std::make_unique<population_entryst>();
    entry->type = type;
    entry->object_index = race;
    entry->count = count;
    entry->max_count = count + 1;
    entry->unsaved = 55; // never written
    entry->values = {1, 2, 3, 4, 5};
    return entry;
}

std::string feature_test_bytes(const featurest &feature) {
    return save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(feature.write_save(f)); });
}

std::string feature_init_test_bytes(const feature_initst &init, bool with_feature) {
    return save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(init.write_save(f, with_feature)); });
}

// A description of the code made for loading, as the list reader makes it.
std::unique_ptr<feature_initst> feature_test_made_for_loading(int16_t code) {
    std::unique_ptr<feature_initst> made;
    save_bytes::read_content(le16(code), [&](compressed_filest &f) { made = feature_init_create_by_type(f); });
    return made;
}

} // namespace

TEST_F(Features, FeatureWithoutPopulationWritesCountThenDisturbance) {
    feature_cavest cave;
    cave.disturbance_level = 321;
    cave.event_count = 7;
    EXPECT_EQ(feature_test_bytes(cave), le16(0) + le32(321) + le16(7));
}

TEST_F(Features, PopulationKeepsItsOrderAndRegionListsStayBehind) {
    feature_subterranean_from_layerst layer;
    layer.population.push_back(feature_test_entry(0, 4, 30));
    layer.population.push_back(feature_test_entry(1, 9, unbounded_count));
    layer.region_x = {1, 2};
    layer.region_y = {3, 4};
    layer.z_low = {5, 6};
    layer.z_high = {7, 8};
    const std::string bytes = feature_test_bytes(layer);
    ASSERT_EQ(bytes.size(), 2u + 2 * population_entry_saved_bytes + 4 + 2);
    // The last entry goes first.
    EXPECT_EQ(bytes.substr(2, 4), le16(1) + le16(9));

    feature_subterranean_from_layerst back;
    save_bytes::read_content(bytes,
                             [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    ASSERT_EQ(back.population.size(), 2u);
    EXPECT_EQ(back.population[0]->object_index, 4);
    EXPECT_EQ(back.population[0]->count, 30);
    EXPECT_EQ(back.population[0]->max_count, 31);
    EXPECT_EQ(back.population[0]->unsaved, 0);
    EXPECT_EQ(back.population[0]->values[4], 5);
    EXPECT_EQ(back.population[1]->count, unbounded_count);
    EXPECT_TRUE(back.region_x.empty() && back.region_y.empty() && back.z_low.empty() && back.z_high.empty());
}

TEST_F(Features, MagmaPoolKeepsItsFillLevelAndCaveWritesFourBytesLess) {
    feature_magma_poolst pool;
    pool.lava_fill_z = 87;
    pool.disturbance_level = 5;
    feature_cavest cave;
    cave.disturbance_level = 5;
    const std::string bytes = feature_test_bytes(pool);
    EXPECT_EQ(bytes.size(), feature_test_bytes(cave).size() + 4);
    feature_magma_poolst back;
    save_bytes::read_content(bytes,
                             [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    EXPECT_EQ(back.lava_fill_z, 87);
    EXPECT_EQ(back.disturbance_level, 5);
}

TEST_F(Features, PopulationCountsTheFileCannotHoldAreDamage) {
    for (const std::string &bytes : {le16(-1) + le32(0) + le16(0), le16(400) + le32(0) + le16(0)}) {
        DamageCounter damage;
        feature_cavest back;
        save_bytes::read_content(bytes,
                                 [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, current_save_version)); });
        EXPECT_EQ(DamageCounter::reports(), 1);
        EXPECT_TRUE(back.population.empty());
    }
}

TEST_F(Features, DisturbanceStopsAtTheCap) {
    struct casest {
        int32_t start, amount, expected;
    };
    const casest cases[] = {
        {0, 100, 100}, {99950, 100, 100000}, {100000, 100, 100000}, {99999, 1, 100000}, {2147483000, 2000, 100000}};
    for (const casest &c : cases) {
        feature_init_cavest init;
        init.create_feature()->disturbance_level = c.start;
        EXPECT_EQ(feature_add_disturbance(init, c.amount), init.get_feature());
        EXPECT_EQ(init.get_feature()->disturbance_level, c.expected) << c.start << " + " << c.amount;
    }
    feature_init_cavest without;
    EXPECT_EQ(feature_add_disturbance(without, 100), nullptr);
}

TEST_F(Features, KindsAnswerFromTheirRow) {
    struct rowt {
        int16_t code;
        const char *name;
        int16_t foreground;
        bool river, layer, cave_like, lava;
        int32_t kind_field_bytes;
    };
    const rowt rows[] = {
        {0, "the river", 3, true, false, false, false, 0},
        {1, "the cave", 0, false, false, true, false, 0},
        {2, "the pit", 0, false, false, true, false, 0},
        {3, "the magma pool", 4, false, false, true, true, 0},
        {4, "the volcano", 4, false, false, true, true, 0},
        {5, "unknown material deposit", 3, false, false, false, false, 6},
        {6, "the underworld portal", 1, false, false, false, false, 6},
        {7, "the cave", 0, false, true, true, false, 4},
        {8, "the subterranean water", 0, false, true, true, false, 4},
        {9, "the underworld", 0, false, true, true, false, 10},
    };
    for (const rowt &row : rows) {
        std::unique_ptr<feature_initst> init = feature_test_made_for_loading(row.code);
        ASSERT_NE(init, nullptr) << row.code;
        EXPECT_EQ(init->get_type(), row.code);
        std::string name = "old";
        init->get_name(name);
        EXPECT_EQ(name, row.name);
        int16_t fg = -1, bg = -1;
        uint8_t bright = 0;
        init->get_color(fg, bg, bright);
        EXPECT_EQ(fg, row.foreground) << row.code;
        EXPECT_EQ(bg, 0);
        EXPECT_EQ(bright, 1);
        EXPECT_EQ(init->is_river(), row.river);
        EXPECT_EQ(init->is_river_b(), row.river);
        EXPECT_EQ(init->is_river_c(), row.river);
        EXPECT_EQ(init->is_river_d(), row.river);
        EXPECT_EQ(init->is_river_e(), row.river);
        EXPECT_EQ(init->is_layer(), row.layer);
        EXPECT_EQ(init->is_layer_b(), row.layer);
        EXPECT_EQ(init->is_cave_like(), row.cave_like);
        EXPECT_EQ(init->has_lava_fill(), row.lava);
        EXPECT_FALSE(init->always_false());
        // The live feature is of the same kind, and only the lava kinds carry a fill level.
        featurest *live = init->create_feature();
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->get_type(), row.code);
        EXPECT_EQ(feature_lava_fill_z(*live) != nullptr, row.lava);
        EXPECT_NE(init->recreate_feature(), nullptr);
        init->destroy_feature();
        EXPECT_EQ(init->get_feature(), nullptr);

        // A new-style description: one zero flag byte, no alterations, no feature.
        flagarray_allocate(init->flags, 1);
        EXPECT_EQ(static_cast<int32_t>(feature_init_test_bytes(*init, false).size()),
                  2 + 4 + 1 + 12 + row.kind_field_bytes)
            << row.code;
    }
}

TEST_F(Features, MaterialAndLayerFields) {
    std::unique_ptr<feature_initst> portal = feature_test_made_for_loading(6);
    int16_t type = 0;
    int32_t index = 0;
    portal->get_material(type, index);
    EXPECT_EQ(type, 6);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(portal->get_layer_id(), -1);

    feature_init_underworld_from_layerst underworld;
    underworld.layer_id = 3;
    underworld.material_type = 0;
    underworld.material_index = 12;
    const std::string bytes = feature_init_test_bytes(underworld, false);
    EXPECT_EQ(bytes.substr(bytes.size() - 10), le32(3) + le16(0) + le32(12));

    feature_init_cavest cave;
    cave.get_material(type, index);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(cave.get_layer_id(), -1);
}

TEST_F(Features, DescriptionRoundTripKeepsAlterationsAndFeature) {
    feature_init_volcanost init;
    init.flags.bits[0] = feature_init_flag_evil | feature_init_flag_discovered;
    init.x1 = 2, init.y1 = 3, init.x2 = 4, init.y2 = 5, init.top_layer = -1, init.bottom_layer = 1;
    for (int32_t i = 0; i < 3; ++i) {
        auto alteration = std::make_unique<feature_alteration_new_pop_maxst>();
        alteration->population_index = i;
        alteration->new_count = 10 * i;
        init.alterations.push_back(std::move(alteration));
    }
    auto lava = std::make_unique<feature_alteration_new_lava_fill_zst>();
    lava->fill_z = 44;
    init.alterations.push_back(std::move(lava));
    auto *live = static_cast<feature_volcanost *>(init.create_feature());
    live->lava_fill_z = 44;
    live->population.push_back(feature_test_entry(0, 2, 8));

    std::unique_ptr<feature_initst> back;
    const std::string bytes =
        save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(feature_init_write_with_type(f, init, true)); });
    save_bytes::read_content(
        bytes, [&](compressed_filest &f) { back = feature_init_read_with_type(f, current_save_version, true); });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_type(), feature_type_volcano);
    ASSERT_EQ(back->alterations.size(), 4u);
    for (int32_t i = 0; i < 3; ++i) {
        auto *alteration = dynamic_cast<feature_alteration_new_pop_maxst *>(back->alterations[i].get());
        ASSERT_NE(alteration, nullptr);
        EXPECT_EQ(alteration->population_index, i);
        EXPECT_EQ(alteration->new_count, 10 * i);
    }
    auto *fill = dynamic_cast<feature_alteration_new_lava_fill_zst *>(back->alterations[3].get());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fill_z, 44);
    EXPECT_EQ(back->flags.bits, init.flags.bits);
    EXPECT_EQ(back->y2, 5);
    EXPECT_EQ(back->bottom_layer, 1);
    ASSERT_NE(back->get_feature(), nullptr);
    EXPECT_EQ(*feature_lava_fill_z(*back->get_feature()), 44);
    ASSERT_EQ(back->get_feature()->population.size(), 1u);
    EXPECT_EQ(back->get_feature()->population[0]->count, 8);
}

TEST_F(Features, WithFeatureAndNoLiveFeatureWritesOneZeroByte) {
    feature_init_pitst init;
    init.create_feature();
    init.destroy_feature();
    const std::string with = feature_init_test_bytes(init, true);
    ASSERT_EQ(with.size(), feature_init_test_bytes(init, false).size() + 1);
    EXPECT_EQ(with.back(), '\0');
    feature_init_pitst back{feature_init_for_loadingt{}};
    back.create_feature();
    save_bytes::read_content(with, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, 0, true)); });
    // The reader makes a feature only when the byte says so; it does not drop one.
    EXPECT_NE(back.get_feature(), nullptr);
    feature_init_pitst fresh{feature_init_for_loadingt{}};
    save_bytes::read_content(with, [&](compressed_filest &f) { EXPECT_TRUE(fresh.read_save(f, 0, true)); });
    EXPECT_EQ(fresh.get_feature(), nullptr);
}

TEST_F(Features, UnknownCodesAreDamage) {
    // An unknown type code makes nothing and reads nothing more.
    for (int16_t code : {int16_t{-1}, int16_t{10}, int16_t{300}}) {
        DamageCounter damage;
        std::unique_ptr<feature_initst> made;
        save_bytes::read_content(le16(code) + le16(0), [&](compressed_filest &f) {
            EXPECT_EQ(feature_init_create_by_type(f), nullptr);
            int16_t next = -1;
            EXPECT_TRUE(f.read_value(next));
        });
        EXPECT_EQ(DamageCounter::reports(), 0);
        save_bytes::read_content(le16(code) + le16(0), [&](compressed_filest &f) {
            EXPECT_EQ(feature_init_read_with_type(f, current_save_version, false), nullptr);
        });
        EXPECT_EQ(DamageCounter::reports(), 1) << code;
    }
    // An alteration of an unknown type.
    DamageCounter damage;
    feature_init_cavest cave{feature_init_for_loadingt{}};
    save_bytes::read_content(le16(1) + le16(2) + le32(0) + le32(1) + std::string(1, '\0') + std::string(12, '\0'),
                             [&](compressed_filest &f) { EXPECT_FALSE(cave.read_save(f, 0, false)); });
    EXPECT_EQ(DamageCounter::reports(), 1);
    EXPECT_TRUE(cave.alterations.empty());
}

TEST_F(Features, TruncatedDescriptionsFailCleanly) {
    feature_init_underworld_from_layerst init;
    init.alterations.push_back(std::make_unique<feature_alteration_new_pop_maxst>());
    init.create_feature()->population.push_back(feature_test_entry(1, 1, 1));
    const std::string bytes =
        save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(feature_init_write_with_type(f, init, true)); });
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        DamageCounter damage;
        save_bytes::read_content(bytes.substr(0, cut), [&](compressed_filest &f) {
            EXPECT_EQ(feature_init_read_with_type(f, current_save_version, true), nullptr) << cut;
        });
    }
}

TEST_F(Features, GarbageNeverCrashesTheReaders) {
    // Byte soups led by each type code; readers may fail but must end cleanly.
    uint32_t state = 12345;
    const auto next_byte = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<char>((state >> 16) & 0xff);
    };
    for (int round = 0; round < 200; ++round) {
        std::string bytes = le16(static_cast<int16_t>(round % 11));
        const int length = 1 + round % 60;
        for (int i = 0; i < length; ++i)
            bytes += next_byte();
        DamageCounter damage;
        save_bytes::read_content(bytes, [&](compressed_filest &f) {
            std::unique_ptr<feature_initst> init = feature_init_read_with_type(f, current_save_version, round % 2 == 0);
            if (init != nullptr && init->get_feature() != nullptr) {
                EXPECT_LE(init->get_feature()->population.size(), bytes.size() / population_entry_saved_bytes);
            }
        });
    }
}
