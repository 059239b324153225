// The caste tokens that build a caste's body: templates, glosses, detail
// plans, relative sizes, part flags of the body-part group, and tissue layers
// with the tokens that change the selected layers.

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "core/vector_helpers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/tissue.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material.h"
#include "raws/materials/material_template.h"
#include "raws/vocabulary/body_tokens.h"
#include "world/world.h"

namespace {

// Layer indices are int16 wherever they are paired with a part.
constexpr size_t caste_body_tokens_layer_limit = std::numeric_limits<int16_t>::max();

// Puts a new layer on the part (before its first layer when over and the part
// has layers, else after its last) and selects it. Null when the part is full.
body_part_layer_rawst *caste_body_tokens_place_layer(creature_parse_contextst &context, body_part_rawst &part,
                                                     const std::string &name, bool over) {
    if (part.layers.size() >= caste_body_tokens_layer_limit)
        return nullptr;
    auto layer = std::make_unique<body_part_layer_rawst>();
    layer->layer_name = name;
    body_part_layer_rawst *made = layer.get();
    if (over && !part.layers.empty())
        part.layers.insert(part.layers.begin(), std::move(layer));
    else
        part.layers.push_back(std::move(layer));
    context.selected_tissue_layers.push_back(made);
    return made;
}

void caste_body_tokens_ensure_relations(body_part_rawst &part) {
    if (!part.bp_relation_part_ids)
        part.bp_relation_part_ids = std::make_unique<std::vector<int16_t>>();
    if (!part.bp_relation_types)
        part.bp_relation_types = std::make_unique<std::vector<int16_t>>();
    if (!part.bp_relation_extents)
        part.bp_relation_extents = std::make_unique<std::vector<int16_t>>();
}

void caste_body_tokens_add_relation(body_part_rawst &part, int16_t other, int16_t type, int16_t extent) {
    part.bp_relation_part_ids->push_back(other);
    part.bp_relation_types->push_back(type);
    part.bp_relation_extents->push_back(extent);
}

bool caste_body_tokens_has_relation(const body_part_rawst &part, int16_t other, int16_t type) {
    const size_t n = std::min(part.bp_relation_part_ids->size(), part.bp_relation_types->size());
    for (size_t i = n; i-- > 0;)
        if ((*part.bp_relation_part_ids)[i] == other && (*part.bp_relation_types)[i] == type)
            return true;
    return false;
}

// BODY and BODYGLOSS: template or gloss tokens up to the token's end.
void caste_body_tokens_templates(creature_parse_contextst &context, const std::string &line, int32_t &position,
                                 bool gloss) {
    std::vector<std::string> seen;
    std::string name;
    while (token_read_own_field(name, line, position)) {
        if (!gloss) {
            for (const std::string &earlier : seen)
                if (earlier == name)
                    creature_parse_log(context, creature_message_prefix(context) + "Duplicate Body Token: " + name);
            seen.push_back(name);
        }
        for (size_t c = context.selected_castes.size(); c-- > 0;) {
            caste_rawst &caste = *context.selected_castes[c];
            caste_bodyst &body = caste.body_info;
            if (gloss) {
                if (!caste_body_add_gloss(body, name))
                    creature_parse_log(context, caste_message_prefix(context, caste) +
                                                    "Unrecognized Creature Caste Body Gloss Token: " + name);
                continue;
            }
            const size_t before = body.body_parts.size();
            if (!caste_body_add_template(body, name))
                creature_parse_log(context, caste_message_prefix(context, caste) +
                                                "Unrecognized Creature Caste Body Token: " + name);
            else if (body.body_parts.size() == before)
                creature_parse_log(context, caste_message_prefix(context, caste) +
                                                "Body Token Recognized But Could Not Connect: " + name);
        }
    }
}

// The plan's layer rows on part p.
void caste_body_tokens_plan_layers(creature_parse_contextst &context, caste_bodyst &body, size_t p,
                                   const body_detail_planst &plan, const std::array<std::string, 5> &args) {
    body_part_rawst &part = *body.body_parts[p];
    const size_t rows =
        std::min({plan.layer_selector_kinds.size(), plan.layer_selector_values.size(), plan.layer_tissues.size(),
                  plan.layer_thicknesses.size(), plan.layer_positions.size(), plan.layer_relation_target_kinds.size(),
                  plan.layer_relation_target_values.size(), plan.layer_relation_types.size(), plan.layer_over.size()});
    for (size_t r = 0; r < rows; ++r) {
        if (!caste_part_matches(part, plan.layer_selector_kinds[r], plan.layer_selector_values[r], false))
            continue;
        std::string tissue = plan.layer_tissues[r];
        for (size_t a = 0; a < args.size(); ++a)
            if (tissue == "ARG" + std::to_string(a + 1)) {
                tissue = args[a];
                break;
            }
        if (tissue == "NONE")
            continue;
        const bool over = plan.layer_over[r] == 1;
        if (plan.layer_relation_types[r] == -1) {
            if (body_part_layer_rawst *layer = caste_body_tokens_place_layer(context, part, tissue, over))
                layer->thickness = plan.layer_thicknesses[r];
            continue;
        }
        for (size_t c = body.body_parts.size(); c-- > 0;) {
            const body_part_rawst &child = *body.body_parts[c];
            if (child.con_part_id != static_cast<int16_t>(p) ||
                !caste_part_matches(child, plan.layer_relation_target_kinds[r], plan.layer_relation_target_values[r]))
                continue;
            body_part_layer_rawst *layer = caste_body_tokens_place_layer(context, part, tissue, over);
            if (!layer)
                break;
            layer->thickness = plan.layer_thicknesses[r];
            layer->position = plan.layer_positions[r];
            layer->relation_type = plan.layer_relation_types[r];
            layer->related_part_id = static_cast<int16_t>(c);
        }
    }
}

// The plan's relation rows between part p and its siblings, recorded on both.
void caste_body_tokens_plan_relations(caste_bodyst &body, size_t p, const body_detail_planst &plan) {
    body_part_rawst &part = *body.body_parts[p];
    const int16_t pid = static_cast<int16_t>(p);
    const size_t rows =
        std::min({plan.relation_selector_kinds.size(), plan.relation_selector_values.size(), plan.relation_types.size(),
                  plan.relation_target_kinds.size(), plan.relation_target_values.size(), plan.relation_extents.size()});
    for (size_t r = 0; r < rows; ++r) {
        const int16_t type = plan.relation_types[r];
        const int16_t inverse = body_part_relation_inverse(type);
        if (inverse == -1)
            continue;
        for (size_t s = body.body_parts.size(); s-- > 0;) {
            body_part_rawst &other = *body.body_parts[s];
            if (s == p || other.con_part_id != part.con_part_id)
                continue;
            const int16_t sid = static_cast<int16_t>(s);
            const bool pa =
                caste_part_matches(part, plan.relation_selector_kinds[r], plan.relation_selector_values[r], false);
            const bool sa =
                caste_part_matches(other, plan.relation_selector_kinds[r], plan.relation_selector_values[r], false);
            const bool pb =
                caste_part_matches(part, plan.relation_target_kinds[r], plan.relation_target_values[r], false);
            const bool sb =
                caste_part_matches(other, plan.relation_target_kinds[r], plan.relation_target_values[r], false);
            const bool forward = pa && sb;
            const bool backward = sa && pb;
            if (!forward && !backward)
                continue;
            caste_body_tokens_ensure_relations(part);
            caste_body_tokens_ensure_relations(other);
            if ((backward && caste_body_tokens_has_relation(part, sid, inverse)) ||
                (forward && caste_body_tokens_has_relation(part, sid, type)))
                continue;
            const int16_t extent = plan.relation_extents[r];
            caste_body_tokens_add_relation(part, sid, forward ? type : inverse, extent);
            caste_body_tokens_add_relation(other, pid, forward ? inverse : type, extent);
        }
    }
}

// BODY_DETAIL_PLAN: the plan token and up to five arguments.
void caste_body_tokens_detail_plan(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string id;
    if (!token_read_own_field(id, line, position))
        return;
    std::array<std::string, 5> args;
    for (std::string &arg : args)
        if (!token_read_own_field(arg, line, position))
            break;
    const body_detail_planst *plan = raw_list_find(raw_group_of(world.raws.body_detail_plans), id);
    if (!plan) {
        creature_parse_log(context, creature_message_prefix(context) + "Body detail plan not found:" + id);
        return;
    }
    if (creature_rawst *creature = context.creature) {
        for (size_t r = 0; r < std::min(plan->add_material_names.size(), plan->add_material_templates.size()); ++r) {
            const material_templatest *source =
                raw_list_find(raw_group_of(world.raws.material_templates), plan->add_material_templates[r]);
            if (!source)
                continue;
            auto material = std::make_unique<materialst>();
            material->id = plan->add_material_names[r];
            material_copy_from(*material, *source);
            material->prefix = creature->name[0];
            creature->materials.push_back(std::move(material));
        }
        for (size_t r = 0; r < std::min(plan->add_tissue_names.size(), plan->add_tissue_templates.size()); ++r) {
            const tissue_templatest *source =
                raw_list_find(raw_group_of(world.raws.tissue_templates), plan->add_tissue_templates[r]);
            if (!source)
                continue;
            auto tissue = std::make_unique<tissue_rawst>();
            tissue->id = plan->add_tissue_names[r];
            tissue->copy_from_template(*source);
            creature->tissues.push_back(std::move(tissue));
        }
    }
    const size_t relsize_rows =
        std::min({plan->relsize_selector_kinds.size(), plan->relsize_selector_values.size(), plan->relsizes.size()});
    const size_t position_rows =
        std::min({plan->position_selector_kinds.size(), plan->position_selector_values.size(), plan->positions.size()});
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_bodyst &body = context.selected_castes[c]->body_info;
        for (size_t p = body.body_parts.size(); p-- > 0;) {
            caste_body_tokens_plan_layers(context, body, p, *plan, args);
            body_part_rawst &part = *body.body_parts[p];
            for (size_t r = 0; r < relsize_rows; ++r)
                if (caste_part_matches(part, plan->relsize_selector_kinds[r], plan->relsize_selector_values[r], false))
                    part.relsize = plan->relsizes[r];
            for (size_t r = 0; r < position_rows; ++r)
                if (caste_part_matches(part, plan->position_selector_kinds[r], plan->position_selector_values[r],
                                       false))
                    part.position = plan->positions[r];
            caste_body_tokens_plan_relations(body, p, *plan);
        }
    }
}

