// Stand-in: the least forms of the unit, building and map-event services the
// movement step calls, and the index of active units by square. The unit
// code (positions, occupancy, jobs, grips, skills), the building code and
// the map event ring replace the stand-ins here; the index stays.
#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_removal.h"
#include "map/map_block.h"
#include "map/passability.h"
#include "map/tile_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "core/text_context.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/world.h"

void (*unit_cancel_job_standin_hook)(unitst &unit, int32_t reason) = nullptr;
bool unit_walking_spreads_spatter[2] = {false, false};
bool (*unit_building_break_hook)(unitst &unit, int32_t call, int32_t a, int32_t b) = nullptr;

namespace {

std::vector<map_event_ring_entryst> &standin_event_ring() {
    static std::vector<map_event_ring_entryst> &ring = *new std::vector<map_event_ring_entryst>;
    return ring;
}

constexpr uint32_t standin_occupancy_standing = 0x8;
constexpr uint32_t standin_occupancy_lying = 0x10;

} // namespace

void map_event_ring_add(int32_t kind, int16_t x, int16_t y, int16_t z, int32_t value) {
    auto &ring = standin_event_ring();
    if (ring.size() >= 64)
        ring.erase(ring.begin());
    ring.push_back({kind, x, y, z, value});
}
const std::vector<map_event_ring_entryst> &map_event_ring_entries() {
    return standin_event_ring();
}
void map_event_ring_clear() {
    standin_event_ring().clear();
}

// ---- the index of active units by square ----

unit_square_indexst &unit_square_index() {
    static unit_square_indexst &index = *new unit_square_indexst;
    return index;
}

void unit_square_indexst::ensure() {
    const auto &active = world.active_units;
    if (built_ && built_data_ == active.data() && built_size_ == active.size())
        return;
    by_square_.clear();
    order_.clear();
    for (size_t i = 0; i < active.size(); ++i) {
        unitst *u = active[i];
        if (!u)
            continue;
        order_[u] = static_cast<int32_t>(i);
        by_square_[key(u->pos_x, u->pos_y, u->pos_z)].push_back(u);
    }
    built_ = true;
    built_data_ = active.data();
    built_size_ = active.size();
}

const std::vector<unitst *> *unit_square_indexst::at(int16_t x, int16_t y, int16_t z) {
    ensure();
    auto it = by_square_.find(key(x, y, z));
    return it == by_square_.end() || it->second.empty() ? nullptr : &it->second;
}

void unit_square_indexst::insert(unitst *unit, int32_t order) {
    auto &list = by_square_[key(unit->pos_x, unit->pos_y, unit->pos_z)];
    auto at = std::find_if(list.begin(), list.end(), [&](unitst *u) { return order_[u] > order; });
    list.insert(at, unit);
}

void unit_square_indexst::erase(unitst *unit, uint64_t k) {
    auto it = by_square_.find(k);
    if (it == by_square_.end())
        return;
    auto &list = it->second;
    list.erase(std::remove(list.begin(), list.end(), unit), list.end());
    if (list.empty())
        by_square_.erase(it);
}

void unit_square_indexst::moved(unitst &unit, int16_t old_x, int16_t old_y, int16_t old_z) {
    if (!built_) {
        ensure();
        return;
    }
    auto found = order_.find(&unit);
    if (found == order_.end())
        return;
    erase(&unit, key(old_x, old_y, old_z));
    insert(&unit, found->second);
}

// ---- unit services ----

bool unitst::can_enter_square(int16_t x, int16_t y, int16_t z, int32_t mode) const {
    return world.is_square_passable(x, y, z, true, get_movement_mask(0, 0));
}

void unitst::fall_prone() {
    flags1 |= unit_flag1_lying;
    movement_buildup = 0;
    aux54 = 0;
    if (local_blockst *b = map_block_at_tile(pos_x, pos_y, pos_z))
        b->occupancy[map_tile_index(pos_x, pos_y)] |= standin_occupancy_lying;
}

void unitst::leave_tile_occupancy() {
    local_blockst *b = map_block_at_tile(pos_x, pos_y, pos_z);
    if (!b)
        return;
    bool standing = false, lying = false;
    if (const std::vector<unitst *> *here = unit_square_index().at(pos_x, pos_y, pos_z))
        for (const unitst *u : *here)
            if (u != this)
                (u->flags1 & unit_flag1_lying ? lying : standing) = true;
    uint32_t &occupancy = b->occupancy[map_tile_index(pos_x, pos_y)];
    if (!standing)
        occupancy &= ~standin_occupancy_standing;
    if (!lying)
        occupancy &= ~standin_occupancy_lying;
}

void unitst::move_to_tile(int16_t x, int16_t y, int16_t z, int32_t mode) {
    leave_tile_occupancy();
    const int16_t ox = pos_x, oy = pos_y, oz = pos_z;
    pos_x = x, pos_y = y, pos_z = z;
    unit_square_index().moved(*this, ox, oy, oz);
    if (local_blockst *b = map_block_at_tile(x, y, z))
        b->occupancy[map_tile_index(x, y)] |=
            (flags1 & unit_flag1_lying) ? standin_occupancy_lying : standin_occupancy_standing;
}

void unitst::clear_path() {
    path.x.clear();
    path.y.clear();
    path.z.clear();
    path_dest = unit_posst{};
    path_goal = -1;
}

void unitst::cancel_job(int32_t reason) {
    if (!job)
        return;
    if (unit_cancel_job_standin_hook)
        unit_cancel_job_standin_hook(*this, reason);
    job = nullptr;
}

bool unitst::is_web_immune() const {
    return (flags3 & unit_flag3_wagon) ||
           caste_has_flag(world.raws.creatures, static_cast<int16_t>(race), caste, caste_flag_webimmune);
}

bool unitst::can_fly_now() const {
    return caste_has_flag(world.raws.creatures, static_cast<int16_t>(race), caste, caste_flag_flier);
}

bool unitst::find_conflict_with(const unitst &other) const {
    return false; // no shared activities yet
}

bool unitst::chain_blocks_move(int16_t x, int16_t y, int16_t z) const {
    return false; // no chains yet
}

void unitst::update_grips() {}

void unitst::mark_passage(int16_t x, int16_t y, int16_t z, int32_t a, int32_t b) {}

void unitst::practise_skill(int32_t skill, int32_t experience) {}

void unitst::report_building_deed(int32_t kind, int32_t value) {
    if (unit_building_break_hook)
        unit_building_break_hook(*this, 0, kind, value);
}

bool unitst::curse_unit(int32_t site_id, int32_t site_building_id) {
    return unit_building_break_hook && unit_building_break_hook(*this, 1, site_id, site_building_id);
}

// ---- building services ----

bool buildingst::take_unit_attack(unitst &unit) { return building_take_damage(*this, unit); }
