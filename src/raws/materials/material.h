#pragma once
// A material definition of a creature, plant or inorganic.
// Stand-in: only the fields the creature raws touch; the material definition
// record of the materials work replaces it with every field and default.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

struct syndromest;
struct material_templatest;
struct creature_interaction_effectst;
struct creature_interactionst;

struct materialst {
    materialst();
    ~materialst();
    materialst(const materialst &) = delete;
    materialst &operator=(const materialst &) = delete;

    std::string id;                                 // the material's token within its owner
    flagarrayst flags{std::vector<uint8_t>(10)};    // material flags 0-79
    std::vector<std::unique_ptr<syndromest>> syndromes;
    std::string prefix;                             // put before the state name
};

// Applies one material-definition token (syndrome tokens included) to every
// selected material; false when the token is not one of its own. The four
// selection lists are parallel; the current syndromes and effects are updated.
bool material_parse_token(const std::string &token, int32_t &position, const std::string &line,
                          const std::vector<materialst *> &materials,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                          std::vector<syndromest *> &current_syndromes,
                          std::vector<creature_interaction_effectst *> &current_effects,
                          std::vector<creature_interactionst *> &interaction_uses);
// Copies a template's definition into the material (USE_MATERIAL_TEMPLATE).
void material_copy_from(materialst &material, const material_templatest &source);
// Copies another material of the same owner, its prefix included (USE_MATERIAL).
void material_copy_from_material(materialst &material, const materialst &source);
