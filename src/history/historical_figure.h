#pragma once
// A person, creature, deity or force of the world's history: a fixed part
// (identity, dates, name, ids, flags, three owned link lists) and an optional
// block of sub-records made on demand (historical_figure_info.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "history/history_fwd.h"
#include "units/units_fwd.h"

struct relationship_summaryst;
struct entity_positionst;
struct historical_figure_infost;
struct unit_genesst;

// Stand-in: the names of an entity position, until the positions exist.
struct histfig_position_namest {
    std::string name;
    std::string name_male;
    std::string name_female;
};

// A figure's link to another figure; the kinds are classes by code.
struct histfig_hf_linkst {
    int32_t hfid = -1;
    int16_t link_strength = 100;

    virtual ~histfig_hf_linkst() = default;
    virtual int32_t get_type() const { return -1; }
};

// A figure's link to an entity; kinds 10-16 carry the further fields their
// getters answer (-1 for a kind without the field).
struct histfig_entity_linkst {
    int32_t entity_id = -1;
    int16_t link_strength = 0;

    virtual ~histfig_entity_linkst() = default;
    virtual int32_t get_type() const { return -1; }
    virtual int32_t get_squad_id() const { return -1; }
    virtual int32_t get_squad_position() const { return -1; }
    virtual int32_t get_position_profile_id() const { return -1; }
    // Appointing a figure names the assignment; kinds without the field ignore it.
    virtual void set_position_profile_id(int32_t /*id*/) {}
    virtual int32_t get_occupation_id() const { return -1; }
    virtual int32_t get_start_year() const { return -1; }
    virtual int32_t get_end_year() const { return -1; }
};

// A figure's link to a site (home, lair, seat of power ...).
struct histfig_site_linkst {
    int32_t site_id = -1;
    int32_t sub_id = -1;    // the structure or building within the site
    int32_t entity_id = -1; // on whose behalf

    virtual ~histfig_site_linkst() = default;
    virtual int32_t get_type() const { return -1; }
};

// Figure link kinds.
namespace histfig_hf_link_type {
inline constexpr int32_t mother = 0;
inline constexpr int32_t father = 1;
inline constexpr int32_t spouse = 2;
inline constexpr int32_t child = 3;
inline constexpr int32_t deity = 4;
inline constexpr int32_t lover = 5;
inline constexpr int32_t prisoner = 6;
inline constexpr int32_t imprisoner = 7;
inline constexpr int32_t master = 8;
inline constexpr int32_t apprentice = 9;
inline constexpr int32_t companion = 10;
inline constexpr int32_t former_master = 11;
inline constexpr int32_t former_apprentice = 12;
} // namespace histfig_hf_link_type

// Entity link kinds.
namespace histfig_entity_link_type {
inline constexpr int32_t member = 0;
inline constexpr int32_t former_member = 1;
inline constexpr int32_t mercenary = 2;
inline constexpr int32_t former_mercenary = 3;
inline constexpr int32_t slave = 4;
inline constexpr int32_t former_slave = 5;
inline constexpr int32_t prisoner = 6;
inline constexpr int32_t former_prisoner = 7;
inline constexpr int32_t enemy = 8;
inline constexpr int32_t criminal = 9;
inline constexpr int32_t position = 10;
inline constexpr int32_t former_position = 11;
inline constexpr int32_t position_claim = 12;
inline constexpr int32_t squad = 13;
inline constexpr int32_t former_squad = 14;
inline constexpr int32_t occupation = 15;
inline constexpr int32_t former_occupation = 16;
} // namespace histfig_entity_link_type

// Site link kinds.
namespace histfig_site_link_type {
inline constexpr int32_t occupation = 0;
inline constexpr int32_t seat_of_power = 1;
inline constexpr int32_t hangout = 2;
inline constexpr int32_t home_site_abstract_building = 3;
inline constexpr int32_t home_site_realization_building = 4;
inline constexpr int32_t lair = 5;
inline constexpr int32_t home_site_realization_sul = 6;
inline constexpr int32_t home_site_saved_civzone = 7;
} // namespace histfig_site_link_type

// A new link of the code with its defaults; null for a code outside the family.
std::unique_ptr<histfig_hf_linkst> histfig_hf_link_create(int32_t type);
std::unique_ptr<histfig_entity_linkst> histfig_entity_link_create(int32_t type);
std::unique_ptr<histfig_site_linkst> histfig_site_link_create(int32_t type);

// Bits of historical_figurest::flags.
inline constexpr int32_t histfig_flag_equipped_once = 1; // its unit was equipped from it once
inline constexpr int32_t histfig_flag_deity = 2;
inline constexpr int32_t histfig_flag_force = 3;
inline constexpr int32_t histfig_flag_skeletal = 4;
inline constexpr int32_t histfig_flag_rotting = 5;
inline constexpr int32_t histfig_flag_ghost = 7;
inline constexpr int32_t histfig_flag_do_not_cull = 15;