// RELSIZE: selector kind, selector value, size.
void caste_body_tokens_relsize(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string kind_text, value, size_text;
    if (!token_read_own_field(kind_text, line, position) || !token_read_own_field(value, line, position) ||
        !token_read_own_field(size_text, line, position))
        return;
    const int32_t size = std::clamp(string_to_int(size_text), 1, 100000000);
    const int32_t kind = token_to_body_part_group(kind_text, true);
    if (kind < 0)
        return;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        auto &parts = context.selected_castes[c]->body_info.body_parts;
        for (size_t p = parts.size(); p-- > 0;)
            if (caste_part_matches(*parts[p], static_cast<int16_t>(kind), value))
                parts[p]->relsize = size;
    }
}

// BP_ADD_TYPE and BP_REMOVE_TYPE on the parts of the body-part group.
void caste_body_tokens_part_type(creature_parse_contextst &context, const std::string &line, int32_t &position,
                                 bool add) {
    std::string flag_text;
    if (!token_read_own_field(flag_text, line, position))
        return;
    const int32_t flag = token_to_body_part_flag(flag_text, true);
    if (flag < 0 || context.part_group_kinds.empty())
        return;
    bool used = false;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        auto &parts = context.selected_castes[c]->body_info.body_parts;
        for (size_t p = parts.size(); p-- > 0;) {
            body_part_rawst &part = *parts[p];
            if (!caste_part_in_group(context, part) || flagarray_is_set(part.flags, flag) == add)
                continue;
            if (add)
                flagarray_set(part.flags, flag);
            else
                flagarray_clear(part.flags, flag);
            // A flag beyond the set's size changes nothing.
            used = used || flagarray_is_set(part.flags, flag) == add;
        }
    }
    if (!used)
        creature_parse_log(context, (context.creature ? context.creature->creature_id : std::string()) +
                                        (add ? " BP Add Type " : " BP Remove Type ") + flag_text + " Was Not Used");
}

