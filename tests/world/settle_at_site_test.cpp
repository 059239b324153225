#include <gtest/gtest.h>

#include "world/nemesis_fixture.h"
#include "world/schedule.h"

namespace {
struct settle_test_entry {
    int16_t kind, start, end, priority;
    bool operator==(const settle_test_entry &) const = default;
};

class SettleAtSite : public NemesisWorld {
protected:
    void SetUp() override {
        NemesisWorld::SetUp();
        world.region = std::make_unique<regionst>();
        site_ = add_site(4);
        site_->pos_x = 12;
        add_creature({});
    }

    world_sitest *add_site(int32_t id) {
        auto site = std::make_unique<world_sitest>();
        site->id = id;
        world_sitest *raw = site.get();
        world.region->sites.push_back(std::move(site));
        return raw;
    }

    building_civzonest *add_zone(int32_t type, int32_t site_id, int32_t location_id) {
        auto zone = std::make_unique<building_civzonest>(false);
        zone->zone_type = type;
        zone->site_id = site_id;
        zone->location_id = location_id;
        building_civzonest *raw = world.buildings->add_building(std::move(zone));
        world.buildings->list_insert(building_list::all_zones, raw);
        return raw;
    }

    // A record whose figure has a unit in memory.
    nemesisst *resident() {
        nemesisst *record = add_record();
        record->create_unit_from_figure(false);
        return record;
    }

    void link(nemesisst *record, int32_t type, int32_t site_id, int32_t building) {
        auto l = histfig_site_link_create(type);
        l->site_id = site_id;
        l->sub_id = building;
        record->figure->site_links.push_back(std::move(l));
    }

    static bool assigned(const building_civzonest *zone, const nemesisst *record) {
        return record->unit &&
               std::count(zone->assigned_units.begin(), zone->assigned_units.end(), record->unit->id) == 1;
    }

    static std::vector<settle_test_entry> timetable(const nemesisst *record) {
        std::vector<settle_test_entry> out;
        if (schedulest *s = world.schedules.find(record->unit->schedule_id))
            for (const auto &e : s->entries)
                out.push_back({e->kind, e->start, e->end, e->priority});
        return out;
    }

    world_sitest *site_ = nullptr;
};

const std::vector<settle_test_entry> settle_test_common(int16_t d) {
    return {{0, 600, 700, 1}, {0, 1200, 1300, 1}, {0, 2000, 2100, 1}, {1, 0, 600, 2},
            {2, 600, 700, 0}, {d, 700, 2000, 0},  {2, 2000, 2200, 0}, {1, 2200, 2400, 2}};
}
const std::vector<settle_test_entry> settle_test_day_shift(int16_t d) {
    return {{0, 1800, 1900, 1}, {0, 0, 100, 1},     {0, 900, 1000, 1},  {d, 0, 800, 0},
            {2, 800, 1000, 0},  {1, 1000, 1800, 2}, {2, 1800, 1900, 0}, {d, 1900, 2400, 0}};
}
} // namespace

TEST_F(SettleAtSite, ACaptiveGoesToTheFirstCaptiveRoomAnywhere) {
    building_civzonest *far_cell = add_zone(12, 9, -1);
    building_civzonest *near_cell = add_zone(12, 4, -1);
    building_civzonest *home = add_zone(0, 4, 5);
    nemesisst *record = resident();
    link(record, histfig_site_link_type::occupation, 4, 5);
    auto captor = histfig_hf_link_create(histfig_hf_link_type::imprisoner);
    captor->link_strength = 0; // released: settles as usual
    record->figure->histfig_links.push_back(std::move(captor));

    building_civzonest *reported = nullptr;
    record->settle_at_site(site_, &reported, nullptr);
    EXPECT_TRUE(assigned(home, record));
    EXPECT_EQ(reported, home);
    EXPECT_EQ(timetable(record), settle_test_common(2));

    nemesisst *captive = resident();
    link(captive, histfig_site_link_type::occupation, 4, 5);
    auto held = histfig_hf_link_create(histfig_hf_link_type::imprisoner);
    held->link_strength = 40;
    captive->figure->histfig_links.push_back(std::move(held));
    reported = nullptr;
    captive->settle_at_site(site_, &reported, nullptr);
    EXPECT_TRUE(assigned(far_cell, captive));
    EXPECT_FALSE(assigned(near_cell, captive));
    EXPECT_FALSE(assigned(home, captive));
    EXPECT_EQ(reported, nullptr);
    EXPECT_EQ(captive->unit->schedule_id, -1);
    ASSERT_EQ(captive->unit->general_refs.size(), 2u);
    EXPECT_EQ(captive->unit->general_refs[1]->get_type(), 31);
    EXPECT_EQ(captive->unit->general_refs[1]->get_id(), far_cell->id);
}

