#include <algorithm>
#include <array>
#include <cstdint>

#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_flags.h"
#include "raws/vocabulary/work_words.h"

namespace {

constexpr int32_t caste_life_size_max = 100000000;

// MANNERISM_FINGERS fills the first two texts; these one text each, from 2 on.
constexpr std::array<std::string_view, 15> caste_life_mannerism_tokens{
    "MANNERISM_NOSE", "MANNERISM_EAR",      "MANNERISM_HEAD",  "MANNERISM_EYES",   "MANNERISM_MOUTH",
    "MANNERISM_HAIR", "MANNERISM_KNUCKLES", "MANNERISM_LIPS",  "MANNERISM_CHEEK",  "MANNERISM_NAILS",
    "MANNERISM_FEET", "MANNERISM_ARMS",     "MANNERISM_HANDS", "MANNERISM_TONGUE", "MANNERISM_LEG",
};

template <size_t N>
bool caste_life_read_fields(std::array<std::string, N> &fields, const std::string &line, int32_t &position) {
    for (std::string &field : fields)
        if (!caste_read_field(field, line, position))
            return false;
    return true;
}

// Calls apply on every selected caste, last to first.
template <typename F> void caste_life_each(creature_parse_contextst &context, F apply) {
    for (size_t c = context.selected_castes.size(); c-- > 0;)
        apply(*context.selected_castes[c]);
}

int32_t caste_life_clamp_size(int64_t size) {
    return static_cast<int32_t>(std::clamp<int64_t>(size, 1, caste_life_size_max));
}

// Reads the fields and stores them in the caste's string slots.
template <size_t N>
void caste_life_names(creature_parse_contextst &context, std::array<std::string, N> caste_rawst::*slot,
                      int32_t &position, const std::string &line) {
    std::array<std::string, N> fields;
    if (caste_life_read_fields(fields, line, position))
        caste_life_each(context, [&](caste_rawst &caste) { caste.*slot = fields; });
}

// A tile token; the flag (when not -1) is set even when the tile field is
// unusable and the tile stays.
void caste_life_tile(creature_parse_contextst &context, uint8_t caste_rawst::*tile, int32_t flag, int32_t &position,
                     const std::string &line) {
    std::string field;
    if (!caste_read_field(field, line, position))
        return;
    caste_life_each(context, [&](caste_rawst &caste) {
        token_tile_value(caste.*tile, field);
        if (flag >= 0)
            flagarray_set(caste.flags, flag);
    });
}

// Three colour values into misc from slot first on, as written in 16 bits.
void caste_life_color(creature_parse_contextst &context, size_t first, int32_t flag, int32_t &position,
                      const std::string &line) {
    std::array<std::string, 3> fields;
    if (!caste_life_read_fields(fields, line, position))
        return;
    caste_life_each(context, [&](caste_rawst &caste) {
        for (size_t i = 0; i < fields.size(); ++i)
            caste.misc[first + i] = static_cast<int16_t>(string_to_int(fields[i]));
        if (flag >= 0)
            flagarray_set(caste.flags, flag);
    });
}

// An int_values slot from one number, through adjust.
template <typename F>
void caste_life_int_value(creature_parse_contextst &context, size_t slot, int32_t flag, F adjust, int32_t &position,
                          const std::string &line) {
    std::string field;
    if (!caste_read_field(field, line, position))
        return;
    const int32_t value = adjust(string_to_int(field));
    caste_life_each(context, [&](caste_rawst &caste) {
        caste.int_values[slot] = value;
        if (flag >= 0)
            flagarray_set(caste.flags, flag);
    });
}

void caste_life_profession_name(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::array<std::string, 3> fields;
    if (!caste_life_read_fields(fields, line, position))
        return;
    const int32_t profession = profession_from_token(fields[0]);
    if (profession < 0 || profession >= raw_profession_count)
        return;
    const std::string plural = fields[2] == "STP" ? fields[1] + "s" : fields[2];
    const auto p = static_cast<size_t>(profession);
    caste_life_each(context, [&](caste_rawst &caste) {
        caste.profession_name[p] = fields[1];
        caste.profession_name_plural[p] = plural;
    });
}

void caste_life_orientation(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::array<std::string, 4> fields;
    if (!caste_life_read_fields(fields, line, position))
        return;
    std::array<int32_t, 3> caste_rawst::*target = nullptr;
    if (fields[0] == "MALE")
        target = &caste_rawst::orientation_male;
    else if (fields[0] == "FEMALE")
        target = &caste_rawst::orientation_female;
    else
        return;
    std::array<int32_t, 3> weights{};
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] = std::clamp(string_to_int(fields[i + 1]), 0, 10000);
    caste_life_each(context, [&](caste_rawst &caste) { caste.*target = weights; });
}

