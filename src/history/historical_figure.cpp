#include "history/historical_figure.h"

#include "world/next_ids.h"

historical_figurest::historical_figurest(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::historical_figure);
}

histfig_site_linkst *historical_figurest::find_site_link(int32_t t, int32_t s, int32_t b) const {
    for (size_t i = site_links.size(); i-- > 0;) {
        histfig_site_linkst *link = site_links[i].get();
        if (link->get_type() != t)
            continue;
        if (s != -1 && link->site_id != s)
            continue;
        if (b != -1 && link->structure_id != b)
            continue;
        return link;
    }
    return nullptr;
}

std::unique_ptr<historical_figurest> historical_figure_new() { return std::make_unique<historical_figurest>(false); }