// TISSUE_LAYER, TISSUE_LAYER_OVER, TISSUE_LAYER_UNDER.
void caste_body_tokens_tissue_layer(creature_parse_contextst &context, const std::string &line, int32_t &position,
                                    bool over) {
    context.current_tissue = nullptr;
    context.selected_tissue_layers.clear();
    std::string kind_text, value, tissue, fourth, target_kind_text, target_value;
    if (!token_read_own_field(kind_text, line, position) || !token_read_own_field(value, line, position) ||
        !token_read_own_field(tissue, line, position))
        return;
    const int32_t kind = token_to_body_part_group(kind_text, true);
    if (kind < 0)
        return;
    if (kind == 0)
        token_to_body_part_flag(value, true);
    int32_t layer_position = -1;
    if (token_read_own_field(fourth, line, position))
        layer_position = token_to_body_part_position(fourth, false);
    int32_t target_kind = -1, relation = -1;
    if (layer_position == -1 && fourth != "NONE" && fourth != "NORMAL") {
        const bool has_kind = token_read_own_field(target_kind_text, line, position);
        if (has_kind && token_read_own_field(target_value, line, position)) {
            target_kind = token_to_body_part_group(target_kind_text, true);
            relation = token_to_body_part_relation(fourth, true);
            if (target_kind < 0 || relation < 0) {
                creature_parse_log(context,
                                   "Unknown Body Group/Relation Token(s): " + target_kind_text + ", " + fourth);
                return;
            }
        } else if (!fourth.empty()) {
            creature_parse_log(context, "Unknown Body Part Position Token: " + fourth);
            return;
        }
    }
    bool made = false;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        auto &parts = context.selected_castes[c]->body_info.body_parts;
        for (size_t p = parts.size(); p-- > 0;) {
            body_part_rawst &part = *parts[p];
            if (!caste_part_matches(part, static_cast<int16_t>(kind), value, false))
                continue;
            if (relation < 0) {
                if (body_part_layer_rawst *layer = caste_body_tokens_place_layer(context, part, tissue, over)) {
                    layer->position = static_cast<int16_t>(layer_position);
                    made = true;
                }
                continue;
            }
            if (target_kind == 0)
                token_to_body_part_flag(target_value, true);
            for (size_t k = parts.size(); k-- > 0;) {
                const body_part_rawst &child = *parts[k];
                if (child.con_part_id != static_cast<int16_t>(p) ||
                    !caste_part_matches(child, static_cast<int16_t>(target_kind), target_value, false))
                    continue;
                body_part_layer_rawst *layer = caste_body_tokens_place_layer(context, part, tissue, over);
                if (!layer)
                    break;
                layer->relation_type = static_cast<int16_t>(relation);
                layer->related_part_id = static_cast<int16_t>(k);
                made = true;
            }
        }
    }
    if (!made)
        creature_parse_log(context, creature_message_prefix(context) + "Tissue layer not added because no BP found: " +
                                        kind_text + ":" + value + ":" + tissue);
}

