#include "raws/interactions/interaction_effect.h"

#include <algorithm>
#include <string_view>

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "core/string_helpers.h"
#include "core/vector_helpers.h"
#include "raws/creatures/caste_registration.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/interactions/interaction_target.h"
#include "raws/materials/syndrome.h"
#include "raws/vocabulary/creature_words.h"
#include "world/world.h"

namespace {

struct interaction_effect_tag_wordst {
    const char *token;
    uint32_t bit;
};

constexpr interaction_effect_tag_wordst interaction_effect_syndrome_tags[] = {
    {"SYN_INJECTED", syndrome_injected}, {"SYN_CONTACT", syndrome_contact},         {"SYN_INHALED", syndrome_inhaled},
    {"SYN_INGESTED", syndrome_ingested}, {"SYN_NO_HOSPITAL", syndrome_no_hospital},
};

} // namespace

interaction_effectst::~interaction_effectst() = default;

bool interaction_effectst::write_save(compressed_filest &file) const {
    return file.write_int32(index) && file_write_vector_strings(target_names, file) &&
           file_write_vector(file, target_indexes) && file.write_int32(intermittent) &&
           file_write_vector(file, locations) && file.write_value(effect_flags) &&
           file.write_int32(interaction_index) && file.write_string(arena_name);
}

bool interaction_effectst::read_save(compressed_filest &file) {
    return file.read_int32(index) && file_read_vector_strings(target_names, file) &&
           file_read_vector(file, target_indexes) && file.read_int32(intermittent) &&
           file_read_vector(file, locations) && file.read_value(effect_flags) && file.read_int32(interaction_index) &&
           file.read_string(arena_name);
}

bool interaction_effectst::read_raw_token(const std::string &token, int32_t &position, const std::string &line) {
    std::string field;
    if (token == std::string_view("IE_TARGET")) {
        if (token_read_own_field(field, line, position) &&
            std::find(target_names.begin(), target_names.end(), field) == target_names.end())
            target_names.push_back(field);
        return true;
    }
    if (token == std::string_view("IE_INTERMITTENT")) {
        if (token_read_own_field(field, line, position) && field == "WEEKLY")
            intermittent = 0;
        return true;
    }
    if (token == std::string_view("IE_LOCATION")) {
        if (token_read_own_field(field, line, position)) {
            const int32_t hint = token_to_location_hint(field);
            if (hint != -1)
                sorted_vector_insert_int(locations, hint);
        }
        return true;
    }
    if (token == std::string_view("IE_IMMEDIATE")) {
        effect_flags |= interaction_effect_immediate;
        return true;
    }
    if (token == std::string_view("IE_ARENA_NAME")) {
        if (token_read_own_field(field, line, position))
            arena_name = field;
        return true;
    }
    return false;
}

void interaction_effectst::link_targets(int32_t i) {
    interaction_index = i;
    const auto &interactions = world.raws.interactions;
    const interactionst *interaction =
        i >= 0 && static_cast<size_t>(i) < interactions.size() ? interactions[static_cast<size_t>(i)].get() : nullptr;
    // Linking again starts over rather than doubling the list.
    target_indexes.clear();
    for (const std::string &wanted : target_names) {
        int32_t found = -1;
        if (interaction) {
            for (size_t t = 0; t < interaction->targets.size(); ++t) {
                if (interaction->targets[t]->name == wanted) {
                    found = static_cast<int32_t>(t);
                    break;
                }
            }
        }
        if (found == -1) {
            // Kept as 0 for the saved form; linked_target refuses it.
            errorlog_string("Target Token not found " + wanted);
            found = 0;
        }
        target_indexes.push_back(found);
    }
}

interaction_targetst *interaction_effectst::linked_target(const interactionst &interaction, size_t k) const {
    if (k >= target_indexes.size() || k >= target_names.size())
        return nullptr;
    const int32_t at = target_indexes[k];
    if (at < 0 || static_cast<size_t>(at) >= interaction.targets.size())
        return nullptr;
    interaction_targetst *target = interaction.targets[static_cast<size_t>(at)].get();
    return target->name == target_names[k] ? target : nullptr;
}

