#include "units/unit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/screen_stack.h"
#include "simulation/army.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {
// Need that a full mind scale brings.
constexpr int32_t mind_full_need_type = 1;
constexpr int32_t mind_full_need_level = 10;

const unit_counterst *find_counter_entry(const std::vector<std::unique_ptr<unit_counterst>> &counters, int16_t key) {
    for (const auto &c : counters)
        if (c->key == key)
            return c.get();
    return nullptr;
}
} // namespace

unitst::unitst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::unit);
}

unit_mindst::unit_mindst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::unit_mind);
}

unit_skillst *unit_mindst::find_skill(int16_t skill) const {
    for (const auto &s : skills)
        if (s->id == skill)
            return s.get();
    return nullptr;
}

int32_t unit_mindst::skill_rating(int16_t skill) const {
    const unit_skillst *s = find_skill(skill);
    return s ? s->rating : 0;
}

unit_mindst *unit_add_mind(unitst &unit) {
    auto mind = std::make_unique<unit_mindst>(false);
    mind->race = unit.race;
    mind->sex = unit.sex;
    mind->caste = unit.caste;
    unit_mindst *made = mind.get();
    auto at = std::lower_bound(unit.minds.begin(), unit.minds.end(), made->id,
                               [](const std::unique_ptr<unit_mindst> &m, int32_t id) { return m->id < id; });
    unit.minds.insert(at, std::move(mind));
    if (unit.current_mind == nullptr)
        unit.current_mind = made;
    return made;
}

int32_t *unitst::find_counter(int16_t key) {
    auto *entry = const_cast<unit_counterst *>(find_counter_entry(counters, key));
    return entry ? &entry->value : nullptr;
}

void unitst::set_counter(int16_t key, int32_t value) {
    if (int32_t *v = find_counter(key)) {
        *v = value;
        return;
    }
    auto entry = std::make_unique<unit_counterst>();
    entry->key = key;
    entry->value = value;
    counters.push_back(std::move(entry));
}

void unitst::set_pending_plan_from_army(const armyst &army) {
    if (!plan)
        plan = std::make_unique<unit_planst>();
    plan->lists[0] = army.path_x;
    plan->lists[1] = army.path_y;
    plan->lists[2] = army.route_x;
    plan->lists[3] = army.route_y;
}

bool unitst::is_free_of_urgent_needs() const {
    bool fed = hunger < 50000 || find_counter_entry(counters, unit_counter_eats_not);
    bool watered = thirst < 25000 || find_counter_entry(counters, unit_counter_drinks_not);
    return fed && watered && sleepiness < 57600;
}

bool unitst::is_grown() const { return profession != profession_child && profession != profession_baby; }

void unitst::get_true_position(int16_t &x, int16_t &y, int16_t &z) const {
    // Carried units take their holder's position once items and holders exist.
    x = pos_x;
    y = pos_y;
    z = pos_z;
}

bool unitst::is_at_square(int16_t x, int16_t y, int16_t z) const {
    int16_t ux, uy, uz;
    get_true_position(ux, uy, uz);
    if (uz != z)
        return false;
    if (covers_neighbour_squares())
        return std::abs(x - ux) <= 1 && std::abs(y - uy) <= 1;
    return x == ux && y == uy;
}

bool unitst::has_specific_ref_of_type(int32_t type) const {
    return std::any_of(actions.begin(), actions.end(), [&](const auto &a) { return a->type == type; });
}

void unitst::clear_actions() {
    for (auto &a : actions)
        a->type = -1;
}

unit_actionst *unitst::new_action() {
    unit_actionst *entry = nullptr;
    for (auto &a : actions)
        if (a->type == -1) {
            entry = a.get();
            break;
        }
    if (!entry) {
        actions.push_back(std::make_unique<unit_actionst>());
        entry = actions.back().get();
    }
    entry->id = next_action_id++;
    return entry;
}

unit_actionst *unitst::ensure_action_type8(int32_t value) {
    for (auto &a : actions)
        if (a->type == unit_action_type8) {
            if (a->value < value)
                a->value = value;
            return a.get();
        }
    unit_actionst *entry = new_action();
    entry->type = unit_action_type8;
    entry->value = value;
    return entry;
}

void unitst::raise_mind_scale(int32_t amount) {
    if (!current_mind)
        return;
    personalityst &p = current_mind->personality;
    p.scale = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(p.scale) + amount, 0, 100));
    if (p.scale == 100 && !find_counter(unit_counter_mind_full)) {
        set_counter(unit_counter_mind_full, 0);
        p.add_need(mind_full_need_type, -1, mind_full_need_level);
    }
}

unitst *unit_new() {
    auto made = std::make_unique<unitst>(false);
    unitst *unit = made.get();
    // A counter behind the list would give a taken id: no unit rather than two with one id.
    if (world.units.insert(std::move(made)) < 0)
        return nullptr;
    return unit;
}

bool unitst::is_hidden_from_player() const {
    // Units in ambush stay hidden outside adventure play; cages, citizenship
    // and revealed squares join the test as their records arrive.
    return game_mode != 1 && (flags1 & unit_flag1_hidden_in_ambush) != 0;
}
