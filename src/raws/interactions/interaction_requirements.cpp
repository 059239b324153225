#include "raws/interactions/interaction_requirements.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "core/string_helpers.h"
#include "core/vector_helpers.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "items/item_kinds.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/world_material_tables.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

struct interaction_trait_tokenst {
    const char *token;
    int32_t word; // 1 trait word, 2 second word, 0 accepted without a bit
    uint32_t bit;
};

constexpr interaction_trait_tokenst interaction_trait_tokens[] = {
    {"EXTRAVISION", 1, 0x1},
    {"OPPOSED_TO_LIFE", 1, 0x2},
    {"NOT_LIVING", 1, 0x4},
    {"NOEXERT", 1, 0x8},
    {"NOPAIN", 1, 0x10},
    {"NOBREATHE", 1, 0x20},
    {"HAS_BLOOD", 1, 0x40},
    {"NOSTUN", 1, 0x80},
    {"NONAUSEA", 1, 0x100},
    {"NO_DIZZINESS", 1, 0x200},
    {"NO_FEVERS", 1, 0x400},
    {"TRANCES", 1, 0x800},
    {"NOEMOTION", 1, 0x1000},
    {"LIKESFIGHTING", 0, 0},
    {"LIKES_FIGHTING", 0, 0},
    {"PARALYZEIMMUNE", 1, 0x4000},
    {"NOFEAR", 1, 0x8000},
    {"NO_EAT", 1, 0x10000},
    {"NO_DRINK", 1, 0x20000},
    {"NO_SLEEP", 1, 0x40000},
    {"MISCHIEVIOUS", 1, 0x80000},
    {"MISCHIEVOUS", 1, 0x80000},
    {"NO_PHYS_ATT_GAIN", 1, 0x100000},
    {"NO_PHYS_ATT_RUST", 1, 0x200000},
    {"NOTHOUGHT", 1, 0x400000},
    {"NO_THOUGHT_CENTER_FOR_MOVEMENT", 1, 0x800000},
    {"CAN_SPEAK", 1, 0x1000000},
    {"CAN_LEARN", 1, 0x2000000},
    {"UTTERANCES", 1, 0x4000000},
    {"CRAZED", 1, 0x8000000},
    {"BLOODSUCKER", 1, 0x10000000},
    {"NO_CONNECTIONS_FOR_MOVEMENT", 1, 0x20000000},
    {"SUPERNATURAL", 1, 0x40000000},
    {"NO_AGING", 2, creature_trait2_no_aging},
    {"MORTAL", 2, creature_trait2_mortal},
    {"STERILE", 2, creature_trait2_sterile},
    {"FIT_FOR_ANIMATION", 2, creature_trait2_fit_for_animation},
    {"FIT_FOR_RESURRECTION", 2, creature_trait2_fit_for_resurrection},
};

constexpr uint32_t interaction_trait_has_blood = 0x40;
constexpr uint32_t interaction_trait_noemotion = 0x1000;
// Reanimated creatures and ghosts always have these.
constexpr uint32_t interaction_trait_undead_always = 0x1 | 0x4 | 0x8 | 0x10 | 0x20 | 0x80 | 0x100 | 0x200 | 0x400 |
                                                     0x4000 | 0x8000 | 0x10000 | 0x20000 | 0x40000 | 0x100000 |
                                                     0x200000 | 0x400000 | 0x800000 | 0x20000000;
// Reanimated creatures never have these.
constexpr uint32_t interaction_trait_reanimated_never = 0x1000000 | 0x2000000 | 0x4000000;

// Whether a creature with these states and words has the trait bit.
bool interaction_trait_rule(bool caste_has, uint32_t added, uint32_t removed, bool reanimated, bool ghost,
                            uint32_t bit) {
    if (reanimated || ghost) {
        if (bit & interaction_trait_undead_always)
            return true;
        if (bit == interaction_trait_has_blood)
            return false;
    }
    if (reanimated) {
        if (bit == interaction_trait_noemotion)
            return true;
        if (bit & interaction_trait_reanimated_never)
            return false;
    }
    if (removed & bit)
        return false;
    return caste_has || (added & bit) != 0;
}

bool interaction_caste_has_trait(const caste_rawst &caste, uint32_t bit) {
    const int32_t flag = creature_trait_caste_flag(bit);
    return flag >= 0 && flagarray_is_set(caste.flags, flag);
}

