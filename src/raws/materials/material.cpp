#include "raws/materials/material.h"

#include <algorithm>

#include "core/logs.h"
#include "raws/creatures/descriptor.h"
#include "raws/loader/raw_lookups.h"
#include "raws/materials/material_template.h"
#include "raws/vocabulary/material_token_refs.h"
#include "raws/materials/syndrome.h"
#include "world/world.h"

material_propertiesst::material_propertiesst() = default;
material_propertiesst::~material_propertiesst() = default;

materialst::materialst() {
    category_index.fill(-1);
}
materialst::~materialst() = default;

uint16_t material_get_temperature(const material_propertiesst &material, int16_t kind) {
    switch (kind) {
    case 0:
        return material.spec_heat;
    case 1:
        return material.boiling_point;
    case 2:
        return material.melting_point;
    case 3:
        return material.heatdam_point;
    case 4:
        return material.colddam_point;
    case 5:
        return material.ignite_point;
    case 6:
        return material.mat_fixed_temp;
    default:
        return material_temperature_none;
    }
}

void material_resolve_powder_dye(material_propertiesst &material) {
    if (material.powder_dye_token.empty())
        return;
    const int32_t color = raw_list_index_from_back(world.raws.descriptors.colors, material.powder_dye_token);
    material.powder_dye = static_cast<int16_t>(color);
    if (color >= 0 && material.flags.byte_count() > 4)
        flagarray_set(material.flags, material_flag_powder_dye);
    material.powder_dye_token.clear();
}

void material_resolve_reaction_products(material_propertiesst &material, int16_t owner_index,
                                        const std::string &context) {
    material_reaction_productst &products = material.reaction_product;
    const size_t count = products.id.size();
    products.item_type.resize(count);
    products.item_subtype.resize(count);
    products.material_type.resize(count);
    products.material_index.resize(count);
    // The token lists are parallel by construction; a short one reads as empty.
    auto token_at = [](const std::vector<std::string> &list, size_t i) -> std::string {
        return i < list.size() ? list[i] : std::string();
    };
    for (size_t i = count; i-- > 0;) {
        material_tokens_to_reference(token_at(products.item_token, i), token_at(products.item_subtype_token, i),
                                     token_at(products.material_token[0], i), token_at(products.material_token[1], i),
                                     token_at(products.material_token[2], i), products.item_type[i],
                                     products.item_subtype[i], products.material_type[i], products.material_index[i],
                                     owner_index, context);
    }
}

void material_resolve_hardening(material_propertiesst &material, int16_t owner_index, const std::string &context) {
    material_hardens_with_waterst &hardening = material.hardens_with_water;
    if (hardening.token[0].empty())
        return;
    material_token_resolve(hardening.material_type, hardening.material_index, owner_index, hardening.token[0],
                           hardening.token[1], hardening.token[2], context);
}

void material_resolve_state_colors(material_propertiesst &material, const std::string &message_prefix) {
    for (int32_t s = 0; s < material_state_count; ++s) {
        std::string &token = material.state_color_token[static_cast<size_t>(s)];
        if (token.empty())
            continue;
        const int32_t pattern = token_list_index(world.raws.descriptors, token);
        if (pattern >= 0)
            material.state_color[static_cast<size_t>(s)] = pattern;
        else
            errorlog_string(message_prefix + "Unrecognized Color Token in Material Template: " + token);
        token.clear();
    }
}

void material_note_stockpile_marks(materialst &material) {
    const auto &classes = material.reaction_class;
    const auto &products = material.reaction_product.id;
    material.wax_class = std::find(classes.begin(), classes.end(), "WAX") != classes.end();
    material.tan_mat_product = std::find(products.begin(), products.end(), "TAN_MAT") != products.end();
}

void materialst::finalize(const std::string &context, int16_t owner_index) {
    material_note_stockpile_marks(*this);
    material_resolve_powder_dye(*this);
    material_resolve_reaction_products(*this, owner_index, context);
    material_resolve_hardening(*this, owner_index, context);
    material_resolve_state_colors(*this, context + ": ");
    std::vector<std::vector<std::unique_ptr<syndromest>> *> lists{&syndromes};
    syndrome_list_finalize(lists);
}

namespace {

// The fields both copies take; the template copy adds the gem and stone names
// and the syndromes.
void material_copy_shared_fields(material_propertiesst &to, const material_propertiesst &from) {
    to.powder_dye = from.powder_dye;
    to.powder_dye_token = from.powder_dye_token;
    to.temp_diet_info = from.temp_diet_info;
    to.spec_heat = from.spec_heat;
    to.heatdam_point = from.heatdam_point;
    to.colddam_point = from.colddam_point;
    to.ignite_point = from.ignite_point;
    to.melting_point = from.melting_point;
    to.boiling_point = from.boiling_point;
    to.mat_fixed_temp = from.mat_fixed_temp;
    to.solid_density = from.solid_density;
    to.liquid_density = from.liquid_density;
    to.molar_mass = from.molar_mass;
    to.state_color = from.state_color;
    to.state_color_token = from.state_color_token;
    to.state_name = from.state_name;
    to.state_adj = from.state_adj;
    to.absorption = from.absorption;
    to.yield = from.yield;
    to.fracture = from.fracture;
    to.strain_at_yield = from.strain_at_yield;
    to.max_edge = from.max_edge;
    to.material_value = from.material_value;
    // The target takes the source's byte count as well as its bytes.
    to.flags.bits = from.flags.bits;
    to.extract_storage = from.extract_storage;
    to.butcher_special_type = from.butcher_special_type;
    to.butcher_special_subtype = from.butcher_special_subtype;
    to.meat_name_singular = from.meat_name_singular;
    to.meat_name_plural = from.meat_name_plural;
    to.meat_name_first = from.meat_name_first;
    to.block_name_singular = from.block_name_singular;
    to.block_name_plural = from.block_name_plural;
    to.reaction_product = from.reaction_product;
    to.hardens_with_water = from.hardens_with_water;
    to.soap_level = from.soap_level;
    to.sphere = from.sphere;
    to.reaction_class = from.reaction_class;
    to.tile = from.tile;
    to.item_symbol = from.item_symbol;
    to.basic_color = from.basic_color;
    to.build_color = from.build_color;
    to.tile_color = from.tile_color;
}

} // namespace

void material_copy_from(materialst &material, const material_templatest &source) {
    material_copy_shared_fields(material, source);
    material.gem_name_singular = source.gem_name_singular;
    material.gem_name_plural = source.gem_name_plural;
    material.stone_name = source.stone_name;
    syndrome_list_copy(material.syndromes, source.syndromes);
}

void material_copy_from_material(materialst &material, const materialst &source) {
    if (&material == &source)
        return;
    material.prefix = source.prefix;
    material_copy_shared_fields(material, source);
}