void caste_life_clutch_size(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::array<std::string, 2> fields;
    if (!caste_life_read_fields(fields, line, position))
        return;
    // Bounded before the 16-bit store, so a huge number cannot wrap into range.
    const int32_t low = std::clamp(string_to_int(fields[0]), 1, 1000);
    const int32_t high = std::clamp(string_to_int(fields[1]), low, 1000);
    caste_life_each(context, [&](caste_rawst &caste) {
        caste.misc[22] = static_cast<int16_t>(low);
        caste.misc[23] = static_cast<int16_t>(high);
    });
}

void caste_life_body_size(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::array<std::string, 3> fields;
    if (!caste_life_read_fields(fields, line, position))
        return;
    const int32_t age = caste_age_in_days(string_to_int(fields[0]), string_to_int(fields[1]));
    const int32_t size = caste_life_clamp_size(string_to_int(fields[2]) / 10);
    caste_life_each(context, [&](caste_rawst &caste) {
        caste.body_size_ages.push_back(age);
        caste.body_size_sizes.push_back(size);
    });
}

// Every point moves halfway towards the curve scaled so that its largest point
// is the target.
void caste_life_gravitate_body_size(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::string field;
    if (!caste_read_field(field, line, position))
        return;
    const int64_t target = string_to_int(field) / 10;
    caste_life_each(context, [&](caste_rawst &caste) {
        if (caste.body_size_sizes.empty())
            return;
        const int64_t largest = *std::max_element(caste.body_size_sizes.begin(), caste.body_size_sizes.end());
        if (largest <= 0)
            return;
        for (int32_t &size : caste.body_size_sizes) {
            const int64_t s = size;
            const int64_t sum = s * target / largest + s;
            size = caste_life_clamp_size(sum / 2);
        }
    });
}

void caste_life_change_body_size(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::string field;
    if (!caste_read_field(field, line, position))
        return;
    const int64_t percent = string_to_int(field);
    caste_life_each(context, [&](caste_rawst &caste) {
        int32_t &egg = caste.int_values[21];
        if (egg > 0)
            egg = static_cast<int32_t>(std::clamp<int64_t>(egg * percent / 100, 1, INT32_MAX));
        for (int32_t &size : caste.body_size_sizes)
            size = caste_life_clamp_size(size * percent / 100);
    });
}

} // namespace

