#include "raws/creatures/tissue.h"

#include <iterator>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/creatures/descriptor.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/loader/raw_lookups.h"
#include "raws/vocabulary/body_tokens.h"
#include "raws/vocabulary/material_token_refs.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

// Flag tokens by bit number.
constexpr std::string_view tissue_flag_tokens[] = {
    "THICKENS_ON_STRENGTH",
    "THICKENS_ON_ENERGY_STORAGE",
    "ARTERIES",
    "SCARS",
    "STRUCTURAL",
    "NERVOUS",
    "THOUGHT",
    "MUSCULAR",
    "SMELL",
    "HEAR",
    "FLIGHT",
    "BREATHE",
    "SIGHT",
    "COSMETIC",
    "CONNECTS",
    "FUNCTIONAL",
    "MAJOR_ARTERIES",
    "TISSUE_LEAKS",
    "STYLEABLE",
    "CONNECTIVE_TISSUE_ANCHOR",
    "SETTABLE",
    "SPLINTABLE",
};

int32_t tissue_flag_from_token(const std::string &token) {
    for (size_t i = 0; i < std::size(tissue_flag_tokens); ++i)
        if (token == tissue_flag_tokens[i])
            return static_cast<int32_t>(i);
    return -1;
}

// The token table both records share. own_tissue: a creature's tissue, whose
// plural name may be written "NP" or "STP".
template <typename T>
bool tissue_parse_common(T &tissue, const std::string &token, int32_t &position, const std::string &line,
                         size_t line_index, bool own_tissue) {
    std::string field;
    if (token == std::string_view("TISSUE_NAME")) {
        std::string singular, plural;
        if (!token_read_own_field(singular, line, position))
            return true;
        if (!token_read_own_field(plural, line, position)) {
            raw_errorlog(std::string(own_tissue ? "Tissue Definition " : "Tissue Template ") + tissue.id + ":" +
                             singular + " missing plural string",
                         line_index);
            return true;
        }
        if (own_tissue && plural == "NP")
            plural = singular;
        else if (own_tissue && plural == "STP")
            plural = singular + "s";
        tissue.tissue_name_singular = singular;
        tissue.tissue_name_plural = plural;
        return true;
    }
    if (token == std::string_view("TISSUE_MATERIAL")) {
        std::array<std::string, 3> fields;
        if (!token_read_own_field(fields[0], line, position))
            return true;
        if (!token_is_builtin_material(fields[0])) {
            if (!token_read_own_field(fields[1], line, position))
                return true;
            if ((fields[0] == "CREATURE_MAT" || fields[0] == "PLANT_MAT") &&
                !token_read_own_field(fields[2], line, position))
                return true;
        }
        tissue.tissue_material_tokens = fields;
        return true;
    }
    if (token == std::string_view("RELATIVE_THICKNESS") || token == std::string_view("HEALING_RATE") || token == std::string_view("VASCULAR") || token == std::string_view("PAIN_RECEPTORS") ||
        token == std::string_view("INSULATION")) {
        if (!token_read_own_field(field, line, position))
            return true;
        const int32_t n = string_to_int(field);
        if (token == std::string_view("RELATIVE_THICKNESS"))
            tissue.relative_thickness = n;
        else if (token == std::string_view("HEALING_RATE"))
            tissue.healing_rate = n;
        else if (token == std::string_view("VASCULAR"))
            tissue.vascular = n;
        else if (token == std::string_view("PAIN_RECEPTORS"))
            tissue.pain_receptors = n;
        else
            tissue.insulation = static_cast<int16_t>(n);
        return true;
    }
    if (token == std::string_view("TISSUE_SHAPE")) {
        if (!token_read_own_field(field, line, position))
            return true;
        tissue.tissue_shape = static_cast<int16_t>(token_to_tissue_shape(field));
        if (tissue.tissue_shape == 4) {
            if (token_read_own_field(field, line, position))
                tissue.custom_shape_token = field;
            else
                tissue.tissue_shape = 0;
        }
        return true;
    }
    if (token == std::string_view("SUBORDINATE_TO_TISSUE")) {
        if (token_read_own_field(field, line, position))
            tissue.subordinate_to_tissue = field;
        return true;
    }
    if (token == std::string_view("TISSUE_MAT_STATE")) {
        if (token_read_own_field(field, line, position))
            tissue.tissue_mat_state = static_cast<int16_t>(token_to_material_state(field));
        return true;
    }
    const int32_t flag = tissue_flag_from_token(token);
    if (flag < 0)
        return false;
    flagarray_set(tissue.flags, flag);
    return true;
}

