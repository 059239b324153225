#include "core/butchery.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_update.h"
#include "colony/colony_state.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_factory.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/items_fwd.h"
#include "jobs/job_item_ref.h"
#include "map/liquid_services.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/caste_butcher.h"
#include "raws/creatures/caste_products.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/inorganic_pick.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/general_ref.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

constexpr int32_t butchery_body_flag_totemable = 27;
constexpr int32_t butchery_layer_flag_connects = 0;
constexpr int32_t butchery_layer_gone = 0x1;
constexpr int32_t butchery_ref_contains_item = 10;
constexpr int32_t butchery_made_threshold = 26;
constexpr int32_t butchery_volume_per_unit = 2500;
// Item flags a product carries over from the body it came from.
constexpr uint32_t butchery_kept_flags = item_flag_bit10 | item_flag_bit11 | item_flag_garbage | item_flag_marked;
// Stand-in: the corpse code's recompute of a body item's material totals
// (update_body) replaces this; other items have nothing to recompute.
void butchery_recompute_body_totals_standin(itemst &item) { (void)item; }


// The products of one call, in order of making, with their material pair and made flag.
struct butchery_productsst {
    std::vector<itemst *> items;
    std::vector<int16_t> mat_types;
    std::vector<int32_t> mat_indexes;
    std::vector<int32_t> made;

    void add(itemst *item, int16_t type, int32_t index, bool is_made) {
        items.push_back(item);
        mat_types.push_back(type);
        mat_indexes.push_back(index);
        made.push_back(is_made ? 1 : 0);
    }
    void erase(size_t at) {
        const auto d = static_cast<std::ptrdiff_t>(at);
        items.erase(items.begin() + d);
        mat_types.erase(mat_types.begin() + d);
        mat_indexes.erase(mat_indexes.begin() + d);
        made.erase(made.begin() + d);
    }
};

// Where products go.
struct butchery_destinationst {
    buildingst *building = nullptr;
    std::vector<itemst *> *list = nullptr;
    int16_t x = -30000, y = -30000, z = -30000;
};

void butchery_hand_over(itemst &product, const butchery_destinationst &to) {
    if (to.list) {
        to.list->push_back(&product);
        return;
    }
    if (auto *holder = dynamic_cast<building_actualst *>(to.building)) {
        holder->add_contained_item(product);
        return;
    }
    move_to_position(product, to.x, to.y, to.z);
}

// Stand-in: the corpse code's copy of a body record (item_body_componentst::copy_into,
// body fields only) replaces this; it copies the fields the record has today.
void butchery_copy_body_standin(const item_body_componentst &from, item_body_componentst &to) {
    to.race = from.race;
    to.caste = from.caste;
    to.race_2 = from.race_2;
    to.caste_2 = from.caste_2;
    to.sex = from.sex;
    to.part_states = from.part_states;
    to.layer_states = from.layer_states;
    to.layer_values = from.layer_values;
    to.layer_percents = from.layer_percents;
    to.part_relsizes = from.part_relsizes;
    to.appearance_body_values = from.appearance_body_values;
    to.appearance_part_values = from.appearance_part_values;
    to.appearance_colors = from.appearance_colors;
    to.appearance_weight = from.appearance_weight;
    to.styleable_layer_values = from.styleable_layer_values;
    to.physical_attributes = from.physical_attributes;
    to.physical_attribute_companions = from.physical_attribute_companions;
    to.size_values = from.size_values;
    to.body_amount = from.body_amount;
    to.body_amount_extra_1 = from.body_amount_extra_1;
    to.body_amount_extra_2 = from.body_amount_extra_2;
    to.unit_id = from.unit_id;
    to.hist_figure_id = from.hist_figure_id;
    to.owner_figure_id = from.owner_figure_id;
    to.uses_unit_body = from.uses_unit_body;
    to.butcher_wounds = from.butcher_wounds;
    to.stored_energy = from.stored_energy;
}

// A new corpse piece holding a copy of the body with every part missing and every layer gone.
item_corpsepiecest *butchery_empty_piece(const item_body_componentst &source) {
    item_corpsepiecest *piece = item_alloc<item_corpsepiecest>();
    if (piece == nullptr)
        return nullptr;
    butchery_copy_body_standin(source, *piece);
    for (int32_t &state : piece->part_states)
        state |= body_part_state_missing;
    for (int32_t &state : piece->layer_states)
        state |= butchery_layer_gone;
    return piece;
}

bool butchery_part_missing(const item_body_componentst &body, size_t part) {
    return part < body.part_states.size() && (body.part_states[part] & body_part_state_missing);
}

bool butchery_layer_is_gone(const item_body_componentst &body, int32_t global) {
    return global >= 0 && static_cast<size_t>(global) < body.layer_states.size() &&
           (body.layer_states[static_cast<size_t>(global)] & butchery_layer_gone);
}

