#pragma once
// Stand-in: services of the figure, civilisation, unit, item and world-map
// code that nemesis records call before that code exists. Each declaration is
// the least the callers need; the answers that tests must steer or observe go
// through the hooks below (empty hooks: "none", "false", nothing happens). The
// code named beside each replaces it and this file goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/save_helpers.h"

#include "history/history_fwd.h"
#include "units/units_fwd.h"

struct itemst;
struct unit_chunkst;
struct relationship_summaryst;

// Stand-in: an entity position as the log description reads it; the
// civilisation code replaces it with the full position record.
struct entity_positionst {
    std::string name;
    std::string name_female;
    std::string name_male;
    int16_t title_suffix_level = 0; // above 0: the title names its entity
    // What nemesis flags and land grants read.
    int32_t id = -1;
    flagarrayst flags;          // raw flags 8-12, 18; run-time 26, 27, 31
    std::string land_name;      // empty: the position has no land name of its own
    int32_t promoted_id = -1;   // the position its holders are raised to
    // Rank among the entity's positions (lower is higher) and land held.
    int32_t precedence = -1;
    int32_t land_holder = 0;

    // The title for the sex (0 female, 1 male), the plain name when that one is empty.
    const std::string &get_title(int8_t sex) const;
};

// " of " and the entity's name.
void entity_position_title_suffix(std::string &out, const entityst &entity);

// Stand-in: the unit description code's profession title; the creature's own
// word for the profession, else the profession's token.
void profession_title_text(std::string &out, int16_t race, int16_t caste, int16_t profession, int32_t a, int32_t b);

// Stand-in: the civilisation code lets an entity make goods for a unit.
void entity_produce_items(entityst &entity, unitst &unit, int32_t a, int32_t b, int32_t c);

// Stand-in: the unit code fills a special-state record from the unit's data.
void special_state_init(unitst &unit);

// Stand-in: world-map temperatures; both answer through the hook, 10000 without one.
int32_t world_get_latitude_temperature(int16_t square_x, int16_t square_y);
int32_t world_get_tile_temperature(int16_t x, int16_t y, int16_t z);

// Stand-in: reads "unit-" chunk ".dat" into a new chunk filed in the world's
// list; answers through the hook (null without one: the file cannot be read).
unit_chunkst *read_unit_file(int32_t chunk_id);


// The hooks.
struct figure_services_standin_hooksst {
    std::function<entity_positionst *(const historical_figurest &, int32_t entity_id, entityst *&position_entity)>
        position_or_spouse;
    std::function<bool(const historical_figurest &, int32_t entity_id)> commanding_position;
    std::function<bool(const historical_figurest &, int32_t entity_id, int32_t flag)> position_with_flag;
    std::function<bool(const historical_figurest &, int32_t responsibility, int32_t entity_id, int32_t site,
                       int32_t location)>
        responsibility;
    std::function<bool(const unitst &, int32_t entity_id)> squad_law_enforcement_duty;
    std::function<void(const historical_figurest &, relationship_summaryst &, const historical_figurest &)> assess;
    std::function<void(historical_figurest &, unitst &)> apply_to_unit;
    // kind 0 from the figure, 1 from the civilisation.
    std::function<void(unitst &, int32_t kind, int32_t temperature)> equip;
    std::function<void(entityst &, unitst &)> produce_items;
    std::function<int32_t(int16_t square_x, int16_t square_y)> latitude_temperature;
    std::function<std::unique_ptr<unit_chunkst>(int32_t chunk_id)> read_unit_file;
};
extern figure_services_standin_hooksst figure_services_standin_hooks;