// Bit of the curse record's added and removed caste-flag words: speech.
inline constexpr int32_t histfig_curse_trait_speech = 1 << 24;

struct historical_figurest {
    int16_t profession = -1; // 102 STANDARD, 103 CHILD, 104 BABY
    int16_t race = -1;       // index into the creature raws
    int16_t caste = -1;
    int8_t sex = -1; // -1 none, 0 female, 1 male
    int32_t orientation_flags = 1;
    int32_t appeared = -1; // the year it entered history
    int32_t birth_year = -1;
    int32_t birth_seconds72 = -1;
    int32_t age_pause_year = -1; // -1 while it ages
    int32_t age_pause_seconds72 = -1;
    int32_t age_offset_years = 0; // time during which it did not age
    int32_t age_offset_seconds72 = 0;
    int32_t old_age_year = -1; // dies of old age then; -1 never
    int32_t old_age_seconds72 = -1;
    int32_t death_year = -1; // -1 while alive
    int32_t death_seconds72 = -1;
    language_namest name;
    int32_t civ_id = -1;
    int32_t ent_pop_id = -1;
    int32_t breed_id = -1;
    int32_t cultural_identity_id = -1;
    flagarrayst flags; // histfig_flag_*; two bytes unless loading
    int32_t unit_id = -1;
    int32_t nemesis_id = -1;
    int32_t id = -1;
    int32_t art_image_count = 0;
    std::vector<std::unique_ptr<histfig_entity_linkst>> entity_links;
    std::vector<std::unique_ptr<histfig_site_linkst>> site_links;
    std::vector<std::unique_ptr<histfig_hf_linkst>> histfig_links;
    std::unique_ptr<historical_figure_infost> info; // null until a sub-record is needed
    std::array<void *, 3> worldgen_refs{};          // never saved
    std::unique_ptr<unit_genesst> genes;            // null when none; not saved
    int32_t search_mark = 0;                        // never saved
    int32_t scratch_value = -1;                     // never saved

    // Takes the next figure id unless loading.
    explicit historical_figurest(bool loading = false);
    ~historical_figurest();
    historical_figurest(const historical_figurest &) = delete;
    historical_figurest &operator=(const historical_figurest &) = delete;

    // The info block, made (all sub-records null) when missing.
    historical_figure_infost &ensure_info();

    // Stand-in: the figure's entity links replace this with the position held.
    std::unique_ptr<histfig_position_namest> highest_position;
    const histfig_position_namest *get_highest_position() const { return highest_position.get(); }

    // The last site link of type t at site s and structure b; -1 for s or b
    // matches any. Null when none.
    histfig_site_linkst *find_site_link(int32_t t, int32_t s, int32_t b) const;

    // Figures on and off the map: nemesis records, units built from figures, settling at a site.
    bool is_ghost() const;
    // False for a ghost, an animated figure, or a curse that stops ageing without also allowing it.
    bool ages() const;
    // Stand-in: the figure code's position queries. Each answers through
    // histfig_position_standin (figure_positions_standin.h) until positions exist.
    entity_positionst *get_position_or_spouse_position(int32_t entity_id, entityst *&position_entity) const;
    bool holds_commanding_position(int32_t entity_id) const;
    bool holds_position_with_flag(int32_t entity_id, int32_t flag) const;
    // filter_site and filter_location (-1 for any) keep to positions held there.
    bool has_position_responsibility(int32_t responsibility, int32_t entity_id, int32_t filter_site = -1,
                                     int32_t filter_location = -1) const;
    // Stand-in: the figure code's relationship evaluation; answers through
    // histfig_assess_standin until it exists.
    void assess_figure(relationship_summaryst &summary, const historical_figurest &other) const;
    // Stand-in: the figure code brings a returning unit up to date.
    void apply_to_unit(unitst &unit);

    // Interaction targets and effects: the figure's life and the links animation takes away.
    bool is_reanimated() const;
    bool is_mortal() const;
    // Stand-in: the figure code's sterility test replaces this.
    bool is_sterile() const;
    // Removes the entity links of a kind and an entity (-1 any of either).
    // Stand-in: the figure code's version with its options and history events
    // replaces this one; flag and mode are not read.
    void remove_entity_links(int32_t kind, int32_t entity_id, int32_t flag, int32_t mode);
    // Stand-in: the figure code's profession change (its records and events)
    // replaces this one; it sets both professions.
    void set_profession(int16_t new_profession, int32_t flag);
};

// Removes one site link; record_event is not read yet (no history events).
void histfig_remove_site_link(historical_figurest &figure, size_t link_index, bool record_event);

std::unique_ptr<historical_figurest> historical_figure_new();
