#include "world/figure_unit.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "buildings/buildings_forget_unit.h"
#include "core/sorted_vector.h"
#include "core/text_context.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "items/artifact.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "items/item_marks.h"
#include "map/tile_lookups.h"
#include "platform/message_box.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/creatures/creature_flags.h"
#include "simulation/army.h"
#include "simulation/army_controller.h"
#include "units/unit.h"
#include "world/figure_services_standin.h"
#include "world/general_ref_types.h"
#include "world/nemesis.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/unit_chunk.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {
constexpr int32_t figure_unit_ref_is_nemesis = 3;
constexpr int32_t figure_unit_ref_contains_item = 10;

[[noreturn]] void figure_unit_load_failed() {
    show_message_box("Nemesis Unit Load Failed", "FATAL ERROR", message_box_buttons::ok, message_box_icon::warning);
    std::exit(1);
}

// Takes the slot's unit and items out of a chunk just read, the items into
// the world's item list (they stay with the unit), the unit into the unit list.
unitst *figure_unit_take_from_chunk(unit_chunkst &chunk, int16_t slot_index) {
    unit_chunk_slotst &slot = chunk.slots[static_cast<size_t>(slot_index)];
    for (auto &item : slot.items)
        world.items.insert(std::move(item)); // a refused item goes with the chunk
    slot.items.clear();
    unitst *unit = slot.unit.get();
    if (unit == nullptr || world.units.insert(std::move(slot.unit)) < 0)
        return nullptr;
    return unit;
}

// The entity the civilisation id names, or the world's own pair, hands out the next slot.
void figure_unit_take_chunk_slot(nemesisst &nemesis, int32_t civ_id) {
    int32_t *chunk_id = &world.unit_chunk_id;
    int16_t *counter = &world.unit_chunk_slot;
    if (entityst *entity = world.entities.find(civ_id)) {
        chunk_id = &entity->unit_chunk_id;
        counter = &entity->unit_chunk_slot;
    }
    nemesis.chunk_id = *chunk_id;
    nemesis.chunk_slot = *counter;
    ++*counter;
    if (*counter >= unit_chunk_slot_count) {
        *chunk_id = take_next_id(id_kind::unit_chunk);
        *counter = 0;
    }
}

void figure_unit_strip(itemst &item, std::unordered_set<const itemst *> &seen) {
    // A damaged containment loop must not recurse for ever.
    if (!seen.insert(&item).second)
        return;
    item_notify_pet_stolen(item);
    item_detach_from_holders(item, 4);
    item.remove_from_world_lists();
    uint32_t old_flags = item.flags;
    item.flags &= ~item_strip_flags1;
    item.flags2 &= ~item_strip_flags2;
    if ((old_flags & item_flag1_container) == 0)
        return;
    for (size_t i = item.general_refs.size(); i-- > 0;) {
        if (i >= item.general_refs.size())
            continue; // the contents' own clean-up may shorten the list
        const general_refst &ref = *item.general_refs[i];
        if (ref.get_type() != figure_unit_ref_contains_item)
            continue;
        if (itemst *inner = ref.get_item())
            figure_unit_strip(*inner, seen);
    }
}
} // namespace

void unit_delete(unitst *unit) {
    if (unit == nullptr || world.units.find(unit->id) != unit)
        return;
    buildings_forget_unit(unit);
    for (const auto &record : world.nemesis.all)
        if (record->unit == unit)
            record->unit = nullptr;
    std::erase(world.active_units, unit);
    for (auto &list : world.unit_lists)
        std::erase(list, unit);
    world.units.erase_id(unit->id);
}

void nemesis_ensure_unit_loaded(nemesisst &nemesis) {
    if (nemesis.unit == nullptr) {
        if (nemesis.chunk_id == -1 || nemesis.chunk_slot < 0 || nemesis.chunk_slot >= unit_chunk_slot_count) {
            nemesis.create_unit_from_figure(true);
        } else if (unit_chunkst *chunk = read_unit_file(nemesis.chunk_id)) {
            nemesis.unit = figure_unit_take_from_chunk(*chunk, nemesis.chunk_slot);
            // The rest of the chunk is not kept; a later load reads the file again.
            for (int32_t slot = 0; slot < unit_chunk_slot_count; ++slot)
                unit_chunk_release_slot(*chunk, slot);
            unit_chunk_delete(chunk);
        }
        if (nemesis.unit == nullptr)
            figure_unit_load_failed();
    }
    if (nemesis.figure == nullptr)
        return;
    nemesis.figure->apply_to_unit(*nemesis.unit);
    historical_figure_infost *info = nemesis.figure->info.get();
    if (info != nullptr && info->held_artifacts) {
        for (artifactst *artifact : *info->held_artifacts)
            if (artifact != nullptr && artifact->item)
                nemesis.unit->add_inventory_item(*artifact->item, 1);
        info->held_artifacts->clear();
    }
}

