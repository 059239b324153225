#pragma once
// A civilisation, site government or other group. Only what the shared
// helpers use so far; the civilisation code grows the same record.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/entity_records_standin.h"
#include "core/meeting_records.h"
#include "core/save_helpers.h"
#include "world/figure_services_standin.h"
#include "history/history_fwd.h"

struct armyst;
struct nemesisst;

// An entity's standing toward one other entity.
struct entity_diplomacy_statest {
    int32_t entity_id = -1;
    int16_t state = 0;
    int32_t ref_id = -1;
    std::vector<int32_t> ids_a;
    std::vector<int32_t> ids_b;
    int32_t value = 0;
};

bool entity_diplomacy_state_write(const entity_diplomacy_statest &state, compressed_filest &file);
bool entity_diplomacy_state_read(entity_diplomacy_statest &state, compressed_filest &file);
// Replaces the list: the int32 count, then each new element read.
bool entity_diplomacy_list_read(std::vector<std::unique_ptr<entity_diplomacy_statest>> &list, compressed_filest &file);
bool entity_diplomacy_list_write(const std::vector<std::unique_ptr<entity_diplomacy_statest>> &list,
                                 compressed_filest &file);

// One material list of a group's resources: parallel material types and indices.
struct entity_material_listst {
    std::vector<int16_t> mat_type;
    std::vector<int32_t> mat_index;
};

struct entityst {
    int32_t id = -1;
    std::array<int16_t, ethic_action_count> ethics{}; // ethic response per action
    std::array<int32_t, value_kind_count> values{};   // strength per value kind
    std::vector<std::unique_ptr<typed_id_recordst>> subject_records;
    std::vector<std::unique_ptr<entity_diplomacy_statest>> diplomacy;
    std::vector<int32_t> held_ids; // ascending

    // Name, kind, race and world-map glyphs (reference texts, map drawing).
    language_namest name;
    int16_t type = -1; // 0 civilisation, 1 site government ... 8 performance troupe
    int16_t race = -1; // creature raw, -1 none
    // Glyph list: a mark per entry (0 usable) and four parallel byte lists.
    std::vector<int16_t> glyph_marks;
    std::vector<uint8_t> glyph_chars;
    std::vector<uint8_t> glyph_fore;
    std::vector<uint8_t> glyph_back;
    std::vector<uint8_t> glyph_bright;
    // The glyph and colours of the entity on the world map: one of its
    // unmarked entries, or "X" 4/4/1 when it has none.
    void pick_map_glyph(uint8_t &glyph, uint8_t &fore, uint8_t &back, uint8_t &bright) const;

    // Takes the next entity id unless loading.
    explicit entityst(bool loading = false);

    // Value multipliers of the group's goods by their number (1423, 1506,
    // 1552-1555 ...), fixed point with 256 meaning unchanged.
    // Stand-in: a sorted list of the numbers set; the entity record work gives
    // each multiplier its own field of the group's resources.
    std::vector<std::pair<int32_t, int32_t>> value_multipliers;
    int32_t value_multiplier(int32_t number) const; // 256 when unset

    // Figures on and off the map: where the civilisation's next offloaded
    // unit goes (100 units a chunk) and its armies (borrowed, ascending id).
    int32_t unit_chunk_id = -1;
    int16_t unit_chunk_slot = 0;
    std::vector<armyst *> armies;
    // Materials of the items the group makes (core/entity_item_material.cpp).
    // By the use kind that reads the list; [30] holds the stones and metals
    // of its buildings and [31] their woods. Kinds 5, 17 and 26 read the
    // inorganic index lists instead.
    std::array<entity_material_listst, 34> item_material_lists;
    std::vector<int32_t> stone_inorganics; // kind 5
    std::vector<int32_t> gem_inorganics;   // kind 17
    std::vector<int32_t> metal_inorganics; // kind 26
    // Writes the material of an item of the use kind (0-33) that the group
    // (or null) makes: from its lists, at random or the cheapest, else a
    // fallback raw material. The result is the list the pick came from (-1
    // for a fallback); callers read only the two outputs.
    static int32_t pick_item_material(const entityst *entity, int16_t &mat_type, int32_t &mat_index, int16_t use_kind,
                                      bool cheapest);

    // Positions and holders, site links, relations, member nemeses, pending meeting topics.
    std::vector<std::unique_ptr<entity_positionst>> positions; // own positions, sorted by id
    std::vector<std::unique_ptr<entity_position_assignmentst>> position_assignments; // sorted by id
    int32_t next_position_assignment_id = 0;
    std::vector<std::unique_ptr<entity_site_linkst>> site_links;      // sorted by site id
    std::vector<std::unique_ptr<entity_relationst>> relations;        // sorted by the other entity's id
    std::vector<std::unique_ptr<entity_site_recordst>> site_records;  // Stand-in: the civilisation code's site records
    std::vector<int32_t> member_nemesis_ids;
    std::vector<nemesisst *> member_nemeses; // borrowed
    std::vector<std::unique_ptr<meeting_topicst>> pending_topics;
    flagarrayst raw_flags; // Stand-in: the flags of the entity's raw until entities point at their raws
    // The hair styles the civilisation knows.
    // Stand-in: the civilisation code's style records replace these ids.
    std::vector<int32_t> styles; // sorted

    // The item definition subtypes the civilisation makes, per kind (entity_subtype_list_*).
    // Stand-in: the civilisation code builds them from the entity raw's item tokens.
    std::array<std::vector<int16_t>, 14> item_subtype_lists;
    // Items and captives its skulking members carried off.
    int32_t stolen_item_count = 0;
};

// Kinds of entityst::item_subtype_lists.
inline constexpr int32_t entity_subtype_list_weapon = 0;
inline constexpr int32_t entity_subtype_list_training_weapon = 1;
inline constexpr int32_t entity_subtype_list_armor = 2;
inline constexpr int32_t entity_subtype_list_ammo = 3;
inline constexpr int32_t entity_subtype_list_helm = 4;
inline constexpr int32_t entity_subtype_list_gloves = 5;
inline constexpr int32_t entity_subtype_list_shoes = 6;
inline constexpr int32_t entity_subtype_list_pants = 7;
inline constexpr int32_t entity_subtype_list_shield = 8;
inline constexpr int32_t entity_subtype_list_trapcomp = 9;
inline constexpr int32_t entity_subtype_list_toy = 10;
inline constexpr int32_t entity_subtype_list_instrument = 11;
inline constexpr int32_t entity_subtype_list_siegeammo = 12;
inline constexpr int32_t entity_subtype_list_tool = 13;

std::unique_ptr<entityst> historical_entityst_new();

// The first entity of the world whose held ids include the id; null when none.
entityst *entity_holding_id(int32_t id);

// The civilisation above the entity; null when none. Stand-in: entities keep
// no parent links yet: a civilisation (type 0) is its own, any other has none.
entityst *find_parent_civ(entityst *entity);
