#pragma once
// Finishing a building once its parts have arrived: its material, the map
// under it, a construction's tile types and record, a cage's occupants, the
// design qualities with their masterpiece reports, and the room values.

#include "buildings/room_standins.h"
#include <cstdint>
#include <string>
#include <vector>

#include "history/history_event.h"

struct buildingst;
struct building_farmplotst;

// in_play: a running map (jobs, the colony screen, world constructions);
// false while a map is being made (sites, embark, load repair).
void finish_building_construction(buildingst &building, bool in_play);

// Counts the plot's soil or mud tiles (and those not marked underground),
// then resets its fertilizer counters: a 0, b count / 4 + 1.
void farm_plot_count_fertilizable(building_farmplotst &plot);

// Adds a quality roll's result to quality: one per passed test against skill.
int16_t building_roll_quality(int16_t quality, int32_t skill);

// The masterpiece a figure designed (type 37) or constructed (type 38).
struct history_event_masterpiece_created_archst : history_eventst {
    int32_t maker_id = -1;
    int32_t entity_id = -1;
    int32_t site_id = -1;
    int32_t skill_level = 0;
    int16_t building_type = -1;
    int16_t building_subtype = -1;
    int32_t building_custom = -1;
    int32_t building_id = -1;

    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct history_event_masterpiece_created_arch_designst : history_event_masterpiece_created_archst {
    int32_t get_type() const override { return 37; }
};
struct history_event_masterpiece_created_arch_constructst : history_event_masterpiece_created_archst {
    int32_t get_type() const override { return 38; }
};

// Raised whenever buildings change; the colony screen reads and clears it.
extern bool buildings_changed_flag;

// Stand-in: the farm plot's reset of its plot state replaces this; it does nothing.
void building_reset_plot_state(buildingst &building);

// Stand-in: the map's building refresh near a changed tile; it does nothing.
void refresh_buildings_near(int16_t x, int16_t y, int16_t z);
