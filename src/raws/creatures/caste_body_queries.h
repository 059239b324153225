#pragma once
// Walks over a caste body's part tree: how many limb steps lead from one part
// up to another, and how far a part lies from another through the limbs.
// Written over any body whose parts carry `con_part_id` (parent, -1 none) and
// a `flags` set, so the body record can grow without these changing.

#include <cstddef>
#include <cstdint>

#include "core/save_helpers.h"

inline constexpr int32_t caste_body_flag_upperbody = 1;
inline constexpr int32_t caste_body_flag_lowerbody = 2;
inline constexpr int32_t caste_body_flag_limb = 8;
inline constexpr int32_t caste_body_flag_stance = 10;

namespace caste_body_queries_detail {
template <typename Body> int32_t part_count(const Body &body) {
    return static_cast<int32_t>(body.body_parts.size());
}

template <typename Body> bool valid(const Body &body, int32_t p) {
    return p >= 0 && p < part_count(body);
}

template <typename Body> int32_t parent(const Body &body, int32_t p) {
    const int32_t up = body.body_parts[static_cast<size_t>(p)]->con_part_id;
    return valid(body, up) ? up : -1;
}

template <typename Body> bool has(const Body &body, int32_t p, int32_t flag) {
    return flagarray_is_set(body.body_parts[static_cast<size_t>(p)]->flags, flag);
}

template <typename Body> bool core(const Body &body, int32_t p) {
    return has(body, p, caste_body_flag_upperbody) || has(body, p, caste_body_flag_lowerbody);
}
} // namespace caste_body_queries_detail

// Steps from p's parent up to q through limb parts (1 when q is p's parent);
// 0 when p is -1, a part without LIMB comes first or the chain ends.
template <typename Body> int32_t caste_body_limb_steps(const Body &body, int16_t p, int16_t q) {
    namespace d = caste_body_queries_detail;
    if (!d::valid(body, p))
        return 0;
    int32_t count = 0;
    // A damaged parent chain may loop; no walk is longer than the body.
    for (int32_t s = d::parent(body, p); s != -1 && count < d::part_count(body); s = d::parent(body, s)) {
        ++count;
        if (s == q)
            return count;
        if (!d::has(body, s, caste_body_flag_limb))
            return 0;
    }
    return 0;
}

// Whether t is a itself (or a lower body hanging from a), else how many limb
// parts lie between t and a, stored as a leg distance when t belongs to a
// standing limb.
template <typename Body>
void caste_body_part_distance(const Body &body, int16_t a, int16_t t, uint8_t &same, int16_t &distance_other,
                              int16_t &distance_leg) {
    namespace d = caste_body_queries_detail;
    same = 0;
    distance_other = -1;
    distance_leg = -1;
    if (!d::valid(body, a) || !d::valid(body, t))
        return;
    if (a == t || (d::parent(body, t) == a && d::has(body, t, caste_body_flag_lowerbody))) {
        same = 1;
        return;
    }
    bool leg = false;
    for (int32_t p = 0; p < d::part_count(body) && !leg; ++p)
        leg = d::has(body, p, caste_body_flag_stance) &&
              (p == t || caste_body_limb_steps(body, static_cast<int16_t>(p), t) >= 1);
    int32_t counter = 0;
    bool core_reached = false;
    int32_t s = t;
    for (int32_t steps = 0; steps <= d::part_count(body); ++steps) {
        if (core_reached) {
            if (!d::core(body, s))
                return;
        } else if (d::core(body, s)) {
            core_reached = true;
        } else {
            ++counter;
        }
        if (s == a)
            break;
        s = d::parent(body, s);
        if (s == -1)
            break;
    }
    if (counter > 0 && s == a)
        (leg ? distance_leg : distance_other) = static_cast<int16_t>(counter);
}
