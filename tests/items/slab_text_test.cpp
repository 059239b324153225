#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "core/creature_names.h"
#include "core/language_name_text.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "history/history_event_records_standin.h"
#include "history/history_records_standin.h"
#include "items/item_kinds.h"
#include "items/slab_text.h"
#include "support/noun_world.h"
#include "support/scripted_random.h"

namespace {

// A position held or once held, with its years.
struct slab_test_linkst : histfig_entity_linkst {
    int32_t kind = 10, assignment = -1, start = -1, end = -1;
    int32_t get_type() const override { return kind; }
    int32_t get_position_profile_id() const override { return assignment; }
    int32_t get_start_year() const override { return start; }
    int32_t get_end_year() const override { return end; }
};

struct slab_test_kinst : histfig_hf_linkst {
    int32_t kind = 2;
    int32_t get_type() const override { return kind; }
};

class SlabText : public NounWorld {
protected:
    historical_figurest &figure() {
        auto f = std::make_unique<historical_figurest>(false);
        f->race = 0;
        f->caste = 0;
        historical_figurest &ref = *f;
        world.historical_figures.insert(std::move(f));
        return ref;
    }
    std::string inscribe(int32_t figure_id) {
        auto *slab = item_alloc<item_slabst>();
        slab_inscription_text(*slab, figure_id);
        last_slab = slab;
        return slab->slab_text;
    }
    static std::string cause(int16_t code, slab_death_partsst parts = {}) {
        std::string out;
        slab_death_cause_text(out, code, parts);
        return out;
    }
    item_slabst *last_slab = nullptr;
};

TEST_F(SlabText, MissingFigure) {
    EXPECT_EQ(inscribe(-1), "In memory of...");
    EXPECT_EQ(last_slab->slab_target_id, -1);
    EXPECT_EQ(last_slab->slab_engraving_type, 0);
    EXPECT_EQ(inscribe(555), "In memory of...");
}

TEST_F(SlabText, NamesAndDatesAtEvenChance) {
    historical_figurest &f = figure();
    std::string cow;
    creature_caste_name(0, cow, false, 0);
    EXPECT_EQ(inscribe(f.id), "In memory of a " + cow);

    f.birth_year = 5;
    f.death_year = 60;
    {
        scripted_random words({0u});
        EXPECT_EQ(inscribe(f.id), "In memory of a " + cow + " / b.5 d.60");
    }
    {
        scripted_random words({0x40000000u});
        EXPECT_EQ(inscribe(f.id), "In memory of a " + cow + " / 5 - 60");
    }
    f.birth_year = -1;
    {
        scripted_random words({0x40000000u});
        EXPECT_EQ(inscribe(f.id), "In memory of a " + cow + " / Died 60");
    }
    f.name.has_name = true;
    f.name.first_name = "ilda";
    std::string native;
    language_name_native_string(f.name, native);
    {
        scripted_random words({0u});
        EXPECT_EQ(inscribe(f.id), "In memory of " + native + " / d.60");
    }
}

TEST_F(SlabText, DeathCauseLines) {
    slab_death_partsst weapon_only;
    weapon_only.weapon = "a spear";
    slab_death_partsst race_and_weapon = weapon_only;
    race_and_weapon.slayer_race = "wolf";
    slab_death_partsst named;
    named.slayer = "Ral";
    slab_death_partsst both = named;
    both.weapon = "a bolt";
    both.launcher = "a crossbow";
    const struct {
        int16_t code;
        slab_death_partsst parts;
        std::string text;
    } cases[] = {
        {0, {}, "Died peacefully"},
        {1, {}, "Starved to death"},
        {23, {}, "Starved to death"},
        {24, {}, "Starved to death"},
        {6, weapon_only, "Suffocated, slain with a spear"},
        {6, {}, "Suffocated"},
        {4, race_and_weapon, "Bled to death, slain by a wolf with a spear"},
        {47, weapon_only, "Collapsed, struck down with a spear"},
        {47, race_and_weapon, "Collapsed, struck down by a wolf with a spear"},
        {3, both, "Shot and killed by Ral with a bolt from a crossbow"},
        {12, named, "Burned up in Ral's dragon fire"},
        {12, {}, "Burned up in dragon fire"},
        {13, race_and_weapon, "Burned to death by a wolf fire"},
        {13, {}, "Burned to death"},
        {20, named, "Murdered by Ral"},
        {9, race_and_weapon, "Died after colliding with an obstacle, slain by a wolf"},
        {51, {}, "Killed by a flying object"},
        {52, named, ""},
        {-1, {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cause(c.code, c.parts), c.text) << c.code;
}

TEST_F(SlabText, DeathEventWithCollectionAndUnknownCodes) {
    historical_figurest &f = figure();
    f.death_year = 60;
    auto event = std::make_unique<history_event_hist_figure_diedst>();
    event->id = 40;
    event->victim_hf = f.id;
    event->death_cause = 5;
    history_event_hist_figure_diedst &death = *event;
    world.history_events.insert(std::move(event));
    auto war = std::make_unique<history_event_collectionst>();
    war->id = 1;
    war->events = {40};
    war->name = "The War of Salt";
    world.history_event_collections.insert(std::move(war));
    std::string cow;
    creature_caste_name(0, cow, false, 0);
    EXPECT_EQ(inscribe(f.id), "In memory of a " + cow + " / Drowned in The War of Salt in the year 60");
    death.death_cause = 77; // no words: the dates line
    {
        scripted_random words({0u});
        EXPECT_EQ(inscribe(f.id), "In memory of a " + cow + " / d.60");
    }
}

TEST_F(SlabText, OfficeByPrecedenceAndOpenTerm) {
    historical_figurest &f = figure();
    f.sex = 1;
    auto e = std::make_unique<entityst>(false);
    e->name.has_name = true;
    e->name.first_name = "realm";
    entityst &realm = *e;
    world.entities.insert(std::move(e));
    for (int32_t k = 0; k < 2; ++k) {
        auto position = std::make_unique<entity_positionst>();
        position->id = k;
        position->name = k == 0 ? "high judge" : "baker";
        position->name_male = k == 0 ? "" : "master baker";
        position->precedence = k == 0 ? 50 : 100;
        realm.positions.push_back(std::move(position));
        auto assignment = std::make_unique<entity_position_assignmentst>();
        assignment->id = 10 + k;
        assignment->position_id = k;
        realm.position_assignments.push_back(std::move(assignment));
        auto link = std::make_unique<slab_test_linkst>();
        link->entity_id = realm.id;
        link->assignment = 10 + k;
        link->start = 30;
        f.entity_links.push_back(std::move(link));
    }
    std::string realm_name, cow;
    language_name_translated_string(realm.name, realm_name);
    creature_caste_name(0, cow, false, 0);
    EXPECT_EQ(inscribe(f.id), "In memory of a " + cow + " / High Judge of " + realm_name + ", from 30");
    f.death_year = 30;
    EXPECT_TRUE(inscribe(f.id).ends_with(" / High Judge of " + realm_name + " in 30")) << last_slab->slab_text;
    static_cast<slab_test_linkst &>(*f.entity_links[0]).end = 41;
    EXPECT_TRUE(inscribe(f.id).ends_with(", 30 to 41")) << last_slab->slab_text;
}

TEST_F(SlabText, PreyTallyAndFamily) {
    historical_figurest &f = figure();
    f.sex = 1;
    historical_figure_infost &info = f.ensure_info();
    info.kills = std::make_unique<histfig_kill_infost>();
    auto add_kills = [&](int16_t race, int32_t count) {
        info.kills->kill_race.push_back(race);
        info.kills->kill_caste.push_back(0);
        info.kills->kill_kind.push_back(0);
        info.kills->kill_count.push_back(count);
    };
    add_kills(0, 3);
    add_kills(0, 4); // 4 beats the tally of 3: a new tally of 4, no title
    EXPECT_EQ(inscribe(f.id).find("Hunter"), std::string::npos);
    info.kills->kill_race.clear();
    info.kills->kill_caste.clear();
    info.kills->kill_kind.clear();
    info.kills->kill_count.clear();
    add_kills(0, 4);
    add_kills(0, 3); // 3 does not beat 4 and adds to it: 7
    std::string cows;
    creature_caste_name(0, cows, true, -1);
    cows[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cows[0])));
    EXPECT_TRUE(inscribe(f.id).ends_with(" / Hunter of " + cows)) << last_slab->slab_text;
    flagarray_set(world.raws.creatures.all[0]->flags, 71);
    EXPECT_TRUE(inscribe(f.id).ends_with(" / Slayer of " + cows)) << last_slab->slab_text;

    auto spouse = std::make_unique<slab_test_kinst>();
    f.histfig_links.push_back(std::move(spouse));
    auto child = std::make_unique<slab_test_kinst>();
    child->kind = 3;
    f.histfig_links.push_back(std::move(child));
    {
        scripted_random words({scripted_random::below(1, 2)});
        EXPECT_TRUE(inscribe(f.id).ends_with(" / Devoted father and husband")) << last_slab->slab_text;
    }
}

} // namespace
