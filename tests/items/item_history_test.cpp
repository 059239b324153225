#include "items/item_history.h"

#include <gtest/gtest.h>

#include "history/historical_figure.h"
#include "items/item_history_standins.h"
#include "items/item_kinds.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "world/region.h"

using namespace save_bytes;

namespace {

class ItemHistory : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        saved_mode = game_mode;
        game_mode = 1;
    }
    void TearDown() override {
        game_mode = saved_mode;
        world.raws.clear();
        FreshWorld::TearDown();
    }
    // A creature named name/plural with one caste of the given sex (255 none).
    static int16_t creature(const std::string &name, const std::string &plural, uint8_t sex = 255) {
        auto raw = std::make_unique<creature_rawst>();
        raw->creature_id = name;
        raw->name[0] = name;
        raw->name[1] = plural;
        raw->caste.push_back(std::make_unique<caste_rawst>());
        raw->caste[0]->sex = sex;
        raw->caste[0]->caste_name[0] = name;
        raw->caste[0]->caste_name[1] = plural;
        world.raws.creatures.all.push_back(std::move(raw));
        return static_cast<int16_t>(world.raws.creatures.all.size() - 1);
    }
    static void make_bogeyman(int16_t race) {
        flagarray_set(world.raws.creatures.all[static_cast<size_t>(race)]->flags, creature_flag_generated);
        flagarray_set(world.raws.creatures.all[static_cast<size_t>(race)]->caste[0]->flags,
                      caste_flag_night_creature_bogeyman);
    }
    static historical_figurest *figure(int16_t race, int32_t born, int32_t died) {
        auto hf = std::make_unique<historical_figurest>(false);
        hf->race = race;
        hf->caste = 0;
        hf->birth_year = born;
        hf->death_year = died;
        historical_figurest *raw = hf.get();
        world.historical_figures.insert(std::move(hf));
        return raw;
    }
    static void death_event(int32_t id, int32_t victim, int32_t year) {
        auto event = std::make_unique<history_event_hist_figure_diedst>();
        event->id = id;
        event->victim_hf = victim;
        event->year = year;
        world.history_events.insert(std::move(event));
    }
    static std::string text(const item_actualst &item) {
        std::string out;
        item.get_history_text(out);
        return out;
    }
    int32_t saved_mode = 0;
    item_weaponst sword{true};
};

} // namespace

TEST_F(ItemHistory, CountersAloneWriteNoTextAndMakeNoKillRecord) {
    sword.count_offensive_use();
    sword.count_offensive_use();
    sword.count_defensive_use();
    ASSERT_TRUE(sword.history_info && sword.history_info->history);
    EXPECT_EQ(sword.history_info->history->offensive_uses, 2);
    EXPECT_EQ(sword.history_info->history->defensive_uses, 1);
    EXPECT_EQ(sword.history_info->history->kills, nullptr);
    EXPECT_EQ(text(sword), "");
}

TEST_F(ItemHistory, HeadingsCountInWords) {
    const int16_t goblin = creature("goblin", "goblins");
    // Only other kills: their total heads the text, with no second heading.
    sword.record_other_kill(goblin, 0, -1, -1, -1, 0, -1, 21);
    EXPECT_EQ(text(sword), "[C:4:0:1]Twenty-One Kills[C:7:0:0][B]Twenty-one goblins in the wilds[R]");

    // Notable kills beside other kills get both headings.
    item_weaponst axe(true);
    death_event(4, -1, 30);
    death_event(9, -1, 31);
    axe.record_notable_kill(9, -1);
    axe.record_notable_kill(4, -1);
    axe.record_other_kill(goblin, 0, -1, -1, -1, 0, -1, 3);
    EXPECT_EQ(text(axe), "[C:4:0:1]Two Notable Kills[C:7:0:0][B]"
                         "Unknown creature in the year 30[R]Unknown creature in the year 31[R][B]"
                         "[C:4:0:1]Three Other Kills[C:7:0:0][B]Three goblins in the wilds[R]");

    // A single notable kill and nothing else: "One Kill".
    item_weaponst dagger(true);
    dagger.record_notable_kill(77, -1); // no such event
    EXPECT_EQ(text(dagger), "[C:4:0:1]One Kill[C:7:0:0][B]Unknown creature[R][B]");
}

TEST_F(ItemHistory, AnEventTwiceCountsOnceButCreditsItsSlayerTwice) {
    const int16_t holdling = creature("holdling", "holdlings");
    historical_figurest *victim = figure(holdling, 12, 150);
    historical_figurest *slayer = figure(holdling, 5, -1);
    death_event(3, victim->id, 150);
    sword.record_notable_kill(3, slayer->id);
    sword.record_notable_kill(3, slayer->id);
    const item_kill_recordst &kills = *sword.history_info->history->kills;
    EXPECT_EQ(kills.notable_kill_events, (std::vector<int32_t>{3}));
    EXPECT_EQ(kills.slayer_figures, (std::vector<int32_t>{slayer->id}));
    EXPECT_EQ(kills.slayer_kill_counts, (std::vector<int32_t>{2}));
    EXPECT_EQ(text(sword), "[C:4:0:1]One Kill[C:7:0:0][B]holdling, b. 12  d. 150[R][B]"
                           "[B][C:5:0:1]Slayer[C:7:0:0][B]holdling, b. 5, two kills[R]");
}

