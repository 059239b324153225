#include <gtest/gtest.h>

#include "support/creature_list.h"

#include "adventure/conversation_subject.h"
#include "adventure/time_of_day.h"
#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "world/world.h"

namespace {
class CreatureQueries : public ::testing::Test {
protected:
    creature_raw_listst list;
    int32_t saved_game_mode = game_mode;
    int32_t saved_year_tick = calendar_year_tick;

    void TearDown() override {
        game_mode = saved_game_mode;
        calendar_year_tick = saved_year_tick;
        time_of_day_standin_set(1200);
        world.historical_figures.clear();
    }

    creature_rawst &add(const std::string &id, int castes = 1) { return test_add_creature(list, id, castes); }
};

// Season 0-3 and step within it.
int32_t year_tick_at(int32_t season, int32_t step) {
    return season * 100800 + step * 10;
}
} // namespace

TEST_F(CreatureQueries, Biomes) {
    creature_rawst &mole = add("MOLE");
    flagarray_set(mole.flags, 43); // SUBTERRANEAN_CHASM
    EXPECT_TRUE(creature_has_biome(list, 0, 49));
    EXPECT_FALSE(creature_has_biome(list, 0, 0));
    EXPECT_FALSE(creature_has_biome(list, 0, 51));
    EXPECT_FALSE(creature_has_biome(list, 0, -1));
    EXPECT_FALSE(creature_has_biome(list, 1, 49));
    EXPECT_TRUE(creature_only_subterranean(list, 0));
    flagarray_set(mole.flags, 12); // MOUNTAIN
    EXPECT_FALSE(creature_only_subterranean(list, 0));
    EXPECT_FALSE(creature_only_subterranean(list, -1));
    add("BLANK");
    EXPECT_FALSE(creature_only_subterranean(list, 1));
}

TEST_F(CreatureQueries, PopulationPersists) {
    creature_rawst &a = add("A", 2);
    EXPECT_TRUE(creature_population_persists(list, 0)); // no lifespans
    a.caste[1]->int_values[5] = a.caste[1]->int_values[6] = 3;
    EXPECT_FALSE(creature_population_persists(list, 0));
    flagarray_set(a.flags, creature_flag_has_both_sexes);
    EXPECT_TRUE(creature_population_persists(list, 0));
    EXPECT_FALSE(creature_population_persists(list, 4));
}

TEST_F(CreatureQueries, BirthNouns) {
    creature_rawst &a = add("A", 2);
    caste_rawst &baby = *a.caste[0];
    flagarray_set(baby.flags, caste_flag_baby);
    baby.sex = 0;
    caste_rawst &child = *a.caste[1];
    flagarray_set(child.flags, caste_flag_child);
    child.child_name = {"cub", "cubs"};
    child.sex = 1;
    struct Case {
        int16_t race, caste;
        int32_t count;
        bool plain;
        const char *general_baby;
        const char *want;
    } cases[] = {
        {0, 1, 1, false, "", "a cub"},       {0, 1, 3, false, "", "cubs"},
        {0, 1, 1, true, "", "a boy"},        {0, 0, 2, false, "", "twins"}, // BABY with an empty name, no general name
        {0, 0, 2, false, "pup", "pups"},                                    // then the general baby name plural
        {0, 0, 1, false, "pup", "a pup"},    {0, 0, 1, false, "", "a girl"},
        {0, -1, 1, false, "", "a child"},    {0, 1, 15, true, "", "quindecaplets"},
        {0, 1, 16, true, "", "many babies"}, {0, 1, 0, true, "", "many babies"},
        {5, 0, 1, false, "", "a child"},     {5, 0, 14, false, "", "quattuordecaplets"},
    };
    for (const Case &c : cases) {
        a.general_baby_name = {c.general_baby,
                               std::string(c.general_baby).empty() ? "" : std::string(c.general_baby) + "s"};
        std::string out = "old";
        caste_birth_noun(list, out, c.race, c.caste, c.count, c.plain);
        EXPECT_EQ(out, c.want) << c.caste << " " << c.count;
    }
}

