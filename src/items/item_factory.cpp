#include "items/item_factory.h"

#include <algorithm>
#include <string>

#include "core/item_type_queries.h"
#include "core/logs.h"
#include "history/entity.h"
#include "items/item_containment.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_material_props.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "map/square_contents_throw.h"
#include "map/vehicle.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {
constexpr int16_t item_factory_tool_use_track_cart = 15;
constexpr int32_t item_factory_ref_contains_unit = 9;
constexpr int32_t item_factory_ref_contains_item = 10;
constexpr int32_t item_factory_ref_projectile = 12;
constexpr int32_t item_factory_ref_rider = 57;

bool item_factory_is_decorating_job(int16_t job_type) {
    return job_type == 87 || job_type == 88 || job_type == 104 || job_type == 132;
}

// The material a job's first item lends an improvement; false when the job has
// no item or that item has no plain material.
bool item_factory_job_material(const jobst &job, int16_t &mat_type, int32_t &mat_index, int32_t *shape) {
    if (job.items.empty() || job.items[0] == nullptr || job.items[0]->item == nullptr)
        return false;
    const itemst &source = *job.items[0]->item;
    const int16_t type = source.get_type();
    if (type == item_type_corpsepiece) {
        mat_type = source.get_actual_material_type();
        mat_index = source.get_actual_material_index();
    } else if (item_type_uses_plain_material(type)) {
        mat_type = source.get_material_type();
        mat_index = source.get_material_index();
    } else {
        return false;
    }
    if (shape != nullptr && *shape == -1)
        *shape = source.get_shape();
    return true;
}

bool item_factory_material_has(int16_t mat_type, int32_t mat_index, int32_t flag) {
    const materialst *material = world.get_material(mat_type, mat_index);
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

// Stand-in: unitst::get_weight of the unit code (its cached whole weight and
// fraction) replaces this; until then a carried unit adds nothing.
void item_factory_unit_weight(const unitst &, int32_t &whole, int32_t &millionths) {
    whole = 0;
    millionths = 0;
}

void item_factory_total_weight(itemst &item, int32_t depth) {
    get_weight(item);
    for (const auto &ref : item.general_refs) {
        const int32_t kind = ref->get_type();
        if (kind == item_factory_ref_contains_unit || kind == item_factory_ref_rider) {
            if (const unitst *unit = ref->get_unit()) {
                int32_t whole = 0, millionths = 0;
                item_factory_unit_weight(*unit, whole, millionths);
                item_weight_add(item.weight, whole, millionths);
            }
        } else if (kind == item_factory_ref_contains_item) {
            itemst *content = ref->get_item();
            if (content == nullptr || content == &item)
                continue;
            if (!(content->flags & item_flag_weight_valid)) {
                if (depth >= item_containment_depth_cap) {
                    item_containment_report_loop(*content);
                    continue;
                }
                item_factory_total_weight(*content, depth + 1);
            }
            item_weight_add(item.weight, content->weight.whole, content->weight.millionths);
        }
    }
    item.flags |= item_flag_weight_valid;
}
// Stand-in: the job code's material choice by class (through the job, or its
// global choice without one) replaces this; until then a tool's default parts
// are made of the tool's own material.
void item_factory_choose_improvement_material_standin(const itemst &item, int32_t, entityst *, int16_t &mat_type,
                                                      int32_t &mat_index) {
    mat_type = item.get_material_type();
    mat_index = item.get_material_index();
}
} // namespace

itemst *item_new_by_type(int16_t item_type, int16_t subtype, int16_t mat_type, int32_t mat_index, int32_t entity_id,
                         bool add_defaults) {
    if (item_type == item_type_none)
        return nullptr;
    if (item_type < 0 || item_type >= item_type_count)
        errorlog_string("Unknown item type made as a figurine: " + std::to_string(item_type));
    itemst *item = item_alloc_by_type(item_type);
    if (item == nullptr)
        return nullptr;
    item->set_subtype(subtype);
    item->set_material_type(mat_type);
    item->set_material_index(mat_index);
    entityst *entity = entity_id == -1 ? nullptr : world.entities.find(entity_id);
    if (add_defaults) {
        // Stand-in: an instrument's material chosen by its maker entity comes
        // with the entity code; until then it keeps the material it was given.
        apply_job_improvements(*item, entity);
    }
    if (subtype == -1)
        item->pick_subtype_for_entity(entity_id);
    if (item->get_type() == item_type_tool && item->get_itemdef() != nullptr &&
        item->has_tool_use(item_factory_tool_use_track_cart)) {
        if (vehiclest *vehicle = vehicle_new()) {
            vehicle->item_id = item->id;
            if (int32_t *vehicle_id = item->int_field(item_int_field::vehicle_id))
                *vehicle_id = vehicle->id;
        }
    }
    return item;
}

