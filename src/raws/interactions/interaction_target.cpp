#include "raws/interactions/interaction_target.h"

#include <string_view>

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/vocabulary/creature_words.h"
#include "raws/vocabulary/material_token_refs.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

constexpr const char *interaction_target_location_words[] = {
    "CONTEXT_REGION", "CONTEXT_CREATURE", "CONTEXT_ITEM",
    "CONTEXT_BP",     "CONTEXT_LOCATION", "CONTEXT_CREATURE_OR_LOCATION",
};

} // namespace

interaction_targetst::~interaction_targetst() = default;

bool interaction_targetst::write_save(compressed_filest &file) const {
    return file.write_int32(index) && file.write_string(name) && file.write_string(manual_input) &&
           file.write_int32(location_context);
}

bool interaction_targetst::read_save(compressed_filest &file) {
    return file.read_int32(index) && file.read_string(name) && file.read_string(manual_input) &&
           file.read_int32(location_context);
}

bool interaction_targetst::read_raw_token(const std::string &token, int32_t &position, const std::string &line) {
    std::string field;
    if (token == std::string_view("IT_MANUAL_INPUT")) {
        if (token_read_own_field(field, line, position))
            manual_input = field;
        return true;
    }
    if (token != std::string_view("IT_LOCATION"))
        return false;
    if (!token_read_own_field(field, line, position))
        return true;
    for (int32_t k = 0; k < static_cast<int32_t>(std::size(interaction_target_location_words)); ++k) {
        if (field == interaction_target_location_words[k]) {
            location_context = k;
            return true;
        }
    }
    errorlog_string("IT_LOCATION token not valid " + field);
    return true;
}

// ---- Creature and corpse

bool interaction_target_creature_shapest::write_save(compressed_filest &file) const {
    return interaction_targetst::write_save(file) && requirements.write_save(file);
}

bool interaction_target_creature_shapest::read_save(compressed_filest &file) {
    return interaction_targetst::read_save(file) && requirements.read_save(file);
}

bool interaction_target_creature_shapest::read_raw_token(const std::string &token, int32_t &position,
                                                         const std::string &line) {
    return interaction_targetst::read_raw_token(token, position, line) ||
           requirements.read_token(token, position, line);
}

void interaction_target_creature_shapest::finalize_raws(int32_t) {
    requirements.finalize();
}

bool interaction_target_creature_shapest::can_target_item(const itemst *item) const {
    return requirements.can_target_item(item);
}

bool interaction_target_creature_shapest::can_target_unit(const unitst *unit, const interactionst *interaction) const {
    return requirements.can_target_unit(unit, interaction);
}

bool interaction_target_creature_shapest::can_target_histfig(const historical_figurest *figure,
                                                             const interactionst *interaction) const {
    return requirements.can_target_histfig(figure, interaction);
}

bool interaction_target_creature_shapest::can_target_caste(int16_t race, int16_t caste) const {
    return requirements.can_target_caste(race, caste);
}

// ---- Material

bool interaction_target_materialst::write_save(compressed_filest &file) const {
    return interaction_targetst::write_save(file) && file.write_string(mat_token_1) && file.write_string(mat_token_2) &&
           file.write_string(mat_token_3) && file.write_int16(mat_type) && file.write_int32(mat_index) &&
           file.write_int16(reserved) && file.write_int16(breath_type) && file.write_value(material_flags);
}

bool interaction_target_materialst::read_save(compressed_filest &file) {
    return interaction_targetst::read_save(file) && file.read_string(mat_token_1) && file.read_string(mat_token_2) &&
           file.read_string(mat_token_3) && file.read_int16(mat_type) && file.read_int32(mat_index) &&
           file.read_int16(reserved) && file.read_int16(breath_type) && file.read_value(material_flags);
}

bool interaction_target_materialst::read_raw_token(const std::string &token, int32_t &position,
                                                   const std::string &line) {
    if (interaction_targetst::read_raw_token(token, position, line))
        return true;
    if (token != std::string_view("IT_MATERIAL"))
        return false;
    std::string kind;
    if (!token_read_own_field(kind, line, position))
        return true;
    if (kind == "FLOW") {
        std::string flow;
        if (token_read_own_field(flow, line, position))
            breath_type = static_cast<int16_t>(token_to_breath_attack(flow));
    } else if (kind == "MATERIAL") {
        std::string words[3], breath;
        if (!token_read_own_field(words[0], line, position))
            return true;
        if (!token_is_builtin_material(words[0])) {
            if (!token_read_own_field(words[1], line, position))
                return true;
            if ((words[0] == "CREATURE_MAT" || words[0] == "PLANT_MAT") &&
                !token_read_own_field(words[2], line, position))
                return true;
        }
        if (!token_read_own_field(breath, line, position))
            return true;
        mat_token_1 = words[0];
        mat_token_2 = words[1];
        mat_token_3 = words[2];
        breath_type = static_cast<int16_t>(token_to_breath_attack(breath));
    } else if (kind == "CONTEXT_MATERIAL") {
        material_flags |= interaction_target_context_material;
    }
    return true;
}

void interaction_target_materialst::finalize_raws(int32_t interaction_index) {
    if (mat_token_1.empty())
        return;
    const auto &interactions = world.raws.interactions;
    std::string context;
    if (interaction_index >= 0 && static_cast<size_t>(interaction_index) < interactions.size())
        context = interactions[static_cast<size_t>(interaction_index)]->token;
    material_token_resolve(mat_type, mat_index, -1, mat_token_1, mat_token_2, mat_token_3, context);
}

std::unique_ptr<interaction_targetst> interaction_target_from_type(const std::string &type) {
    if (type == "CORPSE")
        return std::make_unique<interaction_target_corpsest>();
    if (type == "CREATURE")
        return std::make_unique<interaction_target_creaturest>();
    if (type == "MATERIAL")
        return std::make_unique<interaction_target_materialst>();
    if (type == "LOCATION")
        return std::make_unique<interaction_target_locationst>();
    return nullptr;
}
