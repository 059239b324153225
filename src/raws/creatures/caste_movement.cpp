#include "raws/creatures/caste_movement.h"

#include <algorithm>
#include <memory>

#include "core/folders.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "platform/text_files.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_flags.h"
#include "raws/vocabulary/creature_words.h"

std::vector<std::string> gait_name_list;

namespace {

constexpr int32_t movement_gait_flag_layers_slow = 1 << 0;
constexpr int32_t movement_gait_flag_strength = 1 << 1;
constexpr int32_t movement_gait_flag_agility = 1 << 2;

bool movement_read_fields(std::string *out, int32_t count, const std::string &line, int32_t &position) {
    for (int32_t i = 0; i < count; i++)
        if (!caste_read_field(out[i], line, position))
            return false;
    return true;
}

bool movement_at_token_end(const std::string &line, int32_t position) {
    return position < 0 || static_cast<size_t>(position) >= line.size() || line[static_cast<size_t>(position)] == ']';
}

int32_t movement_gait_kind(const std::string &text) {
    static const char *const kinds[caste_gait_kind_count] = {"WALK", "FLY", "SWIM", "CRAWL", "CLIMB"};
    for (int32_t i = 0; i < caste_gait_kind_count; i++)
        if (text == kinds[i])
            return i;
    return -1;
}

int32_t movement_gait_name_index(const std::string &name) {
    const auto found = std::find(gait_name_list.begin(), gait_name_list.end(), name);
    if (found != gait_name_list.end())
        return static_cast<int32_t>(found - gait_name_list.begin());
    gait_name_list.push_back(name);
    return static_cast<int32_t>(gait_name_list.size() - 1);
}

void movement_gait(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string kind_text, name, full_speed, build_up, turning, start, energy;
    if (!caste_read_field(kind_text, line, position) || !caste_read_field(name, line, position) ||
        !caste_read_field(full_speed, line, position) || !caste_read_field(build_up, line, position))
        return;
    const bool has_build_up = build_up != "NO_BUILD_UP";
    if (has_build_up && (!caste_read_field(turning, line, position) || !caste_read_field(start, line, position)))
        return;
    if (!caste_read_field(energy, line, position))
        return;

    int32_t flags = 0;
    int32_t slowdown = 0;
    std::string flag;
    while (!movement_at_token_end(line, position) && caste_read_field(flag, line, position)) {
        if (flag == "LAYERS_SLOW") {
            flags |= movement_gait_flag_layers_slow;
        } else if (flag == "STRENGTH") {
            flags |= movement_gait_flag_strength;
        } else if (flag == "AGILITY") {
            flags |= movement_gait_flag_agility;
        } else if (flag == "STEALTH_SLOWS") {
            std::string amount;
            if (!caste_read_field(amount, line, position))
                break;
            slowdown = std::clamp(string_to_int(amount), 0, 10000);
        } else {
            creature_parse_log(context, creature_message_prefix(context) + "Unknown GAIT flag " + flag);
        }
    }

    const int32_t kind = movement_gait_kind(kind_text);
    if (kind < 0)
        return;
    const int32_t name_index = movement_gait_name_index(name);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        auto gait = std::make_unique<caste_gaitst>();
        gait->name_index = name_index;
        gait->full_speed = string_to_int(full_speed);
        gait->energy_use = string_to_int(energy);
        // Without a build-up the gait keeps the record's zeros, so copies and
        // saves of it compare equal.
        if (has_build_up) {
            gait->build_up_time = string_to_int(build_up);
            gait->max_turning_speed = string_to_int(turning);
            gait->start_speed = string_to_int(start);
        }
        gait->flags = flags;
        gait->stealth_slowdown = slowdown;
        context.selected_castes[c]->body_info.gaits[static_cast<size_t>(kind)].push_back(std::move(gait));
    }
}

