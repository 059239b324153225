#pragma once
// Questions about a caste's finished body. The templates walk the part tree
// (limb steps and distances between parts) over any body whose parts carry
// `con_part_id` (parent, -1 none) and a `flags` set, so the body record can
// grow without them changing. The rest answer for a caste body: whether it can
// still act, part names, equipment slots, body materials, main attack skills
// and the thickness of growing layers. A bad race, caste or part index never
// fails; each operation states its answer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

struct body_equipment_slotst;
struct caste_bodyst;
struct creature_raw_listst;
struct materialst;

inline constexpr int32_t caste_body_flag_head = 0;
inline constexpr int32_t caste_body_flag_upperbody = 1;
inline constexpr int32_t caste_body_flag_lowerbody = 2;
inline constexpr int32_t caste_body_flag_limb = 8;
inline constexpr int32_t caste_body_flag_grasp = 9;
inline constexpr int32_t caste_body_flag_stance = 10;
inline constexpr int32_t caste_body_flag_right = 18;
inline constexpr int32_t caste_body_flag_left = 19;
inline constexpr int32_t caste_body_flag_vermin_butcher_item = 32;

// Bits of a unit's per-part state word.
inline constexpr int32_t body_part_state_missing = 0x2;
inline constexpr int32_t body_part_state_disabled = 0x200000;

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

// Whether the body can still act, given one state word per part (a part past
// the end of the words counts as whole). False for a body without parts.
bool caste_body_is_functional(const caste_bodyst &body, const std::vector<int32_t> &part_states);

// The part's name, plural when the part stands for several; "body part" for
// a part outside the body or without names.
void body_part_display_name(const caste_bodyst &body, std::string &out, int32_t part);

// Clears the working bits of the slot and its five groups of values; the part
// and the kind bits stay.
void caste_body_slot_reset(body_equipment_slotst &slot);

// The body's equipment slots, made on the first call (one per head, upper
// body, lower body, standing or grasping part, in part order); every slot is
// reset on every call.
std::vector<std::unique_ptr<body_equipment_slotst>> &caste_body_equipment_slots(caste_bodyst &body);

struct caste_body_material_requestst {
    int16_t race = -1;
    int16_t caste = -1;
    std::vector<int16_t> *types = nullptr;   // appended to; none when null
    std::vector<int32_t> *indices = nullptr; // parallel
};

// Appends the materials of the caste's body, from the last to the first,
// leaving out those whose material flags 8 to 11 are all set and 7 is not.
void caste_collect_body_materials(const creature_raw_listst &list, const caste_body_material_requestst &request);

// Adds the skills of the caste's main attacks to the sorted vector.
void caste_collect_main_attack_skills(const creature_raw_listst &list, int16_t race, int16_t caste,
                                      std::vector<int16_t> &skills);

// The thickness of a layer that grows with strength and/or stored energy; the
// base for a bad race or caste or when it grows with neither. Kept within int32.
int32_t tissue_layer_scaled_thickness(const creature_raw_listst &list, int16_t race, int16_t caste, int32_t base,
                                      int32_t strength, int32_t energy, bool thickens_on_strength,
                                      bool thickens_on_energy_storage);

// The material of a reference, creature materials taken from the given list
// and every other kind from the world's raws; null when none.
const materialst *caste_body_material_lookup(const creature_raw_listst &list, int16_t type, int32_t index);
