#pragma once
// The root of the history event classes. Only what the shared helpers use so
// far; the event classes join it with the history code.

#include <cstdint>
#include <vector>

#include "core/save_helpers.h"
#include "history/history_fwd.h"

struct history_eventst {
    int32_t year = -1;
    int32_t seconds = -1; // tick of the year
    flagarrayst flags;
    int32_t id = -1;

    virtual ~history_eventst() = default;
    // The two ways an event concerns a figure; events that name no figure say no.
    virtual bool involves_figure(const historical_figurest &figure) const { return false; }
    virtual bool involves_figure_as_target(const historical_figurest &figure) const { return false; }

    virtual int32_t get_type() const { return -1; }
    // Three scores of what the event means between entities a and b (how a
    // sees b); 0 for pairs the event does not concern.
    virtual int32_t relation_score_first(int32_t /*a*/, int32_t /*b*/) const { return 0; }
    virtual int32_t relation_score_second(int32_t /*a*/, int32_t /*b*/) const { return 0; }
    virtual int32_t relation_score_third(int32_t /*a*/, int32_t /*b*/) const { return 0; }
    // Whether the event is the first contact of contactor with contacted at site.
    virtual bool is_contact(int32_t /*contactor*/, int32_t /*contacted*/, int32_t /*site*/) const { return false; }

    // The things the event names, appended to the caller's vectors.
    virtual void collect_related_hfs(std::vector<int32_t> &) const {}
    virtual void collect_related_sites(std::vector<int32_t> &) const {}
    virtual void collect_related_structures(std::vector<int32_t> & /*sites*/, std::vector<int32_t> & /*buildings*/) const {}
    virtual void collect_related_artifacts(std::vector<int32_t> &) const {}
    virtual void collect_related_regions(std::vector<int32_t> &) const {}
    virtual void collect_related_layers(std::vector<int32_t> &) const {}
    virtual void collect_related_entities(std::vector<int32_t> &) const {}
    virtual bool involves_site(int32_t /*site*/) const { return false; }
    virtual bool involves_structure(int32_t /*site*/, int32_t /*structure*/) const { return false; }
    virtual bool involves_artifact(int32_t /*artifact*/) const { return false; }
    virtual bool involves_region(int32_t /*region*/) const { return false; }
    virtual bool involves_layer(int32_t /*layer*/) const { return false; }

    // Year, tick, flags and id, then the event's own fields.
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file, int32_t version);
};