// What both copies take from their source.
template <typename T> void tissue_copy_common(tissue_rawst &target, const T &source) {
    target.flags = source.flags;
    target.tissue_name_singular = source.tissue_name_singular;
    target.tissue_name_plural.clear();
    target.tissue_material_tokens = source.tissue_material_tokens;
    target.mat_type = source.mat_type;
    target.mat_index = source.mat_index;
    target.relative_thickness = source.relative_thickness;
    target.healing_rate = source.healing_rate;
    target.vascular = source.vascular;
    target.pain_receptors = source.pain_receptors;
    target.tissue_shape = source.tissue_shape;
    target.custom_shape_id = source.custom_shape_id;
    target.insulation = source.insulation;
    target.subordinate_to_tissue = source.subordinate_to_tissue;
    target.tissue_mat_state = source.tissue_mat_state;
    target.custom_shape_token = source.custom_shape_token;
}

} // namespace

bool tissue_parse_definition(tissue_rawst &tissue, const std::string &token, int32_t &position, const std::string &line,
                             size_t line_index) {
    return tissue_parse_common(tissue, token, position, line, line_index, true);
}

bool tissue_template_parse_token(tissue_templatest &tissue_template, const std::string &token, int32_t &position,
                                 const std::string &line, size_t line_index) {
    return tissue_parse_common(tissue_template, token, position, line, line_index, false);
}

void tissue_rawst::copy_from_tissue(const tissue_rawst &source) {
    tissue_copy_common(*this, source);
    subordinate_tissue_id = source.subordinate_tissue_id;
}

void tissue_rawst::copy_from_template(const tissue_templatest &source) {
    tissue_copy_common(*this, source);
}

void tissue_template_parse_object(const std::vector<std::string> &lines,
                                  std::vector<std::unique_ptr<tissue_templatest>> &store) {
    raw_read_parsed_objects(lines, store, "TISSUE_TEMPLATE", "tissue_template", "Unrecognized Tissue Template Token: ",
                            tissue_template_parse_token);
}

void tissue_templates_finalize() {
    const auto &shapes = world.raws.descriptors.shapes;
    for (const std::unique_ptr<tissue_templatest> &owned : world.raws.tissue_templates) {
        tissue_templatest &t = *owned;
        const std::string &first = t.tissue_material_tokens[0];
        if (first == "LOCAL_CREATURE_MAT" || first == "LOCAL_PLANT_MAT") {
            // The creature or plant that uses the template resolves them.
            t.mat_type = -1;
            t.mat_index = -1;
            continue;
        }
        errorlog_pending_header = "*** Error(s) finalizing the template " + t.id;
        material_token_resolve(t.mat_type, t.mat_index, -1, first, t.tissue_material_tokens[1],
                               t.tissue_material_tokens[2], t.id);
        if (!t.custom_shape_token.empty()) {
            const int32_t shape = raw_list_index_from_front(shapes, t.custom_shape_token);
            t.custom_shape_id = shape;
            if (shape < 0) {
                errorlog_string("Custom tissue shape not found: " + t.custom_shape_token);
                t.tissue_shape = 0;
            }
            t.custom_shape_token.clear();
        }
        errorlog_pending_header.clear();
    }
}

