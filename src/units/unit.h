#pragma once
// The unit record: a creature present on the local map. Only the members that
// the shared helpers use so far; the unit code grows the same record.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/coords.h"
#include "core/save_helpers.h"
#include "jobs/jobs_fwd.h"
#include "units/personality.h"
#include "units/unit_attribute.h"
#include "units/unit_condition_records.h"
#include "units/unit_genes.h"
#include "units/unit_social_records.h"
#include "units/unit_movement_records.h"
#include "units/unit_wounds.h"
#include "units/units_fwd.h"
#include "world/general_ref.h"

struct occupationst;
struct syndromest;
struct army_controllerst;
struct entityst;
struct historical_figurest;
struct identityst;
struct buildingst;

// One entry of a unit's action list; type -1 marks a free slot.
struct unit_actionst {
    int32_t type = -1;
    int32_t id = -1;
    int32_t value = 0;
};

struct unit_counterst {
    int16_t key = 0;
    int32_t value = 0;
};

// One like or dislike of a mind. Bit 0 of flags marks a like that counts.
struct unit_preferencest {
    int16_t type = 0;       // 0 material, 1 creature, 4 item type ...
    int32_t item_type = -1; // or the creature, plant ... the kind names; -1 any
    int32_t item_subtype = -1;
    int32_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    uint8_t flags = 0;
    int32_t seed = 0;
};

struct unit_mindst {
    int32_t id = -1;
    personalityst personality;

    // Units built from figures.
    language_namest name;
    uint32_t orientation_flags = 0;
    // Likes and dislikes (name texts, preference marks).
    std::vector<std::unique_ptr<unit_preferencest>> preferences;
};

// The record of a unit in a special state (a curse that replaces its being).
struct unit_special_statest {
    std::array<int32_t, 5> values{1, 0, -1, -1, 1};
    int16_t kind = -1;
    std::string name;
};

// Second flag word: the unit has a historical figure; it is being built; it
// is a speaking settled resident.
inline constexpr uint32_t unit_flag2_has_figure = 0x40;
inline constexpr uint32_t unit_flag2_under_construction = 0x4;
inline constexpr uint32_t unit_flag2_speaking_resident = 0x800000;
// First flag word: dead; present on the loaded map.
inline constexpr uint32_t unit_flag1_dead = 0x2;
inline constexpr uint32_t unit_flag1_on_map = 0x80000000u;
// Third flag word: a ghost.
inline constexpr uint32_t unit_flag3_ghost = 0x1000;

// Report list kinds of a unit.
enum class unit_report_kind : int32_t { combat = 0, sparring = 1, hunting = 2 };

struct unit_report_listst {
    std::vector<int32_t> report_ids;
    int32_t last_year = -1;
    int32_t last_tick = -1;
};

// Keyed counters that the shared needs test reads.
inline constexpr int16_t unit_counter_eats_not = 5;    // hunger is no emergency
inline constexpr int16_t unit_counter_drinks_not = 4;  // thirst is no emergency
inline constexpr int16_t unit_counter_mind_full = 13;  // set when the mind scale tops out

// First flag word: the unit stands on the eight squares around its position too.
inline constexpr uint32_t unit_flag1_covers_neighbours = 0x400;

// First flag word: the unit lies hidden in ambush.
inline constexpr uint32_t unit_flag1_hidden_in_ambush = 0x40000;

// Action type that ensure_action_type8 keeps.
inline constexpr int32_t unit_action_type8 = 8;

// A material on one body part of a unit.
struct unit_contaminantst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    uint16_t temperature = 0;
    int32_t amount = 0;
    int16_t flags = 0;
    int16_t body_part = -1;
    int16_t last_flags = 0; // bit 0: cleaning removes it
};

struct unitst {
    int16_t pos_x = coord_unset;
    int16_t pos_y = coord_unset;
    int16_t pos_z = coord_unset;
    int32_t id = -1;
    uint32_t flags1 = 0;
    int16_t profession = -1;
    std::vector<std::unique_ptr<unit_actionst>> actions;
    std::vector<std::unique_ptr<unit_counterst>> counters;
    int32_t hunger_timer = 0;
    int32_t thirst_timer = 0;
    int32_t sleepiness_timer = 0;
    std::vector<std::unique_ptr<unit_mindst>> minds; // owned; current_mind is one of them
    unit_mindst *current_mind = nullptr;
    int16_t unconscious = 0;
    jobst *current_job = nullptr; // borrowed
    std::array<unit_report_listst, 3> reports;
    int32_t next_action_id = 0;
    std::array<unit_attributest, 6> physical_attrs{};
    std::array<unit_attributest, 13> mental_attrs{};
    // Appearance: one value per body modifier, per part modifier slot, and a
    // colour choice (index into the modifier's colour list, -1 none) per colour modifier.
    std::vector<int32_t> appearance_body_modifiers;
    std::vector<int32_t> appearance_bp_modifiers;
    std::vector<int32_t> appearance_colors;
    unit_genesst appearance_genes;
    uint32_t orientation_flags = 0; // bits 2, 4 towards males; 8, 16 towards females
    std::vector<int16_t> habits;    // sorted, each kind once
    int32_t hist_figure_id = -1;    // the unit's historical figure
    std::vector<occupationst *> occupations; // borrowed; rebuilt from the world's occupations

