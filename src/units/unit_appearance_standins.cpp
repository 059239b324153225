#include "units/unit_appearance_standins.h"

#include <algorithm>
#include <string>

#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/caste_body_queries.h"
#include "simulation/calendar.h"
#include "units/unit.h"

const tissue_style_unitst *
binsearch_tissue_style_unit_by_id(int32_t id, const std::vector<std::unique_ptr<tissue_style_unitst>> &units) {
    auto at =
        std::lower_bound(units.begin(), units.end(), id,
                         [](const std::unique_ptr<tissue_style_unitst> &u, int32_t v) { return u->modifier_id < v; });
    return at != units.end() && (*at)->modifier_id == id ? at->get() : nullptr;
}

const int32_t *binsearch_style_by_id(int32_t id, const std::vector<int32_t> &styles) {
    auto at = std::lower_bound(styles.begin(), styles.end(), id);
    return at != styles.end() && *at == id ? &*at : nullptr;
}

void unitst::reset_state() {
    appearance_adjective.clear();
}

int32_t unitst::get_age_in_days() const {
    constexpr int64_t ticks_per_year = 403200;
    constexpr int64_t ticks_per_day = 1200;
    const int64_t ticks = (static_cast<int64_t>(calendar_year) - birth_year) * ticks_per_year +
                          (static_cast<int64_t>(calendar_year_tick) - birth_time);
    return static_cast<int32_t>(std::clamp<int64_t>(ticks / ticks_per_day, INT32_MIN, INT32_MAX));
}

int32_t unitst::get_current_physical_attribute(int32_t attribute) const {
    if (attribute < 0 || attribute >= attribute_physical_count)
        return 0;
    const auto a = static_cast<size_t>(attribute);
    int64_t value = static_cast<int64_t>(physical_attrs[a].value) - physical_attrs[a].counters[4];
    if (attribute_changes)
        value = value * attribute_changes->physical_percent[a] / 100 + attribute_changes->physical_add[a];
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

void unitst::get_body_part_name(int32_t part, std::string &out) const {
    if (body_plan == nullptr) {
        out = "body part";
        return;
    }
    body_part_display_name(*body_plan, out, part);
}