void apply_job_improvements(itemst &item, entityst *entity) {
    if (item.as_constructed() != nullptr)
        item.set_sharpness_from_quality(0, false);
    const int16_t mat_type = item.get_material_type();
    const int32_t mat_index = item.get_material_index();
    if (item.can_be_dyed())
        make_item_improvement(item, itemimprovement_type_thread, mat_type, mat_index, -1, -1);
    if (item.is_of_cloth_material()) {
        make_item_improvement(item, itemimprovement_type_cloth, mat_type, mat_index, -1, -1);
        make_item_improvement(item, itemimprovement_type_thread, mat_type, mat_index, -1, -1);
    }
    const int16_t type = item.get_type();
    if (type == item_type_tool) {
        const auto *def = static_cast<const itemdef_toolst *>(item.get_itemdef());
        if (def == nullptr)
            return;
        for (const itemdef_default_improvementst &wanted : def->default_improvements) {
            int16_t part_type = -1;
            int32_t part_index = -1;
            item_factory_choose_improvement_material_standin(item, wanted.material_class, entity, part_type,
                                                             part_index);
            itemimprovementst *made =
                make_item_improvement(item, wanted.improvement_type, part_type, part_index, -1, -1);
            if (made == nullptr)
                continue;
            if (made->get_type() == itemimprovement_type_itemspecific)
                static_cast<itemimprovement_itemspecificst *>(made)->specific_type = wanted.specific_type;
            else if (made->get_type() == itemimprovement_type_instrument_piece)
                static_cast<itemimprovement_instrument_piecest *>(made)->piece = wanted.piece;
        }
    } else if (type == item_type_egg) {
        auto &egg = static_cast<item_eggst &>(item);
        const auto &creatures = world.raws.creatures.all;
        if (egg.race < 0 || static_cast<size_t>(egg.race) >= creatures.size() || !creatures[size_t(egg.race)])
            return;
        const auto &castes = creatures[static_cast<size_t>(egg.race)]->caste;
        if (egg.caste < 0 || static_cast<size_t>(egg.caste) >= castes.size() || !castes[size_t(egg.caste)])
            return;
        const caste_rawst &caste = *castes[static_cast<size_t>(egg.caste)];
        if (!caste.egg_mat_types.empty()) {
            egg.egg_mat_types = caste.egg_mat_types;
            egg.egg_mat_indices = caste.egg_mat_indices;
        }
    }
}

void add_improvement(itemst &item, itemst *source, entityst *entity) {
    item.set_sharpness_from_quality(0, false);
    if (source == nullptr) {
        apply_job_improvements(item, entity);
        return;
    }
    if (item.can_be_dyed()) {
        if (source->get_type() != item_type_thread) {
            apply_job_improvements(item, entity);
            return;
        }
        const auto &thread = static_cast<const item_threadst &>(*source);
        auto *made = static_cast<itemimprovement_threadst *>(make_item_improvement(
            item, itemimprovement_type_thread, thread.mat_type, thread.mat_index, -1, -1));
        if (made != nullptr) {
            made->age = thread.age;
            made->dye_mat_type = thread.dye_mat_type;
            made->dye_mat_index = thread.dye_mat_index;
            made->dyer_hfid = thread.dyer_hfid;
            made->dye_quality = thread.dye_quality;
            made->dye_skill_rating = thread.dye_skill_rating;
            made->dye_aux = thread.dye_value;
        }
    }
    if (item.is_of_cloth_material()) {
        if (source->get_type() != item_type_cloth) {
            apply_job_improvements(item, entity);
            return;
        }
        const auto &cloth = static_cast<const item_clothst &>(*source);
        itemimprovementst *made =
            make_item_improvement(item, itemimprovement_type_cloth, cloth.mat_type, cloth.mat_index, -1, cloth.maker);
        if (made != nullptr) {
            made->age = cloth.age;
            made->quality = cloth.quality;
            made->skill_rating = cloth.skill_rating;
        }
        item_constructedst &target = *item.as_constructed();
        bool had_thread = false;
        for (const auto &part : cloth.improvements) {
            if (part == nullptr || part->get_type() != itemimprovement_type_thread)
                continue;
            had_thread = true;
            if (std::unique_ptr<itemimprovementst> copy = part->clone())
                target.improvements.push_back(std::move(copy));
        }
        if (!had_thread)
            make_item_improvement(item, itemimprovement_type_thread, item.get_material_type(),
                                  item.get_material_index(), -1, -1);
    }
}

itemimprovementst *make_item_improvement(itemst &item, int32_t improvement_type, int16_t mat_type, int32_t mat_index,
                                         int32_t shape, int32_t maker) {
    item_constructedst *constructed = item.as_constructed();
    if (constructed == nullptr)
        return nullptr;
    std::unique_ptr<itemimprovementst> improvement = itemimprovement_new_by_type(improvement_type);
    if (improvement == nullptr)
        return nullptr;
    // Stand-in: the crafting code rolls the quality from the maker's skill and
    // announces a masterful improvement; until then it is made at quality 0.
    improvement->mat_type = mat_type;
    improvement->mat_index = mat_index;
    improvement->maker = maker;
    improvement->set_shape(shape);
    constructed->improvements.push_back(std::move(improvement));
    return constructed->improvements.back().get();
}

