#include "items/item_raise.h"

#include <string>

#include "core/game_kind.h"
#include "core/unit_item_queries.h"
#include "history/historical_figure.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_name.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/interactions/interaction_effect.h"
#include "units/unit.h"
#include "units/unit_condition_records.h"
#include "world/figure_unit.h"
#include "world/nemesis.h"
#include "world/population_key.h"
#include "world/world.h"
#include "world/world_lookups.h"
#include "world/world_records_standin.h"
#include "world/region.h"

corpse_raise_hooksst corpse_raise_hooks;

namespace {

constexpr uint32_t raise_dead_mask = 0x502;
constexpr uint32_t raise_tile_has_unit = 0x10;
constexpr int32_t raise_root_unfit = 0x2 | 0x200000;
constexpr int16_t raise_profession_standard = 102;

bool raise_caste_valid(const item_body_componentst &body) {
    return get_caste_raw(world.raws.creatures, body.race, body.caste) != nullptr;
}

// The unit the body came from, when it is still stored in the dead state.
unitst *raise_stored_dead_unit(const item_body_componentst &body) {
    unitst *unit = body.unit_id != -1 ? world.units.find(body.unit_id) : nullptr;
    return unit && (unit->flags1 & raise_dead_mask) == unit_flag1_dead ? unit : nullptr;
}

int32_t raise_site_at(int16_t x, int16_t y, int16_t z) {
    const world_sitest *site = world.find_site_at(x, y, z, true, false);
    return site ? site->id : -1;
}

// The per-part status words sized to the caste's body, then the part flags.
void raise_fit_body_tables(unitst &unit) {
    if (const caste_bodyst *body =
            caste_get_body_info(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste))
        unit.body_part_status.resize(body->body_parts.size(), 0);
    unit.recompute_body_part_flags();
}

void raise_place(unitst &unit, int16_t x, int16_t y, int16_t z) {
    unit.pos_x = x;
    unit.pos_y = y;
    unit.pos_z = z;
    unit.flags1 |= unit_flag1_on_map;
    if (local_blockst *block = get_map_block(x, y, z))
        block->occupancy[map_tile_index(x, y)] |= raise_tile_has_unit;
    unit.station_pos.x = x;
    unit.station_pos.y = y;
    unit.station_pos.z = z;
    unit.station_mode = 3;
    unit.station_kind = -1;
}

// The race noted as seen and its population's encounter marked, in colony play.
void raise_note_seen(unitst &unit) {
    if (unit.is_hidden_from_player() || game_mode != 0)
        return;
    note_creature_race_seen(static_cast<int16_t>(unit.race));
    if (population_recordst *record = find_by_population_key(unit.population))
        if (corpse_raise_hooks.mark_seen)
            corpse_raise_hooks.mark_seen(*record);
}

void raise_apply_effect(unitst &unit, interaction_effectst *effect, interaction_instancest *instance) {
    if (effect == nullptr)
        return;
    effect->apply_to_unit(&unit, instance, 0);
    unit.recompute_syndrome_effects();
}

} // namespace

bool corpse_fit_for_animation(const item_body_componentst &body) {
    if (!raise_caste_valid(body))
        return false;
    if (body.part_states.empty())
        return true;
    const caste_bodyst *caste_body = caste_get_body_info(world.raws.creatures, body.race, body.caste);
    return caste_body != nullptr && caste_body_is_functional(*caste_body, body.part_states);
}

bool corpse_fit_for_resurrection(const item_body_componentst &body) {
    if (!raise_caste_valid(body))
        return false;
    return body.part_states.empty() || (body.part_states[0] & raise_root_unfit) == 0;
}

bool item_body_componentst::is_fit_for_animation() const {
    return corpse_fit_for_animation(*this);
}

bool item_body_componentst::is_fit_for_resurrection() const {
    return corpse_fit_for_resurrection(*this);
}

