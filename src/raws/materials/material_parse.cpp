#include "raws/materials/material_parse.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "raws/raw_reference_lookups.h"
#include "raws/token_fields.h"
#include "raws/vocabulary/culture_words.h"
#include "raws/vocabulary/material_references.h"
#include "raws/vocabulary/work_words.h"

namespace {

int32_t material_parse_number_or_none(const std::string &text, int32_t none) {
    return text == "NONE" ? none : string_to_int(text);
}

uint16_t material_parse_temperature(const std::string &text) {
    if (text == "NONE")
        return material_temperature_none;
    return static_cast<uint16_t>(static_cast<uint32_t>(string_to_int(text)) & 0xffffu);
}

int16_t material_parse_int16(const std::string &text) {
    return static_cast<int16_t>(string_to_int(text));
}

// 1 to 3 material words: the second unless the first is complete alone (or
// always, with second_always), the third after CREATURE_MAT or PLANT_MAT.
// False when a word that must be read is missing; unread words stay empty.
bool material_parse_words(std::array<std::string, 3> &words, const std::string &line, int32_t &position,
                          bool second_always) {
    for (std::string &word : words)
        word.clear();
    if (!raw_token_own_field(words[0], line, position))
        return false;
    if (!second_always && token_is_builtin_material(words[0]))
        return true;
    if (!raw_token_own_field(words[1], line, position))
        return false;
    if (words[0] == "CREATURE_MAT" || words[0] == "PLANT_MAT")
        return raw_token_own_field(words[2], line, position);
    return true;
}

void material_parse_add_product(material_propertiesst &material, const std::string &id, const std::string &item,
                                const std::string &subtype, const std::array<std::string, 3> &words) {
    material_reaction_productst &products = material.reaction_product;
    products.id.push_back(id);
    products.item_token.push_back(item);
    products.item_subtype_token.push_back(subtype);
    for (size_t w = 0; w < words.size(); ++w)
        products.material_token[w].push_back(words[w]);
}

// The state list of a state token, or empty after its log line. One list
// serves every call: the caller reads it before asking again.
const std::vector<int16_t> &material_parse_states(const std::string &token) {
    static thread_local std::vector<int16_t> states;
    token_to_material_state_list(token, states);
    return states;
}

bool material_parse_mechanical(const std::string &token, int32_t &position, const std::string &line,
                               const std::vector<material_propertiesst *> &targets) {
    static constexpr std::array<std::pair<std::string_view, int32_t>, material_mechanical_count> kinds{{
        {"IMPACT_", material_impact},
        {"COMPRESSIVE_", material_compressive},
        {"TENSILE_", material_tensile},
        {"TORSION_", material_torsion},
        {"SHEAR_", material_shear},
        {"BENDING_", material_bending},
    }};
    const std::string_view name(token);
    for (const auto &[prefix, kind] : kinds) {
        if (!name.starts_with(prefix))
            continue;
        const std::string_view rest = name.substr(prefix.size());
        int32_t field = -1; // 0 yield, 1 fracture, 2 strain
        if (rest == "YIELD")
            field = 0;
        else if (rest == "FRACTURE")
            field = 1;
        else if (rest == "ELASTICITY" || rest == "STRAIN_AT_YIELD")
            field = 2;
        if (field < 0)
            return false;
        std::string value;
        if (!raw_token_own_field(value, line, position))
            return true;
        const int32_t number = field == 2 ? material_strain_value(value) : material_stress_value(value);
        const size_t k = static_cast<size_t>(kind);
        for (material_propertiesst *m : targets) {
            if (field == 0)
                m->yield[k] = number;
            else if (field == 1)
                m->fracture[k] = number;
            else
                m->strain_at_yield[k] = number;
        }
        return true;
    }
    return false;
}

// The temperature a temperature token sets; null for another token.
uint16_t *material_parse_temperature_field(material_propertiesst &m, std::string_view name) {
    if (name == std::string_view("SPEC_HEAT"))
        return &m.spec_heat;
    if (name == std::string_view("HEATDAM_POINT"))
        return &m.heatdam_point;
    if (name == std::string_view("COLDDAM_POINT"))
        return &m.colddam_point;
    if (name == std::string_view("IGNITE_POINT"))
        return &m.ignite_point;
    if (name == std::string_view("MELTING_POINT"))
        return &m.melting_point;
    if (name == std::string_view("BOILING_POINT"))
        return &m.boiling_point;
    if (name == std::string_view("MAT_FIXED_TEMP"))
        return &m.mat_fixed_temp;
    return nullptr;
}

bool material_parse_temperature_token(const std::string &token, int32_t &position, const std::string &line,
                                      const std::vector<material_propertiesst *> &targets) {
    std::string_view name(token);
    const bool if_exists = name.starts_with("IF_EXISTS_SET_");
    if (if_exists) {
        name.remove_prefix(14);
        if (name == std::string_view("SPEC_HEAT"))
            return false;
    }
    static constexpr std::array<std::string_view, 7> names{"SPEC_HEAT",     "HEATDAM_POINT", "COLDDAM_POINT",
                                                           "IGNITE_POINT",  "MELTING_POINT", "BOILING_POINT",
                                                           "MAT_FIXED_TEMP"};
    if (std::find(names.begin(), names.end(), name) == names.end())
        return false;
    std::string value;
    if (!raw_token_own_field(value, line, position))
        return true;
    const uint16_t temperature = material_parse_temperature(value);
    for (material_propertiesst *m : targets) {
        uint16_t *field = material_parse_temperature_field(*m, name);
        if (!if_exists || *field != material_temperature_none)
            *field = temperature;
    }
    return true;
}

bool material_parse_state_token(const std::string &token, int32_t &position, const std::string &line,
                                const std::vector<material_propertiesst *> &targets) {
    const bool color = caste_token_is(token, "STATE_COLOR");
    const bool name = caste_token_is(token, "STATE_NAME") || caste_token_is(token, "STATE_NAME_ADJ");
    const bool adj = caste_token_is(token, "STATE_ADJ") || caste_token_is(token, "STATE_NAME_ADJ");
    if (!color && !name && !adj)
        return false;
    std::string state, text;
    if (!raw_token_own_field(state, line, position) || !raw_token_own_field(text, line, position))
        return true;
    for (int16_t s : material_parse_states(state)) {
        const size_t i = static_cast<size_t>(s);
        for (material_propertiesst *m : targets) {
            if (color)
                m->state_color_token[i] = text;
            if (name)
                m->state_name[i] = text;
            if (adj)
                m->state_adj[i] = text;
        }
    }
    return true;
}

bool material_parse_color_token(const std::string &token, int32_t &position, const std::string &line,
                                const std::vector<material_propertiesst *> &targets) {
    const bool basic = caste_token_is(token, "BASIC_COLOR");
    if (!basic && token != std::string_view("DISPLAY_COLOR") && token != std::string_view("BUILD_COLOR") && token != std::string_view("TILE_COLOR"))
        return false;
    std::array<std::string, 3> f;
    const size_t count = basic ? 2 : 3;
    for (size_t i = 0; i < count; ++i)
        if (!raw_token_own_field(f[i], line, position))
            return true;
    const int16_t a = material_parse_int16(f[0]);
    const int16_t b = material_parse_int16(f[1]);
    const int16_t c = basic ? int16_t(0) : material_parse_int16(f[2]);
    for (material_propertiesst *m : targets) {
        if (basic) {
            m->basic_color = {a, b};
        } else if (caste_token_is(token, "BUILD_COLOR")) {
            m->build_color = {a, b, c};
        } else if (caste_token_is(token, "TILE_COLOR")) {
            m->tile_color = {a, b, c};
        } else {
            // A wall shows the tile's colours swapped; equal ones would vanish, so brighten.
            m->tile_color = {a, b, c};
            m->build_color = {b, a, static_cast<int16_t>(b == a ? 1 : 0)};
            m->basic_color = {a, c};
        }
    }
    return true;
}

int32_t material_parse_diet_kind(const std::string &word) {
    static constexpr std::array<std::string_view, 8> kinds{"BLOOD", "SLIME", "VOMIT", "ICHOR",
                                                           "PUS",   "GOO",   "GRIME", "FILTH"};
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == word)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

bool material_parse_property_token(const std::string &token, int32_t &position, const std::string &line,
                                   const std::vector<material_propertiesst *> &targets, material_token_reader reader) {
    const bool in_template = reader == material_token_reader::material_template;
    std::string a, b, c;

    if (caste_token_is(token, "STONE_NAME")) {
        const bool read = raw_token_own_field(a, line, position);
        if (read || in_template)
            for (material_propertiesst *m : targets)
                m->stone_name = a;
        return true;
    }
    if (caste_token_is(token, "IS_GEM")) {
        if (in_template) {
            for (material_propertiesst *m : targets)
                flagarray_set(m->flags, material_flag_is_gem);
            const bool singular = raw_token_own_field(a, line, position);
            for (material_propertiesst *m : targets)
                m->gem_name_singular = a;
            if (!singular)
                return true;
            const bool plural = raw_token_own_field(b, line, position);
            for (material_propertiesst *m : targets)
                m->gem_name_plural = b;
            if (!plural)
                return true;
            raw_token_own_field(c, line, position);
        } else if (!raw_token_own_field(a, line, position) || !raw_token_own_field(b, line, position) ||
                   !raw_token_own_field(c, line, position)) {
            return true;
        }
        for (material_propertiesst *m : targets) {
            m->gem_name_singular = a;
            m->gem_name_plural = b;
            if (c == "OVERWRITE_SOLID") {
                for (int16_t s :
                     {material_state_solid, material_state_powder, material_state_paste, material_state_pressed}) {
                    m->state_name[static_cast<size_t>(s)] = a;
                    m->state_adj[static_cast<size_t>(s)] = a;
                }
            }
            flagarray_set(m->flags, material_flag_is_gem);
        }
        return true;
    }
    if (caste_token_is(token, "TEMP_DIET_INFO")) {
        if (raw_token_own_field(a, line, position)) {
            const int32_t kind = material_parse_diet_kind(a);
            if (kind >= 0)
                for (material_propertiesst *m : targets)
                    m->temp_diet_info = static_cast<int16_t>(kind);
        }
        return true;
    }
    if (caste_token_is(token, "POWDER_DYE")) {
        if (raw_token_own_field(a, line, position))
            for (material_propertiesst *m : targets)
                m->powder_dye_token = a;
        return true;
    }
    if (caste_token_is(token, "TILE") || caste_token_is(token, "ITEM_SYMBOL")) {
        uint8_t symbol = 0;
        if (raw_token_own_field(a, line, position) && token_tile_value(symbol, a))
            for (material_propertiesst *m : targets)
                (caste_token_is(token, "TILE") ? m->tile : m->item_symbol) = symbol;
        return true;
    }
    if (material_parse_color_token(token, position, line, targets))
        return true;
    if (material_parse_state_token(token, position, line, targets))
        return true;
    if (caste_token_is(token, "ABSORPTION") || caste_token_is(token, "MAX_EDGE")) {
        if (raw_token_own_field(a, line, position)) {
            const int32_t value = material_parse_number_or_none(a, material_property_none);
            for (material_propertiesst *m : targets)
                (caste_token_is(token, "ABSORPTION") ? m->absorption : m->max_edge) = value;
        }
        return true;
    }
    if (material_parse_mechanical(token, position, line, targets))
        return true;
    if (caste_token_is(token, "MATERIAL_VALUE")) {
        if (raw_token_own_field(a, line, position))
            for (material_propertiesst *m : targets)
                m->material_value = string_to_int(a);
        return true;
    }
    if (caste_token_is(token, "MULTIPLY_VALUE") && !in_template) {
        if (raw_token_own_field(a, line, position)) {
            const int64_t factor = string_to_int(a);
            for (material_propertiesst *m : targets) {
                // Held to the int32 range: a large factor must not wrap a value negative.
                const int64_t product =
                    std::clamp<int64_t>(int64_t(m->material_value) * factor, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max());
                m->material_value = static_cast<int32_t>(product);
            }
        }
        return true;
    }
    if (material_parse_temperature_token(token, position, line, targets))
        return true;
    if (caste_token_is(token, "SOLID_DENSITY") || caste_token_is(token, "LIQUID_DENSITY") || caste_token_is(token, "MOLAR_MASS")) {
        if (raw_token_own_field(a, line, position)) {
            int32_t value = material_parse_number_or_none(a, material_property_none);
            if (token != std::string_view("MOLAR_MASS") && a != "NONE")
                value = std::clamp(value, 0, 200000);
            for (material_propertiesst *m : targets)
                (caste_token_is(token, "SOLID_DENSITY")    ? m->solid_density
                 : caste_token_is(token, "LIQUID_DENSITY") ? m->liquid_density
                                             : m->molar_mass) = value;
        }
        return true;
    }
    if (caste_token_is(token, "EXTRACT_STORAGE")) {
        if (raw_token_own_field(a, line, position)) {
            const int16_t type = static_cast<int16_t>(token_to_item_type(a, "EXTRACT_STORAGE"));
            for (material_propertiesst *m : targets)
                m->extract_storage = type;
        }
        return true;
    }
    if (caste_token_is(token, "BUTCHER_SPECIAL")) {
        if (raw_token_own_field(a, line, position) && raw_token_own_field(b, line, position)) {
            const int16_t type = static_cast<int16_t>(token_to_item_type(a, "BUTCHER_SPECIAL"));
            const int16_t subtype = itemdef_subtype_from_token(b);
            for (material_propertiesst *m : targets) {
                m->butcher_special_type = type;
                m->butcher_special_subtype = subtype;
            }
        }
        return true;
    }
    if (caste_token_is(token, "MEAT_NAME")) {
        if (raw_token_own_field(a, line, position) && raw_token_own_field(b, line, position) &&
            raw_token_own_field(c, line, position)) {
            for (material_propertiesst *m : targets) {
                if (a != "NONE")
                    m->meat_name_first = a;
                if (b != "NONE")
                    m->meat_name_singular = b;
                if (c == "STP")
                    m->meat_name_plural = m->meat_name_singular + "s";
                else if (c != "NONE")
                    m->meat_name_plural = c;
            }
        }
        return true;
    }
    if (caste_token_is(token, "BLOCK_NAME")) {
        if (raw_token_own_field(a, line, position) && raw_token_own_field(b, line, position)) {
            for (material_propertiesst *m : targets) {
                if (a != "NONE")
                    m->block_name_singular = a;
                if (b == "STP")
                    m->block_name_plural = m->block_name_singular + "s";
                else if (b != "NONE")
                    m->block_name_plural = b;
            }
        }
        return true;
    }
    if (caste_token_is(token, "MATERIAL_REACTION_PRODUCT") || caste_token_is(token, "ITEM_REACTION_PRODUCT")) {
        const bool item = caste_token_is(token, "ITEM_REACTION_PRODUCT");
        std::array<std::string, 3> words;
        if (!raw_token_own_field(a, line, position))
            return true;
        if (item && (!raw_token_own_field(b, line, position) || !raw_token_own_field(c, line, position)))
            return true;
        if (!material_parse_words(words, line, position, false))
            return true;
        for (material_propertiesst *m : targets)
            material_parse_add_product(*m, a, item ? b : "NONE", item ? c : "NONE", words);
        return true;
    }
    if (caste_token_is(token, "REACTION_CLASS")) {
        if (raw_token_own_field(a, line, position))
            for (material_propertiesst *m : targets)
                m->reaction_class.push_back(a);
        return true;
    }
    if (caste_token_is(token, "HARDENS_WITH_WATER")) {
        std::array<std::string, 3> words;
        if (material_parse_words(words, line, position, true))
            for (material_propertiesst *m : targets)
                m->hardens_with_water.token = words;
        return true;
    }
    if (caste_token_is(token, "SOAP_LEVEL")) {
        if (raw_token_own_field(a, line, position)) {
            int32_t level = string_to_int(a);
            if (in_template)
                level = std::clamp(level, 1, 3);
            for (material_propertiesst *m : targets)
                m->soap_level = level;
        }
        return true;
    }
    if (caste_token_is(token, "SPHERE")) {
        if (raw_token_own_field(a, line, position)) {
            const int32_t sphere = token_to_sphere(a);
            if (sphere != -1)
                for (material_propertiesst *m : targets)
                    m->sphere.push_back(static_cast<int16_t>(sphere));
        }
        return true;
    }
    return false;
}

bool material_parse_token(const std::string &token, int32_t &position, const std::string &line,
                          const std::vector<materialst *> &materials,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                          std::vector<syndromest *> &current_syndromes,
                          std::vector<creature_interaction_effectst *> &current_effects,
                          std::vector<creature_interactionst *> &interaction_uses) {
    if (caste_token_is(token, "PREFIX")) {
        std::string text;
        if (raw_token_own_field(text, line, position))
            for (materialst *m : materials)
                m->prefix = text == "NONE" ? std::string() : text;
        return true;
    }
    // A flag token is one whatever the material: the first answers for all.
    if (!materials.empty() && material_flag_set(materials.front()->flags, token)) {
        for (size_t m = 1; m < materials.size(); ++m)
            material_flag_set(materials[m]->flags, token);
        return true;
    }
    if (syndrome_parse_token(token, position, line, syndrome_lists, current_syndromes, current_effects,
                             interaction_uses))
        return true;
    // One list reused: the property parser neither keeps it nor comes back here.
    static thread_local std::vector<material_propertiesst *> targets;
    targets.assign(materials.begin(), materials.end());
    return material_parse_property_token(token, position, line, targets, material_token_reader::material);
}
