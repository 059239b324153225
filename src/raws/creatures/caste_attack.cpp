#include "raws/creatures/caste_attack.h"

#include <algorithm>
#include <memory>

#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/vocabulary/body_tokens.h"
#include "raws/vocabulary/work_words.h"

namespace {

enum caste_attack_shape : int32_t {
    caste_attack_shape_bodypart,
    caste_attack_shape_tissue_layer,
    caste_attack_shape_child_bodypart_group,
    caste_attack_shape_child_tissue_layer_group,
};

int32_t caste_attack_shape_from_token(const std::string &token) {
    if (caste_token_is(token, "BODYPART"))
        return caste_attack_shape_bodypart;
    if (caste_token_is(token, "TISSUE_LAYER"))
        return caste_attack_shape_tissue_layer;
    if (caste_token_is(token, "CHILD_BODYPART_GROUP"))
        return caste_attack_shape_child_bodypart_group;
    if (caste_token_is(token, "CHILD_TISSUE_LAYER_GROUP"))
        return caste_attack_shape_child_tissue_layer_group;
    return -1;
}

// The fields of one ATTACK token after its name and shape.
struct caste_attack_selectorst {
    int32_t shape = -1;
    std::string kind_text;
    std::string value;
    std::string child_kind_text;
    std::string child_value;
    std::string layer_name;
};

caste_attackst &caste_attack_add(creature_parse_contextst &context, caste_rawst &caste, const std::string &name,
                                 int16_t main_part, int16_t main_layer) {
    auto attack = std::make_unique<caste_attackst>();
    attack->name = name;
    attack->main_part_id = main_part;
    attack->main_layer_id = main_layer;
    caste_attackst *made = attack.get();
    caste.body_info.attacks.push_back(std::move(attack));
    context.selected_attacks.push_back(made);
    return *made;
}

// Makes the caste's attacks of one ATTACK token; false when a selector kind
// is unknown, which ends the token for every caste.
bool caste_attack_make(creature_parse_contextst &context, caste_rawst &caste, const std::string &name,
                       const caste_attack_selectorst &selector) {
    const int32_t kind = token_to_body_part_group(selector.kind_text, true);
    if (kind < 0)
        return false;
    const bool child = selector.shape == caste_attack_shape_child_bodypart_group ||
                       selector.shape == caste_attack_shape_child_tissue_layer_group;
    int32_t child_kind = -1;
    if (child) {
        child_kind = token_to_body_part_group(selector.child_kind_text, true);
        if (child_kind < 0)
            return false;
    }

    const auto &parts = caste.body_info.body_parts;
    for (size_t p = parts.size(); p-- > 0;) {
        const body_part_rawst &part = *parts[p];
        if (!caste_part_matches(part, static_cast<int16_t>(kind), selector.value))
            continue;
        const auto part_id = static_cast<int16_t>(p);
        switch (selector.shape) {
        case caste_attack_shape_bodypart: {
            caste_attackst &attack = caste_attack_add(context, caste, name, part_id, -1);
            attack.part_ids.push_back(part_id);
            attack.layer_ids.push_back(-1);
            break;
        }
        case caste_attack_shape_tissue_layer:
            for (size_t l = part.layers.size(); l-- > 0;) {
                if (part.layers[l]->layer_name != selector.layer_name)
                    continue;
                const auto layer_id = static_cast<int16_t>(l);
                caste_attackst &attack = caste_attack_add(context, caste, name, part_id, layer_id);
                attack.part_ids.push_back(part_id);
                attack.layer_ids.push_back(layer_id);
            }
            break;
        default: {
            // The children of this part strike together as one attack.
            caste_attackst *attack = nullptr;
            for (size_t c = parts.size(); c-- > 0;) {
                const body_part_rawst &sub = *parts[c];
                if (sub.con_part_id != part_id ||
                    !caste_part_matches(sub, static_cast<int16_t>(child_kind), selector.child_value))
                    continue;
                const auto sub_id = static_cast<int16_t>(c);
                if (selector.shape == caste_attack_shape_child_bodypart_group) {
                    if (!attack)
                        attack = &caste_attack_add(context, caste, name, part_id, -1);
                    attack->part_ids.push_back(sub_id);
                    attack->layer_ids.push_back(-1);
                    continue;
                }
                for (size_t l = sub.layers.size(); l-- > 0;) {
                    if (sub.layers[l]->layer_name != selector.layer_name)
                        continue;
                    if (!attack)
                        attack = &caste_attack_add(context, caste, name, part_id, -1);
                    attack->part_ids.push_back(sub_id);
                    attack->layer_ids.push_back(static_cast<int16_t>(l));
                }
            }
            break;
        }
        }
    }
    return true;
}

void caste_attack_parse_attack(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    context.selected_attacks.clear();
    std::string name, shape_text;
    if (!caste_read_field(name, line, position) || !caste_read_field(shape_text, line, position))
        return;
    caste_attack_selectorst selector;
    selector.shape = caste_attack_shape_from_token(shape_text);
    if (selector.shape < 0)
        return;
    if (!caste_read_field(selector.kind_text, line, position) || !caste_read_field(selector.value, line, position))
        return;
    const bool child = selector.shape == caste_attack_shape_child_bodypart_group ||
                       selector.shape == caste_attack_shape_child_tissue_layer_group;
    if (child && (!caste_read_field(selector.child_kind_text, line, position) ||
                  !caste_read_field(selector.child_value, line, position)))
        return;
    const bool layered = selector.shape == caste_attack_shape_tissue_layer ||
                         selector.shape == caste_attack_shape_child_tissue_layer_group;
    if (layered && !caste_read_field(selector.layer_name, line, position))
        return;

    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        const size_t before = caste.body_info.attacks.size();
        if (!caste_attack_make(context, caste, name, selector))
            return;
        if (caste.body_info.attacks.size() == before)
            creature_parse_log(context, caste_message_prefix(context, caste) + "Attack " + name +
                                            " seems to have correct format but could not find proper BPs in any "
                                            "caste, so not added");
    }
}

