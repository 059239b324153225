#include "world/world_gen_params.h"

#include <gtest/gtest.h>

#include "support/save_bytes.h"

using namespace save_bytes;

namespace {

std::string world_gen_params_str16(const std::string &s) {
    return le16(static_cast<int16_t>(s.size())) + s;
}

// Byte offsets in the form of a set whose strings are those of a new set.
constexpr size_t new_set_strings_end = 2 + 4 * (2 + 9) + 2; // title, four seeds, custom name
constexpr size_t new_set_dims_at = new_set_strings_end + 4; // after the four seed flags
constexpr size_t region_counts_at = new_set_dims_at + 7 * 4;
constexpr size_t bottom_flags_at = region_counts_at + 30 * 4 + 10 * 4;
constexpr size_t levels_at = bottom_flags_at + 2;
constexpr size_t layers_at = levels_at + 24 * 4;
constexpr size_t beasts_at = layers_at + 96 * 4;
constexpr size_t divine_at = beasts_at + 25 * 4;
constexpr size_t frequencies_at = divine_at + 1 + 6 * 4; // after the good and evil counts
constexpr size_t grid_byte_at = frequencies_at + 36 * 4;
constexpr size_t new_set_size = grid_byte_at + 1 + 9 * 4;

std::string written(const world_gen_param_set &set) {
    return content_of([&](compressed_filest &f) { EXPECT_TRUE(set.write_save(f)); });
}

// A set with a distinct value in the fields whose place in the form is easy to get wrong.
void fill_distinct(world_gen_param_set &set) {
    set.title = "Plain";
    set.custom_name = "Vell";
    set.history_seed_given = true;
    for (int32_t k = 0; k < world_gen_region_kind_count; ++k) {
        set.region_counts_a[static_cast<size_t>(k)] = 100 + k;
        set.region_counts_b[static_cast<size_t>(k)] = 200 + k;
        set.region_counts_c[static_cast<size_t>(k)] = 300 + k;
    }
    set.have_bottom_layer_2 = true;
    set.levels_above_ground = 15;
    set.volcanism_ranges = {71, 72, 73};
    for (int32_t l = 0; l < world_gen_layer_count; ++l) {
        set.layer_min[static_cast<size_t>(l)] = 1000 + l;
        set.layer_max[static_cast<size_t>(l)] = 2000 + l;
        set.layer_x_variance[static_cast<size_t>(l)] = 3000 + l;
        set.layer_y_variance[static_cast<size_t>(l)] = 4000 + l;
    }
    set.beast_end_year_a = 30;
    set.evil_rain_number = 77;
    set.generate_divine_materials = true;
    set.good_sq_counts_a = 1;
    set.evil_sq_counts_c = 6;
    for (int32_t i = 0; i < 6; ++i) {
        set.elevation_frequency[static_cast<size_t>(i)] = 10 + i;
        set.rain_frequency[static_cast<size_t>(i)] = 20 + i;
        set.drainage_frequency[static_cast<size_t>(i)] = 30 + i;
        set.savagery_frequency[static_cast<size_t>(i)] = 40 + i;
        set.temperature_frequency[static_cast<size_t>(i)] = 50 + i;
        set.volcanism_frequency[static_cast<size_t>(i)] = 60 + i;
    }
    set.reveal_all_history = 1;
    set.show_embark_tunnel = 2;
    set.pole = 5;
}

// A grid of width 3 and height 2 with layer 0 holding x * 10 + y.
std::unique_ptr<world_gen_square_paramsst> small_grid() {
    auto grid = std::make_unique<world_gen_square_paramsst>();
    grid->width = 3;
    grid->height = 2;
    grid->allocate_slot(0, false, 0);
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y)
            *grid->value_at(0, x, y) = static_cast<int16_t>(x * 10 + y);
    return grid;
}

} // namespace

