#include "core/plant_products.h"

#include <vector>

#include "buildings/building.h"
#include "colony/work_order.h"
#include "core/colony_upkeep.h"
#include "core/item_placement.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_factory.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "map/map_helpers.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "units/unit.h"
#include "world/world.h"

namespace {
constexpr int16_t products_plant_first = 419;
constexpr int16_t products_plant_last = 618;
constexpr int16_t products_slot_thread = 4;
constexpr int32_t products_quality_mask = 0x3800;
constexpr int32_t products_quality_step = 0x800;
constexpr int16_t products_job_no_skill_a = 68;
constexpr int16_t products_job_no_skill_b = 89;

uint32_t products_word() {
    return random_next() % 2147483647u;
}

bool products_material_flag(int16_t mat_type, int32_t mat_index, int32_t flag) {
    const materialst *material = world.get_material(mat_type, mat_index);
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

// Both counts of a made item: by type alone, then by type and material with mandate credit.
void products_note_made(int16_t type, int16_t subtype, int16_t mat_type, int32_t mat_index) {
    note_item_made(type, -1, -1, -1, false);
    note_item_made(type, subtype, mat_type, mat_index, true);
}

// Stand-in: item_type_allows_material of the colony screens replaces this:
// every type of a material that exists.
bool products_type_allows_material(int16_t, int16_t mat_type, int32_t mat_index) {
    return world.get_material(mat_type, mat_index) != nullptr;
}
} // namespace

int16_t pick_craft_item_type_standin(int16_t &subtype, int16_t mat_type, int32_t mat_index, bool no_figures) {
    subtype = -1;
    const bool gem = products_material_flag(mat_type, mat_index, material_flag_is_gem);
    const bool glass = products_material_flag(mat_type, mat_index, material_flag_is_glass);
    if (gem || (glass && products_word() / 715827883u != 0))
        if (products_word() / 238609295u != 0)
            return item_type_gem;
    const int16_t all[] = {item_type_figurine, item_type_amulet, item_type_scepter, item_type_crown,
                           item_type_ring,     item_type_earring, item_type_bracelet};
    const bool shell = products_material_flag(mat_type, mat_index, material_flag_shell) ||
                       products_material_flag(mat_type, mat_index, material_flag_pearl);
    std::vector<int16_t> candidates;
    for (int16_t type : all) {
        if (no_figures && (type == item_type_figurine || type == item_type_scepter))
            continue;
        if (type == item_type_scepter && shell)
            continue;
        if (products_type_allows_material(type, mat_type, mat_index))
            candidates.push_back(type);
    }
    if (candidates.empty())
        return item_type_gem;
    if (candidates.size() == 1)
        return candidates[0];
    const uint32_t n = static_cast<uint32_t>(candidates.size());
    return candidates[products_word() / (2147483647u / n + 1)];
}

int32_t plant_seed_count(int16_t plant) {
    int32_t count = 0;
    const std::vector<itemst *> *fresh = item_list(item_list_fresh_food);
    if (fresh == nullptr)
        return 0;
    for (const itemst *item : *fresh) {
        if (item == nullptr || item->get_type() != item_type_seeds)
            continue;
        const int16_t t = item->get_material_type();
        if (t >= products_plant_first && t <= products_plant_last && item->get_material_index() == plant)
            ++count;
    }
    return count;
}

void plant_seeds_make(int32_t units, int16_t plant, building_actualst *building, itemst *container, int16_t x,
                      int16_t y, int16_t z) {
    if (plant == -1)
        return;
    const auto &plants = world.raws.plants;
    const int64_t existing = plant_seed_count(plant);
    const int64_t cap = dinit_options.specific_seed_cap;
    int64_t number = 0;
    if (plant >= 0 && static_cast<size_t>(plant) < plants.size() && plants[static_cast<size_t>(plant)] &&
        plant_raws_has_flag(plants, plant, plant_flag_seed) && units > 0) {
        // Once over the cap more draws change nothing: a huge harvest must not spin.
        for (int32_t i = 0; i < units && number + existing <= cap; ++i) {
            if (products_word() < 1073741824u)
                number += 2;
            else
                number += products_word() < 268435456u ? 3 : 1;
        }
    }
    if (number + existing > cap)
        number = cap - existing;
    if (number <= 0)
        return;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    plant_growth_at(plants, plant, static_cast<int16_t>(plant_slot_seed), mat_type, mat_index);
    for (int64_t i = 0; i < number; ++i) {
        itemst *seeds = item_new_by_type(item_type_seeds, -1, mat_type, mat_index, -1, false);
        if (seeds == nullptr)
            return;
        seeds->add_to_world_lists(true);
        if (building != nullptr)
            building->add_contained_item(*seeds);
        else if (container != nullptr)
            move_into_container(*seeds, *container);
        else
            move_to_position(*seeds, x, y, z);
        products_note_made(item_type_seeds, -1, mat_type, mat_index);
    }
}

void plant_item_process(building_actualst &workshop, itemst &plant_item) {
    const int16_t plant = plant_item.get_plant_index();
    if (plant == -1)
        return;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    plant_growth_at(world.raws.plants, plant, products_slot_thread, mat_type, mat_index);
    const int32_t units = plant_item.get_stack_size();
    for (int32_t i = 0; i < units; ++i) {
        itemst *thread = item_new_by_type(item_type_thread, -1, mat_type, mat_index, -1, false);
        if (thread == nullptr)
            break;
        thread->add_to_world_lists(true);
        workshop.add_contained_item(*thread);
        products_note_made(item_type_thread, -1, mat_type, mat_index);
    }
    plant_seeds_make(units, plant, &workshop, nullptr, -30000, -30000, -30000);
}

itemst *craft_items_make(building_actualst *building, int16_t mat_type, int32_t mat_index, int32_t entity_id,
                         itemst *source, uint8_t entity_style, unitst *maker, jobst *job, world_sitest *site) {
    uint32_t count = products_word() / 715827883u + 1;
    if (products_material_flag(mat_type, mat_index, material_flag_is_glass) ||
        products_material_flag(mat_type, mat_index, material_flag_is_gem))
        count = 1;
    (void)source;
    (void)entity_style;
    (void)site;
    for (uint32_t i = 0; i < count; ++i) {
        int16_t subtype = -1;
        const int16_t type = pick_craft_item_type_standin(subtype, mat_type, mat_index, false);
        itemst *item = item_new_by_type(type, subtype, mat_type, mat_index, entity_id, false);
        if (item == nullptr)
            return nullptr;
        // Stand-in: itemst::take_source_and_entity, the entity's item
        // preferences (strength 50), set_origin and apply_maker_effects of the
        // item and entity code join here when they exist.
        item->add_to_world_lists(true);
        if (maker != nullptr) {
            int16_t skill = -1;
            if (job != nullptr && job->job_type != products_job_no_skill_a && job->job_type != products_job_no_skill_b &&
                job_required_skill_seam != nullptr)
                skill = job_required_skill_seam(*job);
            item->roll_quality_for_unit(maker, skill);
            if (job != nullptr) {
                job->flags &= ~products_quality_mask;
                const int16_t quality = item->get_quality();
                if (quality >= 1 && quality <= 5)
                    job->flags |= quality * products_quality_step;
            }
            item->set_maker(maker->hist_figure_id);
        }
        if (game_mode == 0 && maker != nullptr && job != nullptr)
            products_note_made(type, -1, mat_type, mat_index);
        if (building == nullptr)
            return item;
        building->add_contained_item(*item);
        // Stand-in: itemst::setup_temperature (1, 1) of the temperature code joins here.
    }
    return nullptr;
}
