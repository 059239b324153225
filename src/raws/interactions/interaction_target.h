#pragma once
// What an interaction acts on: a creature, a corpse, a material or a
// location, each under a name that the effects refer to. One class per
// I_TARGET type; each reads its own tokens and keeps its save form.

#include <cstdint>
#include <memory>
#include <string>

#include "raws/interactions/interaction_requirements.h"

class compressed_filest;
struct historical_figurest;
struct interactionst;
struct itemst;
struct unitst;

enum interaction_target_type : int32_t {
    interaction_target_type_none = -1,
    interaction_target_type_corpse = 0,
    interaction_target_type_creature = 1,
    interaction_target_type_material = 2,
    interaction_target_type_location = 3,
};

struct interaction_targetst {
    virtual ~interaction_targetst();

    int32_t index = -1;
    std::string name;
    std::string manual_input;
    int32_t location_context = -1; // CONTEXT_REGION 0 ... CONTEXT_CREATURE_OR_LOCATION 5

    virtual int32_t get_type() const { return interaction_target_type_none; }
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file);
    virtual bool read_raw_token(const std::string &token, int32_t &position, const std::string &line);
    virtual void finalize_raws(int32_t /*interaction_index*/) {}
    virtual bool can_target_item(const itemst * /*item*/) const { return false; }
    virtual bool can_target_unit(const unitst * /*unit*/, const interactionst * /*interaction*/) const { return false; }
    virtual bool can_target_histfig(const historical_figurest * /*figure*/,
                                    const interactionst * /*interaction*/) const {
        return false;
    }
    virtual bool can_target_caste(int16_t /*race*/, int16_t /*caste*/) const { return false; }
};

// Creature and corpse targets: the same shape, told apart by their type.
struct interaction_target_creature_shapest : interaction_targetst {
    interaction_creature_requirementst requirements;

    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
    bool read_raw_token(const std::string &token, int32_t &position, const std::string &line) override;
    void finalize_raws(int32_t interaction_index) override;
    bool can_target_item(const itemst *item) const override;
    bool can_target_unit(const unitst *unit, const interactionst *interaction) const override;
    bool can_target_histfig(const historical_figurest *figure, const interactionst *interaction) const override;
    bool can_target_caste(int16_t race, int16_t caste) const override;
};

struct interaction_target_corpsest final : interaction_target_creature_shapest {
    int32_t get_type() const override { return interaction_target_type_corpse; }
};

struct interaction_target_creaturest final : interaction_target_creature_shapest {
    int32_t get_type() const override { return interaction_target_type_creature; }
};

// Bit of interaction_target_materialst::material_flags: CONTEXT_MATERIAL.
inline constexpr uint32_t interaction_target_context_material = 0x1;

struct interaction_target_materialst final : interaction_targetst {
    std::string mat_token_1;
    std::string mat_token_2;
    std::string mat_token_3;
    int16_t mat_type = -1; // resolved only when a material is named
    int32_t mat_index = -1;
    int16_t reserved = 0;
    int16_t breath_type = -1;
    uint32_t material_flags = 0;

    int32_t get_type() const override { return interaction_target_type_material; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
    bool read_raw_token(const std::string &token, int32_t &position, const std::string &line) override;
    void finalize_raws(int32_t interaction_index) override;
};

struct interaction_target_locationst final : interaction_targetst {
    int32_t get_type() const override { return interaction_target_type_location; }
};

// A new target of the class the I_TARGET type names; null for any other type.
std::unique_ptr<interaction_targetst> interaction_target_from_type(const std::string &type);
