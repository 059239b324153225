#include "raws/materials/material.h"

#include "raws/materials/syndrome.h"

materialst::materialst() = default;
materialst::~materialst() = default;

// Stand-in: knows no material token; the material token parser replaces it.
bool material_parse_token(const std::string &, int32_t &, const std::string &, const std::vector<materialst *> &,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &,
                          std::vector<syndromest *> &, std::vector<creature_interaction_effectst *> &,
                          std::vector<creature_interactionst *> &) {
    return false;
}

// Stand-in: copies nothing yet; the material templates replace it.
void material_copy_from(materialst &, const material_templatest &) {}

// Stand-in: copies the id-independent fields this record has so far; the
// material definition record replaces it with every field.
void material_copy_from_material(materialst &material, const materialst &source) {
    flagarray_assign(material.flags, source.flags);
    material.prefix = source.prefix;
}