// The follow-up tokens that change every attack of the last ATTACK.
bool caste_attack_parse_follow_up(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                  const std::string &line) {
    auto &attacks = context.selected_attacks;
    auto set_flag = [&attacks](int16_t bit) {
        for (caste_attackst *attack : attacks)
            attack->attack_flags = static_cast<int16_t>(attack->attack_flags | bit);
    };
    std::string a, b;
    if (caste_token_is(token, "ATTACK_SKILL")) {
        if (!caste_read_field(a, line, position))
            return true;
        const int32_t skill = skill_from_token(a);
        if (skill >= 0)
            for (caste_attackst *attack : attacks)
                attack->skill = static_cast<int16_t>(skill);
    } else if (caste_token_is(token, "ATTACK_VERB")) {
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position))
            return true;
        for (caste_attackst *attack : attacks) {
            attack->verb_2nd = a;
            attack->verb_3rd = b;
        }
    } else if (caste_token_is(token, "ATTACK_CONTACT_PERC") || caste_token_is(token, "ATTACK_PENETRATION_PERC")) {
        if (!caste_read_field(a, line, position))
            return true;
        const int32_t perc = std::clamp(string_to_int(a), 1, 1000);
        for (caste_attackst *attack : attacks)
            (caste_token_is(token, "ATTACK_CONTACT_PERC") ? attack->contact_perc : attack->penetration_perc) = perc;
    } else if (caste_token_is(token, "ATTACK_PRIORITY")) {
        if (caste_read_field(a, line, position) && a == "MAIN")
            set_flag(caste_attack_flag_main);
    } else if (caste_token_is(token, "ATTACK_VELOCITY_MODIFIER")) {
        if (!caste_read_field(a, line, position))
            return true;
        const int32_t modifier = string_to_int(a);
        for (caste_attackst *attack : attacks)
            attack->velocity_modifier = modifier;
    } else if (caste_token_is(token, "ATTACK_PREPARE_AND_RECOVER")) {
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position))
            return true;
        const int32_t prepare = std::max(string_to_int(a), 0);
        const int32_t recover = std::max(string_to_int(b), 0);
        for (caste_attackst *attack : attacks) {
            attack->prepare = prepare;
            attack->recover = recover;
        }
    } else if (caste_token_is(token, "ATTACK_FLAG_WITH")) {
        set_flag(caste_attack_flag_with);
    } else if (caste_token_is(token, "ATTACK_FLAG_CANLATCH")) {
        set_flag(caste_attack_flag_canlatch);
    } else if (caste_token_is(token, "ATTACK_FLAG_EDGE")) {
        set_flag(caste_attack_flag_edge);
    } else if (caste_token_is(token, "ATTACK_FLAG_INDEPENDENT_MULTIATTACK")) {
        set_flag(caste_attack_flag_independent_multiattack);
    } else if (caste_token_is(token, "ATTACK_FLAG_BAD_MULTIATTACK")) {
        set_flag(caste_attack_flag_bad_multiattack);
    } else {
        return false;
    }
    return true;
}

void caste_attack_add_special(caste_attackst &attack, int32_t kind, int16_t state, const material_ref_textst &ref,
                              int32_t min, int32_t max, const std::string &interaction) {
    attack.special_kinds.push_back(kind);
    attack.special_mat_types.push_back(-1);
    attack.special_mat_indices.push_back(-1);
    attack.special_mat_states.push_back(state);
    attack.special_mat_tokens.push_back(ref[0]);
    attack.special_mat_args1.push_back(ref[1]);
    attack.special_mat_args2.push_back(ref[2]);
    attack.special_min.push_back(min);
    attack.special_max.push_back(max);
    attack.special_interactions.push_back(interaction);
    attack.special_interaction_ids.push_back(-1);
}

