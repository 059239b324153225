#include "combat/contaminant.h"

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/material_words.h"
#include "core/save_helpers.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {

constexpr int16_t contaminant_water_type = 6;
constexpr int16_t contaminant_item_liquid_misc = 72;
constexpr int16_t contaminant_item_powder_misc = 69;
constexpr int16_t contaminant_item_glob = 74;

bool contaminant_is_figure_material(int16_t mat_type) {
    return mat_type >= 219 && mat_type <= 418;
}

} // namespace

const char *contaminant_amount_word(int32_t size, int16_t mat_state, bool figure_material) {
    const bool powder = mat_state == material_state_powder;
    if (size < 25)
        return powder ? "specks" : "spatter";
    if (size < 50)
        return powder ? "dusting" : "smear";
    return powder || figure_material ? "coating" : "covering";
}

bool contaminantst::write_save(compressed_filest &file) const {
    return file.write_value(mat_type) && file.write_value(mat_index) && file.write_value(mat_state) &&
           file.write_value(temperature) && file.write_value(temperature_fraction) && file.write_value(size) &&
           file.write_value(flags);
}

bool contaminantst::read_save(compressed_filest &file, int32_t version) {
    if (!(file.read_value(mat_type) && file.read_value(mat_index) && file.read_value(mat_state) &&
          file.read_value(temperature) && file.read_value(temperature_fraction) && file.read_value(size)))
        return false;
    if (version >= contaminant_flags_version) {
        if (!file.read_value(flags))
            return false;
    } else {
        flags = 0;
        const materialst *material = world.get_material(mat_type, mat_index);
        if (material != nullptr && flagarray_is_set(material->flags, material_flag_evaporates))
            flags |= contaminant_flag_evaporates;
    }
    if (mat_type == -1) {
        mat_type = contaminant_water_type;
        mat_index = -1;
        errorlog("corrected null contaminant");
    }
    return true;
}

void contaminantst::describe(std::string &out) const {
    out.clear();
    const bool figure_material = contaminant_is_figure_material(mat_type);
    const char *amount = contaminant_amount_word(size, mat_state, figure_material);
    if (figure_material) {
        out += amount;
        out += " of ";
        material_owner_prefix(out, mat_type, mat_index);
    }
    material_state_phrase(out, mat_type, mat_index, mat_state);
    if (!figure_material) {
        out += " ";
        out += amount;
    }
}

void contaminantst::get_item_kind(int16_t &item_type, int16_t &item_subtype, int16_t &material_type,
                                  int32_t &material_index) const {
    if (mat_state == material_state_liquid)
        item_type = contaminant_item_liquid_misc;
    else if (mat_state == material_state_powder)
        item_type = contaminant_item_powder_misc;
    else
        item_type = contaminant_item_glob;
    item_subtype = -1;
    material_type = mat_type;
    material_index = mat_index;
}