void butchery_set_part_present(item_body_componentst &body, size_t part) {
    if (part < body.part_states.size())
        body.part_states[part] &= ~body_part_state_missing;
}

void butchery_set_layer_present(item_body_componentst &body, int32_t global) {
    if (global >= 0 && static_cast<size_t>(global) < body.layer_states.size())
        body.layer_states[static_cast<size_t>(global)] &= ~butchery_layer_gone;
}

int32_t butchery_clamp_i32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The volume of the part within the body: part size x body size / the caste's total.
int64_t butchery_part_volume(const item_body_componentst &body, const caste_bodyst &plan, size_t part) {
    const int64_t part_size = part < body.part_relsizes.size() ? body.part_relsizes[part] : 0;
    const int64_t body_size = body.size_values[1];
    const int64_t total = plan.total_relsize;
    int64_t volume = total > 0 ? part_size * body_size / total : 0;
    if (volume < 1 && part_size > 0 && body_size > 0)
        volume = 1;
    return volume;
}

// One tissue layer of a part.
struct butchery_layer_jobst {
    const item_body_componentst *source = nullptr;
    const creature_rawst *creature = nullptr;
    const caste_bodyst *plan = nullptr;
    int16_t race = -1, caste = -1;
    bool figure_material = false;
    int32_t figure_id = -1;
};

// Adds the layer's product; true when the part yielded something.
bool butchery_layer(const butchery_layer_jobst &job, const body_part_rawst &part, size_t part_index,
                    const body_part_layer_rawst &layer, butchery_productsst &products) {
    const item_body_componentst &source = *job.source;
    const int32_t global = layer.global_index;
    if (butchery_layer_is_gone(source, global))
        return false;
    if (layer.tissue_id < 0 || static_cast<size_t>(layer.tissue_id) >= job.creature->tissues.size() ||
        !job.creature->tissues[static_cast<size_t>(layer.tissue_id)])
        return false;
    const tissue_rawst &tissue = *job.creature->tissues[static_cast<size_t>(layer.tissue_id)];
    const materialst *material = world.get_material(tissue.mat_type, tissue.mat_index);
    if (material == nullptr)
        return true;

    const int32_t strength = std::max(0, source.physical_attributes[0] - source.physical_attribute_companions[0]);
    const int32_t thickness = tissue_layer_scaled_thickness(
        world.raws.creatures, job.race, job.caste, layer.thickness, strength, source.stored_energy,
        flagarray_is_set(tissue.flags, tissue_flag_thickens_on_strength),
        flagarray_is_set(tissue.flags, tissue_flag_thickens_on_energy_storage));
    const int64_t part_volume = butchery_part_volume(source, *job.plan, part_index);
    int64_t volume = part.total_thickness > 0 ? part_volume * thickness / part.total_thickness : 0;
    if (tissue.tissue_mat_state != 0 && layer.nonsolid_index != -1) {
        // A missing remainder entry counts as all of it there.
        const size_t slot = static_cast<size_t>(layer.nonsolid_index);
        const int64_t remainder =
            layer.nonsolid_index >= 0 && slot < source.layer_percents.size() ? source.layer_percents[slot] : 100;
        volume = remainder * volume / 100;
    }
    const bool made = volume >= butchery_made_threshold ||
                      (part_volume >= butchery_made_threshold &&
                       flagarray_is_set(layer.layer_flags, butchery_layer_flag_connects));

    int32_t count = std::max(1, butchery_clamp_i32(volume / butchery_volume_per_unit));
    for (const auto &wound : source.butcher_wounds)
        for (const auto &entry : wound)
            if (entry.global_layer_id == global && entry.removed > 0)
                count = std::max(0, count - entry.removed);
    if (!made)
        count = 0;

    int16_t mat_type = tissue.mat_type;
    int32_t mat_index = tissue.mat_index;
    if (job.figure_material && mat_type >= 19 && mat_type <= 218) {
        mat_type = static_cast<int16_t>(mat_type + 200);
        mat_index = job.figure_id;
    }
    const int32_t found = material_pair_find(mat_type, mat_index, products.mat_types, products.mat_indexes);

    if (material->butcher_special_type == -1) {
        item_body_componentst *piece = nullptr;
        if (found == -1) {
            piece = butchery_empty_piece(source);
            if (piece == nullptr)
                return true;
            products.add(piece, mat_type, mat_index, made);
        } else {
            piece = dynamic_cast<item_body_componentst *>(products.items[static_cast<size_t>(found)]);
            if (made)
                products.made[static_cast<size_t>(found)] = 1;
        }
        if (piece) {
            butchery_set_part_present(*piece, part_index);
            butchery_set_layer_present(*piece, global);
        }
        return true;
    }

    if (found == -1) {
        itemst *item = item_new_by_type(material->butcher_special_type, material->butcher_special_subtype, mat_type,
                                        mat_index, colony_state.site_government_id, true);
        if (item == nullptr)
            return true;
        item->set_stack_size(count);
        products.add(item, mat_type, mat_index, made);
    } else {
        if (count > 0)
            products.items[static_cast<size_t>(found)]->add_to_stack(count);
        if (made)
            products.made[static_cast<size_t>(found)] = 1;
    }
    return true;
}

