#pragma once
// The heat arithmetic of a (temperature, fraction) pair, shared by items,
// contaminants and the body parts of units.

#include <cstdint>

// Adds a change with a heat capacity: 60001 holds still, below 2 adds plainly.
// Inline, and without a division for a change under one heat capacity: the
// item and body temperature steps call it for nearly everything they move.
inline void heat_change(uint16_t &temperature, uint16_t &fraction, int32_t change, int32_t heat_capacity) {
    constexpr int64_t max_temperature = 60000;
    if (heat_capacity == 60001)
        return;
    if (heat_capacity < 2) {
        const int64_t sum = int64_t{temperature} + change;
        temperature = static_cast<uint16_t>(sum < 0 ? 0 : sum > max_temperature ? max_temperature : sum);
        fraction = 0;
        return;
    }
    // The heat is capacity x temperature + fraction + change; with s the last
    // two, the new temperature is the old plus s / capacity rounded down.
    const int64_t s = int64_t{fraction} + change;
    // From 0 to below the capacity the temperature stays where it is: the
    // common case of a small step, tested first.
    if (static_cast<uint64_t>(s) < static_cast<uint64_t>(heat_capacity)) [[likely]] {
        fraction = static_cast<uint16_t>(s);
        if (temperature > max_temperature) [[unlikely]]
            temperature = static_cast<uint16_t>(max_temperature);
        return;
    }
    int64_t degrees = temperature;
    int64_t rest = s;
    if (s >= heat_capacity && s < 2 * int64_t{heat_capacity}) {
        degrees += 1;
        rest -= heat_capacity;
    } else if (s < 0 && s >= -int64_t{heat_capacity} && degrees > 0) {
        degrees -= 1;
        rest += heat_capacity;
    } else {
        int64_t heat = int64_t{heat_capacity} * temperature + s;
        if (heat < 0)
            heat = 0;
        degrees = heat / heat_capacity;
        rest = heat % heat_capacity;
    }
    fraction = static_cast<uint16_t>(rest);
    temperature = static_cast<uint16_t>(degrees < max_temperature ? degrees : max_temperature);
}