TEST_F(ItemHistory, LifeDatesByMode) {
    struct Case {
        int32_t born, died, mode;
        const char *expected;
    };
    const Case cases[] = {
        {12, 150, 1, ", b. 12  d. 150"},
        {12, 150, 0, ", d. 150"}, // births never show in colony mode
        {12, -1, 1, ", b. 12"},
        {12, -1, 0, ""},
        {0, 0, 1, ""},
    };
    for (const Case &c : cases) {
        std::string out;
        item_history_life_dates(out, c.born, c.died, c.mode);
        EXPECT_EQ(out, c.expected) << c.born << " " << c.died << " mode " << c.mode;
    }
}

TEST_F(ItemHistory, OtherKillsMergeOnlyAtTheSamePlaceAndKind) {
    const int16_t goblin = creature("goblin", "goblins", 1);
    const int16_t elf = creature("elf", "elves", 0);
    const int16_t bogey_a = creature("bogey a", "bogeys a");
    const int16_t bogey_b = creature("bogey b", "bogeys b");
    make_bogeyman(bogey_a);
    make_bogeyman(bogey_b);

    sword.record_other_kill(goblin, 0, -1, -1, 5, 0, 8, 1);
    sword.record_other_kill(goblin, 0, -1, -1, 6, 0, -1, 1);   // another site: new entry
    sword.record_other_kill(goblin, 0, -1, -1, 5, 0, 8, 2);    // same place: the first entry grows
    sword.record_other_kill(goblin, 0, -1, -1, 5, 1, -1, 1);   // zombies: new entry
    sword.record_other_kill(elf, 0, 2, -1, -1, 2, -1, 1);      // region 2, ghostly
    sword.record_other_kill(bogey_a, 0, -1, 4, -1, 0, -1, 1);  // underground 4
    sword.record_other_kill(bogey_b, 0, -1, 4, -1, 0, -1, 1);  // another bogeyman race, same place: merged
    const item_kill_recordst &kills = *sword.history_info->history->kills;
    EXPECT_EQ(kills.other_kill_counts, (std::vector<int32_t>{3, 1, 1, 1, 2}));
    EXPECT_EQ(kills.other_kill_races, (std::vector<int16_t>{goblin, goblin, goblin, elf, bogey_a}));
    EXPECT_EQ(kills.slayer_kill_counts, (std::vector<int32_t>{3}));

    auto layer = std::make_unique<world_underground_layerst>();
    world.region = std::make_unique<regionst>();
    layer->id = 4;
    layer->layer_type = 1;
    world.region->underground_layers.push_back(std::move(layer));
    const std::string out = text(sword);
    EXPECT_NE(out.find("One ghostly elf (\x0c) in [R]"), std::string::npos) << out;
    EXPECT_NE(out.find("One zombie goblin (\x0b) in [R]"), std::string::npos) << out;
    EXPECT_NE(out.find("Two bogeys a in the magma sea[R]"), std::string::npos) << out;
    EXPECT_NE(out.find("[C:5:0:1]Slayer[C:7:0:0][B]Unknown creature, three kills[R]"), std::string::npos) << out;
}

TEST_F(ItemHistory, SaveRoundTripsAndSplitsCopyDeep) {
    const int16_t goblin = creature("goblin", "goblins");
    sword.record_notable_kill(10, 4);
    sword.record_other_kill(goblin, 0, 1, 2, 3, 1, 4, 5);
    sword.count_offensive_use();
    const item_historyst &history = *sword.history_info->history;
    const std::string bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(history.write_save(f)); });
    // kills byte, ten vectors (one element each except notable 1, slayer 1), two counters
    EXPECT_EQ(bytes.size(), 1u + 10 * 4 + (4 + 2 + 2 + 4 + 4 + 4 + 2 + 4 + 4 + 4) + 8);

    item_historyst back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    ASSERT_TRUE(back.kills);
    EXPECT_EQ(back.kills->other_kill_sites, (std::vector<int32_t>{3}));
    EXPECT_EQ(back.kills->slayer_kill_counts, (std::vector<int32_t>{6}));
    EXPECT_EQ(back.offensive_uses, 1);

    // Counters without a kill record come back without one.
    item_historyst plain;
    plain.defensive_uses = 7;
    const std::string short_bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(plain.write_save(f)); });
    EXPECT_EQ(short_bytes, std::string(1, '\0') + words({0, 7}));

    item_history_infost copy(*sword.history_info);
    sword.record_notable_kill(11, -1);
    EXPECT_EQ(copy.history->kills->notable_kill_events.size(), 1u);
}

TEST_F(ItemHistory, KillRecordWithVectorsOutOfStepIsRefused) {
    compressed_file_damage_handler old = set_compressed_file_damage_handler([](const char *) {});
    item_kill_recordst bad;
    bad.other_kill_races = {1, 2};
    bad.other_kill_castes = {0};
    const std::string bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(bad.write_save(f)); });
    item_kill_recordst back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f)); });
    // A cut record fails too.
    read_content(bytes.substr(0, bytes.size() - 3), [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f)); });
    set_compressed_file_damage_handler(old);
}
