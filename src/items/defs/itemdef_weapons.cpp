#include "items/defs/itemdef_classes.h"
#include "items/defs/itemdef_tokens.h"

#include <algorithm>

// ---- shared argument readers

int32_t itemdef_size_from_raw(int32_t n) {
    return std::clamp(n / 10, 1, 100000000);
}

int16_t itemdef_step_from_raw(const std::string &field) {
    if (field == "MAX")
        return 10000;
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(string_to_int(field))));
}

int32_t itemdef_read_name(std::string &name, std::string &plural, const std::string &line, int32_t position) {
    if (!itemdef_next_field(name, line, position))
        return 0;
    return itemdef_next_field(plural, line, position) ? 2 : 1;
}

bool itemdef_read_text(std::string &out, const std::string &line, int32_t position) {
    return itemdef_next_field(out, line, position);
}

bool itemdef_read_int(int32_t &n, const std::string &line, int32_t position) {
    std::string field;
    if (!itemdef_next_field(field, line, position))
        return false;
    n = string_to_int(field);
    return true;
}

itemdef_attackst *itemdef_read_attack(std::vector<std::unique_ptr<itemdef_attackst>> &attacks,
                                      itemdef_parse_contextst &context, const std::string &line, int32_t position) {
    std::string fields[7];
    for (std::string &field : fields)
        if (!itemdef_next_field(field, line, position))
            return nullptr;
    auto attack = std::make_unique<itemdef_attackst>();
    attack->edged = fields[0] == "EDGE" ? 1 : 0;
    attack->contact = string_to_int(fields[1]);
    attack->penetration = string_to_int(fields[2]);
    attack->verb_2nd = fields[3];
    attack->verb_3rd = fields[4];
    attack->noun = fields[5];
    attack->velocity_mult = string_to_int(fields[6]);
    attacks.push_back(std::move(attack));
    context.attack = attacks.back().get();
    return context.attack;
}

namespace {

// NAME, ADJECTIVE, SIZE/WEIGHT and ATTACK, which weapons, trap components and
// ammunition read alike.
template <typename Def>
bool itemdef_weapons_common_token(Def &def, uint32_t edged_flag, itemdef_parse_contextst &context,
                                  const std::string &line, const std::string &token, int32_t position) {
    int32_t n = 0;
    if (token == "NAME") {
        itemdef_read_name(def.name, def.name_plural, line, position);
    } else if (token == "ADJECTIVE") {
        itemdef_read_text(def.adjective, line, position);
    } else if (token == "SIZE" || token == "WEIGHT") {
        if (itemdef_read_int(n, line, position))
            def.size = itemdef_size_from_raw(n);
    } else if (token == "ATTACK") {
        if (itemdef_attackst *attack = itemdef_read_attack(def.attacks, context, line, position); attack && attack->edged)
            def.flags |= edged_flag;
    } else {
        return false;
    }
    return true;
}

} // namespace

// ---- weapons

itemdef_weaponst::itemdef_weaponst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_weapon);
}

itemdef_weaponst::~itemdef_weaponst() {
    leave_kind_list(itemdef_kind_weapon);
}

bool itemdef_weaponst::read_raw_token(itemdef_parse_contextst &context, const std::string &line,
                                      const std::string &token, int32_t position, bool) {
    if (token == "NAME") {
        itemdef_read_name(name, name_plural, line, position);
    } else if (token == "ADJECTIVE") {
        itemdef_read_text(adjective, line, position);
    } else if (token == "CAN_STONE") {
        flags |= itemdef_weapon_flag_can_stone;
    } else if (token == "TRAINING") {
        flags |= itemdef_weapon_flag_training;
    } else {
        return itemdef_read_weapon_like_token(*this, itemdef_weapon_flag_edged, context, line, token, position);
    }
    return true;
}

void itemdef_weaponst::finalize_raws() {
    if (value != -1)
        return;
    if (!ranged_ammo.empty()) {
        value = 10;
        return;
    }
    value = size / 5 + 1;
    if (flags & itemdef_weapon_flag_edged)
        value *= 2;
}

// ---- trap components

itemdef_trapcompst::itemdef_trapcompst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_trapcomp);
}

itemdef_trapcompst::~itemdef_trapcompst() {
    leave_kind_list(itemdef_kind_trapcomp);
}

bool itemdef_trapcompst::read_raw_token(itemdef_parse_contextst &context, const std::string &line,
                                        const std::string &token, int32_t position, bool) {
    if (itemdef_weapons_common_token(*this, itemdef_trapcomp_flag_edged, context, line, token, position))
        return true;
    if (token == "HITS")
        itemdef_read_int(hits, line, position);
    else if (token == "MATERIAL_SIZE")
        itemdef_read_int(material_size, line, position);
    else if (token == "IS_SCREW")
        flags |= itemdef_trapcomp_flag_is_screw;
    else if (token == "IS_SPIKE")
        flags |= itemdef_trapcomp_flag_is_spike;
    else if (token == "WOOD")
        flags |= itemdef_trapcomp_flag_wood;
    else if (token == "METAL")
        flags |= itemdef_trapcomp_flag_metal;
    else
        return false;
    return true;
}

void itemdef_trapcompst::finalize_raws() {
    if (value != -1)
        return;
    // 64-bit: a huge HITS must not overflow; the value saturates instead.
    int64_t v = size / 5 + 1;
    if (flags & itemdef_trapcomp_flag_edged)
        v *= 2;
    v *= hits;
    value = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// ---- ammunition

itemdef_ammost::itemdef_ammost(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_ammo);
}

itemdef_ammost::~itemdef_ammost() {
    leave_kind_list(itemdef_kind_ammo);
}

bool itemdef_ammost::read_raw_token(itemdef_parse_contextst &context, const std::string &line,
                                    const std::string &token, int32_t position, bool) {
    if (itemdef_weapons_common_token(*this, itemdef_ammo_flag_edged, context, line, token, position))
        return true;
    if (token == "CLASS") {
        itemdef_read_text(ammo_class, line, position);
        return true;
    }
    return false;
}

void itemdef_ammost::finalize_raws() {
    if (value == -1)
        value = size / 20 + 1;
}

// ---- siege ammunition

itemdef_siegeammost::itemdef_siegeammost(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_siegeammo);
}

itemdef_siegeammost::~itemdef_siegeammost() {
    leave_kind_list(itemdef_kind_siegeammo);
}

bool itemdef_siegeammost::read_raw_token(itemdef_parse_contextst &, const std::string &line,
                                         const std::string &token, int32_t position, bool) {
    if (token == "NAME") {
        itemdef_read_name(name, name_plural, line, position);
        return true;
    }
    if (token == "CLASS") {
        itemdef_read_text(ammo_class, line, position);
        return true;
    }
    return false;
}
