#pragma once
// Argument readers shared by the item definition kinds. Every field is read
// within the token being parsed: once its "]" is reached, further fields are
// missing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/string_helpers.h"
#include "items/defs/itemdef_classes.h"
#include "raws/vocabulary/work_words.h"


inline bool itemdef_next_field(std::string &out, const std::string &line, int32_t &position) {
    return token_read_own_field(out, line, position);
}

// SIZE and WEIGHT: a tenth, at least 1, at most 100,000,000.
int32_t itemdef_size_from_raw(int32_t n);
// UBSTEP and the like: 10000 for "MAX", else the low 16 bits of the number.
int16_t itemdef_step_from_raw(const std::string &field);

// NAME singular, plural: the singular always replaces name (emptied when
// missing); the plural only when the singular was read. Answers how many were read.
int32_t itemdef_read_name(std::string &name, std::string &plural, const std::string &line, int32_t position);
// A single text field straight into a member (emptied when missing).
bool itemdef_read_text(std::string &out, const std::string &line, int32_t position);
// A number field; false and n unchanged when missing.
bool itemdef_read_int(int32_t &n, const std::string &line, int32_t position);

// ATTACK with all seven fields: a new attack appended to attacks, made the
// context's last attack; null (nothing changed) when a field is missing.
itemdef_attackst *itemdef_read_attack(std::vector<std::unique_ptr<itemdef_attackst>> &attacks,
                                      itemdef_parse_contextst &context, const std::string &line, int32_t position);

// The melee and ranged tokens that weapons and tools share; an EDGE attack
// sets edged_flag in flags.
template <typename Def>
bool itemdef_read_weapon_like_token(Def &def, uint32_t edged_flag, itemdef_parse_contextst &context,
                                    const std::string &line, const std::string &token, int32_t position) {
    std::string field;
    int32_t n = 0;
    if (token == "SIZE" || token == "WEIGHT") {
        if (itemdef_read_int(n, line, position))
            def.size = itemdef_size_from_raw(n);
    } else if (token == "SHOOT_FORCE") {
        itemdef_read_int(def.shoot_force, line, position);
    } else if (token == "SHOOT_MAXVEL") {
        itemdef_read_int(def.shoot_maxvel, line, position);
    } else if (token == "SKILL") {
        if (itemdef_next_field(field, line, position))
            def.skill_melee = static_cast<int16_t>(skill_from_token(field));
    } else if (token == "RANGED") {
        std::string skill;
        const bool have_skill = itemdef_next_field(skill, line, position);
        const bool have_class = itemdef_next_field(def.ranged_ammo, line, position);
        if (have_skill && have_class)
            def.skill_ranged = static_cast<int16_t>(skill_from_token(skill));
    } else if (token == "TWO_HANDED") {
        if (itemdef_read_int(n, line, position))
            def.two_handed = n / 10;
    } else if (token == "MINIMUM_SIZE") {
        if (itemdef_read_int(n, line, position))
            def.minimum_size = n / 10;
    } else if (token == "MATERIAL_SIZE") {
        itemdef_read_int(def.material_size, line, position);
    } else if (token == "ATTACK") {
        if (itemdef_attackst *attack = itemdef_read_attack(def.attacks, context, line, position); attack && attack->edged)
            def.flags |= edged_flag;
    } else {
        return false;
    }
    return true;
}
