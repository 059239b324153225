#pragma once
// A figure's evaluation of another figure: an overall value and what each
// reason contributed.

#include <array>
#include <cstdint>

inline constexpr int32_t relationship_reason_count = 27;

// Stand-in: only the members that the tavern offer list reads and the start
// values; the conversation code replaces it with the full record and the
// evaluation that fills it.
struct relationship_summaryst {
    int32_t overall = 0;
    int32_t id_a = -1;
    int32_t id_b = -1;
    int32_t value = 0;
    std::array<int32_t, relationship_reason_count> reasons{};
};
