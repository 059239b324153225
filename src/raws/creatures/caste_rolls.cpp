#include "raws/creatures/caste_rolls.h"

#include <algorithm>
#include <cstdint>

#include "core/random.h"
#include "core/sorted_vector.h"
#include "core/text_context.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "units/unit_attribute.h"

int32_t game_state = 0;

namespace {
constexpr int32_t caste_rolls_no_maxage = -1;
constexpr int32_t caste_rolls_unlimited_years = 500; // an unlimited caste's adults are aged as if it lived this long
constexpr int32_t caste_rolls_arena_state = 4;
constexpr int32_t caste_rolls_arena_draw = 6000; // the median point
constexpr int32_t caste_rolls_test_all = 10000;

// 0 to 403,131: not the whole year.
int32_t caste_rolls_tick_offset() {
    return static_cast<int32_t>(creature_roll_word() / 5327u);
}

// 0 to 11,999 with equal weight.
int32_t caste_rolls_range_draw() {
    return static_cast<int32_t>(creature_roll_word() / 178957u);
}

const caste_rawst *caste_rolls_caste(const creature_raw_listst &list, int16_t race, int16_t caste) {
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || !list.all[static_cast<size_t>(race)])
        return nullptr;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return nullptr;
    return creature.caste[static_cast<size_t>(caste)].get();
}

// Carries whole years out of a tick that has run past the year.
void caste_rolls_carry(int32_t &year, int64_t tick, int32_t &out_tick) {
    if (tick >= ticks_per_year) {
        year += static_cast<int32_t>(tick / ticks_per_year);
        tick %= ticks_per_year;
    }
    out_tick = static_cast<int32_t>(tick);
}
} // namespace

uint32_t creature_roll_word() {
    return random_next() % creature_roll_word_modulus;
}

int32_t creature_roll_below(int64_t bound) {
    if (bound <= 1)
        return 0;
    if (bound > static_cast<int64_t>(UINT32_MAX))
        bound = UINT32_MAX;
    return static_cast<int32_t>(random_below(static_cast<uint32_t>(bound)));
}

int32_t caste_range_roll(const std::array<int32_t, 7> &points, int32_t draw) {
    if (draw < 0)
        draw = 0;
    if (draw > 11999)
        draw = 11999;
    const int32_t band = draw / 2000;
    const int64_t from = draw - band * 2000;
    const int64_t low = points[static_cast<size_t>(band)];
    const int64_t high = points[static_cast<size_t>(band) + 1];
    return static_cast<int32_t>((from * high + (1999 - from) * low) / 1999);
}

void caste_pick_random(const creature_raw_listst &list, int16_t race, int16_t &caste, uint8_t &sex, int32_t sex_filter,
                       int32_t caste_flag) {
    caste = -1;
    sex = 255;
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || !list.all[static_cast<size_t>(race)])
        return;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    // Population ratios are set when the creature is finished; before that
    // there is nothing to pick from.
    const size_t count = std::min(creature.caste.size(), creature.caste_pop_ratio.size());
    int32_t chosen = -1;
    if (sex_filter != caste_sex_filter_any || caste_flag != -1) {
        std::vector<int32_t> kept;
        std::vector<int32_t> weights;
        for (size_t c = 0; c < count; ++c) {
            const caste_rawst &entry = *creature.caste[c];
            if (sex_filter != caste_sex_filter_any && static_cast<int32_t>(entry.sex) != sex_filter)
                continue;
            if (caste_flag != -1 && !caste_has_flag(list, race, static_cast<int16_t>(c), caste_flag))
                continue;
            kept.push_back(static_cast<int32_t>(c));
            weights.push_back(creature.caste_pop_ratio[c]);
        }
        if (!kept.empty()) {
            const int32_t pick = random_weighted_index(weights);
            if (pick >= 0 && static_cast<size_t>(pick) < kept.size())
                chosen = kept[static_cast<size_t>(pick)];
        }
    }
    if (chosen == -1 && count > 0) {
        const int32_t pick = random_weighted_index(creature.caste_pop_ratio);
        if (pick >= 0 && static_cast<size_t>(pick) < count)
            chosen = pick;
    }
    if (chosen == -1)
        return;
    caste = static_cast<int16_t>(chosen);
    sex = creature.caste[static_cast<size_t>(chosen)]->sex;
}

