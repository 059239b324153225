#include "items/item_uniform.h"

#include <algorithm>
#include <cstdint>

#include "colony/squad.h"
#include "core/save_helpers.h"
#include "items/defs/itemdef_classes.h"
#include "items/item.h"
#include "items/item_improvement.h"
#include "items/item_value.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {

// Material flag bits the classes test.

constexpr int16_t uniform_skill_mining = 0;
constexpr int32_t uniform_all_met_bonus = 100000000;
constexpr int32_t uniform_subtype_bonus = 100000;
constexpr int32_t uniform_criterion_bonus = 1000;

int32_t uniform_clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

bool uniform_is_spec_class(int16_t type) {
    switch (type) {
    case item_type_weapon:
    case item_type_armor:
    case item_type_helm:
    case item_type_pants:
    case item_type_gloves:
    case item_type_shoes:
    case item_type_shield:
        return true;
    default:
        return false;
    }
}

const materialst *uniform_item_material(const itemst &item) {
    return world.get_material(item.get_material_type(), item.get_material_index());
}

// Dye colours of the item's thread improvements, last to first; -1 entries left out.
template <class F> void uniform_for_each_thread_color(const itemst &item, F &&visit) {
    const item_constructedst *c = item.as_constructed();
    if (c == nullptr)
        return;
    for (size_t i = c->improvements.size(); i-- > 0;) {
        const itemimprovementst *imp = c->improvements[i].get();
        if (imp == nullptr || imp->get_type() != itemimprovement_type_thread)
            continue;
        const auto *thread = static_cast<const itemimprovement_threadst *>(imp);
        const int32_t color = world.get_material_dye_color(thread->dye_mat_type, thread->dye_mat_index);
        if (color != -1)
            visit(color);
    }
}

int32_t uniform_solid_color(const materialst *m) {
    return m ? m->state_color[material_state_solid] : -1;
}

// Step 5 of the uniform score: false when the choice flags refuse the weapon;
// a weapon of the soldier's own skill doubles s and adds 5000.
bool uniform_weapon_choice(const itemst &item, const squad_uniform_specst &wanted, int64_t &s, int16_t best,
                           int16_t melee, int16_t ranged) {
    if (item.get_type() != item_type_weapon)
        return true;
    const int16_t own_melee = item.get_melee_skill();
    const int16_t own_ranged = item.get_ranged_skill();
    const bool real_melee = own_melee != -1 && own_melee != uniform_skill_mining;
    if (wanted.indiv_choice & uniform_choice_any_weapon) {
        if (own_ranged == -1 && !real_melee)
            return false;
        if (best != -1 && (best == own_melee || best == own_ranged))
            s = 2 * s + 5000;
    } else if (wanted.indiv_choice & uniform_choice_melee) {
        if (own_ranged != -1 || !real_melee)
            return false;
        if (melee != -1 && melee == own_melee)
            s = 2 * s + 5000;
    } else if (wanted.indiv_choice & uniform_choice_ranged) {
        if (own_ranged == -1)
            return false;
        if (ranged != -1 && ranged == own_ranged)
            s = 2 * s + 5000;
    }
    return true;
}

} // namespace

bool uniform_material_class_has_test(int16_t material_class) {
    switch (material_class) {
    case uniform_material_class_leather:
    case uniform_material_class_cloth:
    case uniform_material_class_wood:
    case uniform_material_class_stone:
    case uniform_material_class_metal:
    case uniform_material_class_metal2:
    case uniform_material_class_gem:
    case uniform_material_class_bone:
    case uniform_material_class_shell:
    case uniform_material_class_pearl:
    case uniform_material_class_tooth:
    case uniform_material_class_horn:
    case uniform_material_class_plant_fiber:
    case uniform_material_class_silk:
    case uniform_material_class_yarn:
        return true;
    default:
        return false;
    }
}

