#pragma once
// The unit record: a creature present on the local map (citizen, animal,
// visitor, invader, adventurer), and its minds. Members stand in declaration
// order; the unit save writes them in its own order (unit_save.cpp).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/contaminant.h"
#include "core/coords.h"
#include "core/save_helpers.h"
#include "jobs/jobs_fwd.h"
#include "units/personality.h"
#include "units/unit_attribute.h"
#include "units/unit_condition_records.h"
#include "units/unit_genes.h"
#include "units/unit_records.h"
#include "units/unit_social_records.h"
#include "units/unit_wounds.h"
#include "units/units_fwd.h"
#include "world/general_ref.h"
#include "world/population_key.h"

struct occupationst;
struct syndromest;
struct army_controllerst;
struct armyst;
struct entityst;
struct historical_figurest;
struct identityst;
struct caste_bodyst;
struct buildingst;
struct item_body_componentst;
struct nemesisst;

// One entry of a unit's action list; type -1 marks a free slot. The saved
// words of its type sit in data (int16 ones widened) in the format's order;
// types 8, 13, 14, 15 and 19 keep their one word in value, type 7 its typed
// id record in record.
struct unit_actionst {
    int32_t type = -1;
    int32_t id = -1;
    int32_t value = 0;
    std::vector<int32_t> data;
    std::unique_ptr<typed_id_recordst> record;
};

struct unit_counterst {
    int16_t key = 0;
    int32_t value = 0;
};

// A unit's mind: its own id, name and kind, the thirteen mental attributes,
// skills, likes and the personality. A unit owns its minds.
struct unit_mindst {
    int32_t id = -1;
    language_namest name;
    int32_t race = -1;
    int8_t sex = -1;
    int16_t caste = -1;
    int32_t mind_aux1 = 1;
    int32_t mind_aux2 = -1;
    int32_t mind_aux3 = -1;
    int32_t mind_aux4 = -1;
    int32_t mind_aux5 = -1;
    int32_t mind_aux6 = 0;
    int32_t mind_aux7 = 0;
    int32_t mind_aux8 = -1;
    int32_t mind_aux9 = -1;
    std::array<unit_attributest, attribute_mental_count> mental_attrs{};
    std::vector<std::unique_ptr<unit_skillst>> skills;
    std::vector<std::unique_ptr<unit_preferencest>> preferences;
    personalityst personality;
    std::unique_ptr<unit_mind_aux10st> mind_aux10;

    // Kept by the figure code; not saved with the mind.
    uint32_t orientation_flags = 0;

    // Takes the next mind id unless loading; joins no list.
    explicit unit_mindst(bool loading = false);

    unit_skillst *find_skill(int16_t skill) const;
    // 0 without an entry.
    int32_t skill_rating(int16_t skill) const;
};

// The record of a unit in a special state (a curse that replaces its being).
struct unit_special_statest {
    std::array<int32_t, 5> values{1, 0, -1, -1, 1};
    int16_t kind = -1;
    std::string name;
};

// Second flag word: the unit has a historical figure; it is being built; it
// is a speaking settled resident; it has a body of its own.
inline constexpr uint32_t unit_flag2_has_figure = 0x40;
inline constexpr uint32_t unit_flag2_under_construction = 0x4;
inline constexpr uint32_t unit_flag2_speaking_resident = 0x800000;
inline constexpr uint32_t unit_flag2_own_body = 0x8;
// First flag word: dead; present on the loaded map; a visitor.
inline constexpr uint32_t unit_flag1_dead = 0x2;
inline constexpr uint32_t unit_flag1_on_map = 0x80000000u;
inline constexpr uint32_t unit_flag1_visitor = 0x800;
// Third flag word: a ghost; a visitor with a visitor record.
inline constexpr uint32_t unit_flag3_ghost = 0x1000;
inline constexpr uint32_t unit_flag3_visitor_record = 0x80000000u;

// Report list kinds of a unit.
enum class unit_report_kind : int32_t { combat = 0, sparring = 1, hunting = 2 };

struct unit_report_listst {
    std::vector<int32_t> report_ids;
    int32_t last_year = -1;
    int32_t last_tick = -1;
};

// Keyed counters that the shared needs test reads.
inline constexpr int16_t unit_counter_eats_not = 5;   // hunger is no emergency
inline constexpr int16_t unit_counter_drinks_not = 4; // thirst is no emergency
inline constexpr int16_t unit_counter_mind_full = 13; // set when the mind scale tops out