void caste_roll_orientation(const creature_raw_listst &list, int16_t race, int16_t caste, uint32_t &flags) {
    flags = 0;
    const caste_rawst *c = caste_rolls_caste(list, race, caste);
    if (!c)
        return;
    const auto roll = [&flags](const std::array<int32_t, 3> &w, uint32_t some, uint32_t only) {
        const int64_t sum = static_cast<int64_t>(w[0]) + w[1] + w[2];
        if (sum <= 0)
            return;
        const int32_t r = creature_roll_below(sum);
        if (r < w[0])
            return;
        flags |= static_cast<int64_t>(r) < static_cast<int64_t>(w[0]) + w[1] ? some : only;
    };
    roll(c->orientation_male, 2u, 4u);
    roll(c->orientation_female, 8u, 16u);
}

void caste_roll_lifespan_end(const creature_raw_listst &list, int32_t &death_year, int32_t &death_tick,
                             int32_t base_year, int32_t base_tick, int16_t race, int16_t caste) {
    const int32_t lifespan = caste_roll_max_age(list, race, caste);
    const caste_rawst *c = caste_rolls_caste(list, race, caste);
    if (c && c->int_values[5] == caste_rolls_no_maxage) {
        death_year = -1;
        death_tick = -1;
        return;
    }
    int32_t year = base_year + lifespan;
    int64_t tick = caste_rolls_tick_offset();
    if (base_tick != -1)
        tick += base_tick;
    caste_rolls_carry(year, tick, death_tick);
    death_year = year;
}

void caste_roll_lifespan_end_range(const creature_raw_listst &list, int32_t &death_year, int32_t &death_tick,
                                   int32_t &birth_year, int32_t &birth_tick, int16_t race, int16_t caste,
                                   int16_t age_class) {
    const int32_t lifespan = caste_roll_max_age(list, race, caste);
    const caste_rawst *c = caste_rolls_caste(list, race, caste);
    int32_t lowest = 0;
    bool unlimited = false;
    if (c) {
        lowest = c->int_values[5];
        if (lowest == caste_rolls_no_maxage) {
            unlimited = true;
            lowest = caste_rolls_unlimited_years;
        }
    }

    int32_t age = 0;
    if (age_class == caste_age_class_baby) {
        const int32_t baby_age = c ? c->int_values[7] : 0;
        if (baby_age > 1)
            age = static_cast<int32_t>(creature_roll_word() /
                                       (creature_roll_word_modulus / static_cast<uint32_t>(baby_age) + 1));
    } else if (age_class == caste_age_class_child) {
        const int32_t from = caste_has_flag(list, race, caste, caste_flag_baby) && c ? c->int_values[7] : 0;
        const int32_t child_age = c ? c->int_values[8] : 0;
        age = from + creature_roll_below(static_cast<int64_t>(child_age) - from);
    } else if (lowest <= 1) {
        age = 0;
    } else if (lowest <= 3) {
        age = static_cast<int32_t>(creature_roll_word() >> 30);
    } else {
        age = creature_roll_below(lowest / 4 + 1);
        age += lowest / 3;
    }
    birth_year = calendar_year - age;

    if (game_mode == 0 || game_mode == 1) {
        // The calendar's season and step: the year tick to the step of 10 below it.
        const int32_t now = calendar_year_tick / 10 * 10;
        birth_tick = now - caste_rolls_tick_offset();
        // Tick 0 is the year's own first tick; only a negative tick lies in the year before.
        if (birth_tick < 0) {
            birth_tick += ticks_per_year;
            --birth_year;
        }
    } else {
        birth_tick = -1;
    }

    if (unlimited) {
        death_year = -1;
        death_tick = -1;
        return;
    }
    int32_t year = birth_year + lifespan;
    int64_t tick = caste_rolls_tick_offset();
    // Without a birth tick the drawn tick stands alone, as for a base date without one.
    if (birth_tick != -1)
        tick += birth_tick;
    caste_rolls_carry(year, tick, death_tick);
    death_year = year;
}