bool uniform_material_class_matches(int16_t material_class, const materialst *material) {
    if (!uniform_material_class_has_test(material_class))
        return true;
    if (material == nullptr)
        return false;
    auto has = [&](int32_t bit) { return flagarray_is_set(material->flags, bit); };
    switch (material_class) {
    case uniform_material_class_leather:
        return has(material_flag_leather);
    case uniform_material_class_cloth:
        return has(material_flag_thread_plant) || has(material_flag_silk) || has(material_flag_yarn);
    case uniform_material_class_wood:
        return has(material_flag_wood);
    case uniform_material_class_stone:
        return has(material_flag_is_stone);
    case uniform_material_class_metal:
    case uniform_material_class_metal2:
        return has(material_flag_is_metal);
    case uniform_material_class_gem:
        return has(material_flag_is_gem);
    case uniform_material_class_bone:
        return has(material_flag_bone);
    case uniform_material_class_shell:
        return has(material_flag_shell);
    case uniform_material_class_pearl:
        return has(material_flag_pearl);
    case uniform_material_class_tooth:
        return has(material_flag_tooth);
    case uniform_material_class_horn:
        return has(material_flag_horn);
    case uniform_material_class_plant_fiber:
        return has(material_flag_thread_plant);
    case uniform_material_class_silk:
        return has(material_flag_silk);
    case uniform_material_class_yarn:
        return has(material_flag_yarn);
    default:
        return true;
    }
}

const char *uniform_material_class_label(int16_t material_class) {
    switch (material_class) {
    case uniform_material_class_leather:
        return "leather";
    case uniform_material_class_cloth:
        return "cloth";
    case uniform_material_class_wood:
        return "wood";
    case uniform_material_class_stone:
        return "stone";
    case uniform_material_class_metal:
    case uniform_material_class_metal2:
        return "metal";
    case uniform_material_class_gem:
        return "gem";
    case uniform_material_class_bone:
        return "bone";
    case uniform_material_class_shell:
        return "shell";
    case uniform_material_class_pearl:
        return "pearl";
    case uniform_material_class_tooth:
        return "tooth";
    case uniform_material_class_horn:
        return "horn";
    case uniform_material_class_plant_fiber:
        return "plant fiber";
    case uniform_material_class_silk:
        return "silk";
    case uniform_material_class_yarn:
        return "yarn";
    default:
        return "BROKEN";
    }
}

int32_t itemst::get_equipment_score() {
    const int16_t type = get_type();
    const materialst *m = uniform_item_material(*this);
    const int64_t y = m ? m->yield[material_impact] / 1000 : 0;
    const int64_t q = get_quality();
    const itemdefst *def = get_itemdef();
    int64_t score = 0;
    switch (type) {
    case item_type_weapon:
        score = int64_t(get_total_weight()) + 1 + y + 100 * q + get_sharpness() / 100;
        break;
    case item_type_armor: {
        const auto *d = dynamic_cast<const itemdef_armorst *>(def);
        score = y + 1 + 100 * ((d ? d->lbstep + d->ubstep : 0) + q);
        break;
    }
    case item_type_pants: {
        const auto *d = dynamic_cast<const itemdef_pantsst *>(def);
        score = y + 1 + 100 * ((d ? d->lbstep : 0) + q);
        break;
    }
    case item_type_gloves:
    case item_type_shoes: {
        const auto *d = dynamic_cast<const itemdef_handfootst *>(def);
        score = y + 1 + 100 * ((d ? d->upstep : 0) + q);
        break;
    }
    case item_type_helm:
        score = y + 1 + 100 * q;
        break;
    case item_type_shield: {
        const auto *d = dynamic_cast<const itemdef_shieldst *>(def);
        const int64_t b = (d ? d->blockchance : 0) + 20 * (q + (d ? d->upstep : 0));
        score = 5 * b + y + 1;
        break;
    }
    default:
        return 0;
    }
    if (flags & item_flag_made_as_artifact)
        score += 100000;
    switch (get_wear()) {
    case 0:
        break;
    case 1:
        score = score * 3 / 4;
        break;
    case 2:
        score /= 2;
        break;
    case 3:
        score /= 10;
        break;
    default:
        score = 0;
        break;
    }
    return uniform_clamp(score);
}

