#pragma once
// The raw store: every definition read from a raw folder or made by world
// generation, one owned list per kind. A definition's index in its list is its
// identity (records and saves refer to definitions by index), so the store only
// ever appends, removes with the order kept, or is emptied whole.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raws/creatures/creature_raw_list.h"
#include "raws/materials/material_owner_list.h"
#include "raws/materials/world_material_tables.h"
#include "raws/raws_fwd.h"

// The first, second and third list of a group share the lookups of
// raw_lookups.h (which need the record types complete).
struct body_raw_groupst {
    std::vector<std::unique_ptr<body_templatest>> templates;
    std::vector<std::unique_ptr<body_glossst>> glosses;
    const auto &first() const { return templates; }
    const auto &second() const { return glosses; }
};

struct language_raw_groupst {
    std::vector<std::unique_ptr<word_defst>> words;
    std::vector<std::unique_ptr<symbol_defst>> symbols;
    std::vector<std::unique_ptr<translation_defst>> translations;
    // 62 rows each, rebuilt whole from the symbols.
    std::vector<std::unique_ptr<word_selectorst>> primary_word_selectors;
    std::vector<std::unique_ptr<word_selectorst>> secondary_word_selectors;
    const auto &first() const { return words; }
    const auto &second() const { return symbols; }
    const auto &third() const { return translations; }
};

struct descriptor_raw_groupst {
    std::vector<std::unique_ptr<descriptor_colorst>> colors;
    std::vector<std::unique_ptr<descriptor_shapest>> shapes;
    std::vector<std::unique_ptr<descriptor_patternst>> patterns;
    const auto &first() const { return colors; }
    const auto &second() const { return shapes; }
    const auto &third() const { return patterns; }
};

// One batch of generated definitions: for each kind the size of its list
// before the batch (first) and after it (end).
struct raw_generation_recordst {
    int32_t inorganics_first = 0, inorganics_end = 0;
    int32_t plants_first = 0, plants_end = 0;
    int32_t itemdefs_first = 0, itemdefs_end = 0;
    int32_t creatures_first = 0, creatures_end = 0;
    int32_t entities_first = 0, entities_end = 0;
    int32_t reactions_first = 0, reactions_end = 0;
    int32_t interactions_first = 0, interactions_end = 0;
    int32_t translations_first = 0, translations_end = 0;
};

// The kinds of definitions that are found by token, in the order of the
// store's lists; their names are those of the duplicate lines.
enum class raw_kind : int32_t {
    material_template,
    inorganic,
    plant,
    tissue_template,
    body_detail_plan,
    creaturebody,
    creaturebodygloss,
    creature_variation,
    creature,
    item,
    entity,
    word,
    symbol,
    translation,
    color,
    shape,
    color_pattern,
    reaction,
    building,
    interaction,
};
inline constexpr int32_t raw_kind_count = 20;

// "material_template", "inorganic" ... "interaction".
const char *raw_kind_name(raw_kind kind);
// Whether the kind's lookup searches from the last definition (so the later
// of two equal tokens is found); the others search from the first.
bool raw_kind_found_from_back(raw_kind kind);

// The lists in the order the world declares them (not the loading order).
struct materialst;
struct save_raw_tablest; // the raws a save carries (save_raws.h)

struct raw_storest {
    raw_storest();
    ~raw_storest();
    raw_storest(const raw_storest &) = delete;
    raw_storest &operator=(const raw_storest &) = delete;

    std::vector<std::unique_ptr<material_templatest>> material_templates;
    material_owner_listst<inorganic_rawst> inorganics;
    std::vector<inorganic_rawst *> low_value_inorganic_raws; // borrowed
    material_owner_listst<plant_rawst> plants;
    // Borrowed: the plants by kind, with their indices in plants.
    std::vector<plant_rawst *> shrub_raws;
    std::vector<int32_t> shrub_raw_indices;
    std::vector<plant_rawst *> tree_raws;
    std::vector<int32_t> tree_raw_indices;
    std::vector<plant_rawst *> grass_raws;
    std::vector<int32_t> grass_raw_indices;
    std::vector<std::unique_ptr<tissue_templatest>> tissue_templates;
    std::vector<std::unique_ptr<body_detail_planst>> body_detail_plans;
    body_raw_groupst bodies;
    std::vector<std::unique_ptr<creature_variationst>> creature_variations;
    creature_raw_listst creatures;
    std::unique_ptr<itemdef_registryst> itemdefs; // never null
    std::vector<std::unique_ptr<entity_rawst>> entities;
    language_raw_groupst language;
    descriptor_raw_groupst descriptors;
    std::vector<std::unique_ptr<reaction_rawst>> reactions;
    std::vector<std::unique_ptr<reaction_categoryst>> reaction_categories;
    std::vector<std::unique_ptr<building_defst>> building_defs;
    std::vector<std::unique_ptr<interactionst>> interactions;
    // The organic categories, the built-in materials and the syndrome and
    // effect numbers, rebuilt by world_materials_finish.
    world_material_tablesst material_tables;

    // The custom workshop and furnace definitions by id (borrowed from building_defs).
    std::vector<building_defst *> building_def_workshops;
    std::vector<building_defst *> building_def_furnaces;

    // Deletes every definition of every list (graphics are emptied by their owner).
    void clear();

    // The kind's lookup by token: its direction, and for plants, creatures and
    // colours an int16 index. -1 when no definition has the token.
    int32_t index_by_token(raw_kind kind, const std::string &token) const;
};
