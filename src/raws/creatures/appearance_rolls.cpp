#include "raws/creatures/appearance_rolls.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/random.h"
#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/caste_rolls.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit_genes.h"

namespace {
constexpr uint32_t appearance_rolls_bit30 = 1u << 30;
constexpr int32_t appearance_rolls_absent = std::numeric_limits<int32_t>::min();
constexpr int32_t appearance_rolls_period_days[4] = {1, 7, 28, 336}; // daily, weekly, monthly, yearly

bool appearance_rolls_known_model(int16_t model) {
    return model >= 0 && model <= 2;
}

template <typename T> const T *appearance_rolls_find_override(const std::vector<T> *list, int32_t gene_index) {
    if (!list)
        return nullptr;
    auto it = std::lower_bound(list->begin(), list->end(), gene_index,
                               [](const T &entry, int32_t index) { return entry.gene_index < index; });
    return it != list->end() && it->gene_index == gene_index ? &*it : nullptr;
}

// A gene value between the override's lowest and highest.
int32_t appearance_rolls_override_value(const appearance_override_rangest &entry) {
    const int64_t value =
        entry.lowest +
        static_cast<int64_t>(creature_roll_below(static_cast<int64_t>(entry.highest) - entry.lowest + 1));
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The byte a gene record expresses for a modifier; -1 when the record holds none for it.
int32_t appearance_rolls_expressed_byte(const unit_genesst &genes, const appearance_modifierst &modifier) {
    const int32_t p = modifier.gene_position;
    const int32_t bytes = modifier.gene_kind == 0 ? 1 : 2;
    if (!appearance_rolls_known_model(modifier.gene_kind) || p < 0 || !genes.appearance ||
        p + bytes > genes.appearance_length)
        return -1;
    const int32_t a = genes.appearance[static_cast<size_t>(p)];
    if (modifier.gene_kind == 0)
        return a;
    const int32_t b = genes.appearance[static_cast<size_t>(p) + 1];
    return modifier.gene_kind == 1 ? std::min(a, b) : std::max(a, b);
}

int32_t appearance_rolls_modifier_draw(const appearance_modifierst &modifier, int32_t gene_index,
                                       const unit_genesst *genes,
                                       const std::vector<appearance_override_rangest> *overrides) {
    if (genes) {
        const int32_t gene = appearance_rolls_expressed_byte(*genes, modifier);
        if (gene >= 0)
            return appearance_gene_draw(gene);
    }
    if (const auto *entry = appearance_rolls_find_override(overrides, gene_index))
        return appearance_gene_draw(appearance_rolls_override_value(*entry));
    return creature_roll_below(12000);
}

int64_t appearance_rolls_growth(const appearance_modifierst &modifier, int32_t period, int32_t age_days) {
    if (period < 0 || period > 3 || modifier.growth_start > age_days)
        return 0;
    const int32_t end = modifier.growth_end == -1 || age_days <= modifier.growth_end ? age_days : modifier.growth_end;
    const int64_t periods =
        (static_cast<int64_t>(end) - modifier.growth_start) / appearance_rolls_period_days[period] + 1;
    return static_cast<int64_t>(modifier.growth_rate) * periods;
}

int32_t appearance_rolls_grow(int32_t value, int64_t growth, const appearance_modifierst &modifier) {
    int64_t v = static_cast<int64_t>(value) + growth;
    if (v < modifier.growth_min)
        v = modifier.growth_min;
    if (v > modifier.growth_max)
        v = modifier.growth_max;
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A colour by weight (or the caller's point on the weight list), with a
// uniform pick when that gives no usable colour.
int32_t appearance_rolls_pick_color(const color_modifierst &modifier,
                                    const std::vector<appearance_override_colorst> *overrides) {
    const int32_t count = static_cast<int32_t>(modifier.color_ids.size());
    if (count == 0)
        return -1;
    int32_t chosen = 0;
    const auto *entry = appearance_rolls_find_override(overrides, modifier.modifier_id);
    if (entry && entry->weight_position >= 0) {
        int64_t w = entry->weight_position;
        for (size_t i = modifier.color_weights.size(); i-- > 0;) {
            if (modifier.color_weights[i] > w) {
                chosen = static_cast<int32_t>(i);
                break;
            }
            w -= modifier.color_weights[i];
        }
    } else {
        chosen = random_weighted_index(modifier.color_weights);
    }
    if (chosen < 0 || chosen >= count)
        chosen = count == 1 ? 0
                            : static_cast<int32_t>(creature_roll_word() /
                                                   (creature_roll_word_modulus / static_cast<uint32_t>(count) + 1));
    return chosen;
}

// The modifier of a parent's caste that matches the child's by gene index.
template <typename T> const T *appearance_rolls_match(const std::vector<std::unique_ptr<T>> &list, int32_t gene_index) {
    for (const auto &m : list)
        if (m && m->modifier_id == gene_index)
            return m.get();
    return nullptr;
}

// The byte a parent passes on; -1 when the parent is absent or holds no gene for it.
template <typename T>
int32_t appearance_rolls_parent_byte(const T &modifier, const unit_genesst *genes, const caste_rawst *parent_caste,
                                     bool same_caste, const std::vector<std::unique_ptr<T>> caste_rawst::*list,
                                     bool choose_by_bit30) {
    if (!genes || !parent_caste)
        return -1;
    const T *own = same_caste ? &modifier : appearance_rolls_match(parent_caste->*list, modifier.modifier_id);
    if (!own || !appearance_rolls_known_model(own->gene_kind))
        return -1;
    const int32_t p = own->gene_position;
    const int32_t bytes = own->gene_kind == 0 ? 1 : 2;
    if (p < 0 || !genes->appearance || p + bytes > genes->appearance_length)
        return -1;
    if (own->gene_kind == 0)
        return genes->appearance[static_cast<size_t>(p)];
    const bool first =
        choose_by_bit30 ? (creature_roll_word() & appearance_rolls_bit30) != 0 : creature_roll_below(2) == 1;
    return genes->appearance[static_cast<size_t>(p) + (first ? 0 : 1)];
}

int32_t appearance_rolls_fresh_byte(const std::vector<appearance_override_rangest> *overrides, int32_t gene_index) {
    if (overrides) {
        if (const auto *entry = appearance_rolls_find_override(overrides, gene_index))
            return appearance_rolls_override_value(*entry);
        return creature_roll_below(256);
    }
    return static_cast<int32_t>(creature_roll_word() >> 23);
}

struct appearance_rolls_parentsst {
    const unit_genesst *first = nullptr;
    const caste_rawst *first_caste = nullptr;
    bool first_same = false;
    const unit_genesst *second = nullptr;
    const caste_rawst *second_caste = nullptr;
    bool second_same = false;
};

template <typename T>
void appearance_rolls_inherit_bytes(const std::vector<std::unique_ptr<T>> caste_rawst::*list, const caste_rawst &caste,
                                    unit_genesst &genes, const appearance_rolls_parentsst &parents,
                                    const std::vector<appearance_override_rangest> *overrides, bool choose_by_bit30) {
    const auto put = [&genes](int32_t at, int32_t value) {
        if (at >= 0 && at < genes.appearance_length)
            genes.appearance[static_cast<size_t>(at)] = static_cast<uint8_t>(value);
    };
    for (const auto &record : caste.*list) {
        const T &modifier = *record;
        const int32_t p = modifier.gene_position;
        if (p == -1)
            continue;
        const int32_t a = appearance_rolls_parent_byte(modifier, parents.first, parents.first_caste, parents.first_same,
                                                       list, choose_by_bit30);
        const int32_t b = appearance_rolls_parent_byte(modifier, parents.second, parents.second_caste,
                                                       parents.second_same, list, choose_by_bit30);
        if (modifier.gene_kind == 0) {
            if (a >= 0 && b >= 0) {
                const uint32_t t = random_next();
                const int32_t m = static_cast<int32_t>(creature_roll_word() / 21262215u); // mutation share 0-100
                const int32_t s = creature_roll_below(101 - m);
                const int32_t mutation = static_cast<int32_t>((t % creature_roll_word_modulus) >> 23);
                put(p, ((100 - s - m) * b + mutation * m + a * s) / 100);
            } else if (a >= 0 || b >= 0) {
                put(p, a >= 0 ? a : b);
            } else {
                put(p, appearance_rolls_fresh_byte(overrides, modifier.modifier_id));
            }
        } else if (modifier.gene_kind == 1 || modifier.gene_kind == 2) {
            if (a >= 0) {
                put(p, a);
                put(p + 1, b >= 0 ? b : a);
            } else if (b >= 0) {
                put(p, b);
                put(p + 1, b);
            } else {
                put(p, appearance_rolls_fresh_byte(overrides, modifier.modifier_id));
                put(p + 1, appearance_rolls_fresh_byte(overrides, modifier.modifier_id));
            }
        }
    }
}

// The colour a parent passes on: one of its two entries; absent as appearance_rolls_absent.
int32_t appearance_rolls_parent_color(const color_modifierst &modifier, const unit_genesst *genes,
                                      const caste_rawst *parent_caste, bool same_caste) {
    if (!genes || !parent_caste)
        return appearance_rolls_absent;
    const color_modifierst *own =
        same_caste ? &modifier : appearance_rolls_match(parent_caste->color_modifiers, modifier.modifier_id);
    if (!own || !appearance_rolls_known_model(own->gene_kind))
        return appearance_rolls_absent;
    const int32_t p = own->gene_position;
    if (p < 0 || !genes->colors || p + 2 > genes->color_count)
        return appearance_rolls_absent;
    const bool first = (creature_roll_word() & appearance_rolls_bit30) != 0;
    return genes->colors[static_cast<size_t>(p) + (first ? 0 : 1)];
}

const caste_rawst *appearance_rolls_caste_of(const creature_rawst &creature, int16_t caste) {
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return nullptr;
    return creature.caste[static_cast<size_t>(caste)].get();
}
} // namespace

int32_t appearance_gene_draw(int32_t gene_byte) {
    // Override values come from callers and need not be bytes; the range roll keeps the draw in bounds.
    return static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(gene_byte) * 11999 / 255, INT32_MIN, INT32_MAX));
}

int32_t appearance_range_roll(const std::array<int32_t, 7> &points, int32_t draw) {
    if (draw < 0)
        draw = 0;
    if (draw > 11999)
        draw = 11999;
    const int32_t band = draw / 2000;
    const int64_t from = draw - band * 2000;
    const int64_t upper = points[static_cast<size_t>(band) + 1];
    const int64_t lower = points[static_cast<size_t>(band)];
    return static_cast<int32_t>((from * lower + (1999 - from) * upper) / 1999);
}

void caste_inherit_genes(const creature_rawst &creature, unit_genesst &genes, int16_t caste,
                         const unit_genesst *first_parent, int16_t first_caste, const unit_genesst *second_parent,
                         int16_t second_caste, const appearance_overridest *overrides) {
    const caste_rawst *own = appearance_rolls_caste_of(creature, caste);
    if (!own)
        return;
    unit_genes_clear(genes);
    appearance_rolls_parentsst parents;
    if (first_parent) {
        parents.first_caste = appearance_rolls_caste_of(creature, first_caste);
        parents.first = parents.first_caste ? first_parent : nullptr;
        parents.first_same = first_caste == caste;
    }
    if (second_parent) {
        parents.second_caste = appearance_rolls_caste_of(creature, second_caste);
        parents.second = parents.second_caste ? second_parent : nullptr;
        parents.second_same = second_caste == caste;
    }
    constexpr int32_t most = std::numeric_limits<int16_t>::max();
    if (own->gene_byte_count > 0) {
        const int32_t n = std::min(own->gene_byte_count, most);
        genes.appearance = std::make_unique<uint8_t[]>(static_cast<size_t>(n));
        genes.appearance_length = static_cast<int16_t>(n);
        appearance_rolls_inherit_bytes(&caste_rawst::body_appearance_modifiers, *own, genes, parents,
                                       overrides ? &overrides->body_modifiers : nullptr, false);
        appearance_rolls_inherit_bytes(&caste_rawst::bp_appearance_modifiers, *own, genes, parents,
                                       overrides ? &overrides->bp_modifiers : nullptr, true);
    }
    if (own->gene_short_count <= 0)
        return;
    const int32_t n = std::min(own->gene_short_count, most);
    genes.colors = std::make_unique<int16_t[]>(static_cast<size_t>(n));
    genes.color_count = static_cast<int16_t>(n);
    const auto *color_overrides = overrides ? &overrides->colors : nullptr;
    for (const auto &record : own->color_modifiers) {
        const color_modifierst &modifier = *record;
        const int32_t p = modifier.gene_position;
        if (p == -1 || !appearance_rolls_known_model(modifier.gene_kind))
            continue;
        const int32_t a =
            appearance_rolls_parent_color(modifier, parents.first, parents.first_caste, parents.first_same);
        const int32_t b =
            appearance_rolls_parent_color(modifier, parents.second, parents.second_caste, parents.second_same);
        int32_t entry_a = -1;
        int32_t entry_b = -1;
        if (modifier.color_ids.empty()) {
            // both stay -1
        } else if (a != appearance_rolls_absent) {
            entry_a = a;
            entry_b = b != appearance_rolls_absent ? b : a;
        } else if (b != appearance_rolls_absent) {
            entry_a = entry_b = b;
        } else {
            entry_a = appearance_rolls_pick_color(modifier, color_overrides);
            entry_b = appearance_rolls_pick_color(modifier, color_overrides);
        }
        if (p >= 0 && p < n)
            genes.colors[static_cast<size_t>(p)] = static_cast<int16_t>(entry_a);
        if (p >= 0 && p + 1 < n)
            genes.colors[static_cast<size_t>(p) + 1] = static_cast<int16_t>(entry_b);
    }
}

void caste_roll_appearance(const creature_raw_listst &list, int16_t race, int16_t caste,
                           std::vector<int32_t> &body_values, std::vector<int32_t> &bp_values,
                           std::vector<int32_t> &colors, unit_genesst *genes, int32_t age_days,
                           const appearance_overridest *overrides) {
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || !list.all[static_cast<size_t>(race)])
        return;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    const caste_rawst *own = appearance_rolls_caste_of(creature, caste);
    if (!own)
        return;
    const auto &body = own->body_appearance_modifiers;
    const auto &parts = own->bp_appearance_modifiers;
    const auto &slots = own->bp_modifier_slots;
    body_values.resize(body.size());
    bp_values.resize(slots.size());