TEST_F(CreatureQueries, TilesAndColours) {
    creature_rawst &a = add("A", 2);
    a.creature_tile = 'a';
    a.glowtile = 'g';
    a.color = {2, 0, 0};
    a.glowcolor = {3, 3, 0};
    caste_rawst &own = *a.caste[1];
    flagarray_set(own.flags, caste_flag_caste_tile);
    flagarray_set(own.flags, caste_flag_caste_color);
    flagarray_set(own.flags, caste_flag_caste_glowtile);
    own.caste_tile = 'c';
    own.glow_tile = 'h';
    own.misc[0] = 6;
    own.misc[1] = 1;
    own.misc[2] = 0;
    struct TileCase {
        int16_t race, caste;
        bool alternate, soldier;
        uint8_t want;
    } tiles[] = {
        {0, 0, false, false, 'a'}, {0, 1, false, false, 'c'}, {0, 0, true, false, 'a'}, // alternate 0 never blinks
        {0, 0, false, true, 'a'},                                                       // soldier tile 0
        {0, 7, false, false, 'a'}, {3, 0, false, false, '?'}, {-1, 0, false, true, '?'},
    };
    for (const TileCase &c : tiles)
        EXPECT_EQ(caste_get_display_tile(list, c.race, c.caste, c.alternate, c.soldier), c.want) << c.caste;
    EXPECT_EQ(caste_get_glow_tile(list, 0, 0), 'g');
    EXPECT_EQ(caste_get_glow_tile(list, 0, 1), 'h');
    EXPECT_EQ(caste_get_glow_tile(list, 2, 0), '?');

    struct ColourCase {
        void (*set)(const creature_raw_listst &, int16_t, int16_t);
        int16_t race, caste;
        std::array<uint8_t, 3> want;
    } colours[] = {
        {[](const creature_raw_listst &l, int16_t r, int16_t c) { caste_set_display_color(l, r, c, 5); },
         0,
         0,
         {2, 5, 0}},
        {[](const creature_raw_listst &l, int16_t r, int16_t c) { caste_set_display_color(l, r, c, 6); },
         0,
         1,
         {6, 1, 0}},
        {[](const creature_raw_listst &l, int16_t r, int16_t c) { caste_set_display_color(l, r, c, 2); },
         0,
         0,
         {2, 2, 1}},
        {[](const creature_raw_listst &l, int16_t r, int16_t c) { caste_set_display_color(l, r, c, 0); },
         9,
         0,
         {4, 4, 1}},
        {caste_set_glow_color, 0, 0, {3, 3, 1}},
        {caste_set_glow_color, -1, 0, {4, 4, 1}},
        {[](const creature_raw_listst &l, int16_t r, int16_t c) { caste_set_remains_color(l, r, c, 7); },
         0,
         0,
         {5, 7, 0}},
        {[](const creature_raw_listst &l, int16_t r, int16_t c) { caste_set_remains_color(l, r, c, 5); },
         0,
         9,
         {5, 5, 1}},
        {[](const creature_raw_listst &l, int16_t r, int16_t c) { caste_set_remains_color(l, r, c, 1); },
         8,
         0,
         {5, 1, 0}},
    };
    for (const ColourCase &c : colours) {
        c.set(list, c.race, c.caste);
        EXPECT_EQ((std::array<uint8_t, 3>{screen_state.fg, screen_state.bg, screen_state.bright}), c.want)
            << c.race << "," << c.caste;
    }
    EXPECT_EQ(caste_set_remains_color(list, 0, 0, 5), 1);
}