TEST(WorldGenParams, NewSetHasSeedTextFullSizeAndNoGrid) {
    world_gen_param_set set;
    for (const std::string *s : {&set.seed, &set.history_seed, &set.name_seed, &set.creature_seed})
        EXPECT_EQ(*s, "Seed text");
    EXPECT_TRUE(set.title.empty());
    EXPECT_TRUE(set.custom_name.empty());
    EXPECT_FALSE(set.seed_given || set.history_seed_given || set.name_seed_given || set.creature_seed_given);
    EXPECT_EQ(set.dim_x, 257);
    EXPECT_EQ(set.dim_y, 257);
    EXPECT_EQ(set.square_params, nullptr);
    EXPECT_FALSE(set.edited);

    std::string bytes = written(set);
    std::string seed = world_gen_params_str16("Seed text");
    EXPECT_EQ(bytes.substr(0, new_set_dims_at + 8),
              le16(0) + seed + seed + seed + seed + le16(0) + std::string(4, '\0') + words({257, 257}));
    ASSERT_EQ(bytes.size(), new_set_size);
    EXPECT_EQ(bytes[grid_byte_at], '\0'); // no grid: one byte 0 and nothing more
}

TEST(WorldGenParams, FormInterleavesKindsAndLayersAndPutsTemperatureBeforeSavagery) {
    world_gen_param_set set;
    fill_distinct(set);
    set.title.clear();
    set.custom_name.clear();
    std::string bytes = written(set);
    ASSERT_EQ(bytes.size(), new_set_size);
    EXPECT_EQ(bytes.substr(new_set_strings_end, 4), std::string("\0\1\0\0", 4));
    EXPECT_EQ(bytes.substr(region_counts_at, 24), words({100, 200, 300, 101, 201, 301}));
    EXPECT_EQ(get32(bytes, region_counts_at + 29 * 4), 309);
    EXPECT_EQ(bytes.substr(bottom_flags_at, 2), std::string("\0\1", 2));
    EXPECT_EQ(get32(bytes, levels_at), 15);
    EXPECT_EQ(bytes.substr(levels_at + 21 * 4, 12), words({71, 72, 73}));
    EXPECT_EQ(bytes.substr(layers_at, 32), words({1000, 2000, 3000, 4000, 1001, 2001, 3001, 4001}));
    EXPECT_EQ(get32(bytes, beasts_at), 30);
    EXPECT_EQ(get32(bytes, beasts_at + 24 * 4), 77);
    EXPECT_EQ(bytes[divine_at], '\1');
    EXPECT_EQ(get32(bytes, divine_at + 1), 1);
    EXPECT_EQ(get32(bytes, divine_at + 1 + 5 * 4), 6);
    std::string expected_frequencies;
    for (int32_t base : {10, 20, 30, 50, 40, 60})
        expected_frequencies += words({base, base + 1, base + 2, base + 3, base + 4, base + 5});
    EXPECT_EQ(bytes.substr(frequencies_at, 36 * 4), expected_frequencies);
    EXPECT_EQ(bytes.substr(grid_byte_at + 1), words({1, 0, 0, 0, 0, 0, 0, 2, 5}));
}

TEST(WorldGenParams, GridOfLayerZeroOnlyIsColumnsThenTwentyThreeZeroBytes) {
    auto grid = small_grid();
    std::string bytes = content_of([&](compressed_filest &f) { EXPECT_TRUE(grid->write_save(f)); });
    std::string values;
    for (int16_t v : {0, 1, 10, 11, 20, 21})
        values += le16(v);
    EXPECT_EQ(bytes, words({3, 2}) + std::string("\1", 1) + values + std::string(23, '\0'));

    world_gen_square_paramsst back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    ASSERT_TRUE(back.has_layer(0));
    EXPECT_EQ(*back.value_at(0, 2, 1), 21);
    for (int32_t l = 1; l < world_gen_layer_count; ++l)
        EXPECT_FALSE(back.has_layer(l));
    EXPECT_EQ(back.value_at(0, 3, 0), nullptr);
}

TEST(WorldGenParams, SetWithGridRoundTripsByteForByte) {
    world_gen_param_set set;
    fill_distinct(set);
    set.square_params = small_grid();
    set.square_params->allocate_slot(7, true, -5);
    std::string bytes = written(set);

    world_gen_param_set back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    ASSERT_NE(back.square_params, nullptr);
    EXPECT_EQ(*back.square_params->value_at(7, 1, 1), -5);
    EXPECT_EQ(back.title, "Plain");
    EXPECT_EQ(back.custom_name, "Vell");
    EXPECT_EQ(back.temperature_frequency[0], 50);
    EXPECT_EQ(written(back), bytes);
}

