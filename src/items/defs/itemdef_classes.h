#pragma once
// The fourteen item definition classes and their owned records: the attack of
// weapons, trap components, ammunition and tools; the armour properties; the
// default improvements of tools; the pieces and registers of instruments.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/defs/itemdef.h"

// One ATTACK.
struct itemdef_attackst {
    uint8_t edged = 0;
    int32_t contact = 10;
    int32_t penetration = 2000;
    int32_t velocity_mult = 1000;
    std::string verb_2nd = "strike";
    std::string verb_3rd = "strikes";
    std::string noun = "NO_SUB";
    int32_t prepare = 2;
    int32_t recover = 2;
    int32_t flags = 0; // itemdef_attack_flag_*
};
inline constexpr int32_t itemdef_attack_flag_independent_multiattack = 0x1;
inline constexpr int32_t itemdef_attack_flag_bad_multiattack = 0x2;

// ---- weapons, trap components, ammunition, siege ammunition

inline constexpr uint32_t itemdef_weapon_flag_can_stone = 0x1;
inline constexpr uint32_t itemdef_weapon_flag_edged = 0x2;
inline constexpr uint32_t itemdef_weapon_flag_training = 0x4;

struct itemdef_weaponst : itemdefst {
    explicit itemdef_weaponst(itemdef_registryst *registry = nullptr);
    ~itemdef_weaponst() override;
    std::string name, name_plural, adjective;
    int32_t size = 10;
    int32_t value = -1;
    int16_t skill_melee = 41; // MACE
    int16_t skill_ranged = -1;
    std::string ranged_ammo; // a ranged weapon's ammunition class
    int32_t two_handed = 5000;
    int32_t minimum_size = 4000;
    int32_t material_size = 0;
    uint32_t flags = 0; // itemdef_weapon_flag_*
    std::vector<std::unique_ptr<itemdef_attackst>> attacks;
    int32_t shoot_force = 0;
    int32_t shoot_maxvel = 0;