bool caste_attack_parse_special(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                const std::string &line) {
    material_ref_textst ref;
    std::string a, b;
    if (caste_token_is(token, "SPECIALATTACK_INJECT_EXTRACT")) {
        if (!caste_read_material_ref(ref, line, position) || !caste_read_field(a, line, position))
            return true;
        const auto state = static_cast<int16_t>(token_to_material_state(a));
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position))
            return true;
        const int32_t min = string_to_int(a), max = string_to_int(b);
        for (caste_attackst *attack : context.selected_attacks)
            caste_attack_add_special(*attack, caste_attack_special_inject_extract, state, ref, min, max, std::string());
    } else if (caste_token_is(token, "SPECIALATTACK_SUCK_BLOOD")) {
        if (!caste_read_field(a, line, position) || !caste_read_field(b, line, position))
            return true;
        const int32_t min = string_to_int(a), max = string_to_int(b);
        for (caste_attackst *attack : context.selected_attacks)
            caste_attack_add_special(*attack, caste_attack_special_suck_blood, -1, ref, min, max, std::string());
    } else if (caste_token_is(token, "SPECIALATTACK_INTERACTION")) {
        if (!caste_read_field(a, line, position))
            return true;
        for (caste_attackst *attack : context.selected_attacks)
            caste_attack_add_special(*attack, caste_attack_special_interaction, -1, ref, -1, -1, a);
    } else {
        return false;
    }
    return true;
}

interaction_blockst &caste_attack_add_block(caste_rawst &caste, int32_t kind) {
    auto block = std::make_unique<interaction_blockst>();
    block->kind = kind;
    interaction_blockst *made = block.get();
    caste.body_info.interaction_blocks.push_back(std::move(block));
    return *made;
}

bool caste_attack_parse_interaction(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                    const std::string &line) {
    if (caste_token_is(token, "CAN_DO_INTERACTION")) {
        context.selected_interactions.clear();
        context.selected_interaction_castes.clear();
        context.selected_interaction_uses.clear();
        std::string interaction;
        if (!caste_read_field(interaction, line, position))
            return true;
        for (size_t c = context.selected_castes.size(); c-- > 0;) {
            caste_rawst *caste = context.selected_castes[c];
            interaction_blockst &block = caste_attack_add_block(*caste, interaction_block_can_do);
            block.usage.interaction_token = interaction;
            context.selected_interactions.push_back(&block);
            context.selected_interaction_castes.push_back(caste);
            context.selected_interaction_uses.push_back(&block.usage);
        }
        return true;
    }
    if (caste_token_is(token, "CDI")) {
        if (context.selected_interaction_uses.empty()) {
            creature_parse_log(context, "CDI token precedes any CAN_DO_INTERACTION tag: " + token);
            return true;
        }
        std::string sub;
        if (!caste_read_field(sub, line, position))
            return true;
        if (!creature_interaction_parse_token(sub, position, line, context.selected_interaction_uses))
            creature_parse_log(context, "Unrecognized CDI Token: " + sub);
        return true;
    }
    const bool retract = caste_token_is(token, "RETRACT_INTO_BP");
    if (!retract && token != std::string_view("ROOT_AROUND"))
        return false;
    // Selector kind and value stay text: the interaction code looks them up on use.
    std::string fields[6];
    const int32_t count = retract ? 6 : 4;
    for (int32_t i = 0; i < count; ++i)
        if (!caste_read_field(fields[i], line, position))
            return true;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        interaction_blockst &block =
            caste_attack_add_block(caste, retract ? interaction_block_retract : interaction_block_root_around);
        block.usage.bp_required_kinds.push_back(fields[0]);
        block.usage.bp_required_names.push_back(fields[1]);
        block.usage.verb_1 = fields[2];
        block.usage.verb_2 = fields[3];
        if (retract) {
            block.usage.verb_reverse_1 = fields[4];
            block.usage.verb_reverse_2 = fields[5];
        }
        caste.body_info.interaction_flags |= retract ? 0x1 : 0x2;
    }
    return true;
}

} // namespace

bool caste_parse_attack_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                              const std::string &line) {
    if (caste_token_is(token, "ATTACK")) {
        caste_attack_parse_attack(context, position, line);
        return true;
    }
    return caste_attack_parse_follow_up(context, token, position, line) ||
           caste_attack_parse_special(context, token, position, line) ||
           caste_attack_parse_interaction(context, token, position, line);
}
