#include "items/defs/itemdef_classes.h"
#include "items/defs/itemdef_tokens.h"

#include <algorithm>

namespace {

int16_t itemdef_armor_low16(int32_t n) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(n)));
}

int8_t itemdef_armor_low8(int32_t n) {
    return static_cast<int8_t>(static_cast<uint8_t>(static_cast<uint32_t>(n)));
}

// The armour record's tokens.
bool itemdef_armor_props_token(armor_propertiesst &props, const std::string &line, const std::string &token,
                               int32_t position) {
    static constexpr struct {
        const char *token;
        uint32_t bit;
    } itemdef_armor_prop_flags[] = {
        {"SOFT", armor_property_soft},
        {"HARD", armor_property_hard},
        {"METAL", armor_property_metal},
        {"BARRED", armor_property_barred},
        {"SCALED", armor_property_scaled},
        {"LEATHER", armor_property_leather},
        {"SHAPED", armor_property_shaped},
        {"CHAIN_METAL_TEXT", armor_property_chain_metal_text},
        {"STRUCTURAL_ELASTICITY_WOVEN_THREAD", armor_property_elasticity_woven_thread},
        {"STRUCTURAL_ELASTICITY_CHAIN_METAL", armor_property_elasticity_chain_metal},
        {"STRUCTURAL_ELASTICITY_CHAIN_ALL", armor_property_elasticity_chain_all},
    };
    for (const auto &row : itemdef_armor_prop_flags) {
        if (token == row.token) {
            props.flags |= row.bit;
            return true;
        }
    }
    int32_t n = 0;
    if (token == "LAYER_SIZE") {
        if (itemdef_read_int(n, line, position))
            props.layer_size = itemdef_armor_low16(n);
    } else if (token == "LAYER_PERMIT") {
        if (itemdef_read_int(n, line, position))
            props.layer_permit = itemdef_armor_low16(n);
    } else if (token == "COVERAGE") {
        if (itemdef_read_int(n, line, position))
            props.coverage = itemdef_armor_low16(n);
    } else if (token == "LAYER") {
        std::string word;
        itemdef_next_field(word, line, position);
        if (word == "OVER")
            props.layer = 1;
        else if (word == "UNDER")
            props.layer = 0;
        else if (word == "ARMOR")
            props.layer = 2;
        else if (word == "COVER")
            props.layer = 3;
    } else {
        return false;
    }
    return true;
}

// Which of the optional tokens a class knows.
struct itemdef_armor_fieldsst {
    std::string *name_preplural = nullptr;
    std::string *material_placeholder = nullptr;
    int16_t *ubstep = nullptr;
    int16_t *lbstep = nullptr;
    int16_t *upstep = nullptr;
    uint32_t *flags = nullptr;           // METAL_ARMOR_LEVELS
    armor_propertiesst *props = nullptr; // the armour record tokens
};

// The tokens of the six armour and shield classes.
template <typename Def>
bool itemdef_armor_read_token(Def &def, const itemdef_armor_fieldsst &f, const std::string &line,
                              const std::string &token, int32_t position) {
    int32_t n = 0;
    std::string field;
    if (token == "NAME") {
        itemdef_read_name(def.name, def.name_plural, line, position);
    } else if (token == "ADJECTIVE") {
        itemdef_read_text(def.adjective, line, position);
    } else if (token == "PREPLURAL" && f.name_preplural) {
        itemdef_read_text(*f.name_preplural, line, position);
    } else if (token == "MATERIAL_PLACEHOLDER" && f.material_placeholder) {
        itemdef_read_text(*f.material_placeholder, line, position);
    } else if (token == "VALUE") {
        itemdef_read_int(def.value, line, position);
    } else if (token == "ARMORLEVEL") {
        if (itemdef_read_int(n, line, position))
            def.armorlevel = itemdef_armor_low8(n);
    } else if (token == "UBSTEP" && f.ubstep) {
        if (itemdef_next_field(field, line, position))
            *f.ubstep = itemdef_step_from_raw(field);
    } else if (token == "LBSTEP" && f.lbstep) {
        if (itemdef_next_field(field, line, position))
            *f.lbstep = itemdef_step_from_raw(field);
    } else if (token == "UPSTEP" && f.upstep) {
        if (itemdef_next_field(field, line, position))
            *f.upstep = itemdef_step_from_raw(field);
    } else if (token == "METAL_ARMOR_LEVELS" && f.flags) {
        *f.flags |= itemdef_armor_flag_metal_armor_levels;
    } else if (token == "MATERIAL_SIZE") {
        itemdef_read_int(def.material_size, line, position);
    } else {
        return f.props && itemdef_armor_props_token(*f.props, line, token, position);
    }
    return true;
}