// Every bit of required must be there and none of forbidden.
template <class Has> bool interaction_traits_pass(uint32_t required, uint32_t forbidden, Has has) {
    for (int32_t b = 0; b < 32; ++b) {
        const uint32_t bit = 1u << b;
        if ((required & bit) && !has(bit))
            return false;
        if ((forbidden & bit) && has(bit))
            return false;
    }
    return true;
}

// A second-word requirement against a yes/no answer.
bool interaction_second_word_pass(const interaction_creature_requirementst &r, uint32_t bit, bool has) {
    if ((r.required_flags2 & bit) && !has)
        return false;
    return !((r.forbidden_flags2 & bit) && has);
}

// Steps 1 to 5 of every creature test: the caste must exist, not be immune
// and be among the affected ones.
const caste_rawst *interaction_caste_admitted(const interaction_creature_requirementst &r, int32_t race,
                                              int32_t caste) {
    if (race < INT16_MIN || race > INT16_MAX || caste < INT16_MIN || caste > INT16_MAX)
        return nullptr;
    const caste_rawst *raw =
        get_caste_raw(world.raws.creatures, static_cast<int16_t>(race), static_cast<int16_t>(caste));
    if (!raw)
        return nullptr;
    const int32_t id = raw->global_caste_number;
    if (!r.immune_caste_ids.empty() && std::binary_search(r.immune_caste_ids.begin(), r.immune_caste_ids.end(), id))
        return nullptr;
    if (!r.affected_caste_ids.empty() &&
        !std::binary_search(r.affected_caste_ids.begin(), r.affected_caste_ids.end(), id))
        return nullptr;
    for (size_t i = r.immune_classes.size(); i-- > 0;)
        if (token_list_has_token(raw->creature_classes, r.immune_classes[i]))
            return nullptr;
    if (!r.affected_classes.empty() &&
        std::none_of(r.affected_classes.begin(), r.affected_classes.end(),
                     [&](const std::string &c) { return token_list_has_token(raw->creature_classes, c); }))
        return nullptr;
    return raw;
}

void interaction_add_unique(std::vector<std::string> &list, const std::string &value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// Resolves creature:caste pairs into global caste ids, emptying the pairs.
void interaction_resolve_pairs(std::vector<std::string> &creatures, std::vector<std::string> &castes,
                               std::vector<int32_t> &ids, const char *creature_message, const char *caste_message) {
    const size_t count = std::min(creatures.size(), castes.size());
    for (size_t i = count; i-- > 0;) {
        int16_t race = -1;
        const creature_rawst *creature = creature_raws_get_by_token(world.raws.creatures, creatures[i], race);
        if (!creature) {
            errorlog_string(creature_message + creatures[i]);
            continue;
        }
        if (castes[i] == "ALL") {
            for (const auto &c : creature->caste)
                if (c)
                    sorted_vector_insert_int(ids, c->global_caste_number);
            continue;
        }
        bool found = false;
        for (const auto &c : creature->caste) {
            if (c && c->caste_id == castes[i]) {
                sorted_vector_insert_int(ids, c->global_caste_number);
                found = true;
                break;
            }
        }
        if (!found)
            errorlog_string(caste_message + creatures[i] + ", " + castes[i]);
    }
    creatures.clear();
    castes.clear();
}

// The syndrome of the world's table with this id; null when there is none.
const syndromest *interaction_world_syndrome(int32_t id) {
    const auto &list = world.raws.material_tables.syndrome_table.syndromes;
    return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)] : nullptr;
}

// The already-affected and syndrome-class checks over a creature's syndromes.
bool interaction_syndromes_pass(const interaction_creature_requirementst &r, const interactionst *interaction,
                                const std::vector<const syndromest *> &carried) {
    if ((r.options & interaction_requirement_not_if_affected) && interaction) {
        for (const syndromest *s : carried)
            for (const auto &effect : interaction->effects)
                if (effect->gives_syndrome(s))
                    return false;
    }
    for (const std::string &cls : r.forbidden_syndrome_classes)
        for (const syndromest *s : carried)
            if (s && std::find(s->syn_class.begin(), s->syn_class.end(), cls) != s->syn_class.end())
                return false;
    return true;
}

} // namespace

bool creature_trait_token_bit(const std::string &token, int32_t &word, uint32_t &bit) {
    for (const interaction_trait_tokenst &entry : interaction_trait_tokens) {
        if (token == entry.token) {
            word = entry.word;
            bit = entry.bit;
            return true;
        }
    }
    return false;
}

