#include "items/item_impact.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/random.h"
#include "core/unit_death.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "map/square_contents_throw.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/general_ref_types.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t impact_ref_contains_unit = 9;
constexpr int32_t impact_ref_contains_item = 10;
constexpr int32_t impact_ref_rider = 57;
constexpr int32_t impact_ref_climber = 58;
constexpr int16_t impact_death_cause = 50;

constexpr uint32_t impact_item2_vehicle = 0x1;
constexpr uint32_t impact_unit1_flying = 0x10000;
constexpr uint32_t impact_unit3_riding_item = 0x80000;
constexpr uint32_t impact_unit3_riding_flying_item = 0x100000;

// Projectile flag bits: 0, 4, 8, 9 for everything thrown out, 2 and 11 more
// for an item that is no vehicle; 4 and 10 for the rider's strike, with 14
// set while it resolves.
constexpr uint32_t impact_proj_thrown = 0x311;
constexpr uint32_t impact_proj_not_vehicle = 0x804;
constexpr uint32_t impact_proj_strike = 0x410;
constexpr uint32_t impact_proj_resolving = 0x4000;

int32_t impact_abs_diff(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::min<int64_t>(std::llabs(int64_t{a} - b), INT32_MAX));
}

void impact_set_squares(proj_flightst &f, int16_t x, int16_t y, int16_t z) {
    f.origin_x = f.prev_x = f.cur_x = x;
    f.origin_y = f.prev_y = f.cur_y = y;
    f.origin_z = f.prev_z = f.cur_z = z;
}

// The new velocity with a scatter of -10 to +10 steps of 2500 per axis, x first.
void impact_scatter(proj_flightst &f, const int32_t velocity[3]) {
    for (int axis = 0; axis < 3; ++axis) {
        const int64_t r = static_cast<int64_t>(random_below(21)) - 10;
        f.velocity[axis] = static_cast<int32_t>(std::clamp<int64_t>(velocity[axis] + 2500 * r, INT32_MIN, INT32_MAX));
        f.offset[axis] = 0;
        f.acceleration[axis] = 0;
    }
}

void impact_unit_event(unitst &unit, int32_t what) {
    if (unit_throw_event_seam)
        unit_throw_event_seam(unit, what);
}

// One level up when the square above lets things rest there.
int16_t impact_landing_z(int16_t x, int16_t y, int16_t z) {
    if (z < INT16_MAX && world.can_hold_at(x, y, static_cast<int16_t>(z + 1), true, true, false, false, 0))
        return static_cast<int16_t>(z + 1);
    return z;
}

void impact_strike_riders(itemst &item, int16_t x, int16_t y, int16_t z, int32_t change) {
    for (size_t i = 0; i < item.general_refs.size(); ++i) {
        const auto &ref = item.general_refs[i];
        if (!ref || ref->get_type() != impact_ref_rider)
            continue;
        unitst *rider = ref->get_unit();
        if (rider == nullptr)
            continue;
        auto proj = std::make_unique<impact_strike_projst>();
        impact_set_squares(proj->flight, x, y, z);
        proj->item = &item;
        proj->flight.firer = nullptr;
        proj->flight.flags = impact_proj_strike;
        proj->range = 1;
        proj->impact_speed = (change - 50000) / 300;
        proj->attack = scale_roll_by_quality_standin(roll_skill_dice(11, 0, 5), item.get_quality());
        proj->flight.roll = proj->attack;
        proj->flight.flags |= impact_proj_resolving;
        resolve_strike(nullptr, *rider, *proj, -1);
        proj->flight.flags &= ~impact_proj_resolving;
        if (rider->flags1 & unit_flag1_dead)
            unit_die(*rider, 0, impact_death_cause, 0);
        proj->item = nullptr;
    }
}

