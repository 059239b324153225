#pragma once
// What the main thread has sent the simulation thread, for tests of the main loop.

#include <vector>

#include "platform/platform_host.h"

// Empties the host's control channel and returns its messages in order.
inline std::vector<control_messagest> take_controls() {
    std::vector<control_messagest> out;
    control_messagest message;
    while (platform_host.control_channel.try_pop(message))
        out.push_back(message);
    return out;
}