TEST_F(SettleAtSite, WithoutAUnitZonesAreOnlyReported) {
    building_civzonest *hall = add_zone(7, 4, 5);
    add_zone(7, 9, 5); // another site
    nemesisst *record = add_record();
    link(record, histfig_site_link_type::hangout, 4, 5);
    building_civzonest *reported = nullptr;
    record->settle_at_site(site_, &reported, nullptr);
    EXPECT_EQ(reported, hall);
    EXPECT_TRUE(hall->assigned_units.empty());
    EXPECT_TRUE(world.schedules.empty());
    record->settle_at_site(nullptr, &reported, nullptr); // no site: nothing
}

TEST_F(SettleAtSite, ASulLinkOverridesTheOtherLinksToTheSite) {
    site_->realization = std::make_unique<site_realizationst>();
    site_->realization->cells[0].push_back({30, -1}); // no location: the search goes on
    site_->realization->cells[1].push_back({31, 6});
    site_->realization->cells[1].push_back({30, 8});
    site_->realization->cells[1].push_back({30, 9}); // not the first of its cell
    building_civzonest *home = add_zone(0, 4, 5);
    building_civzonest *match = add_zone(15, 4, 8);
    match->realization_sub_id = 30;
    building_civzonest *other_location = add_zone(15, 4, 9);
    other_location->realization_sub_id = 30;
    building_civzonest *kitchen = add_zone(11, 4, 8); // not a valid type
    kitchen->realization_sub_id = 30;
    nemesisst *record = resident();
    link(record, histfig_site_link_type::occupation, 4, 5);
    link(record, histfig_site_link_type::home_site_realization_sul, 4, 30);
    record->settle_at_site(site_, nullptr, nullptr);
    EXPECT_TRUE(assigned(match, record));
    EXPECT_FALSE(assigned(other_location, record));
    EXPECT_FALSE(assigned(kitchen, record));
    EXPECT_FALSE(assigned(home, record));
    EXPECT_EQ(timetable(record), settle_test_common(2));
}

TEST_F(SettleAtSite, ASeatOfPowerFallsBackToPublicZonesOnlyWhenAZoneIsWanted) {
    building_civzonest *treasury = add_zone(15, 4, 5);
    nemesisst *record = resident();
    link(record, histfig_site_link_type::seat_of_power, 4, 5);
    record->settle_at_site(site_, nullptr, nullptr);
    EXPECT_FALSE(assigned(treasury, record));
    EXPECT_TRUE(timetable(record).empty()); // no home, no public place, cannot speak

    building_civzonest *reported = nullptr;
    record->settle_at_site(site_, &reported, nullptr);
    EXPECT_TRUE(assigned(treasury, record));
    EXPECT_EQ(reported, treasury);
    EXPECT_EQ(timetable(record), settle_test_common(6));

    nemesisst *ruler = resident();
    building_civzonest *throne = add_zone(8, 4, 5);
    link(ruler, histfig_site_link_type::seat_of_power, 4, 5);
    reported = nullptr;
    ruler->settle_at_site(site_, &reported, nullptr);
    EXPECT_TRUE(assigned(throne, ruler));
    EXPECT_FALSE(assigned(treasury, ruler));
    EXPECT_EQ(reported, throne);
}

TEST_F(SettleAtSite, ColonyModeMakesNoSchedule) {
    game_mode = 0;
    building_civzonest *home = add_zone(0, 4, 5);
    nemesisst *record = resident();
    link(record, histfig_site_link_type::home_site_abstract_building, 4, 5);
    record->settle_at_site(site_, nullptr, nullptr);
    EXPECT_TRUE(assigned(home, record));
    EXPECT_EQ(record->unit->schedule_id, -1);
    EXPECT_TRUE(world.schedules.empty());
}