bool caste_parse_life_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                            const std::string &line) {
    const auto as_written = [](int32_t n) { return n; };
    if (caste_token_is(token, "CASTE_NAME"))
        caste_life_names(context, &caste_rawst::caste_name, position, line);
    else if (caste_token_is(token, "BABYNAME"))
        caste_life_names(context, &caste_rawst::baby_name, position, line);
    else if (caste_token_is(token, "CHILDNAME"))
        caste_life_names(context, &caste_rawst::child_name, position, line);
    else if (caste_token_is(token, "CASTE_PROFESSION_NAME"))
        caste_life_profession_name(context, position, line);
    else if (caste_token_is(token, "DESCRIPTION")) {
        std::string text;
        if (caste_read_field(text, line, position))
            caste_life_each(context, [&](caste_rawst &caste) { caste.description = text; });
    } else if (caste_token_is(token, "GNAWER")) {
        std::string verb;
        if (caste_read_field(verb, line, position))
            caste_life_each(context, [&](caste_rawst &caste) {
                caste.gnawer_verb = verb;
                flagarray_set(caste.flags, caste_flag_gnawer);
            });
    } else if (caste_token_is(token, "MANNERISM_FINGERS")) {
        std::array<std::string, 2> texts;
        if (caste_life_read_fields(texts, line, position))
            caste_life_each(context, [&](caste_rawst &caste) {
                caste.mannerisms[0] = texts[0];
                caste.mannerisms[1] = texts[1];
            });
    } else if (const auto it = std::find(caste_life_mannerism_tokens.begin(), caste_life_mannerism_tokens.end(), token);
               it != caste_life_mannerism_tokens.end()) {
        const auto slot = static_cast<size_t>(it - caste_life_mannerism_tokens.begin()) + 2;
        std::string text;
        if (caste_read_field(text, line, position))
            caste_life_each(context, [&](caste_rawst &caste) { caste.mannerisms[slot] = text; });
    } else if (caste_token_is(token, "CASTE_TILE"))
        caste_life_tile(context, &caste_rawst::caste_tile, caste_flag_caste_tile, position, line);
    else if (caste_token_is(token, "CASTE_SOLDIER_TILE"))
        caste_life_tile(context, &caste_rawst::soldier_tile, caste_flag_caste_soldier_tile, position, line);
    else if (caste_token_is(token, "CASTE_ALTTILE"))
        caste_life_tile(context, &caste_rawst::alt_tile, -1, position, line);
    else if (caste_token_is(token, "CASTE_SOLDIER_ALTTILE"))
        caste_life_tile(context, &caste_rawst::soldier_alt_tile, -1, position, line);
    else if (caste_token_is(token, "CASTE_GLOWTILE"))
        caste_life_tile(context, &caste_rawst::glow_tile, caste_flag_caste_glowtile, position, line);
    else if (caste_token_is(token, "CASTE_COLOR"))
        caste_life_color(context, 0, caste_flag_caste_color, position, line);
    else if (caste_token_is(token, "CASTE_GLOWCOLOR"))
        caste_life_color(context, 18, caste_flag_caste_glowcolor, position, line);
    else if (caste_token_is(token, "REMAINS_COLOR"))
        caste_life_color(context, 14, -1, position, line);
    else if (caste_token_is(token, "FEMALE") || caste_token_is(token, "MALE") || caste_token_is(token, "NO_GENDER")) {
        const uint8_t sex = caste_token_is(token, "FEMALE") ? 0 : caste_token_is(token, "MALE") ? 1 : 255;
        caste_life_each(context, [&](caste_rawst &caste) { caste.sex = sex; });
    } else if (caste_token_is(token, "ORIENTATION"))
        caste_life_orientation(context, position, line);
    else if (caste_token_is(token, "POP_RATIO"))
        caste_life_int_value(
            context, 12, -1, [](int32_t n) { return std::clamp(n, 1, 100000); }, position, line);
    else if (caste_token_is(token, "BABY"))
        caste_life_int_value(context, 7, caste_flag_baby, as_written, position, line);
    else if (caste_token_is(token, "CHILD"))
        caste_life_int_value(context, 8, caste_flag_child, as_written, position, line);
    else if (caste_token_is(token, "MAXAGE")) {
        std::array<std::string, 2> fields;
        if (caste_life_read_fields(fields, line, position)) {
            const int32_t low = string_to_int(fields[0]);
            const int32_t high = string_to_int(fields[1]);
            caste_life_each(context, [&](caste_rawst &caste) {
                caste.int_values[5] = low;
                caste.int_values[6] = high;
            });
        }
    } else if (caste_token_is(token, "BODY_SIZE"))
        caste_life_body_size(context, position, line);
    else if (caste_token_is(token, "GRAVITATE_BODY_SIZE"))
        caste_life_gravitate_body_size(context, position, line);
    else if (caste_token_is(token, "CHANGE_BODY_SIZE_PERC"))
        caste_life_change_body_size(context, position, line);
    else if (caste_token_is(token, "EGG_SIZE"))
        caste_life_int_value(
            context, 21, -1, [](int32_t n) { return std::max(n / 10, 1); }, position, line);
    else if (caste_token_is(token, "CLUTCH_SIZE"))
        caste_life_clutch_size(context, position, line);
    else if (caste_token_is(token, "LITTERSIZE")) {
        std::array<std::string, 2> fields;
        if (caste_life_read_fields(fields, line, position)) {
            const auto low = static_cast<int16_t>(string_to_int(fields[0]));
            const auto high = static_cast<int16_t>(string_to_int(fields[1]));
            caste_life_each(context, [&](caste_rawst &caste) {
                caste.misc[4] = low;
                caste.misc[3] = high;
            });
        }
    } else
        return false;
    return true;
}