TEST(WorldGenParams, OldFilesHaveNoPoleAndReadItAsNorthOrSouth) {
    world_gen_param_set set;
    set.pole = 4;
    std::string bytes = written(set);
    bytes.resize(bytes.size() - 4); // a file of 1450 stops before the pole
    world_gen_param_set back;
    back.pole = 0;
    read_content(bytes, [&](compressed_filest &f) {
        EXPECT_TRUE(back.read_save(f, world_gen_params_pole_version - 1));
        int32_t extra = 0;
        EXPECT_FALSE(f.read_int32(extra)); // nothing left over
    });
    EXPECT_EQ(back.pole, 1);
}

TEST(WorldGenParams, AssignCopiesGridDeeplyAndFreesItForASourceWithout) {
    world_gen_param_set source;
    fill_distinct(source);
    source.square_params = small_grid();
    source.edited = true;

    world_gen_param_set target;
    target.assign(source);
    EXPECT_FALSE(target.edited);
    EXPECT_EQ(target.pole, 5);
    EXPECT_EQ(target.layer_y_variance[23], 4023);
    ASSERT_NE(target.square_params, nullptr);
    EXPECT_NE(target.square_params.get(), source.square_params.get());
    EXPECT_EQ(target.square_params->width, 3);
    EXPECT_EQ(target.square_params->height, 2);
    *source.square_params->value_at(0, 1, 1) = 99;
    EXPECT_EQ(*target.square_params->value_at(0, 1, 1), 11);
    EXPECT_EQ(written(target).size(), written(source).size());

    target.assign(target); // onto itself: nothing changes
    ASSERT_NE(target.square_params, nullptr);
    EXPECT_EQ(*target.square_params->value_at(0, 1, 1), 11);

    world_gen_param_set plain;
    target.assign(plain);
    EXPECT_EQ(target.square_params, nullptr);
    EXPECT_EQ(target.pole, plain.pole);

    target.destroy();
    EXPECT_TRUE(target.seed.empty());
}

TEST(WorldGenParams, GridSlotsAllocateCopyAndFreeOneAtATime) {
    auto a = small_grid();
    world_gen_square_paramsst b;
    b.width = 3;
    b.height = 2;
    b.copy_slot(*a, 1); // absent there: nothing
    EXPECT_FALSE(b.has_layer(1));
    b.copy_slot(*a, 0);
    ASSERT_TRUE(b.has_layer(0));
    EXPECT_EQ(*b.value_at(0, 2, 0), 20);
    world_gen_square_paramsst other_size;
    other_size.width = 2;
    other_size.height = 3;
    other_size.copy_slot(*a, 0);
    EXPECT_FALSE(other_size.has_layer(0));
    b.allocate_slot(0, true, 7); // already there: kept
    EXPECT_EQ(*b.value_at(0, 2, 0), 20);
    b.free_slot(0);
    EXPECT_FALSE(b.has_layer(0));
    b.allocate_slot(24, true, 1);
    b.free_slot(-1);
    EXPECT_EQ(b.value_at(24, 0, 0), nullptr);
}

TEST(WorldGenParams, DamagedGridsAreReportedNotAllocated) {
    struct Case {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"negative width", words({-3, 2}) + std::string(24, '\0')},
        {"size past any index", words({100000, 100000}) + std::string(24, '\0')},
        {"huge present layer", words({40000, 40000}) + std::string("\1", 1) + std::string(64, '\0')},
        {"layer longer than the file", words({40, 40}) + std::string("\1", 1) + std::string(100, '\0')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DamageCounter damage;
        world_gen_square_paramsst grid;
        read_content(c.bytes, [&](compressed_filest &f) { EXPECT_FALSE(grid.read_save(f)); });
        EXPECT_EQ(DamageCounter::reports(), 1);
        EXPECT_FALSE(grid.has_layer(0));
    }
}

TEST(WorldGenParams, CutSetReadsFalseWithoutCrashing) {
    world_gen_param_set set;
    set.square_params = small_grid();
    std::string bytes = written(set);
    for (size_t cut : {size_t{1}, new_set_dims_at + 3, grid_byte_at + 1, grid_byte_at + 12, bytes.size() - 2}) {
        SCOPED_TRACE(cut);
        DamageCounter damage;
        world_gen_param_set back;
        read_content(
            bytes.substr(0, cut), [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, current_save_version)); },
            false);
    }
}