int32_t itemdef_armor_step(int16_t step) {
    return std::min<int32_t>(step, 3);
}
int32_t itemdef_armor_cap100(int32_t n) {
    return std::min<int32_t>(n, 100);
}

} // namespace

// ---- body armour

itemdef_armorst::itemdef_armorst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_armor);
}

itemdef_armorst::~itemdef_armorst() {
    leave_kind_list(itemdef_kind_armor);
}

bool itemdef_armorst::read_raw_token(itemdef_parse_contextst &, const std::string &line, const std::string &token,
                                     int32_t position, bool) {
    itemdef_armor_fieldsst f;
    f.name_preplural = &name_preplural;
    f.material_placeholder = &material_placeholder;
    f.ubstep = &ubstep;
    f.lbstep = &lbstep;
    f.flags = &flags;
    f.props = &props;
    return itemdef_armor_read_token(*this, f, line, token, position);
}

void itemdef_armorst::finalize_raws() {
    if (value != -1)
        return;
    value = (itemdef_armor_step(ubstep) + itemdef_armor_step(lbstep)) * 3 + itemdef_armor_cap100(props.coverage) / 10 +
            itemdef_armor_cap100(props.layer_size) / 5 + 1;
}

// ---- legwear

itemdef_pantsst::itemdef_pantsst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_pants);
}

itemdef_pantsst::~itemdef_pantsst() {
    leave_kind_list(itemdef_kind_pants);
}

bool itemdef_pantsst::read_raw_token(itemdef_parse_contextst &, const std::string &line, const std::string &token,
                                     int32_t position, bool) {
    itemdef_armor_fieldsst f;
    f.name_preplural = &name_preplural;
    f.material_placeholder = &material_placeholder;
    f.lbstep = &lbstep;
    f.flags = &flags;
    f.props = &props;
    return itemdef_armor_read_token(*this, f, line, token, position);
}

void itemdef_pantsst::finalize_raws() {
    if (value != -1)
        return;
    value = itemdef_armor_step(lbstep) * 3 + itemdef_armor_cap100(props.coverage) / 10 +
            itemdef_armor_cap100(props.layer_size) / 5 + 1;
}

// ---- gloves and shoes

bool itemdef_handfootst::read_raw_token(itemdef_parse_contextst &, const std::string &line, const std::string &token,
                                        int32_t position, bool) {
    itemdef_armor_fieldsst f;
    f.upstep = &upstep;
    f.flags = &flags;
    f.props = &props;
    return itemdef_armor_read_token(*this, f, line, token, position);
}

void itemdef_handfootst::finalize_raws() {
    if (value != -1)
        return;
    value = itemdef_armor_step(upstep) * 3 + itemdef_armor_cap100(props.coverage) / 30 +
            itemdef_armor_cap100(props.layer_size) / 5 + 1;
}

itemdef_glovesst::itemdef_glovesst(itemdef_registryst *registry) : itemdef_handfootst(registry) {
    enter_kind_list(itemdef_kind_gloves);
}

itemdef_glovesst::~itemdef_glovesst() {
    leave_kind_list(itemdef_kind_gloves);
}

itemdef_shoesst::itemdef_shoesst(itemdef_registryst *registry) : itemdef_handfootst(registry) {
    enter_kind_list(itemdef_kind_shoes);
}

itemdef_shoesst::~itemdef_shoesst() {
    leave_kind_list(itemdef_kind_shoes);
}

// ---- helms

itemdef_helmst::itemdef_helmst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_helm);
}

itemdef_helmst::~itemdef_helmst() {
    leave_kind_list(itemdef_kind_helm);
}

bool itemdef_helmst::read_raw_token(itemdef_parse_contextst &, const std::string &line, const std::string &token,
                                    int32_t position, bool) {
    itemdef_armor_fieldsst f;
    f.flags = &flags;
    f.props = &props;
    return itemdef_armor_read_token(*this, f, line, token, position);
}

void itemdef_helmst::finalize_raws() {
    if (value != -1)
        return;
    value = itemdef_armor_cap100(props.coverage) / 20 + itemdef_armor_cap100(props.layer_size) / 5 + 1;
}

// ---- shields

itemdef_shieldst::itemdef_shieldst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_shield);
}

itemdef_shieldst::~itemdef_shieldst() {
    leave_kind_list(itemdef_kind_shield);
}

bool itemdef_shieldst::read_raw_token(itemdef_parse_contextst &, const std::string &line, const std::string &token,
                                      int32_t position, bool) {
    if (token == "BLOCKCHANCE") {
        itemdef_read_int(blockchance, line, position);
        return true;
    }
    itemdef_armor_fieldsst f;
    f.upstep = &upstep;
    return itemdef_armor_read_token(*this, f, line, token, position);
}

void itemdef_shieldst::finalize_raws() {
    if (value != -1)
        return;
    value = std::min(blockchance, 100) + itemdef_armor_step(upstep) * 3 + 1;
}
