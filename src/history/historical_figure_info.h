#pragma once
// The optional sub-records of a historical figure, each made the first time
// a figure needs it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "units/personality.h"

struct artifactst;
struct interactionst;
struct interaction_effectst;

struct histfig_skill_infost {
    std::vector<int16_t> skill_ids;
    std::vector<int32_t> skill_total_ip;
    std::vector<int16_t> skill_ids_2;   // professions worked in
    std::vector<int32_t> skill_values_2; // years in each
    int16_t profession = 102;
};

struct histfig_masterpiece_infost {
    std::vector<int32_t> masterpiece_events;
    std::vector<int32_t> lost_masterpiece_events;
    std::vector<int32_t> extra_ids;
    std::vector<int16_t> extra_codes;
};

struct histfig_whereabouts_infost {
    int16_t state = -1; // 0 wandering, 1 settled, 2 refugee, 3 with an army, 5 visiting
    int32_t site_id = -1;
    int32_t subregion_id = -1;
    int32_t feature_layer_id = -1;
    std::array<int32_t, 3> place_ids{-1, -1, -1}; // the first: the army it travels with
    int32_t pos_x = -1;                           // in map blocks
    int32_t pos_y = -1;
    int32_t flags = 0;
    int8_t flag_byte = 0; // kind of the place of death
    std::array<int32_t, 2> extra_ids{-1, -1};
    int32_t year = -1;
    int32_t seconds72 = -1;
};

struct histfig_kill_infost {
    std::vector<int32_t> kill_events; // sorted
    std::vector<int16_t> kill_race;
    std::vector<int16_t> kill_caste;
    std::vector<int32_t> kill_place_a; // underground layer
    std::vector<int32_t> kill_place_b; // world region
    std::vector<int32_t> kill_place_c; // site
    std::vector<int16_t> kill_kind;    // 1 animated corpses, 2 ghosts
    std::vector<int32_t> kill_count;
};

struct histfig_wound_infost {
    std::vector<int32_t> wound_events; // sorted
    std::vector<bool> lost_body_parts; // one bit per body part of the caste
    int32_t expiry_year = -1;
    int32_t expiry_seconds72 = -1;
    int32_t extra = 0;
};

struct histfig_topic_recordst {
    std::array<int32_t, 6> words{-1, -1, -1, 0, 0, 0};
};

struct histfig_creature_knowledgest {
    int32_t global_caste = 0;
    int32_t flags = 0;
    std::vector<int32_t> sites;
    std::vector<int32_t> regions;
    std::vector<int32_t> layers;
    int32_t extra = 0;
};

struct histfig_knowledge_infost {
    std::vector<interactionst *> known_interactions; // borrowed
    int32_t knowledge_id = -1;
    std::vector<int32_t> known_ids_a; // sorted
    std::vector<int32_t> known_ids_b;
    std::vector<std::unique_ptr<histfig_topic_recordst>> topic_records;
    // Stand-in: the dated topic list of what the figure has learned comes
    // with the figure's knowledge code; until then topic ids alone.
    std::vector<int32_t> subjects;
    std::vector<int32_t> known_ids_c;
    std::vector<int32_t> known_ids_d;
    std::vector<int32_t> value_kinds; // entity ids, ascending
    std::vector<int32_t> value_values;
    std::vector<std::unique_ptr<histfig_creature_knowledgest>> research_records;
    std::vector<int32_t> known_ids_e;
    std::vector<int32_t> known_ids_f;
    std::vector<int32_t> known_ids_g;
    std::unique_ptr<std::array<int32_t, 21>> extra_record;
    std::unique_ptr<std::vector<std::array<int32_t, 14>>> extra_list;
    // The fourteen masks of known topics that the scholar professions count
    std::array<uint32_t, 14> topic_masks{};
};