void movement_sound(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string fields[7];
    if (!movement_read_fields(fields, 7, line, position))
        return;
    const int32_t type = token_to_creature_sound(fields[0]);
    const int32_t method = token_to_creature_sound_method(fields[3]);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        auto sound = std::make_unique<caste_soundst>();
        sound->sound_type = type;
        sound->range = string_to_int(fields[1]);
        sound->interval = string_to_int(fields[2]);
        sound->sound_method = method;
        sound->text_1 = fields[4];
        sound->text_2 = fields[5];
        sound->text_3 = fields[6];
        caste.sounds.push_back(std::move(sound));
        if (type == 0 || type == 1) {
            flagarray_set(caste.flags, type == 0 ? caste_flag_alert_sound : caste_flag_peaceful_sound);
            caste.sound_index_by_type[static_cast<size_t>(type)].push_back(
                static_cast<int32_t>(caste.sounds.size() - 1));
        }
    }
}

// The name is later joined to the speech folder, so only a plain file name is
// taken; a refused name takes no number.
void movement_speech(creature_parse_contextst &context, const std::string &line, int32_t &position, bool lair_hunter) {
    std::string file;
    if (!caste_read_field(file, line, position))
        return;
    if (!is_plain_name(file)) {
        creature_parse_log(context,
                           creature_message_prefix(context) + "Speech file refused, not a plain file name: " + file);
        return;
    }
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        auto &ids = lair_hunter ? caste.lair_hunter_speech_ids : caste.speech_file_ids;
        auto &files = lair_hunter ? caste.lair_hunter_speech_files : caste.speech_files;
        ids.push_back(speech_file_count);
        files.push_back(file);
        speech_file_count++;
    }
}

// LAIR, LAIR_CHARACTERISTIC, HABIT: a kind and a chance of 1 to 100.
void movement_kind_chance(creature_parse_contextst &context, const std::string &line, int32_t &position,
                          int32_t (*lookup)(const std::string &), std::vector<int16_t> caste_rawst::*kinds,
                          std::vector<int32_t> caste_rawst::*chances) {
    std::string fields[2];
    if (!movement_read_fields(fields, 2, line, position))
        return;
    const int32_t kind = lookup(fields[0]);
    const int32_t chance_written = string_to_int(fields[1]);
    if (chance_written == 0)
        return;
    const int32_t chance = std::clamp(chance_written, 1, 100);
    if (kind < 0)
        return;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        (caste.*kinds).push_back(static_cast<int16_t>(kind));
        (caste.*chances).push_back(chance);
    }
}

void movement_habit_num(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string low_text, high_text;
    if (!caste_read_field(low_text, line, position))
        return;
    int32_t low = 10000, high = 10000;
    if (low_text != "TEST_ALL") {
        if (!caste_read_field(high_text, line, position))
            return;
        // 10,000 is the test-all mode; numbers stay below it.
        low = std::clamp(string_to_int(low_text), 1, 9999);
        high = std::max(std::min(string_to_int(high_text), 9999), low);
    }
    for (caste_rawst *caste : context.selected_castes) {
        caste->habit_num_min = low;
        caste->habit_num_max = high;
    }
}

void movement_sense_class(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string fields[5];
    if (!movement_read_fields(fields, 5, line, position))
        return;
    uint8_t tile = '*';
    token_tile_value(tile, fields[1]);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        caste.sense_creature_classes.push_back(fields[0]);
        caste.sense_creature_class_tiles.push_back(tile);
        for (size_t i = 0; i < 3; i++)
            caste.sense_creature_class_colors[i].push_back(static_cast<int16_t>(string_to_int(fields[i + 2])));
    }
}

void movement_vision_arc(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string fields[2];
    if (!movement_read_fields(fields, 2, line, position))
        return;
    const int32_t a = string_to_int(fields[0]);
    const int32_t b = std::max(string_to_int(fields[1]), a);
    for (caste_rawst *caste : context.selected_castes) {
        caste->misc[24] = static_cast<int16_t>(std::clamp(a, 0, 360));
        caste->misc[25] = static_cast<int16_t>(std::clamp(b, 0, 360));
    }
}