    if (genes && (!genes->appearance || genes->appearance_length <= 0) && (!genes->colors || genes->color_count <= 0))
        caste_inherit_genes(creature, *genes, caste, nullptr, -1, nullptr, -1, overrides);

    const auto *body_overrides = overrides ? &overrides->body_modifiers : nullptr;
    for (size_t i = body.size(); i-- > 0;)
        body_values[i] = appearance_range_roll(
            body[i]->range, appearance_rolls_modifier_draw(*body[i], body[i]->modifier_id, genes, body_overrides));

    // One draw per part modifier; the slots it covers all take it.
    const auto *bp_overrides = overrides ? &overrides->bp_modifiers : nullptr;
    std::vector<int32_t> part_draws(parts.size());
    for (size_t i = parts.size(); i-- > 0;)
        part_draws[i] = appearance_rolls_modifier_draw(*parts[i], parts[i]->modifier_id, genes, bp_overrides);
    const auto slot_modifier = [&parts, &slots](size_t s) -> int32_t {
        const int32_t m = slots[s];
        return m >= 0 && static_cast<size_t>(m) < parts.size() ? m : -1;
    };
    for (size_t s = slots.size(); s-- > 0;) {
        const int32_t m = slot_modifier(s);
        if (m >= 0)
            bp_values[s] =
                appearance_range_roll(parts[static_cast<size_t>(m)]->range, part_draws[static_cast<size_t>(m)]);
    }

