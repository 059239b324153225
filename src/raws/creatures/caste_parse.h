#pragma once
// The caste tokens of a CREATURE object: the dispatch over the token families,
// the body-part group, and the field readers and part selection every family
// shares. Each family parser answers true for its own tokens (fields complete
// or not) and applies them to every selected caste, last to first.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "raws/creatures/creature_raw.h"

struct caste_flag_tokenst;

// Offers the token to every family; false when it is not a caste token.
// FEATURE_BEAST, TITAN, DEMON and UNIQUE_DEMON count only when generated.
bool creature_parse_caste_tokens(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                 const std::string &line, bool generated);

// What the dispatch knows of one token name: a name is a flag row or belongs
// to one family whatever its fields, so a caller that looks every name up once
// keeps this beside it and the dispatch searches nothing again.
struct caste_token_routest {
    const caste_flag_tokenst *flag_row = nullptr; // generated-only rows included
    int8_t family = -2;                           // the family that took the name; -1 none, -2 not yet offered
};
caste_token_routest caste_token_route(const std::string &token);
// As above, with the name's route (its family filled in once known).
bool creature_parse_caste_tokens(creature_parse_contextst &context, caste_token_routest &route,
                                 const std::string &token, int32_t &position, const std::string &line, bool generated);

// ---- The families (each in its own file) ----
// SET_BP_GROUP, PLUS_BP_GROUP, SET_TL_GROUP, PLUS_TL_GROUP.
bool caste_parse_group_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                             const std::string &line);
// BODY, BODYGLOSS, BODY_DETAIL_PLAN, RELSIZE, BP_ADD_TYPE, the tissue layer tokens.
bool caste_parse_body_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                            const std::string &line);
// Attribute ranges and rates, skill rates, NATURAL_SKILL, SLOW_LEARNER, PERSONALITY.
bool caste_parse_attribute_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                 const std::string &line);
// ATTACK and its follow-ups, CAN_DO_INTERACTION, CDI, RETRACT_INTO_BP, ROOT_AROUND.
bool caste_parse_attack_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                              const std::string &line);
// Blood, secretions, eggs, products, butcher objects, force multipliers, foods.
bool caste_parse_product_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                               const std::string &line);
// Appearance and colour modifiers, tissue style units, shearable layers.
bool caste_parse_appearance_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                  const std::string &line);
// Names, display, sex, orientation, life cycle and sizes.
bool caste_parse_life_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                            const std::string &line);
// Gaits, senses, sounds, speech, lairs, habits, classes and other values.
bool caste_parse_movement_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                const std::string &line);

// ---- Shared readers ----
// Whether the token is the name: lengths first, then the bytes. Inlined into
// the long chains of name tests, where a call for each test would cost more
// than the test.
[[gnu::always_inline]] inline bool caste_token_is(const std::string &token, std::string_view name) {
    return token.size() == name.size() && std::memcmp(token.data(), name.data(), name.size()) == 0;
}

// The next ":"-separated field of this token (none past its "]"); true when
// it is not empty.
bool caste_read_field(std::string &out, const std::string &line, int32_t &position);
// A material reference: token, a first argument unless the token names a
// built-in material, a second after CREATURE_MAT or PLANT_MAT. False (the
// reference left partly read) when a required field is missing; unread
// fields come back empty.
bool caste_read_material_ref(material_ref_textst &out, const std::string &line, int32_t &position);
// (years, days) as days: years below 0 count as 0, days held to 0..335.
int32_t caste_age_in_days(int32_t years, int32_t days);

// Whether the part matches the selector (kind 0 flag, 1 token, 2 category or
// "ALL"). Kind 0 looks the flag up with log_unknown deciding its log line.
bool caste_part_matches(const body_part_rawst &part, int16_t kind, const std::string &value, bool log_unknown = true);
// Whether any entry of the current body-part group matches the part.
bool caste_part_in_group(const creature_parse_contextst &context, const body_part_rawst &part);
// The (part, layer) pairs of the caste the current group names: parts last to
// first, matching entries last to first, layers of the entry's name last to
// first, each pair once. Appended to the two parallel lists.
void caste_group_pairs(const creature_parse_contextst &context, const caste_rawst &caste,
                       std::vector<int16_t> &part_ids, std::vector<int16_t> &layer_ids);

// "CREATURE:" and "CREATURE:CASTE:" (no caste part for an empty caste id).
std::string creature_message_prefix(const creature_parse_contextst &context);
std::string caste_message_prefix(const creature_parse_contextst &context, const caste_rawst &caste);
// Writes a problem line of the token being applied (the lint suffix names its line).
void creature_parse_log(const creature_parse_contextst &context, const std::string &message);