void caste_roll_attribute(const creature_raw_listst &list, int16_t race, int16_t caste, int32_t attribute, bool mental,
                          unit_attributest &out) {
    const caste_rawst *c = caste_rolls_caste(list, race, caste);
    if (!c || attribute < 0)
        return;
    const size_t a = static_cast<size_t>(attribute);
    if (a >= (mental ? c->ment_att_range.size() : c->phys_att_range.size()))
        return;
    const std::array<int32_t, 7> &points = mental ? c->ment_att_range[a] : c->phys_att_range[a];
    const int32_t cap = mental ? c->ment_att_cap_perc[a] : c->phys_att_cap_perc[a];
    int32_t draw = caste_rolls_range_draw();
    // The arena shows every creature at its median, yet keeps the draw so the sequence does not shift.
    if (game_state == caste_rolls_arena_state)
        draw = caste_rolls_arena_draw;
    const int32_t value = caste_range_roll(points, draw);
    int64_t maximum = static_cast<int64_t>(value) * cap / 100;
    const int64_t floor = static_cast<int64_t>(value) + points[3];
    if (maximum < floor)
        maximum = floor;
    out.value = value;
    out.max_value = static_cast<int32_t>(std::clamp<int64_t>(maximum, INT32_MIN, INT32_MAX));
}

void caste_roll_personality_facets(const creature_raw_listst &list, int16_t race, int16_t caste,
                                   std::array<int16_t, personality_facet_count> &facets) {
    const caste_rawst *c = caste_rolls_caste(list, race, caste);
    for (size_t i = 0; i < facets.size(); ++i) {
        const int32_t lo = c ? c->personality_min[i] : 0;
        const int32_t md = c ? c->personality_median[i] : 50;
        const int32_t hi = c ? c->personality_max[i] : 100;
        const auto third = [] { return creature_roll_word() / 715827883u; };
        int32_t value = 0;
        if (third() != 0) {
            const int32_t from = (lo + 4 * md) / 5;
            value = from + creature_roll_below((4 * md + hi) / 5 - from + 1);
        } else if (third() != 0) {
            const int32_t from = (md + lo) / 2;
            value = from + creature_roll_below((md + hi) / 2 - from + 1);
        } else if (third() != 0) {
            const int32_t from = (md + 4 * lo) / 5;
            value = from + creature_roll_below((md + 4 * hi) / 5 - from + 1);
        } else {
            value = lo + creature_roll_below(hi - lo + 1);
        }
        facets[i] = static_cast<int16_t>(value);
    }
}

void caste_roll_habits(const creature_raw_listst &list, int16_t race, int16_t caste, std::vector<int16_t> &habits) {
    const caste_rawst *c = caste_rolls_caste(list, race, caste);
    if (!c || c->habits.empty())
        return;
    const auto chance_of = [c](size_t i) { return i < c->habit_chances.size() ? c->habit_chances[i] : 0; };
    if (c->habit_num_min < caste_rolls_test_all) {
        if (c->habit_num_min < 1)
            return;
        const int32_t n =
            c->habit_num_min + creature_roll_below(static_cast<int64_t>(c->habit_num_max) - c->habit_num_min + 1);
        for (int32_t k = 0; k < n; ++k) {
            const int32_t pick = random_weighted_index(c->habit_chances);
            if (pick >= 0 && static_cast<size_t>(pick) < c->habits.size())
                sorted_vector_insert_int16(habits, c->habits[static_cast<size_t>(pick)]);
        }
        return;
    }
    // Every habit gets its chance, over and over until one is taken; a list
    // where none can ever be taken would never end.
    bool possible = false;
    for (size_t i = 0; i < c->habits.size(); ++i)
        possible = possible || chance_of(i) > 0;
    if (!possible)
        return;
    while (habits.empty()) {
        for (size_t i = 0; i < c->habits.size(); ++i) {
            const int32_t percent = static_cast<int32_t>(creature_roll_word() / 21474837u);
            if (percent < chance_of(i))
                sorted_vector_insert_int16(habits, c->habits[i]);
        }
    }
}
