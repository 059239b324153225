#pragma once
// A person or creature of the world's history. Only what the shared helpers
// use so far; the figure code grows the same record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "history/history_fwd.h"

// A figure's link to a site (home, lair, prison ...); the kinds are classes.
struct histfig_site_linkst {
    int32_t site_id = -1;
    int32_t structure_id = -1;

    virtual ~histfig_site_linkst() = default;
    virtual int32_t get_type() const = 0;
};

// Stand-in: the figure's record of curses and transformations, only what the
// reference texts read; the interaction effects grow it.
struct histfig_curse_recordst {
    int32_t body_race = -1;         // the race of the body it animates; -1 none
    std::string display_noun;       // "zombie ..." of an animated body
    int32_t reanimated_figure = -1; // the figure whose body it was, -1 itself
    bool has_curse_name = false;
    std::string curse_name; // singular
};

// Stand-in: the names of an entity position, until the positions exist.
struct histfig_position_namest {
    std::string name;
    std::string name_male;
    std::string name_female;
};

struct historical_figurest {
    int32_t id = -1;
    int16_t race = -1; // index into the creature raws
    std::vector<std::unique_ptr<histfig_site_linkst>> site_links;

    // Takes the next figure id unless loading.
    explicit historical_figurest(bool loading = false);

    // The last site link of type t at site s and structure b; -1 for s or b
    // matches any. Null when none.
    histfig_site_linkst *find_site_link(int32_t t, int32_t s, int32_t b) const;

    // Name, kind and curse of the reference texts.
    language_namest name;
    uint32_t figure_flags = 0; // first flag byte: bit 2 deity, bit 3 force, bit 7 ghost
    int16_t caste = -1;
    int8_t sex = -1; // 0 female, 1 male
    std::vector<int16_t> spheres;
    std::unique_ptr<histfig_curse_recordst> curse; // null when none
    // Stand-in: the figure's entity links replace this with the position held.
    std::unique_ptr<histfig_position_namest> highest_position;
    const histfig_position_namest *get_highest_position() const { return highest_position.get(); }
};

std::unique_ptr<historical_figurest> historical_figure_new();