void nemesisst::create_unit_from_figure(bool equip) {
    if (figure == nullptr)
        return;
    unit_creation_specst creation;
    creation.profession = figure->profession;
    creation.race = figure->race;
    creation.caste = figure->caste;
    creation.orientation_flags = figure->orientation_flags;
    creation.birth_year = figure->birth_year;
    creation.birth_time = figure->birth_seconds72;
    creation.age_frozen_year = figure->age_pause_year;
    creation.age_frozen_time = figure->age_pause_seconds72;
    creation.unaged_years = figure->age_offset_years;
    creation.unaged_time = figure->age_offset_seconds72;
    creation.lifespan_end_year = figure->old_age_year;
    creation.lifespan_end_time = figure->old_age_seconds72;
    creation.death_year = figure->death_year;
    creation.death_time = figure->death_seconds72;
    creation.name = figure->name;
    creation.civ_id = figure->civ_id;
    create_unit(creation, equip);
    creation.destroy();
}

void nemesisst::create_unit(const unit_creation_specst &creation, bool equip) {
    if (unit != nullptr || unit_id != -1)
        return;
    auto made = std::make_unique<unitst>(false);
    unitst *u = made.get();
    if (world.units.insert(std::move(made)) < 0)
        return; // the unit counter is behind the list: no unit rather than two with one id
    unit = u;
    unit_id = u->id;
    if (figure != nullptr) {
        figure->unit_id = u->id;
        u->hist_figure_id = figure->id;
        u->first_figure_id = figure->id;
    }

    auto ref = general_ref_create_by_type(figure_unit_ref_is_nemesis);
    ref->set_id(id);
    u->general_refs.push_back(std::move(ref));
    u->flags2 |= unit_flag2_has_figure | unit_flag2_under_construction;

    u->civ_id = creation.civ_id;
    if (figure != nullptr) {
        u->entity_population_id = figure->ent_pop_id;
        u->aux8 = figure->breed_id;
        u->cultural_identity_id = figure->cultural_identity_id;
    }
    u->profession = creation.profession;
    u->profession2 = creation.profession;
    if (figure != nullptr && figure->is_ghost())
        u->flags3 |= unit_flag3_ghost;

    const histfig_curse_infost *curse = figure && figure->info ? figure->info->curse.get() : nullptr;
    if (curse && histfig_curse_is_special_state(*curse) &&
        std::none_of(curse->active_effects.begin(), curse->active_effects.end(), [](const interaction_effectst *effect) {
            return effect && effect->get_type() == interaction_effect_type_animate;
        })) {
        u->special_state = std::make_unique<unit_special_statest>();
        u->special_state->kind = curse->special_state_kind;
        u->special_state->name = curse->animated_string;
        u->civ_id = -1;
    }

    figure_unit_take_chunk_slot(*this, u->civ_id);

    u->set_race_caste(creation.race, creation.caste, 0);
    u->create_mind();
    if (!u->minds.empty())
        u->minds.back()->orientation_flags = creation.orientation_flags;

    if (figure != nullptr && figure->genes)
        genes_copy(u->genes, *figure->genes);
    u->init_body_and_appearance();

    u->birth_year = creation.birth_year;
    u->birth_time = creation.birth_time;
    u->age_frozen_year = creation.age_frozen_year;
    u->age_frozen_time = creation.age_frozen_time;
    u->unaged_years = creation.unaged_years;
    u->unaged_time = creation.unaged_time;
    u->lifespan_end_year = creation.lifespan_end_year;
    u->lifespan_end_time = creation.lifespan_end_time;

    u->init_mind();
    if (equip)
        if (entityst *entity = world.entities.find(u->civ_id))
            entity_produce_items(*entity, *u, 0, 1, 60001);

    u->name = creation.name;
    if (u->current_mind != nullptr)
        u->current_mind->name = creation.name;

    u->flags2 &= ~unit_flag2_under_construction;
    if (u->special_state)
        special_state_init(*u);
    if (creation.death_year != -1)
        u->flags1 |= unit_flag1_dead;
}