// A temperature or "NONE".
void movement_temperature(creature_parse_contextst &context, const std::string &line, int32_t &position,
                          uint16_t caste_rawst::*field) {
    std::string text;
    if (!caste_read_field(text, line, position))
        return;
    const uint16_t value = text == "NONE" ? temperature_none : static_cast<uint16_t>(string_to_int(text));
    for (caste_rawst *caste : context.selected_castes)
        caste->*field = value;
}

// The tokens that store one number in a slot.
struct movement_slot_tokenst {
    std::string_view token;
    bool misc; // a misc slot (16 bits) rather than an int_values slot
    int32_t slot;
};

constexpr movement_slot_tokenst movement_slot_tokens[] = {
    {"PETVALUE", false, 2},      {"PETVALUE_DIVISOR", false, 23}, {"MODVALUE", false, 1},
    {"VIEWRANGE", false, 4},     {"TRADE_CAPACITY", false, 10},   {"PRONE_TO_RAGE", false, 24},
    {"DIFFICULTY", true, 17},    {"GRASSTRAMPLE", true, 7},       {"BUILDINGDESTROYER", true, 8},
    {"PENETRATEPOWER", true, 5}, {"BEACH_FREQUENCY", true, 21},
};

bool movement_slot_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                         const std::string &line) {
    for (const movement_slot_tokenst &row : movement_slot_tokens) {
        if (token != row.token)
            continue;
        std::string field;
        if (!caste_read_field(field, line, position))
            return true;
        const int32_t value = string_to_int(field);
        for (caste_rawst *caste : context.selected_castes) {
            if (row.misc)
                caste->misc[static_cast<size_t>(row.slot)] = static_cast<int16_t>(value);
            else
                caste->int_values[static_cast<size_t>(row.slot)] = value;
        }
        return true;
    }
    return false;
}

// The tokens that append their fields to caste lists.
bool movement_list_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                         const std::string &line) {
    if (caste_token_is(token, "CREATURE_CLASS") || caste_token_is(token, "GOBBLE_VERMIN_CLASS")) {
        std::string text;
        if (!caste_read_field(text, line, position))
            return true;
        const bool gobble = caste_token_is(token, "GOBBLE_VERMIN_CLASS");
        for (size_t c = context.selected_castes.size(); c-- > 0;) {
            caste_rawst &caste = *context.selected_castes[c];
            if (gobble) {
                caste.gobble_vermin_classes.push_back(text);
                flagarray_set(caste.flags, caste_flag_gobble_vermin);
            } else {
                caste.creature_classes.push_back(text);
            }
        }
        return true;
    }
    if (caste_token_is(token, "GOBBLE_VERMIN_CREATURE")) {
        std::string fields[2];
        if (!movement_read_fields(fields, 2, line, position))
            return true;
        for (size_t c = context.selected_castes.size(); c-- > 0;) {
            caste_rawst &caste = *context.selected_castes[c];
            caste.gobble_vermin_creatures.push_back(fields[0]);
            caste.gobble_vermin_castes.push_back(fields[1]);
            flagarray_set(caste.flags, caste_flag_gobble_vermin);
        }
        return true;
    }
    if (caste_token_is(token, "SYNDROME_DILUTION_FACTOR")) {
        std::string fields[2];
        if (!movement_read_fields(fields, 2, line, position))
            return true;
        const int32_t percent = std::clamp(string_to_int(fields[1]), 0, 5000);
        for (size_t c = context.selected_castes.size(); c-- > 0;) {
            caste_rawst &caste = *context.selected_castes[c];
            caste.syndrome_dilution_ids.push_back(fields[0]);
            caste.syndrome_dilution_percents.push_back(percent);
        }
        return true;
    }
    return false;
}