// First flag word: the unit stands on the eight squares around its position too.
inline constexpr uint32_t unit_flag1_covers_neighbours = 0x400;

// First flag word: the unit lies hidden in ambush.
inline constexpr uint32_t unit_flag1_hidden_in_ambush = 0x40000;

// Action type that ensure_action_type8 keeps.
inline constexpr int32_t unit_action_type8 = 8;

// A material on one body part of a unit.
// The unit's contaminant; body_part and unit_flags are the record's own.
struct unit_contaminantst : contaminantst {};

inline constexpr int32_t unit_labor_count = 94;
inline constexpr int32_t unit_attacker_capacity = 200;
inline constexpr int16_t profession_standard = 102;

struct unitst {
    // Identity and name
    language_namest name;
    std::string custom_profession;
    int16_t profession = profession_standard;
    int16_t profession2 = profession_standard;
    int32_t race = 0;

    // Position, station and path. The position stays flat: the map code reads it everywhere.
    int16_t pos_x = coord_unset;
    int16_t pos_y = coord_unset;
    int16_t pos_z = coord_unset;
    unit_posst station_pos;
    int32_t station_mode = 3;
    int16_t station_kind = -1;
    int32_t follow_radius = 0;
    unit_posst path_dest;
    int16_t path_goal = -1;
    unit_path_stepsst path;

    // Flags
    uint32_t flags1 = 0;
    uint32_t flags2 = 0;
    uint32_t flags3 = 0;
    uint32_t flags4 = 0;

    // Kind, caste and id
    int8_t meeting_state = 0;
    int32_t meeting_entity_id = -1;
    int16_t meeting_role = -1;
    int16_t caste = -1;
    int8_t sex = -1;
    int32_t id = -1;
    int16_t idle_option = 0;
    int32_t training_level = 9;
    int32_t aux6 = -1;
    int32_t civ_id = -1;
    int32_t entity_population_id = -1;
    int32_t aux8 = -1;
    int32_t cultural_identity_id = -1;
    int32_t invasion_record_id = -1;
    std::vector<int16_t> waypoints_x;
    std::vector<int16_t> waypoints_y;
    std::vector<int16_t> waypoints_z;
    int32_t aux14 = 0;

    // References, squad and activities
    std::vector<unit_specific_refst> specific_refs;
    general_ref_listst general_refs;
    int32_t squad_id = -1;
    int32_t squad_position = -1;
    int32_t duty_grace_timer = 0;
    int32_t duty_timer = 0;
    unit_list_blockst list_block;
    std::vector<int32_t> activities;
    std::vector<int32_t> social_activities;
    std::vector<int32_t> aux17;
    std::vector<int32_t> aux18;
    std::vector<int32_t> aux19;
    population_keyst population;
    int32_t departure_countdown = 0;
    int32_t disappear_countdown = 0;
    int32_t opponent_id = -1;
    unit_posst opponent_last_pos;
    int32_t opponent_memory_timer = 0;

    // Mood, expected child, ghost and age
    int16_t mood = -1;
    int16_t aux25 = 0;
    int32_t pregnancy_countdown = 0;
    std::unique_ptr<unit_genesst> father_genes;
    int16_t father_caste = -1;
    int32_t father_figure_id = -1;
    int16_t mood_at_onset = -1;
    std::unique_ptr<unit_ghost_infost> ghost_info;
    int32_t aux28 = -1;
    int32_t birth_year = -1;
    int32_t birth_time = -1;
    int32_t age_frozen_year = -1; // -1 while it ages
    int32_t age_frozen_time = -1;
    int32_t unaged_years = 0; // time during which it did not age
    int32_t unaged_time = 0;
    int32_t lifespan_end_year = -1; // dies of old age then; -1 never
    int32_t lifespan_end_time = -1;