itemimprovementst *make_improvement(itemst &item, int32_t improvement_type, jobst *job, int32_t maker,
                                    int16_t mat_type, int32_t mat_index, int32_t shape) {
    if (item.as_constructed() == nullptr)
        return nullptr;
    if (job != nullptr && !item_factory_job_material(*job, mat_type, mat_index, &shape))
        return nullptr;
    if (mat_type == -1)
        return nullptr;
    return make_item_improvement(item, improvement_type, mat_type, mat_index, shape, maker);
}

bool can_be_improved_with(const itemst &item, const jobst *job, int16_t mat_type, int32_t mat_index) {
    const item_constructedst *constructed = item.as_constructed();
    const int16_t type = item.get_type();
    if (constructed == nullptr || type == item_type_cloth || type == item_type_coin || type == item_type_sheet)
        return false;
    if (job != nullptr) {
        if (!item_factory_is_decorating_job(job->job_type) ||
            !item_factory_job_material(*job, mat_type, mat_index, nullptr))
            return false;
    }
    if (mat_type == -1)
        return false;
    if (mat_type == item.get_material_type() && mat_index == item.get_material_index())
        return false;
    if (item.flags & item_flag_artifact)
        return false;
    const item_actualst *actual = item.as_actual();
    if (actual->extra_records != nullptr && !actual->extra_records->empty())
        return false;
    if (type == item_type_tool) {
        const auto *def = static_cast<const itemdef_toolst *>(item.get_itemdef());
        if (def == nullptr || def->has_flag(itemdef_tool_unimprovable))
            return false;
    }
    for (const auto &improvement : constructed->improvements)
        if (improvement != nullptr && improvement->mat_type == mat_type && improvement->mat_index == mat_index)
            return false;
    return true;
}

namespace {
// -1: no thread improvement; 0 undyed thread; 1 dyed thread.
int32_t item_factory_thread_dye_state(const itemst &item, bool want_dyed) {
    if (item.get_type() == item_type_thread) {
        const auto &thread = static_cast<const item_threadst &>(item);
        return (thread.dye_mat_type != -1) == want_dyed;
    }
    if (const item_constructedst *constructed = item.as_constructed())
        for (const auto &improvement : constructed->improvements)
            if (const auto *thread = dynamic_cast<const itemimprovement_threadst *>(improvement.get()))
                if ((thread->dye_mat_type != -1) == want_dyed)
                    return 1;
    return 0;
}
} // namespace

bool is_undyed(const itemst &item) {
    return item_factory_thread_dye_state(item, false) == 1;
}

bool is_dyed(const itemst &item) {
    return item_factory_thread_dye_state(item, true) == 1;
}

bool is_undyed_b(const itemst &item) {
    const int16_t type = item.get_type();
    return (type == item_type_thread || type == item_type_cloth) && is_undyed(item);
}

bool can_take_sewn_image(const itemst &item) {
    const item_constructedst *constructed = item.as_constructed();
    if (constructed == nullptr)
        return false;
    for (const auto &improvement : constructed->improvements)
        if (improvement != nullptr && improvement->get_type() == itemimprovement_type_sewn_image)
            return false;
    const int16_t mat_type = item.get_material_type();
    const int32_t mat_index = item.get_material_index();
    return item_factory_material_has(mat_type, mat_index, material_flag_thread_plant) ||
           item_factory_material_has(mat_type, mat_index, material_flag_silk) ||
           item_factory_material_has(mat_type, mat_index, material_flag_yarn) ||
           item_factory_material_has(mat_type, mat_index, material_flag_leather);
}

// ---- Weight

void get_weight(itemst &item) {
    if (item.get_type() == item_type_corpse || item.get_type() == item_type_corpsepiece) {
        static_cast<item_body_componentst &>(item).get_weight();
        return;
    }
    item.weight = {};
    weight_set_from_volume(item.weight, item.get_volume(), item.get_solid_density());
}

void item_total_weight(itemst &item) {
    item_factory_total_weight(item, 0);
}

// ---- Item projectiles

proj_itemst *proj_itemst_new() {
    auto projectile = std::make_unique<proj_itemst>();
    projectile->id = take_next_id(id_kind::projectile);
    projectile->kind = 0;
    proj_itemst *raw = projectile.get();
    world.projectiles.push_back(std::move(projectile));
    return raw;
}

void proj_itemst_delete(proj_itemst *projectile) {
    if (projectile == nullptr)
        return;
    if (itemst *item = projectile->item) {
        item->remove_general_ref(item_factory_ref_projectile, projectile->id);
        if (!item->has_general_ref(item_factory_ref_projectile))
            item->flags &= ~item_flag_in_job;
    }
    auto &list = world.projectiles;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == projectile) {
            list.erase(it); // the list owns its projectiles
            return;
        }
}

bool proj_itemst_lacks_object(const proj_itemst &projectile) {
    return projectile.item == nullptr;
}