// Settling twice alternates the shifts of law enforcement, and replaces
// rather than repeats the zone assignments, references and timetable.
TEST_F(SettleAtSite, LawEnforcementAlternatesShifts) {
    entityst *civ = add_entity();
    auto owner = std::make_unique<world_site_linkst>();
    owner->entity_id = civ->id;
    owner->flags = 1;
    site_->entity_links.push_back(std::move(owner));
    figure_services_standin_hooks.responsibility = [&](const historical_figurest &, int32_t responsibility,
                                                       int32_t entity, int32_t,
                                                       int32_t) { return responsibility == 1 && entity == civ->id; };
    building_civzonest *home = add_zone(0, 4, 5);
    nemesisst *record = resident();
    link(record, histfig_site_link_type::occupation, 4, 5);
    uint8_t toggle = 0;
    record->settle_at_site(site_, nullptr, &toggle);
    EXPECT_EQ(toggle, 1);
    EXPECT_EQ(timetable(record), settle_test_day_shift(4));
    int32_t first_schedule = record->unit->schedule_id;

    record->settle_at_site(site_, nullptr, &toggle);
    EXPECT_EQ(toggle, 0);
    EXPECT_EQ(timetable(record), settle_test_common(4));
    EXPECT_EQ(world.schedules.find(first_schedule), nullptr);
    EXPECT_EQ(world.schedules.size(), 1u);
    EXPECT_TRUE(assigned(home, record));
    EXPECT_EQ(home->assigned_units.size(), 1u);
    EXPECT_EQ(std::count_if(record->unit->general_refs.begin(), record->unit->general_refs.end(),
                            [](const auto &ref) { return ref->get_type() == 31; }),
              1);

    // Without a toggle the common timetable; public places outrank duty.
    record->settle_at_site(site_, nullptr, nullptr);
    EXPECT_EQ(timetable(record), settle_test_common(4));
    add_zone(7, 4, 5);
    link(record, histfig_site_link_type::hangout, 4, 5);
    record->settle_at_site(site_, nullptr, &toggle);
    EXPECT_EQ(toggle, 1);
    EXPECT_EQ(timetable(record), settle_test_day_shift(6));
}

TEST_F(SettleAtSite, LairsAndSpeech) {
    building_civzonest *kitchen = add_zone(11, 9, -1);
    building_civzonest *cell = add_zone(12, 7, -1);
    nemesisst *beast = resident();
    link(beast, histfig_site_link_type::lair, 4, -1);
    beast->settle_at_site(site_, nullptr, nullptr);
    EXPECT_TRUE(assigned(kitchen, beast));
    EXPECT_TRUE(assigned(cell, beast));
    EXPECT_EQ(timetable(beast), (std::vector<settle_test_entry>{{2, 0, 2400, 0}}));
    EXPECT_EQ(beast->unit->flags2 & unit_flag2_speaking_resident, 0u);

    nemesisst *mute = resident();
    mute->settle_at_site(site_, nullptr, nullptr);
    EXPECT_EQ(mute->unit->schedule_id, -1);

    // The same creature given speech by a curse, or a speaking caste.
    nemesisst *cursed = resident();
    cursed->figure->info = std::make_unique<historical_figure_infost>();
    cursed->figure->info->curse = std::make_unique<histfig_curse_infost>();
    cursed->figure->info->curse->tags_added = histfig_curse_trait_speech;
    cursed->settle_at_site(site_, nullptr, nullptr);
    EXPECT_EQ(timetable(cursed), (std::vector<settle_test_entry>{{2, 0, 2400, 0}}));
    EXPECT_NE(cursed->unit->flags2 & unit_flag2_speaking_resident, 0u);
    cursed->figure->info->curse->tags_removed = histfig_curse_trait_speech;
    cursed->settle_at_site(site_, nullptr, nullptr);
    EXPECT_EQ(cursed->unit->schedule_id, -1);

    flagarray_set(world.raws.creatures.all[0]->caste[0]->flags, caste_flag_can_speak);
    nemesisst *speaker = resident();
    speaker->settle_at_site(site_, nullptr, nullptr);
    EXPECT_EQ(timetable(speaker), (std::vector<settle_test_entry>{{2, 0, 2400, 0}}));
    EXPECT_NE(speaker->unit->flags2 & unit_flag2_speaking_resident, 0u);
    speaker->figure->info = std::make_unique<historical_figure_infost>();
    speaker->figure->info->curse = std::make_unique<histfig_curse_infost>();
    speaker->figure->info->curse->animated_string = "shade";
    speaker->settle_at_site(site_, nullptr, nullptr);
    EXPECT_EQ(speaker->unit->schedule_id, -1);
}

