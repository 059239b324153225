#pragma once
// A person or creature of the world's history. Only what the shared helpers
// use so far; the figure code grows the same record.

#include <cstdint>
#include <memory>
#include <vector>

#include "history/histfig_info.h"
#include "history/history_fwd.h"

// A figure's link to a site (home, lair, prison ...); the kinds are classes.
struct histfig_site_linkst {
    int32_t site_id = -1;
    int32_t structure_id = -1;

    virtual ~histfig_site_linkst() = default;
    virtual int32_t get_type() const = 0;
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

    // Form, lifespan, entity links and the info block that curses change.
    int16_t caste = -1;
    int32_t birth_year = -1;
    int32_t birth_seconds72 = -1;
    int32_t old_age_year = -1; // when the figure dies of old age; -1 never
    int32_t old_age_seconds72 = -1;
    std::vector<std::unique_ptr<histfig_entity_linkst>> entity_links;
    std::unique_ptr<historical_figure_infost> info; // null until a sub-record is needed

    // The info block and its curse record, made when missing (the curse
    // record takes the figure's race and caste as its natural form).
    histfig_curse_infost &ensure_curse_info();
};

// Makes sure the figure's info block and the sub-records every figure keeps exist.
void histfig_ensure_info_part(historical_figurest &figure);

std::unique_ptr<historical_figurest> historical_figure_new();