    // Relations
    unitst *linked_unit = nullptr; // borrowed
    int16_t follow_kind = -1;
    std::array<int32_t, 10> relation_ids{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // 2 mother, 3 father
    int16_t aux36 = 0;
    int32_t last_hit_item_id = -1;
    std::array<int16_t, 3> last_hit_item_kind{-1, -1, -1}; // item type, subtype, material type
    int32_t last_hit_material_index = -1;
    int32_t last_hit_item2_id = -1;
    std::array<int16_t, 3> last_hit_item2_kind{-1, -1, -1};
    int32_t last_hit_material2_index = -1;
    int32_t riding_item_id = -1;

    // Inventory and possessions
    std::vector<std::unique_ptr<inventory_entryst>> inventory;
    std::vector<int32_t> owned_items;            // not saved
    std::vector<int32_t> aux43;                  // not saved
    std::vector<buildingst *> owned_buildings;   // borrowed; not saved
    std::vector<int32_t> corpse_part_ids;
    int32_t money = 0;
    int32_t earned_pay = 0;
    unitst *combat_target = nullptr; // borrowed; the unit it attacks or hunts
    int32_t combat_target_flags = 0;
    buildingst *building_to_destroy = nullptr; // borrowed
    int32_t aux50 = 0;
    int32_t aux51 = 0;
    int32_t aux52 = 0;
    int32_t aux53 = 0;
    int8_t aux54 = 0;
    int32_t movement_buildup = 0;
    unit_posst held_tile;
    int32_t climbed_item_id = -1;

    // Job
    jobst *job = nullptr; // borrowed
    int16_t strange_mood_skill = -1;
    int32_t strange_mood_countdown = 0;
    int32_t aux60 = 0;

    // Body
    std::vector<uint32_t> body_part_status; // per body part: 0x1 on fire, 0x2 missing, bits 15-17 grime
    std::vector<int32_t> aux61;
    std::vector<int32_t> aux62;
    std::vector<int32_t> layer_status; // per tissue layer: 0x1 missing
    std::vector<int32_t> aux64;
    std::vector<int32_t> aux65;
    std::vector<int32_t> aux66;
    std::vector<int32_t> aux67;
    std::vector<std::unique_ptr<unit_woundst>> wounds;
    int32_t next_wound_id = 1;
    std::array<int32_t, 10> aux68{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const caste_bodyst *body_plan = nullptr; // the caste's body (an own body is not kept yet)
    int16_t aux69 = -1;
    std::array<unit_attributest, attribute_physical_count> physical_attrs{};
    // Current size, base size, current area, base area, current length, base length, maximum and current blood.
    std::array<int32_t, 8> body_measures{};
    int32_t aux71 = 0;
    std::vector<std::unique_ptr<unit_contaminantst>> contaminants;
    std::vector<int32_t> appearance_modifiers; // one per body appearance modifier of the caste
    std::vector<int32_t> bp_modifiers;         // one per body-part appearance modifier slot
    int32_t size_percent = 100;
    std::vector<int16_t> style_types;
    std::vector<int32_t> style_civ_ids;
    std::vector<int32_t> style_ids;
    std::vector<int32_t> style_unit_ids;
    std::vector<int32_t> aux77;
    unit_genesst genes;
    std::vector<int32_t> color_choices; // index into the modifier's colour list, -1 none

    // Actions, movement and short-term state
    std::vector<std::unique_ptr<unit_actionst>> actions;
    int32_t next_action_id = 0;
    int32_t action_wait = 0;
    int32_t move_counter = 0;
    int32_t swap_wait = 0;
    int16_t cause_of_death = -1;
    int32_t death_record_id = -1;
    int16_t breathlessness = 0;
    int16_t stun_counter = 0;
    int16_t unconscious = 0;
    int16_t suffocation_level = 0;
    int16_t web_counter = 0;
    unit_posst trail_pos1;
    unit_posst trail_pos2;
    int16_t outburst_countdown = 0;
    int16_t outburst_kind = -1;
    int32_t pain_level = 0;

    // Syndrome-driven state
    int32_t nausea_level = 0;
    int32_t dizziness_level = 0;
    int32_t aux93 = 0;
    uint32_t syndrome_added_flags = 0; // caste flags its syndromes add and remove
    uint32_t syndrome_removed_flags = 0;
    uint32_t syndrome_added_flags2 = 0; // second word (bit 0x1: does not age)
    uint32_t syndrome_removed_flags2 = 0;
    int8_t syndrome_name_shown = 0;
    std::string syndrome_name;
    std::string syndrome_name_plural;
    std::string syndrome_name_adjective;
    std::array<unit_display_recordst, 2> display_override{};
    int32_t flash_cycle = 0;
    int32_t flash_on_time = 0;
    std::vector<int32_t> appearance_modifier_percents;
    std::vector<int32_t> bp_modifier_percents;
    int32_t speed_add = 0;
    int32_t speed_percent = 100;
    std::unique_ptr<attribute_changest> attribute_changes;
    int32_t skill_roll_percent = 100;
    int32_t erratic_chance = 0;
    keyed_stamp_tablest stamp_table;

    // Needs and counters
    int32_t paralysis = 0;
    int32_t numbness_level = 0;
    int32_t fever_level = 0;
    int32_t exhaustion_level = 0;
    int32_t hunger = 0;
    int32_t thirst = 0;
    int32_t sleepiness = 0;
    int32_t stomach_total = 0;
    int32_t stomach_solid = 0;
    int32_t vomit_cooldown = 0;
    int32_t fat_store = 0;
    std::vector<std::unique_ptr<unit_counterst>> counters;
    std::unique_ptr<unit_consumption_logst> consumption_log;
    int32_t demand_countdown = 1000;
    int32_t mandate_countdown = 1000;
    std::vector<int32_t> aux118;
    std::vector<int16_t> aux119;
    int8_t facing = 0;
    language_namest mood_artifact_name;

    // Minds
    std::vector<std::unique_ptr<unit_mindst>> minds; // owned, sorted by id; current_mind is one of them
    unit_mindst *current_mind = nullptr;
    std::vector<std::unique_ptr<unit_demandst>> noble_demands;
    std::array<uint8_t, unit_labor_count> labors{};
    std::vector<std::unique_ptr<unit_item_linkst>> item_links;
    std::vector<int32_t> known_trap_ids; // sorted
    std::vector<std::unique_ptr<unit_aux124st>> aux124;
    std::vector<std::unique_ptr<unit_mandate_wishst>> mandate_wishes;
    std::vector<std::unique_ptr<unit_aux126st>> aux126;
    int16_t aux127 = 0;
    unit_posst aux128;
    std::vector<int16_t> aux129;
    std::vector<int16_t> aux130;
    std::vector<int16_t> aux131;
    int32_t hist_figure_id = -1;  // the unit's historical figure
    int32_t first_figure_id = -1; // the first figure the unit was given; kept afterwards
    std::array<int16_t, 6> limb_counts{};
    std::vector<std::unique_ptr<body_part_temperaturest>> body_part_temperatures; // one per body part
    int32_t aux134 = 0;
    int32_t liquid_kind = 0;
    int8_t liquid_depth = 0;
    int32_t aux137 = -1;
    std::vector<int32_t> aux138;
    std::vector<int32_t> aux139;
    std::vector<std::unique_ptr<unit_syndromest>> active_syndromes;
    std::vector<int32_t> syndrome_history_ids;
    std::vector<int16_t> syndrome_history_counts;
    std::array<std::vector<int32_t>, 3> aux143;
    std::array<int32_t, 3> aux144{};
    std::array<int32_t, 3> aux145{};
    std::unique_ptr<unit_healthst> health_record; // null when nobody cares for it
    std::vector<std::unique_ptr<unit_item_use_countst>> item_use_counts; // sorted by item id
    std::vector<int32_t> aux147;
    std::unique_ptr<unit_reanimationst> reanimation; // null unless reanimated
    int32_t transform_race = -1;
    int32_t transform_caste = -1;
    int32_t initial_race = -1;
    int32_t initial_caste = -1;
    int32_t aux150 = -1;
    std::vector<std::unique_ptr<unit_body_formst>> body_forms;
    std::vector<std::unique_ptr<unit_known_incidentst>> known_incidents;
    std::vector<std::unique_ptr<typed_id_recordst>> aux153;
    std::array<int32_t, 5> aux154{};
    // Five parallel arrays of ten; the constructor sets only the first.
    std::array<std::array<int32_t, 10>, 5> aux155 = make_aux155();
    std::array<int32_t, unit_attacker_capacity> attacker_ids{};
    int32_t attacker_count = 0;
    std::unique_ptr<unit_aux158st> aux158;
    std::unique_ptr<unit_aux159st> aux159;
    int32_t assignment_entity_id = -1;
    int32_t assignment_id = -1;
    int32_t aux160 = -1;
    int32_t aux161 = 0; // not saved
    std::unique_ptr<unit_planst> plan;
    std::vector<int32_t> aux162;
    std::vector<int32_t> aux163;
    std::vector<int32_t> aux164;
    std::unique_ptr<unit_aux165st> aux165;
    std::unique_ptr<unit_visitor_infost> visitor_info;
    int32_t aux166 = 0;
    int32_t unit_slot = -1; // slot in the relation cache table; not saved
    int32_t aux167 = 0;     // not saved

    // Run-time values, not saved. Ten per-body-part caches (the last per
    // tissue layer), rebuilt after loading.
    std::array<std::vector<int32_t>, 10> part_caches;
    int32_t runtime_marker = -1; // -1 again after loading
    int32_t runtime_a = 0;
    int32_t runtime_b = 0;
    int32_t runtime_c = 0;
    int32_t runtime_d = 0;
    std::vector<int32_t> burrows; // ascending
    int32_t runtime_e = 0;
    std::vector<occupationst *> occupations; // borrowed; rebuilt from the world's occupations
    std::string appearance_adjective;        // cache

    // Kept by other unit code, outside the saved record.
    std::array<unit_report_listst, 3> reports;
    uint32_t orientation_flags = 0; // bits 2, 4 towards males; 8, 16 towards females
    std::vector<int16_t> habits;    // sorted, each kind once
    int32_t schedule_id = -1;                            // the settled unit's timetable; -1 none
    std::unique_ptr<unit_special_statest> special_state; // null unless a special state replaces its being
    army_controllerst *army_controller = nullptr;        // borrowed; the army it travels with
    bool wounds_changed = false;       // set whenever a wound is added; the wound code rechecks the body
    std::vector<int32_t> layer_totals; // running total per global layer id
    int32_t blood_count = 0;           // blood the unit can still lose
    // Interactions and effects (parallel, by index) applied while the unit has no figure.
    std::vector<int32_t> applied_interaction_ids;
    std::vector<int32_t> applied_effect_indexes;
    int16_t rest_counter = 0; // above 0 while the unit rests; it then notices nothing

    // Takes the next unit id unless loading. unit_new also puts the unit in the world's list.
    explicit unitst(bool loading = false);

    // Same mother or same father (never -1); false for the unit itself.
    bool shares_parent_with(const unitst &other) const;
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
    // The army's path and route become the unit's pending plan (made when it
    // has none).
    void set_pending_plan_from_army(const armyst &army);
    // Stand-in: carrying an item; the inventory code replaces it.
    void add_inventory_item(itemst &item, int32_t mode);
    // Holds law enforcement in the entity, or its squad's leader does.
    // Stand-in: the squad part answers through a hook until squads lead units.
    bool has_law_enforcement_duty(int32_t entity_id) const;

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

    // The save record (unit_save.cpp): full for the world save, short for
    // the unit offload files. The reader takes a unit constructed for loading.
    bool write_save(compressed_filest &file, bool full) const;
    bool read_save(compressed_filest &file, int32_t version, bool full);

    // Helpers (unit_helpers.cpp).
    void set_station(int16_t x, int16_t y, int16_t z, int16_t mode, int16_t kind);
    // Removes every mode-0 (hauled) inventory entry, last first.
    void drop_hauled_items();
    // Deletes the type-13 entries of that screen, or every one for null.
    void remove_screen_refs(const void *screen);

    // Professions and mandates (unit_professions.cpp).
    int16_t get_soldier_profession() const;
    int16_t get_civilian_profession() const;
    void become_soldier();
    void become_civilian();
    int32_t get_profession_group() const;
    bool can_be_given_work() const;
    // Kind-0 wishes only; 1 when a mandate was issued.
    int32_t issue_work_mandate(const unit_mandate_wishst &wish);

    // Topics to raise, petitions, relations to other figures, family value, relation slot.
    std::vector<std::unique_ptr<unit_pending_topicst>> pending_topics;
    std::unique_ptr<unit_meeting_datast> meeting_data; // null when none
    std::vector<std::unique_ptr<unit_relation_recordst>> relation_records;
    int32_t family_value = 0;
    // Paths and the movement step (units/unit_movement.cpp).
    // Stand-in: the unit code names and keeps these four with the gaits, stealth and grips.
    std::array<int32_t, 5> gait_index{0, 0, 0, 0, 0}; // per gait kind: walk, fly, swim, crawl, climb
    int16_t sneak_block = 0;
    int32_t extra_movement_mask = 0; // cleared on every step
    std::vector<std::unique_ptr<unit_gripst>> grips; // the holds it takes part in, either side (core/unit_grip.cpp)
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
    // Unit helpers (units/unit_helpers.cpp) and their stand-ins (units/unit_helpers_standins.cpp).
    void spill_container_contents(itemst &container);
    void feel_sewn_items();
    bool has_unprotected_part();
    void recompute_body_part_flags();
    void release_from_cage();
    void teleport_to(int16_t x, int16_t y, int16_t z);
    // The appearance texts (units/unit_appearance_standins.cpp).
    // Stand-in: the unit code's reset (which clears much more) replaces this;
    // here it empties the appearance adjective cache.
    void reset_state();
    // Stand-in: the unit code replaces these three. Age in days (336 a year)
    // from the birth date; the attribute less its fifth counter, scaled by
    // the attribute changes, never below 0; the body's own name of the part.
    int32_t get_age_in_days() const;
    int32_t get_current_physical_attribute(int32_t attribute) const;
    void get_body_part_name(int32_t part, std::string &out) const;
    // Whether the unit and the square share a walkable area (map/burrow_helpers.cpp).
    // Stand-in: the unit code's reach test replaces it; flag is not used yet.
    bool can_reach_square(int16_t x, int16_t y, int16_t z, int32_t flag) const;

public:
    // What breaking a building hands on (units/unit_movement_standins.cpp).
    // Stand-in: the unit code's deed report and the curse of a temple's deity
    // replace these; they pass their values to unit_building_break_hook.
    void report_building_deed(int32_t kind, int32_t value);
    bool curse_unit(int32_t site_id, int32_t site_building_id);

private:
    static std::array<std::array<int32_t, 10>, 5> make_aux155() {
        std::array<std::array<int32_t, 10>, 5> a{};
        a[0].fill(-1);
        return a;
    }

public:
    // Thrown and pushed square contents (map/square_contents_throw.cpp).
    int16_t held_tile_extra = 0;       // the int16 kept after the held square
    int32_t step_counter_a = 0;        // the two step counters a throw resets
    int32_t step_counter_b = 0;
    int32_t push_emotion_cooldown = 0; // ticks before being pushed upsets it again
    // What a memorial slab says of the unit (items/slab_text.cpp).
    int32_t missing_incident_id = -1;   // the incident in which it went missing
    language_namest made_artifact_name; // the artifact it created (first flag word bit 0x8)
    // Who sets traps off (buildings/building_traps.cpp).
    // Stand-in: the unit code's guest and visitor test replaces is_friendly_visitor
    // (colony play, the visitor flag); is_incapacitated is the unit code's own rule.
    bool is_friendly_visitor() const;
    bool is_incapacitated() const;
    // The pit or pond zone the unit is assigned to; -1 none.
    int32_t pit_assignment_id = -1;
    // Raising corpses (items/item_raise.cpp).
    int32_t team_number = 0; // game kinds 4 and 5: equal non-zero numbers are on one side
    // Stand-in: least forms (units/unit_raise_standins.cpp) until the unit code
    // builds them. The body take-over copies race, caste, the figure ids, the
    // part and layer words and the wounds; the resets clear the dead state.
    void take_body_from_corpse(const item_body_componentst &body);
    void reset_for_reanimation();
    void reset_for_revival();
    // Out of the world's active units, giving back its unit slot; into them at the end.
    void leave_active_list();
    void enter_active_list();
    void init_temperature();
    void extinguish_body_parts();
    void recompute_syndrome_effects();
    // A figure and nemesis record for the unit (the existing ones when it has them).
    nemesisst *make_historical();
    nemesisst *get_nemesis() const;
    // Death and departure (core/unit_death.cpp, core/unit_departure.cpp).
    int32_t slayer_id = -1;           // the unit that struck the last blow
    int32_t linked_figure_id = -1;    // a second figure; its unit keeps the corpse's id
    int32_t event_collection_id = -1; // the conflict collection its fight belongs to
    int16_t disposition = -1;         // 0-4, read by the ghost kind rules; -1 none
    std::vector<int16_t> grudges;
    std::vector<int32_t *> back_refs;              // fields elsewhere that hold this unit's id
    std::vector<int32_t> trade_bringer_item_ids;   // items it brought to trade
    // The colony's prices follow stock and demand (colony/colony_prices.cpp).
    void update_colony_prices();
};

inline constexpr uint32_t unit_flag4_silent_profession_change = 0x4;

// A new unit with the next id, placed in the world's unit list (which owns it).
unitst *unit_new();
// A new mind for the unit: race, sex and caste copied, inserted by id, made
// current when the unit has none.
unit_mindst *unit_add_mind(unitst &unit);
