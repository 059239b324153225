#pragma once
// Material templates: the MATERIAL_TEMPLATE objects of the raws. A creature,
// plant or inorganic material starts as a copy of one (USE_MATERIAL_TEMPLATE)
// before its own tokens adjust it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raws/materials/material.h"

// A template has a material's properties but no prefix and no category positions.
struct material_templatest : material_propertiesst {
    material_templatest();
    ~material_templatest();
    material_templatest(const material_templatest &) = delete;
    material_templatest &operator=(const material_templatest &) = delete;

    std::string id; // the argument of MATERIAL_TEMPLATE
};

// Reads the MATERIAL_TEMPLATE objects of one file into store, in file order.
// A repeated id is kept as a further template; lookups find the later one.
void material_template_parse_object(const std::vector<std::string> &lines,
                                    std::vector<std::unique_ptr<material_templatest>> &store);

// Applies one token to the template: the flag tokens, then the syndrome tokens
// (with the four syndrome parse targets), then the material vocabulary without
// PREFIX and MULTIPLY_VALUE. False when the token is none of them.
bool material_template_parse_token(material_templatest &material_template, const std::string &token, int32_t &position,
                                   const std::string &line,
                                   const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                                   std::vector<syndromest *> &current_syndromes,
                                   std::vector<creature_interaction_effectst *> &current_effects,
                                   std::vector<creature_interactionst *> &current_interaction_data);

// Resolves the kept tokens of every template of the world's list, after the
// descriptors and before the inorganic, plant and creature finalisers.
void material_template_finalize();

// The last template of the world's list with this id; null when none.
material_templatest *material_template_find(const std::string &id);