void butchery_totem_piece(const item_body_componentst &source, const caste_bodyst &plan, size_t part_index,
                          butchery_productsst &products) {
    item_corpsepiecest *piece = butchery_empty_piece(source);
    if (piece == nullptr)
        return;
    butchery_set_part_present(*piece, part_index);
    for (const auto &layer : plan.body_parts[part_index]->layers)
        if (layer && !butchery_layer_is_gone(source, layer->global_index))
            butchery_set_layer_present(*piece, layer->global_index);
    products.add(piece, -1, -1, true);
}

void butchery_extra_objects(const caste_bodyst &plan, size_t part_index, butchery_productsst &products) {
    for (const auto &object : plan.extra_butcher_objects) {
        if (!object || object->part_index != static_cast<int16_t>(part_index))
            continue;
        int16_t mat_type = object->mat_type;
        int32_t mat_index = object->mat_index;
        if (object->flags & butcher_object_flag_any_hard_stone) {
            inorganic_flag_filterst filter;
            filter.required_inorganic_flags[0] = inorganic_flag_land_environment;
            filter.required_inorganic_count = 1;
            filter.required_material_flags[0] = material_flag_items_hard;
            filter.required_material_flags[1] = material_flag_is_stone;
            filter.required_material_count = 2;
            filter.forbidden_inorganic_flags[0] = inorganic_flag_special;
            filter.forbidden_inorganic_count = 1;
            mat_type = 0;
            mat_index = inorganic_raws_pick_by_filter(filter);
        }
        itemst *item = item_new_by_type(object->item_type, object->item_subtype, mat_type, mat_index, -1, true);
        if (item == nullptr)
            continue;
        if (object->shape_index != -1)
            item->set_shape(object->shape_index);
        products.add(item, -1, -1, true);
    }
}

void butchery_discard(itemst *item) { item_delete(item, true); }

void butchery_body(item_body_componentst &source, const butchery_destinationst &to) {
    const int16_t race = source.race;
    const int16_t caste = source.caste;
    const creature_raw_listst &creatures = world.raws.creatures;
    if (race < 0 || static_cast<size_t>(race) >= creatures.all.size() || !creatures.all[static_cast<size_t>(race)])
        return;
    const caste_bodyst *plan = caste_get_body_info(creatures, race, caste);
    if (plan == nullptr)
        return;
    butchery_layer_jobst job;
    job.source = &source;
    job.creature = creatures.all[static_cast<size_t>(race)].get();
    job.plan = plan;
    job.race = race;
    job.caste = caste;
    job.figure_id = source.hist_figure_id;
    job.figure_material = source.hist_figure_id != -1 && find_histfig_by_id(source.hist_figure_id) != nullptr;

    butchery_productsst products;
    for (size_t p = plan->body_parts.size(); p-- > 0;) {
        const body_part_rawst *part = plan->body_parts[p].get();
        if (part == nullptr || butchery_part_missing(source, p))
            continue;
        if (flagarray_is_set(part->flags, butchery_body_flag_totemable)) {
            butchery_totem_piece(source, *plan, p, products);
            continue;
        }
        bool yielded = false;
        for (size_t l = part->layers.size(); l-- > 0;)
            if (part->layers[l] && butchery_layer(job, *part, p, *part->layers[l], products))
                yielded = true;
        if (yielded && flagarray_is_set(part->flags, body_part_flag_extra_butcher))
            butchery_extra_objects(*plan, p, products);
    }

    unitst *body_unit = source.unit_id == -1 ? nullptr : world.units.find(source.unit_id);
    unitst *corpse_keeper = body_unit;
    if (body_unit) {
        const int32_t linked = body_unit->linked_figure_id;
        if (linked != -1)
            if (unitst *linked_unit = find_unit_of_histfig(linked))
                corpse_keeper = linked_unit;
    }

    for (size_t i = products.items.size(); i-- > 0;) {
        itemst *product = products.items[i];
        // A product that wounds left without any units is no product either.
        if (!products.made[i] || product->get_stack_size() <= 0) {
            butchery_discard(product);
            products.erase(i);
            continue;
        }
        product->flags |= source.flags & item_flag_bit7;
        if (corpse_keeper && std::find(corpse_keeper->corpse_part_ids.begin(), corpse_keeper->corpse_part_ids.end(),
                                       product->id) == corpse_keeper->corpse_part_ids.end())
            corpse_keeper->corpse_part_ids.push_back(product->id);
        product->flags |= source.flags & butchery_kept_flags;
        product->age = source.age;
        if (product->can_rot()) {
            product->flags |= source.flags & item_flag_rotten;
            product->set_rot_timer(source.get_rot_timer());
        }
        butchery_recompute_body_totals_standin(*product);
        product->add_to_world_lists(true);
        butchery_hand_over(*product, to);
    }

    // What the dead unit still carried comes out with the body.
    if (source.get_type() == item_type_corpse && body_unit) {
        std::vector<itemst *> carried;
        for (size_t e = body_unit->inventory.size(); e-- > 0;)
            if (body_unit->inventory[e] && body_unit->inventory[e]->item)
                carried.push_back(body_unit->inventory[e]->item);
        for (itemst *item : carried) {
            item->remove_from_world_lists();
            item->flags |= source.flags & butchery_kept_flags;
            item->add_to_world_lists(true);
            item_detach_from_holders(*item, item_detach_move);
            butchery_hand_over(*item, to);
        }
    }
}