// SELECT_TISSUE_LAYER and PLUS_TISSUE_LAYER: layer name (or ALL), selector.
void caste_body_tokens_select_layers(creature_parse_contextst &context, const std::string &line, int32_t &position,
                                     bool plus) {
    context.current_tissue = nullptr;
    if (!plus)
        context.selected_tissue_layers.clear();
    std::string name, kind_text, value;
    if (!token_read_own_field(name, line, position) || !token_read_own_field(kind_text, line, position) ||
        !token_read_own_field(value, line, position))
        return;
    const int32_t kind = token_to_body_part_group(kind_text, true);
    if (kind < 0)
        return;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        auto &parts = context.selected_castes[c]->body_info.body_parts;
        for (size_t p = parts.size(); p-- > 0;) {
            body_part_rawst &part = *parts[p];
            if (!caste_part_matches(part, static_cast<int16_t>(kind), value))
                continue;
            for (size_t l = part.layers.size(); l-- > 0;) {
                body_part_layer_rawst *layer = part.layers[l].get();
                if (name != std::string_view("ALL") && layer->layer_name != name)
                    continue;
                if (plus)
                    vector_push_unique_ptr(context.selected_tissue_layers, layer);
                else
                    context.selected_tissue_layers.push_back(layer);
            }
        }
    }
}