void nemesisst::equip_unit(int16_t x, int16_t y, int16_t z) {
    if (unit == nullptr ||
        !caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit->race), unit->caste, caste_flag_equips))
        return;
    if (figure != nullptr && !flagarray_is_set(figure->flags, histfig_flag_equipped_once)) {
        unit->equip_from_figure(world_get_tile_temperature(x, y, z));
        // A figure made without flags must still remember it was equipped.
        if (figure->flags.byte_count() <= histfig_flag_equipped_once / 8)
            flagarray_allocate(figure->flags, histfig_flag_equipped_once / 8 + 1);
        flagarray_set(figure->flags, histfig_flag_equipped_once);
        return;
    }
    int16_t square_x = 0;
    int16_t square_y = 0;
    get_tile_region_coords(square_x, square_y, x, y, z);
    int32_t temperature = world_get_latitude_temperature(square_x, square_y);
    if (entityst *entity = world.entities.find(unit->civ_id))
        unit->equip_from_civilisation(*entity, temperature);
}

void nemesisst::leave_map_in_army() {
    if (unit == nullptr || figure == nullptr || figure->death_year != -1)
        return;
    int16_t x = 0;
    int16_t y = 0;
    int16_t z = 0;
    unit->get_true_position(x, y, z);
    auto world_x = static_cast<int16_t>(loaded_map.map_origin[0] * 3 + x / 16);
    auto world_y = static_cast<int16_t>(loaded_map.map_origin[1] * 3 + y / 16);

    armyst *army = nullptr;
    if (unit->army_controller != nullptr)
        for (const auto &candidate : world.armies)
            if (candidate->controller == unit->army_controller) {
                army = candidate.get();
                break;
            }
    if (army == nullptr) {
        auto made = std::make_unique<armyst>(false);
        army = made.get();
        if (world.armies.insert(std::move(made)) < 0)
            return;
        army->set_position(world_x, world_y, 0);
        if (army_controllerst *controller = unit->army_controller) {
            army->controller = controller;
            army->controller_id = controller->id;
            if (entityst *entity = world.entities.find(controller->entity_id))
                army_vector_insert_sorted(entity->armies, army);
        }
    }
    army->add_member(*this, *unit);
    second_linked_nemesis_id = -1;
    aux_id = -1;
}

void nemesisst::leave_world_whereabouts() {
    if (figure == nullptr || figure->info == nullptr || figure->info->whereabouts == nullptr)
        return;
    const histfig_whereabouts_infost &where = *figure->info->whereabouts;
    if (where.site_id != -1)
        if (world_sitest *site = find_site_by_id(where.site_id)) {
            sorted_vector_remove_int(site->nemesis_ids, id);
            if (site->type == world_site_type_player_fortress) {
                auto unit_key = [](const auto &record) { return record->unit_id; };
                int32_t index = sorted_index_of(site->unit_records, figure->unit_id, unit_key);
                if (index >= 0)
                    site->unit_records.erase(site->unit_records.begin() + index);
            }
            if (site->realization)
                for (auto &slot : site->realization->inhabitants)
                    if (slot.nemesis_id == id) {
                        slot.nemesis_id = -1;
                        slot.value = 0;
                        break;
                    }
        }
    if (where.place_ids[0] != -1)
        if (armyst *army = binsearch_by_lead_id(world.armies, where.place_ids[0])) {
            bool erased = false;
            for (size_t i = army->members.size(); i-- > 0;)
                if (army->members[i]->nemesis_id == id) {
                    army->members.erase(army->members.begin() + static_cast<std::ptrdiff_t>(i));
                    erased = true;
                }
            if (erased)
                army->recompute_totals();
        }
}

void item_strip_for_leaving_map(itemst &item) {
    std::unordered_set<const itemst *> seen;
    figure_unit_strip(item, seen);
}

bool unitst::remove_general_refs_of_type(int32_t type) {
    bool removed = false;
    for (size_t i = general_refs.size(); i-- > 0;)
        if (general_refs[i]->get_type() == type) {
            general_refs.erase(general_refs.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    return removed;
}
