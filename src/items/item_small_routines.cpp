#include "items/item_small_routines.h"

#include "core/compressed_file.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw_list.h"
#include "raws/creatures/descriptor.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material.h"
#include "world/world.h"
#include "world/world_records_standin.h"

namespace {

constexpr int16_t small_routines_type_amber = 1;
constexpr int16_t small_routines_type_coral = 2;
// Body part flags counted by the animation recount.
constexpr int32_t small_routines_part_head = 0;
constexpr int32_t small_routines_part_grasp = 9;

building_defst *small_routines_custom_by_id(const std::vector<custom_building_def_refst> &list, int32_t id) {
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(list.size()) - 1;
    while (high >= low) {
        const int32_t mid = low + (high - low) / 2;
        const int32_t key = list[static_cast<size_t>(mid)].id;
        if (key == id)
            return list[static_cast<size_t>(mid)].def;
        if (id < key)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return nullptr;
}

} // namespace

void descriptor_color_name(std::string &out, int32_t index) {
    out.clear();
    const auto &colors = world.raws.descriptors.colors;
    if (index < 0 || static_cast<size_t>(index) >= colors.size())
        return;
    out = colors[static_cast<size_t>(index)]->name;
}

void food_level_name(std::string &out, int16_t level) {
    const std::vector<itemdefst *> &foods = world.raws.itemdefs->by_kind.lists[itemdef_kind_food];
    for (size_t i = foods.size(); i-- > 0;) {
        const auto *food = static_cast<const itemdef_foodst *>(foods[i]);
        if (food->level == level) {
            out = food->name;
            return;
        }
    }
    out = "Prepared Food";
}

// Stand-in: least form of the front end's organic bonus, read from the
// material's flags, until the raws loading code provides it.
int32_t material_organic_bonus(int16_t mat_type, int32_t mat_index) {
    if (mat_type == small_routines_type_amber || mat_type == small_routines_type_coral)
        return 5;
    const materialst *material = world.get_material(mat_type, mat_index);
    if (!material)
        return 0;
    if (flagarray_is_set(material->flags, material_flag_wood) ||
        flagarray_is_set(material->flags, material_flag_leather))
        return 5;
    if (flagarray_is_set(material->flags, material_flag_silk) ||
        flagarray_is_set(material->flags, material_flag_yarn) ||
        flagarray_is_set(material->flags, material_flag_thread_plant))
        return 10;
    return 0;
}

bool container_material_chance(int16_t mat_type, int32_t mat_index, int32_t chance) {
    if (chance <= 0)
        return false;
    const int32_t bonus = material_organic_bonus(mat_type, mat_index);
    if (bonus >= 100)
        return true;
    return static_cast<int64_t>(chance) >= static_cast<int64_t>(random_below(static_cast<uint32_t>(101 - bonus)));
}

int32_t creature_raw_count(const creature_raw_listst &list) {
    return static_cast<int32_t>(list.all.size());
}

void unit_count_animated_parts(unit_animationst &animation, const std::vector<body_part_rawst *> *body_parts,
                               const std::vector<uint32_t> &part_status) {
    animation.head_count = 0;
    animation.grasp_count = 0;
    if (!body_parts)
        return;
    for (size_t i = part_status.size(); i-- > 0;) {
        if (part_status[i] & ((1u << 1) | (1u << 21)))
            continue;
        if (i >= body_parts->size() || !(*body_parts)[i])
            continue;
        const body_part_rawst &part = *(*body_parts)[i];
        if (flagarray_is_set(part.flags, small_routines_part_head))
            ++animation.head_count;
        if (flagarray_is_set(part.flags, small_routines_part_grasp))
            ++animation.grasp_count;
    }
}

int16_t body_first_flagged_part(const std::vector<body_part_rawst *> &body_parts) {
    for (size_t i = 0; i < body_parts.size(); ++i) {
        const body_part_rawst *part = body_parts[i];
        if (part && part->flags.byte_count() > 0 && (part->flags.bits[0] & 0x2))
            return static_cast<int16_t>(i);
    }
    return -1;
}

building_defst *raws_custom_workshop_by_id(const custom_building_def_listsst &lists, int32_t id) {
    return small_routines_custom_by_id(lists.workshops, id);
}

building_defst *raws_custom_furnace_by_id(const custom_building_def_listsst &lists, int32_t id) {
    return small_routines_custom_by_id(lists.furnaces, id);
}

position_searchst &position_search_init(position_searchst &record, unitst *unit) {
    record.unit = unit;
    for (int i = 0; i < 3; ++i) {
        record.x[i] = -30000;
        record.y[i] = -30000;
    }
    record.index_a = -1;
    record.index_b = -1;
    record.active = 1;
    return record;
}

worldgen_recordst &worldgen_record_init(worldgen_recordst &record) {
    record.bound_a = 10000001;
    record.bound_b = 10000001;
    record.count = 0;
    for (int32_t &ref : record.refs)
        ref = -1;
    return record;
}

void interaction_instancest::read_save(compressed_filest &file) {
    file.read_int32(id);
    file.read_int32(interaction_id);
    file.read_int32(extra_a);
    file.read_int32(extra_b);
    int32_t count = 0;
    file.read_int32(count);
    // A damaged count reads no more than the stream holds.
    affected_unit_ids.clear();
    for (int32_t i = 0; i < count; ++i) {
        int32_t v = 0;
        if (!file.read_int32(v))
            break;
        affected_unit_ids.push_back(v);
    }
}