unitst *corpse_animate(item_body_componentst &body, unitst *animator, interaction_effectst *effect,
                       interaction_instancest *instance) {
    int16_t x = coord_unset, y = coord_unset, z = coord_unset;
    item_get_position(body, x, y, z);

    unitst *unit = raise_stored_dead_unit(body);
    if (unit) {
        unit->leave_active_list();
        unit->reset_for_reanimation();
    } else {
        unit = unit_new();
    }
    unit->take_body_from_corpse(body);

    if (body.hist_figure_id != -1 && corpse_raise_hooks.record_body_abused)
        corpse_raise_hooks.record_body_abused(animator ? animator->hist_figure_id : -1, body.hist_figure_id, x, y, z,
                                              raise_site_at(x, y, z), effect ? effect->interaction_index : -1,
                                              instance ? instance->id : -1);
    if ((game_kind == 4 || game_kind == 5) && animator != nullptr) {
        unit->team_number = animator->team_number;
        if (corpse_raise_hooks.register_unit_conflict)
            corpse_raise_hooks.register_unit_conflict(*unit);
    }

    raise_fit_body_tables(*unit);
    raise_place(*unit, x, y, z);
    unit->init_mind();
    raise_note_seen(*unit);
    unit->init_temperature();
    unit->extinguish_body_parts();
    raise_apply_effect(*unit, effect, instance);
    if (unit->reanimation) {
        std::string noun;
        item_get_generic_noun(body, noun);
        unit->reanimation->name = noun;
    }
    unit->enter_active_list();
    return unit;
}

unitst *corpse_resurrect(item_body_componentst &body, interaction_effectst *effect, interaction_instancest *instance) {
    historical_figurest *figure = find_histfig_by_id(body.hist_figure_id);
    nemesisst *nemesis = figure ? find_nemesis_of_figure(world.nemesis.all, figure->id) : nullptr;
    if (nemesis != nullptr) {
        if (nemesis->unit != nullptr && !(nemesis->unit->flags1 & unit_flag1_dead))
            return nullptr;
        if (figure->is_ghost() || figure->death_year == -1)
            return nullptr;
    }

    int16_t x = coord_unset, y = coord_unset, z = coord_unset;
    item_get_position(body, x, y, z);

    unitst *unit = nullptr;
    if (nemesis != nullptr) {
        nemesis_ensure_unit_loaded(*nemesis);
        unit = nemesis->unit;
        unit->leave_active_list();
        unit->reset_for_revival();
    } else {
        unit = raise_stored_dead_unit(body);
        if (unit) {
            unit->leave_active_list();
            unit->reset_for_revival();
        } else {
            unit = unit_new();
        }
        if (body.hist_figure_id != -1) {
            unit->hist_figure_id = body.hist_figure_id;
            unit->first_figure_id = body.hist_figure_id;
            if (figure)
                unit->name = figure->name;
            unit->make_historical();
        }
    }
    unit->take_body_from_corpse(body);

    if (nemesis != nullptr) {
        figure->death_year = -1;
        figure->remove_entity_links(-1, -1, 0, 0);
        for (size_t i = figure->site_links.size(); i-- > 0;)
            histfig_remove_site_link(*figure, i, false);
        if (figure->profession != raise_profession_standard)
            figure->set_profession(raise_profession_standard, 0);
    }

    raise_fit_body_tables(*unit);
    raise_place(*unit, x, y, z);
    if (nemesis == nullptr)
        unit->init_mind();

    if (unit->hist_figure_id != -1 && corpse_raise_hooks.record_figure_revived)
        corpse_raise_hooks.record_figure_revived(unit->hist_figure_id, x, y, z, raise_site_at(x, y, z));

    raise_note_seen(*unit);
    unit->init_temperature();
    unit->extinguish_body_parts();
    if (nemesis != nullptr && figure != nullptr)
        figure->apply_to_unit(*unit);

    raise_apply_effect(*unit, effect, instance);
    unit->enter_active_list();
    return unit;
}