    int32_t get_type() const override { return itemdef_kind_weapon; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

inline constexpr uint32_t itemdef_trapcomp_flag_is_screw = 0x1;
inline constexpr uint32_t itemdef_trapcomp_flag_is_spike = 0x2;
inline constexpr uint32_t itemdef_trapcomp_flag_wood = 0x4;
inline constexpr uint32_t itemdef_trapcomp_flag_metal = 0x8;
inline constexpr uint32_t itemdef_trapcomp_flag_edged = 0x10;

struct itemdef_trapcompst : itemdefst {
    explicit itemdef_trapcompst(itemdef_registryst *registry = nullptr);
    ~itemdef_trapcompst() override;
    std::string name, name_plural, adjective;
    int32_t size = 10;
    int32_t value = -1;
    int32_t hits = 1;
    int32_t material_size = 0;
    uint32_t flags = 0; // itemdef_trapcomp_flag_*
    std::vector<std::unique_ptr<itemdef_attackst>> attacks;

    int32_t get_type() const override { return itemdef_kind_trapcomp; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

inline constexpr uint32_t itemdef_ammo_flag_edged = 0x1;

struct itemdef_ammost : itemdefst {
    explicit itemdef_ammost(itemdef_registryst *registry = nullptr);
    ~itemdef_ammost() override;
    std::string name, name_plural, adjective;
    std::string ammo_class = "BOLT";
    uint32_t flags = 0; // itemdef_ammo_flag_*
    int32_t size = 0;
    int32_t value = -1;
    std::vector<std::unique_ptr<itemdef_attackst>> attacks;

    int32_t get_type() const override { return itemdef_kind_ammo; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

struct itemdef_siegeammost : itemdefst {
    explicit itemdef_siegeammost(itemdef_registryst *registry = nullptr);
    ~itemdef_siegeammost() override;
    std::string name, name_plural;
    std::string ammo_class;

    int32_t get_type() const override { return itemdef_kind_siegeammo; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
};

// ---- armour, clothing, shields

inline constexpr uint32_t armor_property_soft = 0x1;
inline constexpr uint32_t armor_property_hard = 0x2;
inline constexpr uint32_t armor_property_metal = 0x4;
inline constexpr uint32_t armor_property_barred = 0x8;
inline constexpr uint32_t armor_property_scaled = 0x10;
inline constexpr uint32_t armor_property_leather = 0x20;
inline constexpr uint32_t armor_property_shaped = 0x40;
inline constexpr uint32_t armor_property_chain_metal_text = 0x80;
inline constexpr uint32_t armor_property_elasticity_woven_thread = 0x100;
inline constexpr uint32_t armor_property_elasticity_chain_metal = 0x200;
inline constexpr uint32_t armor_property_elasticity_chain_all = 0x400;

struct armor_propertiesst {
    uint32_t flags = 0; // armor_property_*
    int32_t layer = 0;  // 0 UNDER, 1 OVER, 2 ARMOR, 3 COVER
    int16_t layer_size = 10;
    int16_t layer_permit = 10;
    int16_t coverage = 100;
};

inline constexpr uint32_t itemdef_armor_flag_metal_armor_levels = 0x1;

struct itemdef_armorst : itemdefst {
    explicit itemdef_armorst(itemdef_registryst *registry = nullptr);
    ~itemdef_armorst() override;
    std::string name, name_plural, name_preplural, material_placeholder, adjective;
    int32_t value = -1;
    int8_t armorlevel = 0;
    int16_t ubstep = 0;
    int16_t lbstep = 0;
    uint32_t flags = 0;
    int32_t material_size = 0;
    armor_propertiesst props;

    int32_t get_type() const override { return itemdef_kind_armor; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

struct itemdef_pantsst : itemdefst {
    explicit itemdef_pantsst(itemdef_registryst *registry = nullptr);
    ~itemdef_pantsst() override;
    std::string name, name_plural, name_preplural, material_placeholder, adjective;
    int32_t value = -1;
    int8_t armorlevel = 0;
    uint32_t flags = 0;
    int32_t material_size = 0;
    int16_t lbstep = 0;
    armor_propertiesst props;

    int32_t get_type() const override { return itemdef_kind_pants; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

// Gloves and shoes share one layout.
struct itemdef_handfootst : itemdefst {
    using itemdefst::itemdefst;
    std::string name, name_plural, adjective;
    int32_t value = -1;
    int8_t armorlevel = 0;
    int16_t upstep = 0;
    uint32_t flags = 0;
    int32_t material_size = 0;
    armor_propertiesst props;

    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

struct itemdef_glovesst : itemdef_handfootst {
    explicit itemdef_glovesst(itemdef_registryst *registry = nullptr);
    ~itemdef_glovesst() override;
    int32_t get_type() const override { return itemdef_kind_gloves; }
};

struct itemdef_shoesst : itemdef_handfootst {
    explicit itemdef_shoesst(itemdef_registryst *registry = nullptr);
    ~itemdef_shoesst() override;
    int32_t get_type() const override { return itemdef_kind_shoes; }
};

struct itemdef_helmst : itemdefst {
    explicit itemdef_helmst(itemdef_registryst *registry = nullptr);
    ~itemdef_helmst() override;
    std::string name, name_plural, adjective;
    int32_t value = -1;
    int8_t armorlevel = 0;
    uint32_t flags = 0;
    int32_t material_size = 0;
    armor_propertiesst props;

    int32_t get_type() const override { return itemdef_kind_helm; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

struct itemdef_shieldst : itemdefst {
    explicit itemdef_shieldst(itemdef_registryst *registry = nullptr);
    ~itemdef_shieldst() override;
    std::string name, name_plural, adjective;
    int32_t value = -1;
    int32_t blockchance = 10;
    int8_t armorlevel = 1;
    int16_t upstep = 0;
    int32_t material_size = 0;

    int32_t get_type() const override { return itemdef_kind_shield; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

// ---- tools, toys, prepared food

// Tool flags by bit number; the material ones double as material classes.
enum itemdef_tool_flag : int32_t {
    itemdef_tool_hard_mat = 0,
    itemdef_tool_metal_mat = 1,
    itemdef_tool_edged = 2,
    itemdef_tool_metal_weapon_mat = 3,
    itemdef_tool_unimprovable = 4,
    itemdef_tool_soft_mat = 5,
    itemdef_tool_wood_mat = 6,
    itemdef_tool_inverted_tile = 7,
    itemdef_tool_furniture = 8,
    itemdef_tool_leather_mat = 9,
    itemdef_tool_silk_mat = 10,
    itemdef_tool_thread_plant_mat = 11,
    itemdef_tool_glass_mat = 12,
    itemdef_tool_ceramic_mat = 13,
    itemdef_tool_stone_mat = 14,
    itemdef_tool_shell_mat = 15,
    itemdef_tool_bone_mat = 16,
    itemdef_tool_no_default_job = 17,
    itemdef_tool_incomplete_item = 18,
    itemdef_tool_sheet_mat = 19,
    itemdef_tool_no_default_improvements = 20,
};

// One DEFAULT_IMPROVEMENT.
struct itemdef_default_improvementst {
    int32_t improvement_type = -1;
    int32_t specific_type = -1; // type 5 only: 0 HANDLE, 1 ROLLERS
    std::string piece;          // type 11 only
    int32_t material_class = -1;
};

struct itemdef_toolst : itemdefst {
    explicit itemdef_toolst(itemdef_registryst *registry = nullptr);
    ~itemdef_toolst() override;
    std::string name, name_plural;
    uint32_t flags = 0; // 1 << itemdef_tool_flag
    int32_t value = -1;
    uint8_t tile = 0;
    std::vector<int16_t> tool_uses; // ascending, each once
    std::string adjective;
    int32_t size = 10;
    int16_t skill_melee = 41;
    int16_t skill_ranged = -1;
    std::string ranged_ammo;
    int32_t two_handed = 5000;
    int32_t minimum_size = 4000;
    int32_t material_size = 0;
    std::vector<std::unique_ptr<itemdef_attackst>> attacks;
    int32_t shoot_force = 0;
    int32_t shoot_maxvel = 0;
    int32_t container_capacity = 0;
    std::string description;
    std::vector<itemdef_default_improvementst> default_improvements;

    bool has_flag(itemdef_tool_flag flag) const { return (flags >> flag) & 1u; }
    bool has_use(int16_t use) const;
    int32_t get_type() const override { return itemdef_kind_tool; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

inline constexpr uint32_t itemdef_toy_flag_hard_mat = 0x1;

struct itemdef_toyst : itemdefst {
    explicit itemdef_toyst(itemdef_registryst *registry = nullptr);
    ~itemdef_toyst() override;
    std::string name, name_plural;
    uint32_t flags = 0;

    int32_t get_type() const override { return itemdef_kind_toy; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
};

struct itemdef_foodst : itemdefst {
    explicit itemdef_foodst(itemdef_registryst *registry = nullptr);
    ~itemdef_foodst() override;
    std::string name;
    int16_t level = 2;

    int32_t get_type() const override { return itemdef_kind_food; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
};

itemdef_foodst *itemdef_foodst_new(itemdef_registryst *registry);

// The material class of a material token (HARD_MAT 0 ... SHEET_MAT 19); -1 for others.
int32_t itemdef_material_class_from_token(const std::string &token);

// ---- instruments

inline constexpr int32_t itemdef_piece_flag_always_singular = 0x1;
inline constexpr int32_t itemdef_piece_flag_always_plural = 0x2;

struct itemdef_instrument_piecest {
    std::string token;
    std::string tool;         // the id of the tool it is made as
    int32_t tool_subtype = -1; // set by finalisation
    std::string name, name_plural;
    int32_t flags = 0;
};

struct itemdef_instrument_registerst {
    int32_t pitch_low = 0;
    int32_t pitch_high = 0;
    std::vector<int32_t> timbres;
};

inline constexpr uint32_t itemdef_instrument_flag_indefinite_pitch = 0x1;
inline constexpr uint32_t itemdef_instrument_flag_placed_as_building = 0x2;

struct itemdef_instrumentst : itemdefst {
    explicit itemdef_instrumentst(itemdef_registryst *registry = nullptr);
    ~itemdef_instrumentst() override;
    std::string name, name_plural;
    uint32_t flags = 0; // bit 0 INDEFINITE_PITCH, 1 PLACED_AS_BUILDING, 2-8 the materials
    int16_t music_skill = -1;
    int32_t size = 1000;
    int32_t value = 10;
    int32_t material_size = 3;
    std::vector<itemdef_instrument_piecest> pieces;
    std::string dominant_material_piece;
    int32_t pitch_range_min = 0, pitch_range_max = 0;
    int32_t volume_mb_min = 9000, volume_mb_max = 9000;
    std::vector<int32_t> sound_productions;
    std::vector<std::string> sound_production_parts, sound_production_parts2;
    std::vector<int32_t> sound_production_pieces, sound_production_pieces2;
    std::vector<int32_t> pitch_choices;
    std::vector<std::string> pitch_choice_parts, pitch_choice_parts2;
    std::vector<int32_t> pitch_choice_pieces, pitch_choice_pieces2;
    std::vector<int32_t> tunings;
    std::vector<std::string> tuning_parts;
    std::vector<int32_t> tuning_pieces;
    std::vector<itemdef_instrument_registerst> registers;
    std::vector<int32_t> timbres;
    std::string description;

    // The piece at a resolved index; null for -1 (SELF or none) and for any
    // index outside the piece list.
    const itemdef_instrument_piecest *piece_at(int32_t index) const;
    int32_t get_type() const override { return itemdef_kind_instrument; }
    bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                        int32_t position, bool generated) override;
    void finalize_raws() override;
};

void itemdef_instrument_clear_registers(itemdef_instrumentst &instrument);
// The tool definition a piece is made as; null when its subtype is outside the tool list.
itemdef_toolst *itemdef_instrument_piece_tool(const itemdef_registryst &registry,
                                              const itemdef_instrument_piecest &piece);