int32_t itemst::score_for_uniform_spec(const squad_uniform_specst &wanted, bool exact, int16_t best_skill,
                                       int16_t best_melee_skill, int16_t best_ranged_skill) const {
    const int16_t type = get_type();
    if (!uniform_is_spec_class(type) || wanted.item_type != type)
        return 0;
    const materialst *m = uniform_item_material(*this);
    const int16_t mat_type = get_material_type();
    const int32_t mat_index = get_material_index();
    const bool subtype_given = wanted.item_subtype != -1;
    if (subtype_given && wanted.item_subtype != get_subtype())
        return 0;
    const bool class_tested = uniform_material_class_has_test(wanted.mat_class);
    const bool class_ok = uniform_material_class_matches(wanted.mat_class, m);
    const bool material_given = wanted.mat_type != -1;
    const bool material_ok =
        !material_given || (wanted.mat_type == mat_type && (wanted.mat_index == -1 || wanted.mat_index == mat_index));

    int64_t s = equipment_score;
    if (exact) {
        // Here the index is its own criterion, asked even without a material type.
        if (!class_ok || (material_given && wanted.mat_type != mat_type) ||
            (wanted.mat_index != -1 && wanted.mat_index != mat_index))
            return 0;
        if (wanted.color != -1) {
            bool dyed = false;
            bool all_match = true;
            uniform_for_each_thread_color(*this, [&](int32_t color) {
                dyed = true;
                all_match = all_match && color == wanted.color;
            });
            if (dyed ? !all_match : uniform_solid_color(m) != wanted.color)
                return 0;
        }
        if (!uniform_weapon_choice(*this, wanted, s, best_skill, best_melee_skill, best_ranged_skill))
            return 0;
        return uniform_clamp(s);
    }

    bool all_met = true;
    if (subtype_given)
        s += uniform_subtype_bonus;
    if (class_tested) {
        if (class_ok)
            s += uniform_criterion_bonus;
        else
            all_met = false;
    }
    if (material_given) {
        if (material_ok)
            s += uniform_criterion_bonus;
        else
            all_met = false;
    }
    if (wanted.color != -1) {
        bool dyed = false;
        uniform_for_each_thread_color(*this, [&](int32_t color) {
            dyed = true;
            if (color == wanted.color)
                s += uniform_criterion_bonus;
            else
                all_met = false;
        });
        if (!dyed) {
            if (uniform_solid_color(m) == wanted.color)
                s += uniform_criterion_bonus;
            else
                all_met = false;
        }
    }
    if (!uniform_weapon_choice(*this, wanted, s, best_skill, best_melee_skill, best_ranged_skill))
        return 0;
    return uniform_clamp(all_met ? s + uniform_all_met_bonus : s);
}

bool itemst::matches_ammo_filter(const squad_ammo_specst *filter) const {
    if (filter == nullptr || get_type() != item_type_ammo)
        return false;
    if (filter->item_type != -1 && filter->item_type != item_type_ammo)
        return false;
    if (filter->item_subtype != -1 && filter->item_subtype != get_subtype())
        return false;
    if (filter->mat_type != -1 && filter->mat_type != get_material_type())
        return false;
    if (filter->mat_index != -1 && filter->mat_index != get_material_index())
        return false;
    return uniform_material_class_matches(filter->mat_class, uniform_item_material(*this));
}

void itemst::set_sharpness_from_quality(int16_t quality, bool force_edge) {
    int32_t *sharpness = int_field(item_int_field::sharpness);
    if (sharpness == nullptr)
        return;
    const itemdefst *def = get_itemdef();
    bool edged = false;
    switch (get_type()) {
    case item_type_weapon:
        if (const auto *d = dynamic_cast<const itemdef_weaponst *>(def))
            edged = (d->flags & itemdef_weapon_flag_edged) != 0;
        break;
    case item_type_ammo:
        if (const auto *d = dynamic_cast<const itemdef_ammost *>(def))
            edged = (d->flags & itemdef_ammo_flag_edged) != 0;
        break;
    case item_type_trapcomp:
        if (const auto *d = dynamic_cast<const itemdef_trapcompst *>(def))
            edged = (d->flags & itemdef_trapcomp_flag_edged) != 0;
        break;
    case item_type_tool:
        if (const auto *d = dynamic_cast<const itemdef_toolst *>(def))
            edged = (d->flags & (1u << itemdef_tool_edged)) != 0;
        break;
    case item_type_siegeammo:
    case item_type_ballistaarrowhead:
        edged = true;
        break;
    case item_type_rock:
        edged = force_edge;
        break;
    default:
        break;
    }
    const materialst *m = edged ? uniform_item_material(*this) : nullptr;
    if (m == nullptr) {
        *sharpness = 0;
        return;
    }
    const int64_t e = m->max_edge;
    int64_t tenths = 5;
    if (quality >= 1 && quality <= 5)
        tenths = 5 + quality;
    *sharpness = uniform_clamp(e * tenths / 10);
}
