#pragma once
// A person or creature of the world's history. Only what the shared helpers
// use so far; the figure code grows the same record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "history/history_fwd.h"
#include "units/unit_genes.h"
#include "units/units_fwd.h"

struct relationship_summaryst;
struct entity_positionst;

// A figure's link to a site (home, lair, prison ...); the kinds are classes.
struct histfig_site_linkst {
    int32_t site_id = -1;
    int32_t structure_id = -1;

    virtual ~histfig_site_linkst() = default;
    virtual int32_t get_type() const = 0;
};

// Site link types.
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

// A site link of one type; the figure code adds its per-type behaviour.
template <int32_t Type> struct histfig_site_link_kindt : histfig_site_linkst {
    int32_t get_type() const override { return Type; }
};
// A new site link of the type (0-7); null for any other type.
std::unique_ptr<histfig_site_linkst> histfig_site_link_new(int32_t type);

// A figure's link to another figure.
inline constexpr int32_t histfig_hf_link_imprisoner = 7;
struct histfig_hf_linkst {
    int32_t type = -1;
    int32_t target_hf = -1;
    int16_t strength = 0;
};

// Where a figure is while it is off the map.
struct histfig_whereaboutsst {
    int32_t site_id = -1;
    int32_t army_id = -1;
};

// What a curse or special state has made of the figure.
inline constexpr uint32_t histfig_curse_trait_speech = 1u << 24; // first trait words
inline constexpr uint32_t histfig_curse_trait2_no_aging = 1u;    // second trait words
struct histfig_cursest {
    bool special_state = false;
    uint32_t add_traits = 0;
    uint32_t remove_traits = 0;
    uint32_t add_traits2 = 0;
    uint32_t remove_traits2 = 0;
    int16_t kind = -1;
    std::string name;
    // Stand-in: the types of the applied effects, until the interaction
    // effects themselves are linked here.
    std::vector<int32_t> applied_effect_types;
};

// The figure's optional parts.
struct historical_figure_infost {
    std::unique_ptr<histfig_whereaboutsst> whereabouts;
    std::unique_ptr<histfig_cursest> curse;
    std::unique_ptr<std::vector<int32_t>> held_artifact_ids; // artifacts to hand to the unit on arrival
};

// Bits of historical_figurest::flags.
inline constexpr int32_t histfig_flag_equipped_once = 1;
inline constexpr int32_t histfig_flag_ghost = 7;

struct historical_figurest {
    int32_t id = -1;
    int16_t race = -1; // index into the creature raws
    std::vector<std::unique_ptr<histfig_site_linkst>> site_links;

    // Takes the next figure id unless loading.
    explicit historical_figurest(bool loading = false);

    // The last site link of type t at site s and structure b; -1 for s or b
    // matches any. Null when none.
    histfig_site_linkst *find_site_link(int32_t t, int32_t s, int32_t b) const;

    // Figures on and off the map: nemesis records, units built from figures, settling at a site.
    int16_t profession = -1;
    int16_t caste = -1;
    int8_t sex = -1; // 0 female, 1 male
    uint32_t orientation_flags = 0;
    language_namest name;
    int32_t born_year = -1;
    int32_t born_seconds = -1;
    int32_t other_year_a = -1; // two further (year, tick) pairs the unit copies
    int32_t other_seconds_a = -1;
    int32_t other_year_b = -1;
    int32_t other_seconds_b = -1;
    int32_t old_year = -1; // dies of old age then; -1 never
    int32_t old_seconds = -1;
    int32_t died_year = -1; // -1 while alive
    int32_t died_seconds = -1;
    int32_t civ_id = -1;
    int32_t population_id = -1;
    int32_t breed_id = -1;
    int32_t breed_after_id = -1; // the id kept after the breed id
    flagarrayst flags; // histfig_flag_*
    int32_t unit_id = -1;
    int32_t nemesis_id = -1;
    std::unique_ptr<historical_figure_infost> info;
    std::vector<std::unique_ptr<histfig_hf_linkst>> histfig_links;
    std::unique_ptr<unit_genesst> genes; // null when none

    bool is_ghost() const;
    // False for a ghost, and for a curse that is a special state or stops ageing.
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
};

std::unique_ptr<historical_figurest> historical_figure_new();
