#include "core/creature_names.h"

#include <vector>

#include "core/game_kind.h"
#include "core/language_name_text.h"
#include "core/text_context.h"
#include "core/viewscreen_textviewer.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/text_files.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

// Slot 0-1 of a name pair (singular, plural) or slot 2 (adjective), from the
// caste when it has one, else from the creature.
void creature_names_write(int16_t race, std::string &out, int16_t caste, size_t slot) {
    out.clear();
    const creature_raw_listst &raws = world.raws.creatures;
    const creature_rawst *creature = get_creature_raw(raws, race);
    if (creature == nullptr)
        return;
    if (caste != -1) {
        if (const caste_rawst *c = get_caste_raw(raws, race, caste); c != nullptr && !c->caste_name[slot].empty()) {
            out = c->caste_name[slot];
            return;
        }
    }
    out = creature->name[slot];
}

void creature_names_pronoun(uint8_t sex, std::string &out, bool capitalise, const char *male, const char *female,
                            const char *neuter) {
    out = sex == 1 ? male : sex == 0 ? female : neuter;
    if (capitalise && !out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
}

// Stand-in: the unit's look description of the unit condition code; it writes
// nothing until that code exists.
void creature_names_look_description(const unitst &, std::string &) {}

// Stand-in: the ghost code's description of the unit's ghost kind; nothing
// until that code exists.
void creature_names_ghost_description(const unitst &, std::string &) {}

// Stand-in: the figure code's visible name (identities) and the unit's
// visible name; until then the unit's own name.
const language_namest &creature_names_visible_name(const unitst &unit) {
    return unit.name;
}

} // namespace

void creature_caste_name(int16_t race, std::string &out, bool plural, int16_t caste) {
    creature_names_write(race, out, caste, plural ? 1 : 0);
}

void creature_caste_adjective(int16_t race, std::string &out, int16_t caste) {
    creature_names_write(race, out, caste, 2);
}

void pronoun_subject(uint8_t sex, std::string &out, bool capitalise) {
    creature_names_pronoun(sex, out, capitalise, "he", "she", "it");
}

void pronoun_object(uint8_t sex, std::string &out) {
    creature_names_pronoun(sex, out, false, "him", "her", "it");
}

void pronoun_possessive(uint8_t sex, std::string &out, bool capitalise) {
    creature_names_pronoun(sex, out, capitalise, "his", "her", "its");
}

void unit_description_syndrome_line(std::string &out, const std::string &syndrome_name, int32_t ticks) {
    out += "[P]";
    out += syndrome_name;
    out += ", ";
    out += std::to_string(ticks);
    out += " phase";
    if (ticks != 1)
        out += "s";
    out += " (";
    out += std::to_string(static_cast<int64_t>(ticks) * 72);
    out += " seconds)[B]";
}

void unit_description_markup(const unitst &unit, std::string &out) {
    out = "[C:7:0:1]";
    const caste_rawst *caste = get_caste_raw(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste);
    if (caste != nullptr && !caste->description.empty()) {
        out += "[P]";
        out += caste->description;
        out += "[B][P]";
    }
    if (unit.flags3 & 0x1000) {
        out += "[P][C:5:0:1]";
        creature_names_ghost_description(unit, out);
        out += "[P][C:7:0:1]";
    } else {
        creature_names_look_description(unit, out);
    }
    // Stand-in: the arena (game kind 4) lists the unit's active syndromes
    // with unit_description_syndrome_line once the unit keeps its syndrome
    // records; until then the list is left out.
}

void unit_show_description(unitst &unit, int32_t, int32_t) {
    if (game_mode != 0)
        return;
    const bool can_speak =
        caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_can_speak);
    // Stand-in: caste_can_be_pet of the unit code replaces this reading of
    // the two pet flags.
    const bool pet_caste =
        caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_pet) ||
        caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_pet_exotic);
    if (unit.is_citizen() && !pet_caste && can_speak)
        return; // Stand-in: the unit screen opens here once it exists.

    std::string markup;
    unit_description_markup(unit, markup);
    viewscreen_textviewerst *viewer = open_text_viewer();
    std::string name;
    language_name_native_string(creature_names_visible_name(unit), name);
    if (name.empty())
        language_name_translated_string(unit.name, name);
    viewer->title = "  " + name + "  ";
    viewer->source_lines.emplace_back();
    const int32_t columns = screen_state.columns > 0 ? screen_state.columns : 80;
    word_wrap_string(viewer->source_lines, markup, columns - 4);
    format_markup_text(*viewer);
}