TEST_F(CreatureQueries, Dormancy) {
    caste_rawst caste;
    flagarray_set(caste.flags, caste_flag_no_winter);
    struct Case {
        int32_t mode, season, step, hour;
        std::vector<int32_t> flags;
        bool want;
    } cases[] = {
        {0, 2, 9072, 1200, {caste_flag_no_winter}, false},
        {0, 2, 9073, 1200, {caste_flag_no_winter}, true}, // the last 1,007 steps of autumn
        {0, 3, 0, 1200, {caste_flag_no_winter}, true},
        {0, 0, 0, 1200, {caste_flag_no_winter}, false},
        {0, 3, 9500, 1200, {caste_flag_no_spring}, true},
        {0, 0, 0, 100, {caste_flag_nocturnal}, false}, // colony mode: never by the hour
        {0, 0, 0, 1200, {}, false},
        {1, 0, 0, 1200, {}, true},
        {1, 0, 0, 1200, {caste_flag_diurnal}, false},
        {1, 0, 0, 100, {caste_flag_diurnal}, true},
        {1, 0, 0, 100, {caste_flag_nocturnal}, false},
        {1, 0, 0, 2206, {caste_flag_nocturnal}, false},
        {1, 0, 0, 500, {caste_flag_matutinal}, false},
        {1, 0, 0, 500, {caste_flag_vespertine}, true},
        {1, 0, 0, 2100, {caste_flag_vespertine}, false},
        {1, 0, 0, 2100, {caste_flag_crepuscular}, false},
        {1, 0, 0, 100, {caste_flag_all_active}, false},
    };
    for (const Case &c : cases) {
        caste_rawst test;
        for (int32_t f : c.flags)
            flagarray_set(test.flags, f);
        game_mode = c.mode;
        calendar_year_tick = year_tick_at(c.season, c.step);
        time_of_day_standin_set(c.hour);
        EXPECT_EQ(caste_is_dormant_now(test, 0), c.want) << c.mode << " " << c.season << " " << c.step << " " << c.hour;
    }
    creature_rawst &a = add("A", 3);
    flagarray_set(a.caste[0]->flags, caste_flag_no_winter);
    flagarray_set(a.caste[1]->flags, caste_flag_flier);
    game_mode = 0;
    calendar_year_tick = year_tick_at(3, 0);
    std::vector<int16_t> castes;
    creature_collect_castes(list, 0, castes, 0, true, -1, -1);
    EXPECT_EQ(castes, (std::vector<int16_t>{2, 1}));
    castes.clear();
    creature_collect_castes(list, 0, castes, 0, false, -1, caste_flag_flier);
    EXPECT_EQ(castes, (std::vector<int16_t>{2, 0}));
    castes.clear();
    creature_collect_castes(list, 0, castes, 0, false, caste_flag_flier, -1);
    EXPECT_EQ(castes, (std::vector<int16_t>{1}));
    creature_collect_castes(list, 3, castes, 0, false, -1, -1);
    EXPECT_EQ(castes.size(), 1u);
}

TEST_F(CreatureQueries, BloodPusAndConditions) {
    creature_rawst &a = add("A", 2);
    a.caste[0]->blood_mat = {19, 0};
    a.caste[0]->blood_state = 1;
    int16_t type = 7, state = 3;
    int32_t index = 9;
    caste_get_blood_material(list, 0, 0, type, index, state);
    EXPECT_EQ((std::array<int32_t, 3>{type, index, state}), (std::array<int32_t, 3>{19, 0, 1}));
    type = 7, index = 9, state = 3;
    caste_get_blood_material(list, 0, 1, type, index, state); // no blood: only the type changes
    EXPECT_EQ((std::array<int32_t, 3>{type, index, state}), (std::array<int32_t, 3>{-1, 9, 3}));
    type = 7;
    caste_get_pus_material(list, 4, 0, type, index, state);
    EXPECT_EQ(type, -1);

    struct Case {
        int16_t code;
        std::vector<int32_t> flags;
        uint16_t low;
        bool want;
    } cases[] = {
        {31, {}, 60001, true}, // no body parts
        {32, {caste_flag_no_eat}, 60001, true},
        {32, {caste_flag_no_eat, caste_flag_no_drink}, 60001, false},
        {33, {caste_flag_nobreathe}, 60001, false},
        {34, {caste_flag_breathes_water}, 60001, false},
        {34, {}, 60001, true},
        {35, {}, 60001, false},
        {35, {}, 12000, true},
        {35, {caste_flag_fireimmune}, 12000, false},
        {36, {caste_flag_nomeat}, 60001, false},
        {38, {caste_flag_aquatic}, 60001, true},
        {38, {caste_flag_aquatic, caste_flag_nobreathe}, 60001, false},
        {37, {caste_flag_nobreathe}, 60001, true},
    };
    for (const Case &c : cases) {
        caste_rawst caste;
        for (int32_t f : c.flags)
            flagarray_set(caste.flags, f);
        caste.min_temperature = c.low;
        caste.max_temperature = 60001;
        EXPECT_EQ(caste_condition_applies(caste, c.code), c.want) << c.code;
    }
}

