#pragma once
// The root of the history event classes. Only what the shared helpers use so
// far; the event classes join it with the history code.

#include <cstdint>

#include "history/history_fwd.h"

struct history_eventst {
    int32_t year = -1;
    int32_t seconds = -1;
    int32_t id = -1;

    virtual ~history_eventst() = default;
    // The two ways an event concerns a figure; events that name no figure say no.
    virtual bool involves_figure(const historical_figurest &figure) const { return false; }
    virtual bool involves_figure_as_target(const historical_figurest &figure) const { return false; }
};