// SET_LAYER_TISSUE and the TL_ tokens on the selected layers; false for any
// other token.
bool caste_body_tokens_selected_layers(creature_parse_contextst &context, const std::string &token,
                                       const std::string &line, int32_t &position) {
    if (caste_token_is(token, "TL_CONNECTS") || caste_token_is(token, "TL_MAJOR_ARTERIES")) {
        const int32_t bit = caste_token_is(token, "TL_CONNECTS") ? 0 : 1;
        for (body_part_layer_rawst *layer : context.selected_tissue_layers)
            flagarray_set(layer->layer_flags, bit);
        return true;
    }
    int32_t body_part_layer_rawst::*number = nullptr;
    if (caste_token_is(token, "TL_RELATIVE_THICKNESS"))
        number = &body_part_layer_rawst::thickness;
    else if (caste_token_is(token, "TL_HEALING_RATE"))
        number = &body_part_layer_rawst::healing_rate;
    else if (caste_token_is(token, "TL_VASCULAR"))
        number = &body_part_layer_rawst::vascular;
    else if (caste_token_is(token, "TL_PAIN_RECEPTORS"))
        number = &body_part_layer_rawst::pain_receptors;
    else if (token != std::string_view("SET_LAYER_TISSUE"))
        return false;
    std::string field;
    if (!token_read_own_field(field, line, position))
        return true;
    const int32_t value = number ? string_to_int(field) : 0;
    for (body_part_layer_rawst *layer : context.selected_tissue_layers) {
        if (number)
            layer->*number = value;
        else
            layer->layer_name = field;
    }
    return true;
}

} // namespace

bool caste_parse_body_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                            const std::string &line) {
    if (caste_token_is(token, "BODY") || caste_token_is(token, "BODYGLOSS"))
        caste_body_tokens_templates(context, line, position, caste_token_is(token, "BODYGLOSS"));
    else if (caste_token_is(token, "BODY_DETAIL_PLAN"))
        caste_body_tokens_detail_plan(context, line, position);
    else if (caste_token_is(token, "RELSIZE"))
        caste_body_tokens_relsize(context, line, position);
    else if (caste_token_is(token, "BP_ADD_TYPE") || caste_token_is(token, "BP_REMOVE_TYPE"))
        caste_body_tokens_part_type(context, line, position, caste_token_is(token, "BP_ADD_TYPE"));
    else if (caste_token_is(token, "TISSUE_LAYER") || caste_token_is(token, "TISSUE_LAYER_OVER") || caste_token_is(token, "TISSUE_LAYER_UNDER"))
        caste_body_tokens_tissue_layer(context, line, position, token != std::string_view("TISSUE_LAYER_UNDER"));
    else if (caste_token_is(token, "SELECT_TISSUE_LAYER") || caste_token_is(token, "PLUS_TISSUE_LAYER"))
        caste_body_tokens_select_layers(context, line, position, caste_token_is(token, "PLUS_TISSUE_LAYER"));
    else
        return caste_body_tokens_selected_layers(context, token, line, position);
    return true;
}