TEST_F(SettleAtSite, UnitsThatCannotSleepTakeFreeTime) {
    building_civzonest *home = add_zone(0, 4, 5);
    nemesisst *record = resident();
    record->unit->flags3 |= unit_flag3_ghost;
    link(record, histfig_site_link_type::home_site_abstract_building, 4, 5);
    record->settle_at_site(site_, nullptr, nullptr);
    EXPECT_TRUE(assigned(home, record));
    std::vector<settle_test_entry> expected = settle_test_common(2);
    expected[3] = {2, 0, 600, 0};
    expected[7] = {2, 2200, 2400, 0};
    EXPECT_EQ(timetable(record), expected);
    EXPECT_EQ(world.schedules.find(record->unit->schedule_id)->world_x, 12);
}

TEST_F(SettleAtSite, RealisedBuildingsByPosition) {
    building_civzonest *throne = add_zone(8, 4, -1);
    throne->realization_building_id = 20;
    building_civzonest *depot = add_zone(1, 4, -1);
    depot->realization_building_id = 20;
    building_civzonest *shop = add_zone(55, 4, -1);
    shop->realization_building_id = 20;
    bool ruler = false;
    bool trader = false;
    figure_services_standin_hooks.commanding_position = [&](const historical_figurest &, int32_t) { return ruler; };
    figure_services_standin_hooks.responsibility = [&](const historical_figurest &, int32_t r, int32_t, int32_t,
                                                       int32_t) { return r == 5 && trader; };
    struct Case {
        bool ruler, trader, want_zone;
        bool throne, depot, shop;
    };
    const Case cases[] = {
        {true, false, true, true, false, false}, // the throne room is enough when a zone is wanted
        {true, false, false, true, true, true},  // otherwise every valid zone too
        {false, true, true, false, true, false}, // a trader's depot
        {false, true, false, true, true, true},  {false, false, true, true, true, true},
    };
    for (const Case &c : cases) {
        ruler = c.ruler;
        trader = c.trader;
        nemesisst *record = resident();
        link(record, histfig_site_link_type::home_site_realization_building, 4, 20);
        building_civzonest *reported = nullptr;
        record->settle_at_site(site_, c.want_zone ? &reported : nullptr, nullptr);
        EXPECT_EQ(assigned(throne, record), c.throne);
        EXPECT_EQ(assigned(depot, record), c.depot);
        EXPECT_EQ(assigned(shop, record), c.shop);
    }
}

TEST_F(SettleAtSite, TemplesForPriestsAndSavedZones) {
    building_civzonest *temple = add_zone(10, 9, 3);
    building_civzonest *saved = add_zone(0, 9, 4);
    nemesisst *priest = resident();
    saved->saved_for_figures = {priest->figure->id - 1, priest->figure->id};
    link(priest, histfig_site_link_type::home_site_saved_civzone, 4, -1);
    figure_services_standin_hooks.responsibility = [&](const historical_figurest &, int32_t r, int32_t, int32_t s,
                                                       int32_t l) { return r == 15 && s == 9 && l == 3; };
    building_civzonest *reported = nullptr;
    priest->settle_at_site(site_, &reported, nullptr);
    EXPECT_TRUE(assigned(saved, priest));
    EXPECT_TRUE(assigned(temple, priest));
    EXPECT_TRUE(reported == saved || reported == temple);
    EXPECT_EQ(timetable(priest), settle_test_common(6));
}
