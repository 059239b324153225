#pragma once
// The state of the colony being played. Only what the shared helpers read so
// far: the colony's site and its site government, whose laws judge crimes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/meeting_records.h"
#include "history/history_fwd.h"
#include "items/item_value_prices.h"
#include "map/map_records_standin.h"

// A dead citizen in the colony's list of the dead; ghost_kind 0-10.
struct colony_dead_citizenst {
    int32_t unit_id = -1;
    int32_t hist_figure_id = -1;
    int32_t death_year = -1;
    int32_t death_tick = -1;
    int32_t unused = 0;
    int16_t ghost_kind = 0;
};

// A group that came to trade: its entity, three value totals and its units.
struct colony_trading_groupst {
    int32_t entity_id = -1;
    std::array<int32_t, 3> totals{};
    std::vector<int32_t> unit_ids;
};

// A point the player marked on the colony map, with its note.
struct colony_map_pointst {
    std::string text;
    int16_t x = -30000, y = -30000, z = -30000;
};

struct colony_statest {
    int32_t site_id = -1;
    int32_t site_government_id = -1; // entity id

    // Burrows, sorted by id; the map blocks' burrow masks keep their block lists.
    std::vector<std::unique_ptr<burrowst>> burrows;

    // The colony's civilisation, its diplomats and the meetings waiting on figures.
    int32_t civ_id = -1;
    entityst *civ = nullptr; // borrowed; refreshed at the start of play
    std::vector<std::unique_ptr<diplomat_meetingst>> diplomat_meetings;
    std::vector<int32_t> received_figure_ids; // figures that have been received
    std::vector<std::unique_ptr<colony_waiting_meetingst>> waiting_meetings;
    uint8_t family_values = 0; // nonzero: a marriage joins the family values
    // The zone setting of the main screen (2: zones keep no
    // border squares) and the population count the colony recount leaves.
    int16_t zone_setting = 0;
    int32_t population_count = 0;
    // The colony's map points, the selected one and its wrapped text.
    std::vector<std::unique_ptr<colony_map_pointst>> map_points;
    int32_t selected_map_point = 0;
    std::vector<std::unique_ptr<std::string>> map_point_text_lines;
    // The shop price factors and the switch that turns them on.
    colony_price_tablesst price_tables;
    uint8_t economy_on = 0;
    // The dead, the standing forbid orders, counters and trading groups a death or departure touches.
    bool forbid_own_dead = false;       // "Forbid your dead"
    bool forbid_own_dead_items = false; // "Forbid your death items"
    bool forbid_other_dead = false;     // "Forbid other non-hunted dead"
    bool forbid_other_dead_items = false;
    std::vector<std::unique_ptr<colony_dead_citizenst>> dead_citizens; // sorted by unit id
    int32_t deaths_this_period = 0;
    int32_t deaths_all_time = 0;
    std::vector<int32_t> profession_losses; // one count per profession, grown on demand
    std::vector<int32_t> unit_ids;          // the colony's units
    std::vector<std::unique_ptr<colony_trading_groupst>> trading_groups;
    std::vector<int32_t> known_event_ids; // dated topics: event ids
    std::vector<int32_t> known_event_years;
    std::vector<int32_t> known_event_ticks;
    // Counters of the items the colony made (parallel), the countdown and flags
    // word they touch, and the job-report level the upkeep announces by.
    std::vector<int16_t> made_item_types;
    std::vector<int16_t> made_item_subtypes;
    std::vector<int16_t> made_mat_types;
    std::vector<int16_t> made_mat_indexes;
    std::vector<int32_t> made_counts;
    int32_t made_countdown = 0;
    int32_t colony_flags = 0; // 0x2: a bucket has been made
    uint8_t job_report_level = 0;
    bool job_upkeep_requested = false;
};

extern colony_statest colony_state;
