#pragma once
// Body detail plans: named recipes that give a caste's existing body parts
// materials, tissues, tissue layers, sizes, positions and relations. Nothing
// is resolved at load; a caste resolves a plan each time it applies it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Each group of lists holds parallel rows of equal length. A selector is a
// kind (token_to_body_part_group: 0 flag, 1 part token, 2 category) and a value.
struct body_detail_planst {
    std::string id;

    // ADD_MATERIAL rows.
    std::vector<std::string> add_material_names;
    std::vector<std::string> add_material_templates;
    // ADD_TISSUE rows.
    std::vector<std::string> add_tissue_names;
    std::vector<std::string> add_tissue_templates;

    // Tissue layer rows of BP_LAYERS, BP_LAYERS_UNDER and BP_LAYERS_OVER.
    std::vector<int16_t> layer_selector_kinds;
    std::vector<std::string> layer_selector_values;
    std::vector<std::string> layer_tissues; // may be ARG1-ARG5
    std::vector<int32_t> layer_thicknesses;
    std::vector<int16_t> layer_positions;             // -1 none
    std::vector<int16_t> layer_relation_target_kinds; // -1 none
    std::vector<std::string> layer_relation_target_values;
    std::vector<int16_t> layer_relation_types; // -1 none
    std::vector<uint8_t> layer_over;           // 0 under the existing layers, 1 over them

    // BP_RELSIZE rows.
    std::vector<int16_t> relsize_selector_kinds;
    std::vector<std::string> relsize_selector_values;
    std::vector<int32_t> relsizes; // 1 to 100,000,000

    // BP_POSITION rows.
    std::vector<int16_t> position_selector_kinds;
    std::vector<std::string> position_selector_values;
    std::vector<int16_t> positions;

    // BP_RELATION rows.
    std::vector<int16_t> relation_selector_kinds;
    std::vector<std::string> relation_selector_values;
    std::vector<int16_t> relation_types;
    std::vector<int16_t> relation_target_kinds;
    std::vector<std::string> relation_target_values;
    std::vector<int16_t> relation_extents;
};

// Reads the BODY_DETAIL_PLAN objects of one file.
void body_detail_plan_parse_object(const std::vector<std::string> &lines,
                                   std::vector<std::unique_ptr<body_detail_planst>> &store);
// One token of a plan; position is on the character that ended the token's
// name and ends on the one that ended its last field read. True for every plan
// token, whether or not its fields were complete. line_index places the
// token's log lines for the raw lint (none when out of range).
bool body_detail_plan_parse_token(body_detail_planst &plan, const std::string &token, int32_t &position,
                                  const std::string &line, size_t line_index = SIZE_MAX);
