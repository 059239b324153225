#include "raws/creatures/caste_products.h"

#include <memory>

#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_flags.h"
#include "raws/vocabulary/body_tokens.h"
#include "raws/vocabulary/work_words.h"

namespace {

// Every selected caste, last to first.
template <typename F> void caste_products_each(const creature_parse_contextst &context, F apply) {
    for (size_t c = context.selected_castes.size(); c-- > 0;)
        apply(*context.selected_castes[c]);
}

void caste_products_append_ref(std::array<std::vector<std::string>, 3> &lists, const material_ref_textst &ref) {
    for (size_t i = 0; i < 3; ++i)
        lists[i].push_back(ref[i]);
}

int32_t caste_products_trigger(const std::string &text) {
    if (text == "EXERTION")
        return secretion_trigger_exertion;
    if (text == "EXTREME_EMOTION")
        return secretion_trigger_extreme_emotion;
    return secretion_trigger_continuous;
}

void caste_products_parse_secretion(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    material_ref_textst ref;
    std::string state_word, kind_text, value, layer_name, trigger_text;
    if (!caste_read_material_ref(ref, line, position) || !caste_read_field(state_word, line, position) ||
        !caste_read_field(kind_text, line, position) || !caste_read_field(value, line, position) ||
        !caste_read_field(layer_name, line, position))
        return;
    if (!caste_read_field(trigger_text, line, position))
        trigger_text = "CONTINUOUS";
    const int32_t state = token_to_material_state(state_word);
    const int32_t kind = token_to_body_part_group(kind_text, true);
    if (state < 0 || kind < 0)
        return;
    const int32_t trigger = caste_products_trigger(trigger_text);
    caste_products_each(context, [&](caste_rawst &caste) {
        caste_secretionst *secretion = nullptr;
        const auto &parts = caste.body_info.body_parts;
        for (size_t p = parts.size(); p-- > 0;) {
            const body_part_rawst &part = *parts[p];
            if (!caste_part_matches(part, static_cast<int16_t>(kind), value))
                continue;
            for (size_t l = part.layers.size(); l-- > 0;) {
                if (layer_name != "ALL" && part.layers[l]->layer_name != layer_name)
                    continue;
                if (!secretion) {
                    auto made = std::make_unique<caste_secretionst>();
                    made->mat_state = static_cast<int16_t>(state);
                    made->mat_token = ref[0];
                    made->mat_arg1 = ref[1];
                    made->mat_arg2 = ref[2];
                    made->trigger = trigger;
                    secretion = made.get();
                    caste.secretions.push_back(std::move(made));
                }
                secretion->part_ids.push_back(static_cast<int16_t>(p));
                secretion->layer_ids.push_back(static_cast<int16_t>(l));
            }
        }
    });
}

void caste_products_parse_itemcorpse(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::string type, subtype, mat_token, arg1, arg2;
    if (!caste_read_field(type, line, position) || !caste_read_field(subtype, line, position) ||
        !caste_read_field(mat_token, line, position))
        return;
    if (!token_is_builtin_material(mat_token) && !caste_read_field(arg1, line, position))
        return;
    caste_products_each(context, [&](caste_rawst &caste) {
        caste.itemcorpse[0] = type;
        caste.itemcorpse[1] = subtype;
        caste.itemcorpse[2] = mat_token;
        caste.itemcorpse[3] = arg1;
    });
    // The second argument comes afterwards, so without it the first four stay.
    if ((mat_token == "CREATURE_MAT" || mat_token == "PLANT_MAT") && caste_read_field(arg2, line, position))
        caste_products_each(context, [&](caste_rawst &caste) { caste.itemcorpse[4] = arg2; });
}

void caste_products_parse_butcher_object(creature_parse_contextst &context, int32_t &position,
                                         const std::string &line) {
    context.selected_butcher_objects.clear();
    std::string kind_text, value;
    if (!caste_read_field(kind_text, line, position) || !caste_read_field(value, line, position))
        return;
    bool made_any = false;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        const int32_t kind = token_to_body_part_group(kind_text, true);
        if (kind < 0)
            return;
        auto &parts = caste.body_info.body_parts;
        for (size_t p = parts.size(); p-- > 0;) {
            body_part_rawst &part = *parts[p];
            if (!caste_part_matches(part, static_cast<int16_t>(kind), value))
                continue;
            auto object = std::make_unique<caste_butcher_objectst>();
            object->part_index = static_cast<int16_t>(p);
            context.selected_butcher_objects.push_back(object.get());
            caste.body_info.extra_butcher_objects.push_back(std::move(object));
            flagarray_set(part.flags, body_part_flag_extra_butcher);
            made_any = true;
        }
    }
    if (!made_any)
        creature_parse_log(context, creature_message_prefix(context) +
                                        "Gastroliths seem to have correct format but could not find proper BPs in "
                                        "any caste, so not added");
}