int32_t creature_trait_caste_flag(uint32_t bit) {
    static const std::array<int32_t, 32> flags = [] {
        std::array<int32_t, 32> table;
        table.fill(-1);
        for (const interaction_trait_tokenst &entry : interaction_trait_tokens) {
            if (entry.word != 1)
                continue;
            const int32_t at = std::countr_zero(entry.bit);
            if (entry.bit == interaction_trait_has_blood) {
                table[static_cast<size_t>(at)] = caste_token_extra_flag("BLOOD");
                continue;
            }
            if (const caste_flag_tokenst *row = caste_flag_token_find(entry.token, false); row && row->flag_count > 0)
                table[static_cast<size_t>(at)] = row->flags[0];
        }
        return table;
    }();
    if (bit == 0 || (bit & (bit - 1)) != 0)
        return -1;
    return flags[static_cast<size_t>(std::countr_zero(bit))];
}

bool interaction_creature_requirementst::read_token(const std::string &token, int32_t &position,
                                                    const std::string &line) {
    std::string a, b;
    if (token == std::string_view("IT_AFFECTED_CREATURE") || token == std::string_view("IT_IMMUNE_CREATURE")) {
        if (token_read_own_field(a, line, position) && token_read_own_field(b, line, position)) {
            const bool affected = token == std::string_view("IT_AFFECTED_CREATURE");
            (affected ? affected_creatures : immune_creatures).push_back(a);
            (affected ? affected_castes : immune_castes).push_back(b);
        }
        return true;
    }
    if (token == std::string_view("IT_AFFECTED_CLASS") || token == std::string_view("IT_IMMUNE_CLASS") ||
        token == std::string_view("IT_CANNOT_HAVE_SYNDROME_CLASS")) {
        if (token_read_own_field(a, line, position))
            interaction_add_unique(token == std::string_view("IT_AFFECTED_CLASS") ? affected_classes
                                   : token == std::string_view("IT_IMMUNE_CLASS") ? immune_classes
                                                                                  : forbidden_syndrome_classes,
                                   a);
        return true;
    }
    if (token == std::string_view("IT_REQUIRES") || token == std::string_view("IT_FORBIDDEN")) {
        const bool required = token == std::string_view("IT_REQUIRES");
        if (!token_read_own_field(a, line, position))
            return true;
        int32_t word = 0;
        uint32_t bit = 0;
        if (!creature_trait_token_bit(a, word, bit)) {
            errorlog_string(
                std::string(required ? "Unrecognized IT_REQUIRES token: " : "Unrecognized IT_FORBIDDEN token: ") + a);
            return true;
        }
        if (word == 1)
            (required ? required_flags : forbidden_flags) |= bit;
        else if (word == 2)
            (required ? required_flags2 : forbidden_flags2) |= bit;
        return true;
    }
    if (token == std::string_view("IT_CANNOT_TARGET_IF_ALREADY_AFFECTED")) {
        options |= interaction_requirement_not_if_affected;
        return true;
    }
    return false;
}

void interaction_creature_requirementst::finalize() {
    interaction_resolve_pairs(
        affected_creatures, affected_castes, affected_caste_ids,
        "Unrecognized corpse target affected creature token: ", "Unrecognized corpse target affected caste token: ");
    interaction_resolve_pairs(
        immune_creatures, immune_castes, immune_caste_ids,
        "Unrecognized corpse target immune creature token: ", "Unrecognized corpse target immune caste token: ");
}

bool interaction_creature_requirementst::can_target_caste(int16_t race, int16_t caste) const {
    const caste_rawst *raw = interaction_caste_admitted(*this, race, caste);
    if (!raw)
        return false;
    if (!interaction_traits_pass(required_flags, forbidden_flags,
                                 [&](uint32_t bit) { return interaction_caste_has_trait(*raw, bit); }))
        return false;
    // Of the second word only MORTAL: whether the caste has a maximum age.
    return interaction_second_word_pass(*this, creature_trait2_mortal, raw->int_values[5] != -1);
}

bool interaction_creature_requirementst::can_target_item(const itemst *item) const {
    const auto *body = dynamic_cast<const item_body_componentst *>(item);
    if (!body || !can_target_caste(body->race, body->caste))
        return false;
    return interaction_second_word_pass(*this, creature_trait2_fit_for_animation, body->is_fit_for_animation()) &&
           interaction_second_word_pass(*this, creature_trait2_fit_for_resurrection, body->is_fit_for_resurrection());
}