    // Name texts, description page, family and item queries.
    int8_t sex = -1;
    std::array<int32_t, 10> relation_ids{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // 2 mother, 3 father
    // Current size, base size, current area, base area, current length, base length, maximum and current blood.
    std::array<int32_t, 8> body_measures{};
    // Same mother or same father (never -1); false for the unit itself.
    bool shares_parent_with(const unitst &other) const;

    // Takes the next unit id unless loading.
    explicit unitst(bool loading = false);

    int32_t *find_counter(int16_t key);
    void set_counter(int16_t key, int32_t value);
    bool is_free_of_urgent_needs() const;
    bool is_grown() const;
    // Not to be shown or announced to the player.
    bool is_hidden_from_player() const;
    bool covers_neighbour_squares() const { return (flags1 & unit_flag1_covers_neighbours) != 0; }
    // Where the unit is; -30000 when it is nowhere.
    void get_true_position(int16_t &x, int16_t &y, int16_t &z) const;
    bool is_at_square(int16_t x, int16_t y, int16_t z) const;
    bool has_specific_ref_of_type(int32_t type) const;
    void clear_actions();
    // A free entry of the action list (or a new one), with the next action id.
    unit_actionst *new_action();
    unit_actionst *ensure_action_type8(int32_t value);
    void raise_mind_scale(int32_t amount);

    // Identity, dates and ties to the world's records.
    int32_t race = 0;
    int16_t caste = -1;
    int32_t civ_id = -1;
    int32_t entity_population_id = -1;
    int32_t aux8 = -1;
    int32_t cultural_identity_id = -1;
    int16_t profession2 = 102;
    int16_t mood = -1;
    int32_t squad_id = -1;
    int32_t first_figure_id = -1; // the first figure the unit was given; kept afterwards
    uint32_t flags2 = 0;
    uint32_t flags3 = 0;
    language_namest name;
    int32_t birth_year = -1;
    int32_t birth_time = -1;
    int32_t age_frozen_year = -1; // -1 while it ages
    int32_t age_frozen_time = -1;
    int32_t unaged_years = 0; // time during which it did not age
    int32_t unaged_time = 0;
    int32_t lifespan_end_year = -1; // dies of old age then; -1 never
    int32_t lifespan_end_time = -1;
    general_ref_listst general_refs;
    int32_t schedule_id = -1;                           // the settled unit's timetable; -1 none
    std::unique_ptr<unit_special_statest> special_state; // null unless a special state replaces its being
    army_controllerst *army_controller = nullptr;        // borrowed; the army it travels with
    // Stand-in: borrowed items until the inventory entries (item, mode, body part) exist.
    std::vector<itemst *> inventory;

    // Removes and deletes every reference of the type, last to first; true when any went.
    bool remove_general_refs_of_type(int32_t type);
    // False for a ghost or a unit in mood 7 or 8.
    // Stand-in: the caste's and syndromes' sleep traits come with the unit code.
    bool can_sleep() const;
    // Stand-in: the unit code's set-up steps. Each records what it was given
    // (race and caste, a mind with the orientation rolled from the caste) and
    // leaves the rest of the record as it is.
    void set_race_caste(int32_t new_race, int16_t new_caste, int32_t flag);
    void create_mind();
    void init_body_and_appearance();
    void init_mind();
    // Stand-in: equipping; each reports to unit_equip_standin_hook (figure_unit.h).
    void equip_from_figure(int32_t temperature);
    void equip_from_civilisation(entityst &entity, int32_t temperature);
    // Stand-in: carrying an item; the inventory code replaces it.
    void add_inventory_item(itemst &item, int32_t mode);
    // Holds law enforcement in the entity, or its squad's leader does.
    // Stand-in: the squad part answers through a hook until squads lead units.
    bool has_law_enforcement_duty(int32_t entity_id) const;

    // Syndromes, wounds and the body state that syndrome effects change.
    std::vector<std::unique_ptr<unit_syndromest>> active_syndromes;
    std::vector<std::unique_ptr<unit_woundst>> wounds;
    int32_t next_wound_id = 1;
    bool wounds_changed = false;       // set whenever a wound is added; the wound code rechecks the body
    std::vector<int32_t> layer_totals; // running total per global layer id
    // Kept as a plain list of temperatures, one per body part (empty when the unit keeps none).
    std::vector<uint16_t> body_part_temperatures;
    int32_t blood_count = 0; // blood the unit can still lose
    uint32_t syndrome_added_flags = 0; // caste flags its syndromes add and remove
    uint32_t syndrome_removed_flags = 0;
    uint32_t syndrome_added_flags2 = 0; // second word (bit 0x1: does not age)
    uint32_t syndrome_removed_flags2 = 0;
    std::vector<std::unique_ptr<unit_contaminantst>> contaminants;

    // A new wound with the next wound id, appended to the wound list.
    unit_woundst *add_wound();
    unit_woundst *find_wound(int32_t wound_id) const;
    historical_figurest *get_histfig() const;
    identityst *get_current_identity() const;
    // The caste's blood (pus) material; a figure whose race is its race of
    // origin bleeds its own creature material. Type -1 when none.
    void get_blood_material(int16_t &type, int32_t &index, int16_t &state) const;
    void get_pus_material(int16_t &type, int32_t &index, int16_t &state) const;
    bool has_emotions() const;
    // The unit's name for messages; "You" for the adventurer.
    void get_name_phrase(std::string &out) const;
    void add_contaminant(int16_t mat_type, int32_t mat_index, int16_t mat_state, uint16_t temperature, int32_t amount,
                         int16_t body_part, int32_t source_id);

    // Interaction targets and effects: what animation, cleaning and hiding change.
    std::unique_ptr<unit_reanimationst> reanimation; // null unless reanimated
    std::vector<uint32_t> body_part_status;          // per body part: 0x2 missing, bits 15-17 grime
    std::unique_ptr<unit_healthst> health_record;    // null when nobody cares for it
    // Interactions and effects (parallel, by index) applied while the unit has no figure.
    std::vector<int32_t> applied_interaction_ids;
    std::vector<int32_t> applied_effect_indexes;
    unitst *combat_target = nullptr; // borrowed; the unit it attacks or hunts
    int16_t rest_counter = 0;        // above 0 while the unit rests; it then notices nothing
    bool ages() const;
    bool is_mortal() const;
    // Stand-in: the unit behaviour code's sterility test replaces this one.
    bool is_sterile() const;
    // Stand-in: the unit condition code's add_syndrome (effect rolls, doses,
    // localized parts) and its body shaping for reanimation replace these two.
    void add_syndrome(const syndromest *syndrome, int16_t body_part, int16_t layer, int32_t dose, int32_t flag);
    void apply_reanimation_choice(int32_t choice);

    // Map moves (units/unit_movement_mask.cpp).
    // Stand-in: answers the walker's mask 0x901020 until the unit code builds
    // the mask from the caste's abilities, the unit's state and its square's liquid.
    uint32_t get_movement_mask(int32_t mode, int32_t extra) const;

    // needed by h31: topics to raise, petitions, relations to other figures, family value, relation slot.
    std::vector<std::unique_ptr<unit_pending_topicst>> pending_topics;
    std::unique_ptr<unit_meeting_datast> meeting_data; // null when none
    std::vector<std::unique_ptr<unit_relation_recordst>> relation_records;
    int32_t family_value = 0;
    int32_t unit_slot = -1; // slot in the 500-slot relation table; not saved
    uint32_t flags4 = 0;    // 0x4: no announcement of a profession change
    // needed by h26a: paths and the movement step (units/unit_movement.cpp).
    unit_posst station_pos;
    int16_t station_kind = -1;
    unit_posst path_dest;
    int16_t path_goal = -1;
    unit_path_stepsst path;
    unitst *linked_unit = nullptr; // borrowed; the unit this one follows
    int32_t riding_item_id = -1;
    buildingst *building_to_destroy = nullptr; // borrowed
    int32_t aux50 = 0;
    int8_t aux54 = 0;              // the last step's direction bits
    int32_t movement_buildup = 0;  // gait momentum
    unit_posst held_tile;
    int32_t climbed_item_id = -1;
    int32_t swap_wait = 0;         // displace delay
    int16_t web_counter = 0;
    // Stand-in: the unit code names and keeps these four with the gaits, stealth and grips.
    std::array<int32_t, 5> gait_index{0, 0, 0, 0, 0}; // per gait kind: walk, fly, swim, crawl, climb
    int16_t sneak_block = 0;
    int32_t extra_movement_mask = 0; // cleared on every step
    std::vector<int32_t> grips;      // ids of the grips the unit holds
    // Stand-in: least forms of the unit code's services (units/unit_movement_standins.cpp).
    bool can_enter_square(int16_t x, int16_t y, int16_t z, int32_t mode) const;
    void fall_prone();
    void leave_tile_occupancy();
    void move_to_tile(int16_t x, int16_t y, int16_t z, int32_t mode);
    void clear_path();
    void cancel_job(int32_t reason);
    bool is_web_immune() const;
    bool can_fly_now() const;
    bool is_citizen() const;
    bool find_conflict_with(const unitst &other) const;
    bool chain_blocks_move(int16_t x, int16_t y, int16_t z) const;
    void update_grips();
    void mark_passage(int16_t x, int16_t y, int16_t z, int32_t a, int32_t b);
    void practise_skill(int32_t skill, int32_t experience);
    bool take_path_step(int32_t pace);
    void pick_up_ground_spatter();
};

inline constexpr uint32_t unit_flag4_silent_profession_change = 0x4;

// A unit constructed as new.
std::unique_ptr<unitst> unit_new();
