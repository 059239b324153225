#include "map/site_inhabitants_standins.h"

#include "buildings/building_traps.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "items/item.h"
#include "raws/creatures/creature_flags.h"
#include "units/unit.h"
#include "world/world.h"

site_inhabitants_standin_hooksst site_inhabitants_standin_hooks;

namespace {
constexpr uint32_t unit_flag1_caged = 0x2000000;
}

unit_activationst nemesis_activate_unit(nemesisst &nemesis) {
    if (site_inhabitants_standin_hooks.activate_unit)
        return site_inhabitants_standin_hooks.activate_unit(nemesis);
    return unit_activationst{};
}

int32_t histfig_year_mark(const historical_figurest &figure) {
    if (site_inhabitants_standin_hooks.year_mark)
        return site_inhabitants_standin_hooks.year_mark(figure);
    return -1;
}

bool histfig_state_test(const historical_figurest &figure) {
    if (flagarray_is_set(figure.flags, histfig_flag_ghost))
        return false;
    if (site_inhabitants_standin_hooks.state_record_set && site_inhabitants_standin_hooks.state_record_set(figure))
        return false;
    return true;
}

int32_t *colony_unit_timer(int32_t unit_id) {
    if (site_inhabitants_standin_hooks.colony_unit_timer)
        return site_inhabitants_standin_hooks.colony_unit_timer(unit_id);
    return nullptr;
}

void entity_list_soldier_professions(const entityst &entity, std::vector<int16_t> &out) {
    if (site_inhabitants_standin_hooks.soldier_professions)
        site_inhabitants_standin_hooks.soldier_professions(entity, out);
}

void unit_generate_name(unitst &unit) {
    if (site_inhabitants_standin_hooks.generate_name)
        site_inhabitants_standin_hooks.generate_name(unit);
}

bool unit_can_speak(const unitst &unit) {
    return caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_can_speak);
}

bool unit_speaks_civ_language(const unitst &unit, const entityst *civ) {
    if (civ != nullptr)
        return unit_can_speak(unit);
    return caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_utterances);
}

void unit_ready_or_stow_weapons(unitst &) {}

bool unit_mind_has_caste_draw(const unitst &unit, int16_t value) {
    if (site_inhabitants_standin_hooks.mind_caste_draw)
        return site_inhabitants_standin_hooks.mind_caste_draw(unit, value);
    return false;
}

itemst *unit_get_wielded_weapon(const unitst &unit) {
    for (const auto &entry : unit.inventory)
        if (entry && entry->mode == 1 && entry->item != nullptr && entry->item->get_type() == item_type_weapon)
            return entry->item;
    return nullptr;
}

void unit_join_assignment_squad(unitst &unit, int32_t entity_id, int32_t assignment_id) {
    unit.assignment_entity_id = entity_id;
    unit.assignment_id = assignment_id;
}

void unit_put_into_cage(unitst &unit, itemst &cage) {
    if (trap_put_into_cage_seam)
        trap_put_into_cage_seam(unit, cage);
    else
        unit.flags1 |= unit_flag1_caged;
}