// ---- Syndrome carriers

interaction_effect_syndromesst::interaction_effect_syndromesst() = default;
interaction_effect_syndromesst::~interaction_effect_syndromesst() = default;

bool interaction_effect_syndromesst::write_save(compressed_filest &file) const {
    return interaction_effectst::write_save(file) && file.write_int32(reserved);
}

bool interaction_effect_syndromesst::read_save(compressed_filest &file) {
    return interaction_effectst::read_save(file) && file.read_int32(reserved);
}

void interaction_effect_syndromesst::link_targets(int32_t i) {
    interaction_effectst::link_targets(i);
    syndrome_list_finalize({&syndromes});
}

void interaction_effect_syndromesst::register_syndromes(world_material_tablesst &tables,
                                                        creature_raw_listst &creatures) {
    syndromes_register(tables, creatures, syndromes, -1, -1, interaction_index);
}

bool interaction_effect_syndromesst::gives_syndrome(const syndromest *syndrome) const {
    return syndrome && std::any_of(syndromes.begin(), syndromes.end(),
                                   [&](const std::unique_ptr<syndromest> &s) { return s.get() == syndrome; });
}

// ---- Clean

bool interaction_effect_cleanst::write_save(compressed_filest &file) const {
    return interaction_effectst::write_save(file) && file.write_int32(reserved) && file.write_int32(grime_level) &&
           file.write_value(syndrome_tags);
}

bool interaction_effect_cleanst::read_save(compressed_filest &file) {
    return interaction_effectst::read_save(file) && file.read_int32(reserved) && file.read_int32(grime_level) &&
           file.read_value(syndrome_tags);
}

bool interaction_effect_cleanst::read_raw_token(const std::string &token, int32_t &position, const std::string &line) {
    if (interaction_effectst::read_raw_token(token, position, line))
        return true;
    std::string field;
    if (token == std::string_view("IE_GRIME_LEVEL")) {
        if (token_read_own_field(field, line, position))
            grime_level = string_to_int(field);
        return true;
    }
    if (token == std::string_view("IE_SYNDROME_TAG")) {
        if (token_read_own_field(field, line, position)) {
            for (const interaction_effect_tag_wordst &tag : interaction_effect_syndrome_tags)
                if (field == tag.token)
                    syndrome_tags |= tag.bit;
        }
        return true;
    }
    return false;
}

// ---- Reserved-word kinds

template <int32_t Type> bool interaction_effect_reservedt<Type>::write_save(compressed_filest &file) const {
    return interaction_effectst::write_save(file) && file.write_int32(reserved);
}

template <int32_t Type> bool interaction_effect_reservedt<Type>::read_save(compressed_filest &file) {
    return interaction_effectst::read_save(file) && file.read_int32(reserved);
}

template struct interaction_effect_reservedt<interaction_effect_type_contact>;
template struct interaction_effect_reservedt<interaction_effect_type_material_emission>;
template struct interaction_effect_reservedt<interaction_effect_type_hide>;

std::unique_ptr<interaction_effectst> interaction_effect_from_type(const std::string &type) {
    if (type == "ANIMATE")
        return std::make_unique<interaction_effect_animatest>();
    if (type == "RESURRECT")
        return std::make_unique<interaction_effect_resurrectst>();
    if (type == "ADD_SYNDROME")
        return std::make_unique<interaction_effect_add_syndromest>();
    if (type == "CLEAN")
        return std::make_unique<interaction_effect_cleanst>();
    if (type == "HIDE")
        return std::make_unique<interaction_effect_hidest>();
    if (type == "CONTACT")
        return std::make_unique<interaction_effect_contactst>();
    if (type == "MATERIAL_EMISSION")
        return std::make_unique<interaction_effect_material_emissionst>();
    return nullptr;
}