void caste_products_parse_ebo_item(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::string type, subtype;
    material_ref_textst ref;
    if (!caste_read_field(type, line, position) || !caste_read_field(subtype, line, position) ||
        !caste_read_material_ref(ref, line, position))
        return;
    const bool any_hard_stone = ref[0] == "ANY_HARD_STONE";
    for (caste_butcher_objectst *object : context.selected_butcher_objects) {
        object->item_type_text = type;
        object->item_subtype_text = subtype;
        if (any_hard_stone) {
            object->flags |= butcher_object_flag_any_hard_stone;
            object->mat_token = "NONE";
            object->mat_arg1 = "NONE";
            object->mat_arg2.clear();
        } else {
            object->mat_token = ref[0];
            object->mat_arg1 = ref[1];
            object->mat_arg2 = ref[2];
        }
    }
}

// Tokens that store one material reference and perhaps a few words.
bool caste_products_parse_material_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                         const std::string &line) {
    material_ref_textst ref;
    std::string a, b;
    if (caste_token_is(token, "BLOOD") || caste_token_is(token, "PUS")) {
        if (!caste_read_material_ref(ref, line, position) || !caste_read_field(a, line, position))
            return true;
        // An unknown state is stored as it comes back (-1).
        const auto state = static_cast<int16_t>(token_to_material_state(a));
        const bool blood = caste_token_is(token, "BLOOD");
        caste_products_each(context, [&](caste_rawst &caste) {
            (blood ? caste.blood_mat_str : caste.pus_mat_str) = ref;
            (blood ? caste.blood_state : caste.pus_state) = state;
            flagarray_set(caste.flags, blood ? caste_flag_has_blood : caste_flag_has_pus);
        });
    } else if (caste_token_is(token, "EGG_MATERIAL") || caste_token_is(token, "EXTRACT")) {
        if (!caste_read_material_ref(ref, line, position))
            return true;
        const bool egg = caste_token_is(token, "EGG_MATERIAL");
        caste_products_each(context, [&](caste_rawst &caste) {
            caste_products_append_ref(egg ? caste.egg_mats : caste.extract_mats, ref);
        });
    } else if (caste_token_is(token, "MILKABLE")) {
        if (!caste_read_material_ref(ref, line, position) || !caste_read_field(a, line, position))
            return true;
        const int32_t frequency = string_to_int(a);
        caste_products_each(context, [&](caste_rawst &caste) {
            caste.milkable_mat_str = ref;
            caste.int_values[3] = frequency;
            flagarray_set(caste.flags, caste_flag_milkable);
        });
    } else if (caste_token_is(token, "WEBBER")) {
        if (!caste_read_material_ref(ref, line, position))
            return true;
        caste_products_each(context, [&](caste_rawst &caste) {
            caste.webber_mat_str = ref;
            flagarray_set(caste.flags, caste_flag_webber);
        });
    } else if (caste_token_is(token, "LAYS_UNUSUAL_EGGS")) {
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position) ||
            !caste_read_material_ref(ref, line, position))
            return true;
        caste_products_each(context, [&](caste_rawst &caste) {
            const std::string texts[5] = {a, b, ref[0], ref[1], ref[2]};
            for (size_t i = 0; i < 5; ++i)
                caste.unusual_egg_items[i].push_back(texts[i]);
            flagarray_set(caste.flags, caste_flag_lays_unusual_eggs);
        });
    } else if (caste_token_is(token, "TENDONS") || caste_token_is(token, "LIGAMENTS")) {
        if (!caste_read_material_ref(ref, line, position) || !caste_read_field(a, line, position))
            return true;
        const int32_t rate = string_to_int(a);
        const bool tendons = caste_token_is(token, "TENDONS");
        caste_products_each(context, [&](caste_rawst &caste) {
            (tendons ? caste.tendons_mat_str : caste.ligaments_mat_str) = ref;
            (tendons ? caste.tendons_healing_rate : caste.ligaments_healing_rate) = rate;
            flagarray_set(caste.flags, tendons ? caste_flag_tendons : caste_flag_ligaments);
        });
    } else if (caste_token_is(token, "MATERIAL_FORCE_MULTIPLIER")) {
        if (!caste_read_material_ref(ref, line, position) || !caste_read_field(a, line, position) ||
            !caste_read_field(b, line, position))
            return true;
        material_force_multiplierst multiplier;
        multiplier.mat_token = ref[0];
        multiplier.mat_arg1 = ref[1];
        multiplier.mat_arg2 = ref[2];
        multiplier.numerator = string_to_int(a);
        multiplier.denominator = string_to_int(b);
        caste_products_each(context, [&](caste_rawst &caste) {
            caste.material_force_multipliers.push_back(std::make_unique<material_force_multiplierst>(multiplier));
        });
    } else if (caste_token_is(token, "VERMIN_BITE")) {
        std::string verb;
        if (!caste_read_field(a, line, position) || !caste_read_field(verb, line, position) ||
            !caste_read_material_ref(ref, line, position) || !caste_read_field(b, line, position))
            return true;
        const auto chance = static_cast<int16_t>(string_to_int(a));
        const auto state = static_cast<int16_t>(token_to_material_state(b));
        caste_products_each(context, [&](caste_rawst &caste) {
            caste.misc[6] = chance;
            caste.vermin_bite_verb = verb;
            caste.vermin_bite_mat_str = ref;
            caste.vermin_bite_state = state;
        });
    } else {
        return false;
    }
    return true;
}