void impact_throw_item(itemst &thrown, int16_t x, int16_t y, int16_t z, const int32_t velocity[3]) {
    item_remove_from_container(thrown);
    thrown.x = x;
    thrown.y = y;
    thrown.z = impact_landing_z(x, y, z);
    item_detach_from_holders(thrown, 2);
    auto proj = std::make_unique<proj_itemst>();
    proj->id = take_next_id(id_kind::projectile);
    impact_set_squares(proj->flight, thrown.x, thrown.y, thrown.z);
    proj->item = &thrown;
    if (thrown.flags2 & impact_item2_vehicle) {
        // A cart takes its riders along.
        for (const auto &ref : thrown.general_refs) {
            if (!ref || ref->get_type() != impact_ref_rider)
                continue;
            if (unitst *rider = ref->get_unit()) {
                rider->pos_x = thrown.x;
                rider->pos_y = thrown.y;
                rider->pos_z = thrown.z;
                rider->flags3 = (rider->flags3 & ~impact_unit3_riding_item) | impact_unit3_riding_flying_item;
            }
        }
    }
    auto ref = std::make_unique<general_ref_projectilest>();
    ref->id = proj->id;
    thrown.general_refs.push_back(std::move(ref));
    proj->flight.firer = nullptr;
    if (thrown.get_vehicle_id() == -1)
        proj->flight.flags |= impact_proj_not_vehicle;
    proj->flight.flags |= impact_proj_thrown;
    impact_scatter(proj->flight, velocity);
    proj->flight.roll = roll_skill_dice(11, 0, 5);
    thrown.flags |= item_flag_in_job;
    proj->flags |= 0x1;
    world.projectiles.push_back(std::move(proj));
}

void impact_throw_unit(unitst &unit, int16_t x, int16_t y, int16_t z, const int32_t velocity[3]) {
    unit.release_from_cage();
    impact_unit_event(unit, 1);
    impact_unit_event(unit, 2);
    if (unit.flags3 & impact_unit3_riding_flying_item)
        impact_unit_event(unit, 3);
    else if (unit.flags3 & impact_unit3_riding_item)
        impact_unit_event(unit, 4);
    unit.pos_x = x;
    unit.pos_y = y;
    unit.pos_z = impact_landing_z(x, y, z);
    auto proj = std::make_unique<proj_unitst>();
    proj->id = take_next_id(id_kind::projectile);
    impact_set_squares(proj->flight, unit.pos_x, unit.pos_y, unit.pos_z);
    proj->unit = &unit;
    proj->flight.firer = nullptr;
    proj->flight.flags = impact_proj_thrown;
    impact_scatter(proj->flight, velocity);
    proj->flight.roll = 0;
    unit.flags1 |= impact_unit1_flying;
    unit.path_dest = unit_posst{};
    if (unit.climbed_item_id != -1) {
        if (itemst *climbed = world.items.find(unit.climbed_item_id))
            climbed->remove_general_ref(impact_ref_climber, unit.id);
        unit.climbed_item_id = -1;
    }
    world.projectiles.push_back(std::move(proj));
}

} // namespace

int32_t scale_roll_by_quality_standin(int32_t roll, int16_t) {
    return roll;
}

void itemst::spill_on_impact(int32_t x, int32_t y, int32_t z, int32_t old_vx, int32_t old_vy, int32_t old_vz,
                             int32_t new_vx, int32_t new_vy, int32_t new_vz) {
    const int32_t dx = impact_abs_diff(old_vx, new_vx);
    const int32_t dy = impact_abs_diff(old_vy, new_vy);
    const int32_t dz = impact_abs_diff(old_vz, new_vz);
    const auto sx = static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX));
    const auto sy = static_cast<int16_t>(std::clamp<int32_t>(y, INT16_MIN, INT16_MAX));
    const auto sz = static_cast<int16_t>(std::clamp<int32_t>(z, INT16_MIN, INT16_MAX));
    const int32_t change = std::max({dx, dy, dz});
    if ((flags2 & impact_item2_vehicle) && change >= impact_rider_threshold)
        impact_strike_riders(*this, sx, sy, sz, change);

    if (dx <= impact_spill_threshold && dy <= impact_spill_threshold)
        return;
    if (!(flags & item_flag_container) && !(flags2 & impact_item2_vehicle))
        return;
    const int32_t velocity[3] = {new_vx, new_vy, new_vz};
    // What is thrown out loses its reference here, so walk from the end and
    // collect first: each throw edits this list.
    std::vector<std::pair<int32_t, int32_t>> targets;
    for (size_t i = general_refs.size(); i-- > 0;) {
        const auto &ref = general_refs[i];
        if (!ref)
            continue;
        const int32_t kind = ref->get_type();
        if (kind == impact_ref_contains_item || kind == impact_ref_contains_unit || kind == impact_ref_rider)
            targets.emplace_back(kind, ref->get_id());
    }
    for (const auto &[kind, target_id] : targets) {
        if (kind == impact_ref_contains_item) {
            if (itemst *content = world.items.find(target_id); content != nullptr && content != this)
                impact_throw_item(*content, sx, sy, sz, velocity);
        } else if (unitst *unit = world.units.find(target_id)) {
            impact_throw_unit(*unit, sx, sy, sz, velocity);
        }
    }
}