TEST_F(CreatureQueries, NumberedNamesAndMaterialsAndSpeech) {
    creature_rawst &a = add("A", 1);
    a.name = {"toad", "toads", "toad"};
    a.materials.push_back(std::make_unique<materialst>());
    a.speech_file_sex = {255, 1, 0};
    a.speech_file_ids = {70, 71, 72};
    a.caste[0]->speech_file_ids = {80};
    struct Case {
        int16_t race;
        conversation_subjectst subject;
        std::string line;
        std::string want;
    } cases[] = {
        {0,
         {conversation_subject_zombie | conversation_subject_ghostly, 2},
         "three NUMBERED_NAME] here",
         "three zombie ghostly toads here"},
        {0, {0, 1}, "a NUMBERED_NAME]", "a toad"},
        {0, {0, 1}, "a OTHER]", "a OTHER]"},
        {3, {0, 1}, "a OTHER]", "a creature"},
    };
    for (const Case &c : cases) {
        std::string line = c.line;
        replace_numbered_name(list, c.race, line, static_cast<int32_t>(line.find_first_of("NO")), &c.subject);
        EXPECT_EQ(line, c.want);
    }

    auto figure = std::make_unique<historical_figurest>(true);
    figure->id = 40;
    figure->race = 0;
    world.historical_figures.push_back(std::move(figure));
    struct MaterialCase {
        int16_t type;
        int32_t index;
        int32_t race;
        bool found;
    } materials[] = {{19, 0, 0, true},     {20, 0, 0, false},  {219, 40, 0, true},  {219, 41, -1, false},
                     {219, -1, -1, false}, {18, 0, -1, false}, {419, 0, -1, false}, {19, 3, 3, false}};
    for (const MaterialCase &c : materials) {
        EXPECT_EQ(material_type_to_creature(list, c.type, c.index), c.race) << c.type;
        EXPECT_EQ(creature_material_from_reference(list, c.type, c.index) != nullptr, c.found) << c.type;
    }

    std::vector<const int32_t *> ids;
    creature_collect_speech_ids(list, 0, 0, 1, ids);
    std::vector<int32_t> values;
    for (const int32_t *id : ids)
        values.push_back(*id);
    EXPECT_EQ(values, (std::vector<int32_t>{70, 71, 80}));
    ids.clear();
    creature_collect_speech_ids(list, 0, 5, 0, ids);
    EXPECT_EQ(ids.size(), 2u);
    creature_collect_speech_ids(list, 2, 0, 0, ids);
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(CreatureQueries, CompareBySecondWord) {
    int32_t big[2] = {0, 9}, small[2] = {5, 1};
    const int32_t *pb = big, *ps = small;
    EXPECT_EQ(compare_by_second_int_desc(&pb, &ps), -1);
    EXPECT_EQ(compare_by_second_int_desc(&ps, &pb), 1);
    EXPECT_EQ(compare_by_second_int_desc(&pb, &pb), 0);
}
