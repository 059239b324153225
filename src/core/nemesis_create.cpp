#include "core/nemesis_create.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/language_name_text.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/caste_rolls.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/nemesis.h"
#include "world/world.h"
#include "world/world_dat_pieces.h"

namespace {

// Position raw flag -> nemesis flag and figure flag, in the order they are tested.
struct nemesis_create_flag_mapst {
    int32_t position_flag;
    int32_t nemesis_flag;
    int32_t figure_flag;
};
constexpr std::array<nemesis_create_flag_mapst, 5> nemesis_create_position_flags{{
    {8, 7, 14},  // FLASHES
    {12, 5, 12}, // KILL_QUEST
    {9, 4, 11},  // BRAG_ON_KILL
    {10, 6, 13}, // CHAT_WORTHY
    {11, 8, 15}, // DO_NOT_CULL
}};

entity_position_assignmentst *nemesis_create_find_assignment(entityst &entity, int32_t id) {
    for (auto &assignment : entity.position_assignments)
        if (assignment && assignment->id == id)
            return assignment.get();
    return nullptr;
}

entity_positionst *nemesis_create_find_position(entityst &entity, int32_t id) {
    for (auto &position : entity.positions)
        if (position && position->id == id)
            return position.get();
    return nullptr;
}

void nemesis_create_bind_existing(nemesisst &nemesis, historical_figurest &figure) {
    // Figure flags 11-15 say what the figure's positions made of it.
    if (figure.flags.byte_count() >= 2)
        for (int32_t i = 0; i < 5; ++i)
            if (flagarray_is_set(figure.flags, 11 + i))
                flagarray_set(nemesis.flags, 4 + i);

    for (size_t i = figure.entity_links.size(); i-- > 0;) {
        const histfig_entity_linkst *link = figure.entity_links[i].get();
        if (link == nullptr || world.entities.empty() || link->entity_id == -1)
            continue;
        entityst *entity = world.entities.find(link->entity_id);
        if (entity == nullptr)
            continue;
        switch (link->get_type()) {
        case histfig_entity_link_type::member:
        case histfig_entity_link_type::mercenary:
        case histfig_entity_link_type::slave:
        case histfig_entity_link_type::prisoner:
        case histfig_entity_link_type::squad:
            entity->member_nemesis_ids.push_back(nemesis.id);
            entity->member_nemeses.push_back(&nemesis);
            break;
        case histfig_entity_link_type::position: {
            entity_position_assignmentst *assignment =
                nemesis_create_find_assignment(*entity, link->get_position_profile_id());
            entity_positionst *position =
                assignment ? nemesis_create_find_position(*entity, assignment->position_id) : nullptr;
            if (position == nullptr || position->flags.byte_count() < 2)
                break;
            for (const auto &map : nemesis_create_position_flags)
                if (flagarray_is_set(position->flags, map.position_flag)) {
                    flagarray_set(nemesis.flags, map.nemesis_flag);
                    flagarray_set(figure.flags, map.figure_flag);
                }
            break;
        }
        default:
            break;
        }
    }
}

historical_figurest *nemesis_create_new_figure(nemesisst &nemesis, int16_t race, int16_t profession, int16_t caste,
                                               entityst *naming_entity, int32_t membership_entity_id,
                                               int32_t population_id, int32_t cultural_identity_id,
                                               int32_t breed_id) {
    auto made = std::make_unique<historical_figurest>(false);
    historical_figurest *figure = made.get();
    if (world.historical_figures.insert(std::move(made)) < 0)
        return nullptr; // the figure counter is behind the list
    nemesis.figure = figure;
    figure->nemesis_id = nemesis.id;
    figure->race = race;

    const creature_raw_listst &creatures = world.raws.creatures;
    if (caste == -1) {
        uint8_t sex = 255;
        caste_pick_random(creatures, race, caste, sex);
        figure->sex = static_cast<int8_t>(sex);
    } else {
        figure->sex = static_cast<int8_t>(caste_get_sex(creatures, race, caste));
    }
    figure->caste = caste;
    uint32_t orientation = 0;
    caste_roll_orientation(creatures, race, caste, orientation);
    figure->orientation_flags = static_cast<int32_t>(orientation);

    figure->breed_id = breed_id;
    figure->cultural_identity_id = cultural_identity_id;
    figure->ent_pop_id = population_id;
    if (population_id != -1)
        if (entity_populationst *population = world.entity_populations.find(population_id))
            if (!population->race_counts.empty())
                --population->race_counts.front();
    if (membership_entity_id != -1)
        histfig_add_entity_link(*figure, histfig_entity_link_type::member, membership_entity_id, 100);

    caste_roll_lifespan_end_range(creatures, figure->old_age_year, figure->old_age_seconds72, figure->birth_year,
                                  figure->birth_seconds72, race, caste, profession);
    if (naming_entity != nullptr)
        entity_make_name(*naming_entity, figure->name, 0);
    else
        language_name_generate_by_pattern(figure->name, -1, 0, 0);

    figure->profession = profession;
    figure->unit_id = -1;
    figure->appeared = calendar_year;
    figure->civ_id = naming_entity ? naming_entity->id : -1;
    return figure;
}

bool nemesis_create_is_kept_profession(int16_t p) {
    switch (p) {
    case nemesis_profession_engineer:
    case nemesis_profession_doctor:
    case 112: // PERFORMER
    case 113: // POET
    case 114: // BARD
    case 115: // DANCER
    case 125: // SCRIBE
    case 128: // TAVERN_KEEPER
        return true;
    default:
        return p >= 116 && p <= 124; // SAGE to GEOGRAPHER
    }
}

void nemesis_create_set_profession(unitst &unit, historical_figurest &figure, int16_t profession) {
    unit.profession = profession;
    unit.profession2 = profession;
    figure.profession = profession;
}

// Raises a facet below 90 to 90 or more.
void nemesis_create_raise_facet(personalityst &personality, int32_t facet) {
    int16_t &value = personality.facets[static_cast<size_t>(facet)];
    if (value < 90)
        value = static_cast<int16_t>(90 + random_below(11));
}

void nemesis_create_fit_unit(historical_figurest &figure, unitst &unit) {
    histfig_skill_infost *record = figure.info ? figure.info->skills.get() : nullptr;
    bool soldier = false;
    if (record != nullptr) {
        const int16_t p = record->profession;
        if (nemesis_create_is_kept_profession(p))
            nemesis_create_set_profession(unit, figure, p);
        else if (p == nemesis_profession_thief || p == nemesis_profession_snatcher)
            nemesis_create_set_profession(unit, figure, nemesis_profession_thief);
        else if (p == nemesis_profession_monster_slayer || p == nemesis_profession_scout ||
                 p == nemesis_profession_beast_hunter || p == nemesis_profession_mercenary)
            soldier = true;
    }
    if (unit.civ_id != -1)
        if (const entityst *civ = world.entities.find(unit.civ_id); civ && (civ->type == 4 || civ->type == 7))
            soldier = true;
    if (figure.civ_id != -1 && soldier && unit.profession == nemesis_profession_standard)
        nemesis_create_set_profession(unit, figure, nemesis_profession_recruit);

    unit_mindst *soul = unit.current_mind;
    if (record != nullptr) {
        unit.flags4 |= unit_flag4_silent_profession_change;
        if (soul != nullptr) {
            const size_t n = std::min(record->skill_ids.size(), record->skill_total_ip.size());
            for (size_t i = n; i-- > 0;)
                unit_add_skill_experience(unit, record->skill_ids[i], record->skill_total_ip[i]);
            unit_set_natural_skill_levels(unit);
        }
        unit_update_profession(unit);
        figure.profession = unit.profession;
        unit.flags4 &= ~unit_flag4_silent_profession_change;
    }

    if (figure.info && figure.info->personality && soul != nullptr) {
        personality_copy(soul->personality, *figure.info->personality);
        return;
    }
    bool curious = false, excited = false;
    if (record != nullptr)
        for (int16_t p : record->skill_ids_2) {
            if (p == nemesis_profession_thief || p == nemesis_profession_monster_slayer ||
                p == nemesis_profession_snatcher || p == nemesis_profession_mercenary) {
                curious = true;
                excited = true;
            } else if (p == nemesis_profession_scout) {
                curious = true;
            } else if (p == nemesis_profession_beast_hunter) {
                excited = true;
            }
        }
    if (soul == nullptr)
        return;
    personalityst &personality = soul->personality;
    if (curious)
        nemesis_create_raise_facet(personality, nemesis_facet_curious);
    if (excited)
        nemesis_create_raise_facet(personality, nemesis_facet_excitement_seeking);
    if (!curious && !excited)
        return;
    const caste_rawst *caste = get_caste_raw(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste);
    if (caste == nullptr)
        return;
    for (int32_t facet : {nemesis_facet_curious, nemesis_facet_excitement_seeking}) {
        int16_t &value = personality.facets[static_cast<size_t>(facet)];
        const int16_t most = caste->personality_max[static_cast<size_t>(facet)];
        if (value > most)
            value = most;
    }
}

} // namespace

nemesisst *nemesis_create_with_figure(int16_t race, int16_t profession, int16_t caste, entityst *naming_entity,
                                      historical_figurest *figure, bool make_unit, int32_t membership_entity_id,
                                      int32_t population_id, int32_t cultural_identity_id, int32_t breed_id) {
    nemesisst *nemesis = nemesis_new();
    if (nemesis == nullptr)
        return nullptr;
    if (figure != nullptr) {
        nemesis->figure = figure;
        figure->nemesis_id = nemesis->id;
        nemesis_create_bind_existing(*nemesis, *figure);
    } else {
        figure = nemesis_create_new_figure(*nemesis, race, profession, caste, naming_entity, membership_entity_id,
                                           population_id, cultural_identity_id, breed_id);
        if (figure == nullptr)
            return nemesis;
    }
    if (make_unit) {
        nemesis->create_unit_from_figure(false);
        if (nemesis->unit != nullptr)
            nemesis_create_fit_unit(*figure, *nemesis->unit);
    }
    return nemesis;
}
