#include "history/historical_figure.h"

#include "history/historical_figure_info.h"
#include "units/unit_genes.h"
#include "world/next_ids.h"

namespace {

template <int32_t Type> struct histfig_hf_link_kindt final : histfig_hf_linkst {
    int32_t get_type() const override { return Type; }
};

struct histfig_hf_link_companionst final : histfig_hf_linkst {
    int32_t extra_a = -1; // the agreement the companionship was made under
    int32_t extra_b = -1;
    int32_t get_type() const override { return histfig_hf_link_type::companion; }
};

template <int32_t Type> struct histfig_entity_link_kindt final : histfig_entity_linkst {
    int32_t get_type() const override { return Type; }
};

// Kinds 10-16: the fields each kind has answer through its getters.
template <int32_t Type, bool Position, bool Squad, bool SquadPosition, bool Occupation, bool End>
struct histfig_entity_link_heldt final : histfig_entity_linkst {
    int32_t position_profile_id = -1;
    int32_t squad_id = -1;
    int32_t squad_position = -1;
    int32_t occupation_id = -1;
    int32_t start_year = -1;
    int32_t end_year = -1;
    int32_t get_type() const override { return Type; }
    int32_t get_squad_id() const override { return Squad ? squad_id : -1; }
    int32_t get_squad_position() const override { return SquadPosition ? squad_position : -1; }
    int32_t get_position_profile_id() const override { return Position ? position_profile_id : -1; }
    void set_position_profile_id(int32_t id) override {
        if (Position)
            position_profile_id = id;
    }
    int32_t get_occupation_id() const override { return Occupation ? occupation_id : -1; }
    int32_t get_start_year() const override { return start_year; }
    int32_t get_end_year() const override { return End ? end_year : -1; }
};

template <int32_t Type> struct histfig_site_link_kindt final : histfig_site_linkst {
    int32_t get_type() const override { return Type; }
};

struct histfig_site_link_occupationst final : histfig_site_linkst {
    int32_t occupation_id = -1;
    int32_t get_type() const override { return histfig_site_link_type::occupation; }
};

} // namespace

std::unique_ptr<histfig_hf_linkst> histfig_hf_link_create(int32_t type) {
    switch (type) {
    case 0: return std::make_unique<histfig_hf_link_kindt<0>>();
    case 1: return std::make_unique<histfig_hf_link_kindt<1>>();
    case 2: return std::make_unique<histfig_hf_link_kindt<2>>();
    case 3: return std::make_unique<histfig_hf_link_kindt<3>>();
    case 4: return std::make_unique<histfig_hf_link_kindt<4>>();
    case 5: return std::make_unique<histfig_hf_link_kindt<5>>();
    case 6: return std::make_unique<histfig_hf_link_kindt<6>>();
    case 7: return std::make_unique<histfig_hf_link_kindt<7>>();
    case 8: return std::make_unique<histfig_hf_link_kindt<8>>();
    case 9: return std::make_unique<histfig_hf_link_kindt<9>>();
    case 10: return std::make_unique<histfig_hf_link_companionst>();
    case 11: return std::make_unique<histfig_hf_link_kindt<11>>();
    case 12: return std::make_unique<histfig_hf_link_kindt<12>>();
    default: return nullptr;
    }
}

std::unique_ptr<histfig_entity_linkst> histfig_entity_link_create(int32_t type) {
    switch (type) {
    case 0: return std::make_unique<histfig_entity_link_kindt<0>>();
    case 1: return std::make_unique<histfig_entity_link_kindt<1>>();
    case 2: return std::make_unique<histfig_entity_link_kindt<2>>();
    case 3: return std::make_unique<histfig_entity_link_kindt<3>>();
    case 4: return std::make_unique<histfig_entity_link_kindt<4>>();
    case 5: return std::make_unique<histfig_entity_link_kindt<5>>();
    case 6: return std::make_unique<histfig_entity_link_kindt<6>>();
    case 7: return std::make_unique<histfig_entity_link_kindt<7>>();
    case 8: return std::make_unique<histfig_entity_link_kindt<8>>();
    case 9: return std::make_unique<histfig_entity_link_kindt<9>>();
    // Type, position profile, squad, squad position, occupation, end year.
    case 10: return std::make_unique<histfig_entity_link_heldt<10, true, false, false, false, false>>();
    case 11: return std::make_unique<histfig_entity_link_heldt<11, true, false, false, false, true>>();
    case 12: return std::make_unique<histfig_entity_link_heldt<12, true, false, false, false, false>>();
    case 13: return std::make_unique<histfig_entity_link_heldt<13, false, true, true, false, false>>();
    case 14: return std::make_unique<histfig_entity_link_heldt<14, false, true, false, false, true>>();
    case 15: return std::make_unique<histfig_entity_link_heldt<15, false, false, false, true, false>>();
    case 16: return std::make_unique<histfig_entity_link_heldt<16, false, false, false, true, true>>();
    default: return nullptr;
    }
}

std::unique_ptr<histfig_site_linkst> histfig_site_link_create(int32_t type) {
    switch (type) {
    case 0: return std::make_unique<histfig_site_link_occupationst>();
    case 1: return std::make_unique<histfig_site_link_kindt<1>>();
    case 2: return std::make_unique<histfig_site_link_kindt<2>>();
    case 3: return std::make_unique<histfig_site_link_kindt<3>>();
    case 4: return std::make_unique<histfig_site_link_kindt<4>>();
    case 5: return std::make_unique<histfig_site_link_kindt<5>>();
    case 6: return std::make_unique<histfig_site_link_kindt<6>>();
    case 7: return std::make_unique<histfig_site_link_kindt<7>>();
    default: return nullptr;
    }
}

historical_figurest::historical_figurest(bool loading) {
    if (!loading) {
        flagarray_allocate(flags, 2);
        id = take_next_id(id_kind::historical_figure);
    }
}

historical_figurest::~historical_figurest() = default;

historical_figure_infost &historical_figurest::ensure_info() {
    if (!info)
        info = std::make_unique<historical_figure_infost>();
    return *info;
}

histfig_site_linkst *historical_figurest::find_site_link(int32_t t, int32_t s, int32_t b) const {
    for (size_t i = site_links.size(); i-- > 0;) {
        histfig_site_linkst *link = site_links[i].get();
        if (link->get_type() != t)
            continue;
        if (s != -1 && link->site_id != s)
            continue;
        if (b != -1 && link->sub_id != b)
            continue;
        return link;
    }
    return nullptr;
}

histfig_curse_infost &histfig_ensure_curse(historical_figurest &figure) {
    historical_figure_infost &info = figure.ensure_info();
    if (!info.curse) {
        info.curse = std::make_unique<histfig_curse_infost>();
        info.curse->natural_race = figure.race;
        info.curse->natural_caste = figure.caste;
    }
    return *info.curse;
}

histfig_whereabouts_infost &histfig_ensure_whereabouts(historical_figurest &figure) {
    historical_figure_infost &info = figure.ensure_info();
    if (!info.whereabouts)
        info.whereabouts = std::make_unique<histfig_whereabouts_infost>();
    return *info.whereabouts;
}

std::unique_ptr<historical_figurest> historical_figure_new() {
    return std::make_unique<historical_figurest>();
}
