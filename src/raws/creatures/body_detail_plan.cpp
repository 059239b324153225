#include "raws/creatures/body_detail_plan.h"

#include <algorithm>
#include <limits>

#include "core/string_helpers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/loader/raw_lookups.h"
#include "raws/vocabulary/body_tokens.h"

namespace {

// Tissue layers one layer token may add.
constexpr int32_t body_detail_plan_layer_budget = 1000;
constexpr int32_t body_detail_plan_relsize_max = 100000000;

// Reads n fields (all of them, so the position passes the whole token); true
// when every one is present.
bool detail_plan_read_fields(std::string *fields, int n, const std::string &line, int32_t &position) {
    bool complete = true;
    for (int i = 0; i < n; ++i)
        complete = token_read_own_field(fields[i], line, position) && complete;
    return complete;
}

std::string detail_plan_join_fields(const std::string *fields, int n) {
    std::string joined = fields[0];
    for (int i = 1; i < n; ++i)
        joined += ":" + fields[i];
    return joined;
}

int16_t detail_plan_int16(const std::string &field) {
    return static_cast<int16_t>(std::clamp<int32_t>(string_to_int(field), std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

void detail_plan_add_layer_row(body_detail_planst &plan, int16_t kind, const std::string &value,
                               const std::string &tissue, int32_t thickness, bool over) {
    plan.layer_selector_kinds.push_back(kind);
    plan.layer_selector_values.push_back(value);
    plan.layer_tissues.push_back(tissue);
    plan.layer_thicknesses.push_back(thickness);
    plan.layer_positions.push_back(-1);
    plan.layer_relation_target_kinds.push_back(-1);
    plan.layer_relation_target_values.emplace_back();
    plan.layer_relation_types.push_back(-1);
    plan.layer_over.push_back(over ? 1 : 0);
}

// The tissue list of a layer token: tissue:thickness pairs, each optionally
// refined by a position word and relation:kind:value triples.
void detail_plan_read_layers(body_detail_planst &plan, int16_t kind, const std::string &value, bool over,
                             const std::string &line, int32_t &pos) {
    int32_t budget = body_detail_plan_layer_budget;
    std::string first, second, third;
    while (budget > 0 && token_read_own_field(first, line, pos)) {
        const int32_t position = token_to_body_part_position(first, false);
        if (position >= 0) {
            if (!plan.layer_positions.empty())
                plan.layer_positions.back() = static_cast<int16_t>(position);
            continue;
        }
        if (!token_read_own_field(second, line, pos))
            return;
        const int32_t relation = token_to_body_part_relation(first, false);
        if (relation >= 0) {
            const int32_t target_kind = token_to_body_part_group(second, false);
            if (target_kind < 0 || plan.layer_tissues.empty())
                continue;
            if (!token_read_own_field(third, line, pos))
                return;
            plan.layer_relation_types.back() = static_cast<int16_t>(relation);
            plan.layer_relation_target_kinds.back() = static_cast<int16_t>(target_kind);
            plan.layer_relation_target_values.back() = third;
            continue;
        }
        detail_plan_add_layer_row(plan, kind, value, first, string_to_int(second), over);
        --budget;
    }
}

} // namespace

bool body_detail_plan_parse_token(body_detail_planst &plan, const std::string &token, int32_t &pos,
                                  const std::string &line, size_t li) {
    std::string f[6];
    auto needs = [&](const char *count, int n) {
        raw_errorlog(plan.id + ": " + token + " needs " + count + " tokens: " + detail_plan_join_fields(f, n), li);
    };
    if (token == "ADD_MATERIAL" || token == "ADD_TISSUE") {
        if (!detail_plan_read_fields(f, 2, line, pos)) {
            needs("2", 2);
        } else if (token == "ADD_MATERIAL") {
            plan.add_material_names.push_back(f[0]);
            plan.add_material_templates.push_back(f[1]);
        } else {
            plan.add_tissue_names.push_back(f[0]);
            plan.add_tissue_templates.push_back(f[1]);
        }
        return true;
    }
    if (token == "BP_POSITION") {
        if (!detail_plan_read_fields(f, 3, line, pos)) {
            needs("3", 3);
            return true;
        }
        const int32_t kind = token_to_body_part_group(f[0], true);
        const int32_t position = token_to_body_part_position(f[2], true);
        if (kind >= 0 && position >= 0) {
            plan.position_selector_kinds.push_back(static_cast<int16_t>(kind));
            plan.position_selector_values.push_back(f[1]);
            plan.positions.push_back(static_cast<int16_t>(position));
        }
        return true;
    }
    if (token == "BP_RELATION") {
        if (!detail_plan_read_fields(f, 6, line, pos)) {
            needs("6", 6);
            return true;
        }
        const int32_t kind = token_to_body_part_group(f[0], true);
        const int32_t relation = token_to_body_part_relation(f[2], true);
        const int32_t target_kind = token_to_body_part_group(f[3], true);
        if (kind >= 0 && relation >= 0 && target_kind >= 0) {
            plan.relation_selector_kinds.push_back(static_cast<int16_t>(kind));
            plan.relation_selector_values.push_back(f[1]);
            plan.relation_types.push_back(static_cast<int16_t>(relation));
            plan.relation_target_kinds.push_back(static_cast<int16_t>(target_kind));
            plan.relation_target_values.push_back(f[4]);
            plan.relation_extents.push_back(detail_plan_int16(f[5]));
        }
        return true;
    }
    const bool layers = token == "BP_LAYERS" || token == "BP_LAYERS_UNDER" || token == "BP_LAYERS_OVER";
    if (!layers && token != "BP_RELSIZE")
        return false;
    if (!detail_plan_read_fields(f, 2, line, pos)) {
        needs("2", 2);
        return true;
    }
    const int32_t kind = token_to_body_part_group(f[0], true);
    if (kind < 0)
        return true;
    if (layers) {
        detail_plan_read_layers(plan, static_cast<int16_t>(kind), f[1], token != "BP_LAYERS_UNDER", line, pos);
        return true;
    }
    if (token_read_own_field(f[2], line, pos)) {
        plan.relsize_selector_kinds.push_back(static_cast<int16_t>(kind));
        plan.relsize_selector_values.push_back(f[1]);
        plan.relsizes.push_back(std::clamp(string_to_int(f[2]), 1, body_detail_plan_relsize_max));
    }
    return true;
}

void body_detail_plan_parse_object(const std::vector<std::string> &lines,
                                   std::vector<std::unique_ptr<body_detail_planst>> &store) {
    raw_read_parsed_objects(lines, store, "BODY_DETAIL_PLAN", "body_detail_plan",
                            "Unrecognized Body Detail Plan Token: ", body_detail_plan_parse_token);
}
