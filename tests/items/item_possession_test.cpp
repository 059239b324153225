#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/announcements.h"
#include "core/language_name_text.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "history/history_event_records_standin.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_possession.h"
#include "platform/screen_stack.h"
#include "support/noun_world.h"
#include "support/scripted_random.h"
#include "units/unit.h"
#include "units/unit_records.h"

namespace {

class ItemPossession : public NounWorld {
protected:
    void SetUp() override {
        NounWorld::SetUp();
        saved_mode = game_mode;
        saved_enabled = announcements_enabled;
        saved_flags = announcement_flags;
        announcements_enabled = 1;
        for (announcement_type t : {announcement_type::RESOLVE_SHARED_ITEMS, announcement_type::ARTWORK_DEFACED})
            announcement_flags[static_cast<size_t>(t)] = announcement_flag_colony | announcement_flag_adventure;
        auto *flask = item_alloc<item_flaskst>();
        flask->mat_type = 0;
        flask->mat_index = 0;
        item = flask;
    }
    void TearDown() override {
        game_mode = saved_mode;
        announcements_enabled = saved_enabled;
        announcement_flags = saved_flags;
        item_possession_hooks = {};
        world.announcements.clear();
        NounWorld::TearDown();
    }
    unitst &holder(int16_t stuck_part = -1) {
        auto u = std::make_unique<unitst>(false);
        unitst &ref = *u;
        world.units.insert(std::move(u));
        auto entry = std::make_unique<inventory_entryst>();
        entry->item = item;
        entry->mode = stuck_part == -1 ? 1 : 6;
        entry->body_part = stuck_part;
        ref.inventory.push_back(std::move(entry));
        item->add_general_ref(18, ref.id);
        return ref;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto &r : world.announcements.reports)
            out.push_back(r->text);
        return out;
    }
    std::string item_words() const {
        std::string out;
        item_display_name(*item, out, 0, -1);
        return out;
    }

    itemst *item = nullptr;
    int32_t saved_mode = 0;
    uint8_t saved_enabled = 0;
    std::array<int32_t, announcement_type_count> saved_flags{};
};

TEST_F(ItemPossession, StuckInThePlayer) {
    game_mode = 1;
    unitst &player = holder(3);
    unitst &other = holder();
    world.active_units = {&player, &other};
    item_possession_hooks.struggle_roll = [&](unitst &u) { return &u == &other ? 10 : 99; };
    std::string part;
    player.get_body_part_name(3, part);
    item->resolve_possession_struggle(false, true, false);
    EXPECT_EQ(texts(), std::vector<std::string>{"The " + item_words() + " is torn from your " + part + "."});
    EXPECT_TRUE(player.inventory.empty());
    EXPECT_EQ(other.inventory.size(), 1u);
}

TEST_F(ItemPossession, ThePlayerKeepsWhatIsStuckInIt) {
    game_mode = 1;
    unitst &player = holder(3);
    unitst &other = holder();
    world.active_units = {&player};
    item_possession_hooks.struggle_roll = [](unitst &) { return -5; };
    std::string part;
    player.get_body_part_name(3, part);
    item->resolve_possession_struggle(false, true, false);
    EXPECT_EQ(texts(), std::vector<std::string>{"The " + item_words() + " remains stuck in your " + part + "."});
    EXPECT_TRUE(other.inventory.empty());
    world.announcements.clear();
    item->resolve_possession_struggle(true, true, false);
    EXPECT_EQ(texts(), std::vector<std::string>{"You gain possession of the " + item_words() + "."});
}

TEST_F(ItemPossession, OthersReportOnlyWhenAsked) {
    unitst &a = holder();
    unitst &b = holder();
    item_possession_hooks.struggle_roll = [](unitst &) { return 7; };
    item_possession_hooks.name_phrase = [&](const unitst &u, std::string &out) { out = &u == &a ? "Ana" : "Bo"; };
    {
        scripted_random words({scripted_random::below(1, 2)});
        item->resolve_possession_struggle(false, true, false);
        EXPECT_EQ(words.used(), 1);
    }
    EXPECT_TRUE(texts().empty());
    // References are walked last first: b, then a; the draw of 1 keeps a.
    EXPECT_TRUE(b.inventory.empty());
    EXPECT_EQ(a.inventory.size(), 1u);
    {
        scripted_random words({scripted_random::below(0, 2)});
        item->resolve_possession_struggle(true, true, true);
        EXPECT_EQ(words.used(), 1);
    }
    EXPECT_EQ(texts().size(), 1u);
    // A lone holder needs no draw.
    item->general_refs.clear();
    item->add_general_ref(18, a.id);
    {
        scripted_random words({0u});
        item->resolve_possession_struggle(false, true, true);
        EXPECT_EQ(words.used(), 0);
    }
    EXPECT_EQ(texts().back(), "Ana maintains possession of the " + item_words() + ".");
}

