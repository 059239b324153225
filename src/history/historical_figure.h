#pragma once
// A person or creature of the world's history. Only what the shared helpers
// use so far; the figure code grows the same record.

#include <cstdint>
#include <memory>
#include <vector>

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
};

std::unique_ptr<historical_figurest> historical_figure_new();