// Interactions acting on the figure and its altered form.
struct histfig_curse_infost {
    std::vector<interactionst *> active_interactions;    // borrowed
    std::vector<interaction_effectst *> active_effects; // parallel: one effect of each
    std::vector<interactionst *> interactions;           // borrowed
    int32_t tags_added = 0; // caste flags syndromes gave the figure or took from it
    int32_t tags_removed = 0;
    int32_t tags_added_2 = 0;
    int32_t tags_removed_2 = 0;
    int8_t display_name_set = 0;
    std::string display_name;
    std::string display_name_plural;
    std::string display_name_adjective;
    int32_t natural_race = -1; // before any change of form
    int16_t natural_caste = -1;
    std::vector<int32_t> transformations; // effect ids of periodic transformations, ascending
    std::vector<int32_t> curse_ids_b;     // effect ids of body-material interactions, ascending
    std::vector<int32_t> curse_ids_c;
    int32_t animated_from_hfid = -1; // -1: none recorded or the figure itself
    int32_t animated_race = -1;
    int32_t animated_caste = -1;
    int32_t curse_word_a = -1;
    std::string animated_string;
    int32_t curse_word_b = -1;
    // Kind of the special state the figure's unit takes (see histfig_curse_is_special_state).
    int16_t special_state_kind = -1;
};

struct histfig_reputation_entryst {
    int32_t id = -1; // entity or cultural identity
    std::vector<int32_t> rep_kinds; // sorted
    std::vector<int32_t> rep_values;
    int32_t first_ageless_year = -1;
    int32_t first_ageless_season_count = -1;
    int32_t unsolved_murders = 0;
};

struct histfig_reputation_infost {
    std::vector<std::unique_ptr<histfig_reputation_entryst>> entity_reputations;   // by id
    std::vector<std::unique_ptr<histfig_reputation_entryst>> cultural_reputations; // by id
    int32_t current_identity_id = -1;
    std::vector<int32_t> used_identity_ids; // sorted
    int32_t extra = 0;
};

struct histfig_relationship_profilest {
    int32_t hf_id = -1;
    int32_t extra = 0;
    std::vector<int32_t> known_identity_ids;
    std::vector<int32_t> rep_kinds;
    std::vector<int32_t> rep_values;
    int32_t meet_count = 0;
    int32_t last_meet_year = -1;
    int32_t last_meet_seconds72 = -1;
};

struct histfig_relationship_infost {
    std::vector<std::unique_ptr<histfig_relationship_profilest>> profiles; // by hf_id
    std::vector<int32_t> cultural_identity_ids;                            // sorted
};

// Thirteen optional sub-records, null until first needed.
struct historical_figure_infost {
    std::unique_ptr<std::vector<int16_t>> spheres;
    std::unique_ptr<histfig_skill_infost> skills;
    std::unique_ptr<std::vector<int16_t>> pets;
    std::unique_ptr<personalityst> personality;
    std::unique_ptr<histfig_masterpiece_infost> masterpieces;
    std::unique_ptr<histfig_whereabouts_infost> whereabouts;
    std::unique_ptr<histfig_kill_infost> kills;
    std::unique_ptr<histfig_wound_infost> wounds;
    std::unique_ptr<histfig_knowledge_infost> knowledge;
    std::unique_ptr<histfig_curse_infost> curse;
    std::unique_ptr<std::vector<artifactst *>> held_artifacts; // borrowed
    std::unique_ptr<histfig_reputation_infost> reputation;
    std::unique_ptr<histfig_relationship_infost> relationships;
};

// The figure's curse record or sphere list; null when it has none.
inline const histfig_curse_infost *histfig_curse(const historical_figurest &figure) {
    return figure.info ? figure.info->curse.get() : nullptr;
}
inline const std::vector<int16_t> *histfig_spheres(const historical_figurest &figure) {
    return figure.info ? figure.info->spheres.get() : nullptr;
}
// An animated figure (its curse record names it) is in a special state.
inline bool histfig_curse_is_special_state(const histfig_curse_infost &curse) { return !curse.animated_string.empty(); }
// The figure's curse record, made with its natural race and caste when missing.
histfig_curse_infost &histfig_ensure_curse(historical_figurest &figure);
// Makes sure the figure's info block and the sub-records every figure keeps exist.
void histfig_ensure_info_part(historical_figurest &figure);
// The figure's whereabouts, made when missing.
histfig_whereabouts_infost &histfig_ensure_whereabouts(historical_figurest &figure);