class MasterworkLoss : public ItemPossession {
protected:
    // A figure with a unit of its own; returns the figure id.
    int32_t maker(const std::string &word, unitst **unit_out = nullptr) {
        auto f = std::make_unique<historical_figurest>(false);
        const int32_t id = f->id;
        world.historical_figures.insert(std::move(f));
        auto u = std::make_unique<unitst>(false);
        u->hist_figure_id = id;
        u->name.has_name = true;
        u->name.first_name = word;
        if (unit_out)
            *unit_out = u.get();
        world.units.insert(std::move(u));
        return id;
    }
    static size_t lost_events() {
        size_t n = 0;
        for (const auto &e : world.history_events)
            n += dynamic_cast<const history_event_masterpiece_lostst *>(e.get()) != nullptr ? 1 : 0;
        return n;
    }
};

TEST_F(MasterworkLoss, OneMessagePerMakerOneEventPerMasterwork) {
    unitst *cook = nullptr;
    const int32_t id = maker("ula", &cook);
    auto *meal = item_alloc<item_foodst>();
    meal->quality = 5;
    meal->maker = id;
    meal->masterpiece_event = 7;
    food_ingredientst ing;
    ing.quality = 5;
    ing.maker = id;
    ing.extra = 8;
    meal->ingredients.push_back(ing);
    ing.quality = 4;
    meal->ingredients.push_back(ing);
    int32_t thoughts = 0;
    item_possession_hooks.add_loss_thought = [&](unitst &) { ++thoughts; };
    item_possession_hooks.can_feel_loss = [](const unitst &) { return true; };
    meal->announce_loss();
    std::string name;
    language_name_native_string(cook->name, name);
    EXPECT_EQ(texts(), std::vector<std::string>{"A masterwork of " + name + " has been lost!"});
    EXPECT_EQ(thoughts, 1);
    EXPECT_EQ(lost_events(), 2u);
    const historical_figurest *figure = world.historical_figures.find(id);
    ASSERT_TRUE(figure->info && figure->info->masterpieces);
    EXPECT_EQ(figure->info->masterpieces->lost_masterpiece_events, (std::vector<int32_t>{7, 8}));
}

TEST_F(MasterworkLoss, AMasterfulSwordWithAMasterfulDecorationOfOneMaker) {
    unitst *smith = nullptr;
    const int32_t id = maker("oda", &smith);
    auto *sword = item_alloc<item_weaponst>();
    sword->quality = 5;
    sword->maker = id;
    sword->masterpiece_event = 11;
    auto decoration = itemimprovement_new_by_type(itemimprovement_type_covered);
    decoration->quality = 5;
    decoration->maker = id;
    decoration->masterpiece_event = 12;
    sword->improvements.push_back(std::move(decoration));
    sword->announce_loss();
    std::string name;
    language_name_native_string(smith->name, name);
    EXPECT_EQ(texts(), std::vector<std::string>{"A masterwork of " + name + " has been lost!"});
    EXPECT_EQ(lost_events(), 2u);
    const historical_figurest *figure = world.historical_figures.find(id);
    ASSERT_TRUE(figure->info && figure->info->masterpieces);
    EXPECT_EQ(figure->info->masterpieces->lost_masterpiece_events, (std::vector<int32_t>{11, 12}));
}

TEST_F(MasterworkLoss, AGoneMakerIsNotTold) {
    const int32_t carver = maker("ebo");
    auto *flask = static_cast<item_flaskst *>(item);
    flask->quality = 5;
    flask->maker = 9999;
    flask->masterpiece_event = 3;
    flask->announce_loss();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(lost_events(), 0u);
    auto imp = itemimprovement_new_by_type(1);
    imp->quality = 5;
    imp->maker = carver;
    flask->improvements.push_back(std::move(imp));
    flask->announce_loss();
    EXPECT_EQ(texts().size(), 1u);
    // Items that are not made keep no makers.
    auto *rock = item_alloc<item_rockst>();
    rock->announce_loss();
    EXPECT_EQ(texts().size(), 1u);
}

} // namespace