    for (int32_t period = 0; period < 4; ++period) {
        const auto &growing = own->growing_body_modifiers[static_cast<size_t>(period)];
        for (size_t k = growing.size(); k-- > 0;) {
            const int32_t m = growing[k];
            if (m < 0 || static_cast<size_t>(m) >= body.size())
                continue;
            const appearance_modifierst &modifier = *body[static_cast<size_t>(m)];
            if (modifier.growth_start > age_days)
                continue;
            body_values[static_cast<size_t>(m)] = appearance_rolls_grow(
                body_values[static_cast<size_t>(m)], appearance_rolls_growth(modifier, period, age_days), modifier);
        }
    }

    std::vector<int64_t> part_growth(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i]->growth_rate != 0)
            part_growth[i] = appearance_rolls_growth(*parts[i], parts[i]->growth_period, age_days);
    for (size_t s = 0; s < slots.size(); ++s) {
        const int32_t m = slot_modifier(s);
        if (m >= 0 && part_growth[static_cast<size_t>(m)] != 0)
            bp_values[s] = appearance_rolls_grow(bp_values[s], part_growth[static_cast<size_t>(m)],
                                                 *parts[static_cast<size_t>(m)]);
    }

    const auto &color_mods = own->color_modifiers;
    const auto *color_overrides = overrides ? &overrides->colors : nullptr;
    colors.resize(color_mods.size());
    for (size_t i = color_mods.size(); i-- > 0;) {
        const color_modifierst &modifier = *color_mods[i];
        if (modifier.color_ids.empty()) {
            colors[i] = -1;
            continue;
        }
        const int32_t p = modifier.gene_position;
        if (genes && appearance_rolls_known_model(modifier.gene_kind) && p >= 0 && genes->colors &&
            p + 2 <= genes->color_count) {
            const int32_t a = genes->colors[static_cast<size_t>(p)];
            const int32_t b = genes->colors[static_cast<size_t>(p) + 1];
            if (modifier.gene_kind == 0)
                colors[i] = (creature_roll_word() & appearance_rolls_bit30) != 0 ? a : b;
            else
                colors[i] = modifier.gene_kind == 1 ? std::min(a, b) : std::max(a, b);
            continue;
        }
        colors[i] = appearance_rolls_pick_color(modifier, color_overrides);
    }
}