void butchery_vermin(itemst &source, const butchery_destinationst &to) {
    const auto *critter = dynamic_cast<const item_critterst *>(&source);
    if (critter == nullptr)
        return;
    std::vector<std::unique_ptr<itemst>> made;
    caste_make_butcher_pieces(world.raws.creatures, critter->race, critter->caste, made);
    if (source.get_stack_size() < 1)
        return; // the unregistered products go with the vector
    const uint16_t temperature = source.get_temperature();
    for (size_t i = made.size(); i-- > 0;) {
        itemst *product = item_register(std::move(made[i]));
        if (product == nullptr)
            continue;
        product->flags |= source.flags & (item_flag_bit7 | item_flag_rotten | butchery_kept_flags);
        item_set_temperature(*product, temperature);
        butchery_recompute_body_totals_standin(*product);
        product->add_to_world_lists(true);
        butchery_hand_over(*product, to);
    }
}

bool butchery_is_remains_type(int16_t type) {
    return type == item_type_corpse || type == item_type_corpsepiece || type == item_type_vermin;
}

// An item listed twice by the job is butchered and deleted once.
void butchery_collect(itemst &item, std::vector<itemst *> &sources) {
    if (std::find(sources.begin(), sources.end(), &item) != sources.end())
        return;
    item_detach_from_holders(item, item_detach_move);
    sources.push_back(&item);
}

} // namespace

int32_t material_pair_find(int16_t mat_type, int32_t mat_index, const std::vector<int16_t> &types,
                           const std::vector<int32_t> &indexes) {
    const size_t n = std::min(types.size(), indexes.size());
    for (size_t i = 0; i < n; ++i)
        if (types[i] == mat_type && indexes[i] == mat_index)
            return static_cast<int32_t>(i);
    return -1;
}

void body_item_butcher(itemst &source, buildingst *building, std::vector<itemst *> *products) {
    butchery_destinationst to;
    to.building = building;
    to.list = products;
    if (products == nullptr) {
        item_get_position(source, to.x, to.y, to.z);
        if (to.x == -30000)
            to.z = -30000;
    }
    const int16_t type = source.get_type();
    if (type == item_type_vermin) {
        butchery_vermin(source, to);
    } else if (type == item_type_corpse || type == item_type_corpsepiece) {
        if (auto *body = dynamic_cast<item_body_componentst *>(&source))
            butchery_body(*body, to);
    }
}

void job_remains_butcher(const std::vector<std::unique_ptr<job_item_refst>> &job_items, buildingst &workshop) {
    std::vector<itemst *> sources;
    for (size_t i = job_items.size(); i-- > 0;) {
        itemst *item = job_items[i] ? job_items[i]->item : nullptr;
        if (item == nullptr || !item->is_butcherable_remains(true, true))
            continue;
        const int16_t type = item->get_type();
        if (type == item_type_cage || type == item_type_animaltrap) {
            if (!(item->flags & item_flag_container))
                continue;
            std::vector<itemst *> inside;
            for (size_t r = item->general_refs.size(); r-- > 0;) {
                const auto &ref = item->general_refs[r];
                if (ref && ref->get_type() == butchery_ref_contains_item)
                    if (itemst *inner = ref->get_item())
                        if (butchery_is_remains_type(inner->get_type()) &&
                            inner->is_butcherable_remains(true, true))
                            inside.push_back(inner);
            }
            for (itemst *inner : inside)
                butchery_collect(*inner, sources);
        } else if (butchery_is_remains_type(type)) {
            butchery_collect(*item, sources);
        }
    }
    for (itemst *source : sources) {
        body_item_butcher(*source, &workshop, nullptr);
        butchery_discard(source);
    }
}