bool interaction_creature_requirementst::can_target_unit(const unitst *unit, const interactionst *interaction) const {
    if (!unit)
        return false;
    const caste_rawst *raw = interaction_caste_admitted(*this, unit->race, unit->caste);
    if (!raw)
        return false;
    const bool reanimated = unit->reanimation != nullptr;
    const bool ghost = (unit->flags3 & unit_flag3_ghost) != 0;
    if (!interaction_traits_pass(required_flags, forbidden_flags, [&](uint32_t bit) {
            return interaction_trait_rule(interaction_caste_has_trait(*raw, bit), unit->syndrome_added_flags,
                                          unit->syndrome_removed_flags, reanimated, ghost, bit);
        }))
        return false;
    if (!interaction_second_word_pass(*this, creature_trait2_no_aging, !unit->ages()) ||
        !interaction_second_word_pass(*this, creature_trait2_sterile, unit->is_sterile()) ||
        !interaction_second_word_pass(*this, creature_trait2_mortal, unit->is_mortal()))
        return false;
    std::vector<const syndromest *> carried;
    for (const auto &active : unit->active_syndromes)
        if (const syndromest *s = interaction_world_syndrome(active->syndrome))
            carried.push_back(s);
    return interaction_syndromes_pass(*this, interaction, carried);
}

bool interaction_creature_requirementst::can_target_histfig(const historical_figurest *figure,
                                                            const interactionst *interaction) const {
    if (!figure)
        return false;
    const caste_rawst *raw = interaction_caste_admitted(*this, figure->race, figure->caste);
    if (!raw)
        return false;
    const histfig_curse_infost *curse = histfig_curse(*figure);
    const uint32_t added = curse ? curse->tags_added : 0;
    const uint32_t removed = curse ? curse->tags_removed : 0;
    const bool reanimated = figure->is_reanimated();
    const bool ghost = figure->is_ghost();
    if (!interaction_traits_pass(required_flags, forbidden_flags, [&](uint32_t bit) {
            return interaction_trait_rule(interaction_caste_has_trait(*raw, bit), added, removed, reanimated, ghost,
                                          bit);
        }))
        return false;
    if (!interaction_second_word_pass(*this, creature_trait2_no_aging, !figure->ages()) ||
        !interaction_second_word_pass(*this, creature_trait2_sterile, figure->is_sterile()) ||
        !interaction_second_word_pass(*this, creature_trait2_mortal, figure->is_mortal()))
        return false;
    if (!curse)
        return true;
    // The figure's syndromes: those of the add-syndrome effects recorded on it.
    std::vector<const syndromest *> carried;
    for (const interaction_effectst *effect : curse->active_effects) {
        const auto *adds = dynamic_cast<const interaction_effect_add_syndromest *>(effect);
        if (!adds)
            continue;
        for (const auto &s : adds->syndromes)
            carried.push_back(s.get());
    }
    return interaction_syndromes_pass(*this, interaction, carried);
}

bool interaction_creature_requirementst::write_save(compressed_filest &file) const {
    return file_write_vector_strings(affected_creatures, file) && file_write_vector_strings(affected_castes, file) &&
           file_write_vector(file, affected_caste_ids) && file_write_vector_strings(affected_classes, file) &&
           file_write_vector_strings(immune_creatures, file) && file_write_vector_strings(immune_castes, file) &&
           file_write_vector(file, immune_caste_ids) && file_write_vector_strings(immune_classes, file) &&
           file_write_vector_strings(forbidden_syndrome_classes, file) && file.write_value(required_flags2) &&
           file.write_value(required_flags) && file.write_value(forbidden_flags2) &&
           file.write_value(forbidden_flags) && file.write_value(options);
}

bool interaction_creature_requirementst::read_save(compressed_filest &file) {
    return file_read_vector_strings(affected_creatures, file) && file_read_vector_strings(affected_castes, file) &&
           file_read_vector(file, affected_caste_ids) && file_read_vector_strings(affected_classes, file) &&
           file_read_vector_strings(immune_creatures, file) && file_read_vector_strings(immune_castes, file) &&
           file_read_vector(file, immune_caste_ids) && file_read_vector_strings(immune_classes, file) &&
           file_read_vector_strings(forbidden_syndrome_classes, file) && file.read_value(required_flags2) &&
           file.read_value(required_flags) && file.read_value(forbidden_flags2) && file.read_value(forbidden_flags) &&
           file.read_value(options);
}