// Tokens of plain words and numbers.
bool caste_products_parse_value_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                      const std::string &line) {
    std::string a, b;
    if (caste_token_is(token, "ITEMCORPSE_QUALITY")) {
        if (!caste_read_field(a, line, position))
            return true;
        const auto quality = static_cast<int16_t>(string_to_int(a));
        caste_products_each(context, [&](caste_rawst &caste) { caste.misc[13] = quality; });
    } else if (caste_token_is(token, "GENERAL_MATERIAL_FORCE_MULTIPLIER")) {
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position))
            return true;
        const int32_t numerator = string_to_int(a), denominator = string_to_int(b);
        caste_products_each(context, [&](caste_rawst &caste) {
            caste.int_values[25] = numerator;
            caste.int_values[26] = denominator;
        });
    } else if (caste_token_is(token, "SPECIFIC_FOOD")) {
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position))
            return true;
        if (a != "PLANT" && a != "CREATURE")
            return true;
        caste_products_each(context, [&](caste_rawst &caste) {
            (a == "PLANT" ? caste.specific_food_plants : caste.specific_food_creatures).push_back(b);
        });
    } else if (caste_token_is(token, "REMAINS")) {
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position))
            return true;
        caste_products_each(context, [&](caste_rawst &caste) { caste.remains_name = {a, b}; });
    } else if (caste_token_is(token, "SMALL_REMAINS")) {
        caste_products_each(context, [](caste_rawst &caste) { caste.remains_name = {"remains", "remains"}; });
    } else {
        return false;
    }
    return true;
}

} // namespace

bool caste_parse_product_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                               const std::string &line) {
    if (caste_token_is(token, "SECRETION")) {
        caste_products_parse_secretion(context, position, line);
    } else if (caste_token_is(token, "ITEMCORPSE")) {
        caste_products_parse_itemcorpse(context, position, line);
    } else if (caste_token_is(token, "EXTRA_BUTCHER_OBJECT")) {
        caste_products_parse_butcher_object(context, position, line);
    } else if (caste_token_is(token, "EBO_ITEM")) {
        caste_products_parse_ebo_item(context, position, line);
    } else if (caste_token_is(token, "EBO_SHAPE")) {
        std::string shape;
        if (caste_read_field(shape, line, position))
            for (caste_butcher_objectst *object : context.selected_butcher_objects)
                object->shape_text = shape;
    } else {
        return caste_products_parse_material_token(context, token, position, line) ||
               caste_products_parse_value_token(context, token, position, line);
    }
    return true;
}