// Senses, smells, triggers and grazing.
bool movement_value_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                          const std::string &line) {
    if (caste_token_is(token, "STANDARD_GRAZER")) {
        for (caste_rawst *caste : context.selected_castes) {
            caste->int_values[22] = -1;
            flagarray_set(caste->flags, caste_flag_grazer);
        }
        return true;
    }
    if (caste_token_is(token, "ATTACK_TRIGGER")) {
        std::string fields[3];
        if (!movement_read_fields(fields, 3, line, position))
            return true;
        for (caste_rawst *caste : context.selected_castes)
            for (size_t i = 0; i < 3; i++)
                caste->int_values[18 + i] = string_to_int(fields[i]);
        return true;
    }
    const bool number_token =
        caste_token_is(token, "LOW_LIGHT_VISION") || caste_token_is(token, "SMELL_TRIGGER") || caste_token_is(token, "ODOR_LEVEL") || caste_token_is(token, "GRAZER");
    if (!number_token && token != std::string_view("ODOR_STRING"))
        return false;
    std::string field;
    if (!caste_read_field(field, line, position))
        return true;
    const int32_t value = string_to_int(field);
    for (caste_rawst *caste : context.selected_castes) {
        if (caste_token_is(token, "LOW_LIGHT_VISION")) {
            caste->low_light_vision = value;
        } else if (caste_token_is(token, "SMELL_TRIGGER")) {
            caste->smell_trigger = std::max(value, 1);
        } else if (caste_token_is(token, "ODOR_LEVEL")) {
            caste->odor_level = value;
        } else if (caste_token_is(token, "ODOR_STRING")) {
            caste->odor_string = field;
        } else {
            caste->int_values[22] = std::max(value, 0);
            flagarray_set(caste->flags, caste_flag_grazer);
        }
    }
    return true;
}

} // namespace

bool caste_parse_movement_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                const std::string &line) {
    if (caste_token_is(token, "GAIT")) {
        movement_gait(context, line, position);
        return true;
    }
    if (caste_token_is(token, "VISION_ARC")) {
        movement_vision_arc(context, line, position);
        return true;
    }
    if (caste_token_is(token, "SENSE_CREATURE_CLASS")) {
        movement_sense_class(context, line, position);
        return true;
    }
    if (caste_token_is(token, "SOUND")) {
        movement_sound(context, line, position);
        return true;
    }
    if (caste_token_is(token, "CASTE_SPEECH") || caste_token_is(token, "LAIR_HUNTER_SPEECH")) {
        movement_speech(context, line, position, caste_token_is(token, "LAIR_HUNTER_SPEECH"));
        return true;
    }
    if (caste_token_is(token, "LAIR")) {
        movement_kind_chance(context, line, position, token_to_lair_type, &caste_rawst::lair_types,
                             &caste_rawst::lair_chances);
        return true;
    }
    if (caste_token_is(token, "LAIR_CHARACTERISTIC")) {
        movement_kind_chance(context, line, position, token_to_lair_characteristic, &caste_rawst::lair_characteristics,
                             &caste_rawst::lair_characteristic_chances);
        return true;
    }
    if (caste_token_is(token, "HABIT")) {
        movement_kind_chance(context, line, position, token_to_habit, &caste_rawst::habits,
                             &caste_rawst::habit_chances);
        return true;
    }
    if (caste_token_is(token, "HABIT_NUM")) {
        movement_habit_num(context, line, position);
        return true;
    }
    if (caste_token_is(token, "HOMEOTHERM")) {
        movement_temperature(context, line, position, &caste_rawst::homeotherm);
        return true;
    }
    if (caste_token_is(token, "FIXED_TEMP")) {
        movement_temperature(context, line, position, &caste_rawst::fixed_temp);
        return true;
    }
    return movement_slot_token(context, token, position, line) || movement_list_token(context, token, position, line) ||
           movement_value_token(context, token, position, line);
}
