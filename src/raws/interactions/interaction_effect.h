#pragma once
// What an interaction does: animate, resurrect, give syndromes, clean, hide
// ... One class per I_EFFECT type; each names the targets it acts on, reads
// its own tokens and keeps its save form. What the effects do to a unit or a
// figure is in units/interaction_apply.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;
struct creature_raw_listst;
struct historical_figurest;
struct interaction_instancest;
struct interaction_targetst;
struct interactionst;
struct syndromest;
struct unitst;
struct world_material_tablesst;

enum interaction_effect_type : int32_t {
    interaction_effect_type_none = -1,
    interaction_effect_type_animate = 0,
    interaction_effect_type_add_syndrome = 1,
    interaction_effect_type_resurrect = 2,
    interaction_effect_type_clean = 3,
    interaction_effect_type_contact = 4,
    interaction_effect_type_material_emission = 5,
    interaction_effect_type_hide = 6,
};

// Bit of interaction_effectst::effect_flags: IE_IMMEDIATE.
inline constexpr uint32_t interaction_effect_immediate = 0x1;

struct interaction_effectst {
    virtual ~interaction_effectst();

    int32_t index = -1;
    std::vector<std::string> target_names;
    // Parallel to target_names once linked. A name that matched no target
    // keeps 0 here; linked_target tells the two apart.
    std::vector<int32_t> target_indexes;
    int32_t intermittent = -1;      // 0 WEEKLY
    std::vector<int32_t> locations; // location hints, ascending, no duplicates
    uint32_t effect_flags = 0;
    int32_t interaction_index = -1;
    std::string arena_name;

    virtual int32_t get_type() const { return interaction_effect_type_none; }
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file);
    // instance may be null; only animation reads flag.
    virtual void apply_to_unit(unitst * /*unit*/, interaction_instancest * /*instance*/, int32_t /*flag*/) {}
    virtual bool read_raw_token(const std::string &token, int32_t &position, const std::string &line);
    // Turns the target names into target positions of interaction i.
    virtual void link_targets(int32_t interaction_index);
    virtual void register_syndromes(world_material_tablesst & /*tables*/, creature_raw_listst & /*creatures*/) {}
    virtual void apply_to_histfig(historical_figurest * /*figure*/, interactionst * /*interaction*/) {}
    virtual bool gives_syndrome(const syndromest * /*syndrome*/) const { return false; }

    // The target that the k-th target name names: null when k or its index is
    // out of range or the target there has another name.
    interaction_targetst *linked_target(const interactionst &interaction, size_t k) const;
};

// Animate, add-syndrome and resurrect: a reserved word and the syndromes
// they give, which they own.
struct interaction_effect_syndromesst : interaction_effectst {
    interaction_effect_syndromesst();
    ~interaction_effect_syndromesst() override;

    int32_t reserved = 0;
    std::vector<std::unique_ptr<syndromest>> syndromes; // not saved

    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
    void link_targets(int32_t interaction_index) override;
    void register_syndromes(world_material_tablesst &tables, creature_raw_listst &creatures) override;
    bool gives_syndrome(const syndromest *syndrome) const override;
};

struct interaction_effect_animatest final : interaction_effect_syndromesst {
    int32_t get_type() const override { return interaction_effect_type_animate; }
    void apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t flag) override;
    void apply_to_histfig(historical_figurest *figure, interactionst *interaction) override;
};

struct interaction_effect_add_syndromest final : interaction_effect_syndromesst {
    int32_t get_type() const override { return interaction_effect_type_add_syndrome; }
    void apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t flag) override;
    void apply_to_histfig(historical_figurest *figure, interactionst *interaction) override;
};

struct interaction_effect_resurrectst final : interaction_effect_syndromesst {
    int32_t get_type() const override { return interaction_effect_type_resurrect; }
    void apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t flag) override;
    void apply_to_histfig(historical_figurest *figure, interactionst *interaction) override;
};

struct interaction_effect_cleanst final : interaction_effectst {
    int32_t reserved = 0;
    int32_t grime_level = 0;
    uint32_t syndrome_tags = 0; // the syndrome route bits

    int32_t get_type() const override { return interaction_effect_type_clean; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
    void apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t flag) override;
    bool read_raw_token(const std::string &token, int32_t &position, const std::string &line) override;
};

// Contact, material emission and hide keep a reserved word only.
template <int32_t Type> struct interaction_effect_reservedt : interaction_effectst {
    int32_t reserved = 0;

    int32_t get_type() const override { return Type; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
};

struct interaction_effect_contactst final : interaction_effect_reservedt<interaction_effect_type_contact> {};
struct interaction_effect_material_emissionst final
    : interaction_effect_reservedt<interaction_effect_type_material_emission> {};
struct interaction_effect_hidest final : interaction_effect_reservedt<interaction_effect_type_hide> {
    void apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t flag) override;
};

// A new effect of the class the I_EFFECT type names; null for any other type.
std::unique_ptr<interaction_effectst> interaction_effect_from_type(const std::string &type);
