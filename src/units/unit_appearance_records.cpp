#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "raws/creatures/appearance_description.h"
#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "units/unit_appearance.h"
#include "units/unit_appearance_standins.h"
#include "units/unit_wounds.h"

int32_t appearance_value_degree(const std::array<int32_t, 6> &d, int32_t v) {
    if (v <= d[0])
        return -3;
    if (v <= d[1])
        return -2;
    if (v <= d[2])
        return -1;
    if (v >= d[5])
        return 3;
    if (v >= d[4])
        return 2;
    if (v >= d[3])
        return 1;
    return 0;
}

int32_t appearance_value_degree(const appearance_modifierst &modifier, int32_t value) {
    return appearance_value_degree(modifier.desc_range, value);
}

namespace {

using apprec_amt = appearance_modifier_type;

constexpr int32_t apprec_part_missing = 0x2;
constexpr int32_t apprec_part_mangled = 0x200000;
constexpr int32_t apprec_layer_missing = 0x1;
constexpr int32_t apprec_part_flag_internal = 5;
constexpr int32_t apprec_mark_bits = 0x492000c;
constexpr int32_t apprec_cut = 0x4;
constexpr int32_t apprec_dent = 0x100008;
constexpr int32_t apprec_spilled = 0x8000;
constexpr int32_t apprec_compound = 0x10000000;
constexpr int32_t apprec_open_score = 2000;

enum apprec_source : int8_t { apprec_body = 0, apprec_bp = 1, apprec_color = 2 };

struct apprec_candidatest {
    int8_t source = apprec_body;
    int32_t index = -1;
    int32_t score = 0;
    bool used = false;
};

int32_t apprec_clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// (distance + 1) x importance for a value outside the normal band; -1 inside it.
int64_t apprec_outside_score(const appearance_modifierst &m, int32_t v) {
    int64_t distance;
    if (v <= m.desc_range[2])
        distance = static_cast<int64_t>(m.desc_range[2]) - v;
    else if (v >= m.desc_range[3])
        distance = static_cast<int64_t>(v) - m.desc_range[3];
    else
        return -1;
    return (distance + 1) * m.importance;
}

bool apprec_is_build_type(int16_t type) {
    return type == static_cast<int16_t>(apprec_amt::HEIGHT) || type == static_cast<int16_t>(apprec_amt::BROADNESS) ||
           type == static_cast<int16_t>(apprec_amt::LENGTH);
}

// The working state of one build: the context and what has been told.
class apprec_buildert {
public:
    explicit apprec_buildert(unit_appearance_contextst &c)
        : ctx(c), caste(*c.caste_raw), body(*c.body_plan), creature(*c.creature_raw) {
        part_told.assign(body.body_parts.size(), 0);
        size_t layers = 0;
        for (const auto &p : body.body_parts)
            for (const auto &l : p->layers)
                layers = std::max(layers, static_cast<size_t>(std::max(l->global_index, 0)) + 1);
        layer_told.assign(layers, 0);
        layer_scarred.assign(layers, 0);
        slot_told.assign(caste.styleable_layer_parts.size(), 0);
    }

    void run();

private:
    unit_appearance_contextst &ctx;
    const caste_rawst &caste;
    const caste_bodyst &body;
    const creature_rawst &creature;
    std::vector<apprec_candidatest> candidates;
    std::vector<uint8_t> part_told;
    std::vector<uint8_t> layer_told;
    std::vector<uint8_t> layer_scarred;
    std::vector<uint8_t> slot_told;

    // ---- body queries ----
    const body_part_rawst *part_at(int32_t p) const {
        return p >= 0 && static_cast<size_t>(p) < body.body_parts.size() ? body.body_parts[static_cast<size_t>(p)].get()
                                                                         : nullptr;
    }
    const body_part_layer_rawst *layer_at(int32_t p, int32_t l) const {
        const body_part_rawst *part = part_at(p);
        if (part == nullptr || l < 0 || static_cast<size_t>(l) >= part->layers.size())
            return nullptr;
        return part->layers[static_cast<size_t>(l)].get();
    }
    int32_t global_of(int32_t p, int32_t l) const {
        const body_part_layer_rawst *layer = layer_at(p, l);
        return layer == nullptr ? -1 : layer->global_index;
    }
    bool part_missing(int32_t p) const {
        return p >= 0 && static_cast<size_t>(p) < ctx.part_status.size() &&
               (ctx.part_status[static_cast<size_t>(p)] & apprec_part_missing) != 0;
    }
    bool part_present(int32_t p) const { return part_at(p) != nullptr && !part_missing(p); }
    bool layer_missing(int32_t p, int32_t l) const {
        const int32_t g = global_of(p, l);
        return g >= 0 && static_cast<size_t>(g) < ctx.layer_status.size() &&
               (ctx.layer_status[static_cast<size_t>(g)] & apprec_layer_missing) != 0;
    }
    bool layer_present(int32_t p, int32_t l) const { return layer_at(p, l) != nullptr && !layer_missing(p, l); }
    bool part_hidden(int32_t p) const {
        return p >= 0 && static_cast<size_t>(p) < ctx.hidden_parts.size() && ctx.hidden_parts[static_cast<size_t>(p)];
    }
    int32_t outermost_present_layer(int32_t p) const {
        const body_part_rawst *part = part_at(p);
        if (part == nullptr || part_missing(p) || flagarray_is_set(part->flags, apprec_part_flag_internal))
            return -1;
        for (size_t l = 0; l < part->layers.size(); ++l)
            if (part->layers[l]->subordinate_global_index == -1 && !layer_missing(p, static_cast<int32_t>(l)))
                return static_cast<int32_t>(l);
        return -1;
    }
    static bool mark_at(const std::vector<uint8_t> &marks, int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < marks.size() && marks[static_cast<size_t>(i)];
    }
    static void set_mark(std::vector<uint8_t> &marks, int32_t i) {
        if (i >= 0 && static_cast<size_t>(i) < marks.size())
            marks[static_cast<size_t>(i)] = 1;
    }

    // ---- caste queries ----
    const body_appearance_modifierst *body_mod(int32_t i) const {
        return i >= 0 && static_cast<size_t>(i) < caste.body_appearance_modifiers.size()
                   ? caste.body_appearance_modifiers[static_cast<size_t>(i)].get()
                   : nullptr;
    }
    const bp_appearance_modifierst *bp_mod(int32_t i) const {
        return i >= 0 && static_cast<size_t>(i) < caste.bp_appearance_modifiers.size()
                   ? caste.bp_appearance_modifiers[static_cast<size_t>(i)].get()
                   : nullptr;
    }
    const color_modifierst *color_mod(int32_t i) const {
        return i >= 0 && static_cast<size_t>(i) < caste.color_modifiers.size()
                   ? caste.color_modifiers[static_cast<size_t>(i)].get()
                   : nullptr;
    }
    bool slot_styled(int32_t s) const {
        auto set = [s](const auto &v) {
            return s >= 0 && static_cast<size_t>(s) < v.size() && v[static_cast<size_t>(s)] != -1;
        };
        return set(ctx.style_types) && set(ctx.style_civ_ids) && set(ctx.style_ids) && set(ctx.style_unit_ids);
    }
    // The value of the slot's LENGTH instance; false when it has none.
    bool slot_length(int32_t s, int32_t &value) const {
        if (s < 0 || static_cast<size_t>(s) >= caste.styleable_layer_length_slots.size())
            return false;
        const int32_t inst = caste.styleable_layer_length_slots[static_cast<size_t>(s)];
        if (inst < 0 || static_cast<size_t>(inst) >= ctx.bp_modifier_values.size())
            return false;
        value = ctx.bp_modifier_values[static_cast<size_t>(inst)];
        return true;
    }
    void mark_slot_told(int32_t s) {
        const auto su = static_cast<size_t>(s);
        for (size_t o = 0; o < slot_told.size(); ++o)
            if (o == su || (slot_styled(static_cast<int32_t>(o)) && ctx.style_civ_ids[o] == ctx.style_civ_ids[su] &&
                            ctx.style_ids[o] == ctx.style_ids[su] && ctx.style_unit_ids[o] == ctx.style_unit_ids[su]))
                slot_told[o] = 1;
    }

    int16_t kind_of(const apprec_candidatest &c) const;
    bool joins(const appearance_descriptionst &record, const apprec_candidatest &opener,
               const apprec_candidatest &entry) const;
    void take(appearance_descriptionst &record, const apprec_candidatest &entry);

    void make_candidates();
    void make_records();
    void attach(appearance_descriptionst &record);
    // part_type: the type of a body-part modifier, -1 for a colour modifier;
    // remove is set when the pair's hair style tells that modifier instead.
    void walk_pair(appearance_descriptionst &record, int32_t p, int32_t l, int16_t part_type, bool &remove,
                   std::vector<int32_t> &scarred);
    void tell_missing(appearance_descriptionst &record, int32_t p, int32_t l);
    void add_scars(appearance_descriptionst &record, int32_t p, int32_t l, std::vector<int32_t> &scarred);
    bool leaves_mark(const wound_partst &entry) const;
    void untold_styles();
    void untold_missing();
    void wounds();
    void clean_up();
};

int16_t apprec_buildert::kind_of(const apprec_candidatest &c) const {
    if (c.source == apprec_color)
        return DESCRIPTION_PART;
    if (c.source == apprec_body) {
        const body_appearance_modifierst *m = body_mod(c.index);
        return m != nullptr && apprec_is_build_type(m->type) ? DESCRIPTION_BUILD : DESCRIPTION_BODY;
    }
    const bp_appearance_modifierst *m = bp_mod(c.index);
    const int16_t t = m == nullptr ? -1 : m->type;
    if (t >= static_cast<int16_t>(apprec_amt::HIGH_CHEEKBONES) && t <= static_cast<int16_t>(apprec_amt::SQUARE_CHIN))
        return DESCRIPTION_FACE;
    if (t == static_cast<int16_t>(apprec_amt::DEEP_VOICE) || t == static_cast<int16_t>(apprec_amt::RASPY_VOICE))
        return DESCRIPTION_VOICE;
    return DESCRIPTION_PART;
}

void apprec_buildert::make_candidates() {
    for (size_t i = 0; i < caste.color_modifiers.size(); ++i)
        candidates.push_back({apprec_color, static_cast<int32_t>(i), caste.color_modifiers[i]->importance, false});
    auto insert = [this](apprec_candidatest c) {
        auto at = std::find_if(candidates.begin(), candidates.end(),
                               [&c](const apprec_candidatest &e) { return e.score < c.score; });
        candidates.insert(at, c);
    };
    const int64_t build = std::max(std::abs(static_cast<int64_t>(ctx.muscle)), std::abs(static_cast<int64_t>(ctx.fat)));
    for (size_t i = 0; i < caste.body_appearance_modifiers.size() && i < ctx.body_modifier_values.size(); ++i) {
        const body_appearance_modifierst &m = *caste.body_appearance_modifiers[i];
        int64_t score = apprec_outside_score(m, ctx.body_modifier_values[i]);
        if (score < 0)
            continue;
        if (apprec_is_build_type(m.type))
            score += static_cast<int64_t>(m.importance) * build;
        insert({apprec_body, static_cast<int32_t>(i), apprec_clamp(score), false});
    }
    std::vector<int64_t> best(caste.bp_appearance_modifiers.size(), 0);
    for (size_t i = 0; i < caste.bp_modifier_slots.size() && i < ctx.bp_modifier_values.size(); ++i) {
        const bp_appearance_modifierst *m = bp_mod(caste.bp_modifier_slots[i]);
        if (m == nullptr)
            continue;
        const int64_t score = apprec_outside_score(*m, ctx.bp_modifier_values[i]);
        int64_t &b = best[static_cast<size_t>(caste.bp_modifier_slots[i])];
        b = std::max(b, score);
    }
    for (size_t m = 0; m < best.size(); ++m)
        insert({apprec_bp, static_cast<int32_t>(m), apprec_clamp(best[m]), false});
}

bool apprec_buildert::joins(const appearance_descriptionst &record, const apprec_candidatest &opener,
                            const apprec_candidatest &entry) const {
    if (opener.source == apprec_body)
        return entry.source == apprec_body && record.body_modifiers.size() < 3;
    // Part and layer lists, noun and number of the opener.
    const std::vector<int16_t> *parts, *layers;
    const std::string *noun;
    int16_t number;
    if (opener.source == apprec_bp) {
        const bp_appearance_modifierst &o = *bp_mod(opener.index);
        parts = &o.part_ids, layers = &o.layer_ids, noun = &o.noun, number = o.noun_number;
    } else {
        const color_modifierst &o = *color_mod(opener.index);
        parts = &o.part_ids, layers = &o.layer_ids, noun = &o.noun, number = o.noun_number;
    }
    if (entry.source == apprec_bp) {
        const bp_appearance_modifierst &e = *bp_mod(entry.index);
        return record.bp_modifiers.size() < 3 && e.part_ids == *parts && e.layer_ids == *layers && e.noun == *noun &&
               e.noun_number == number;
    }
    if (entry.source != apprec_color)
        return false;
    const color_modifierst &e = *color_mod(entry.index);
    if (e.part_ids != *parts || e.noun != *noun || e.noun_number != number)
        return false;
    if (e.layer_ids == *layers)
        return true;
    if (opener.source != apprec_bp || parts->empty())
        return false;
    const body_part_rawst *first = part_at(parts->front());
    return first != nullptr && first->layers.size() == 1;
}

void apprec_buildert::take(appearance_descriptionst &record, const apprec_candidatest &entry) {
    switch (entry.source) {
    case apprec_body:
        record.body_modifiers.push_back(entry.index);
        record.body_scores.push_back(entry.score);
        break;
    case apprec_bp:
        record.bp_modifiers.push_back(entry.index);
        record.bp_scores.push_back(entry.score);
        break;
    default:
        record.color_modifiers.push_back(entry.index);
        record.color_scores.push_back(entry.score);
        break;
    }
}

void apprec_buildert::make_records() {
    for (size_t i = 0; i < candidates.size(); ++i) {
        const apprec_candidatest opener = candidates[i];
        if (opener.used || opener.score < apprec_open_score)
            continue;
        auto record = std::make_unique<appearance_descriptionst>();
        record->kind = kind_of(opener);
        const bool strict = record->kind == DESCRIPTION_BODY || record->kind == DESCRIPTION_PART;
        for (size_t j = i; j < candidates.size(); ++j) {
            apprec_candidatest &entry = candidates[j];
            if (entry.used || kind_of(entry) != record->kind || (strict && entry.score < apprec_open_score))
                continue;
            if (!joins(*record, opener, entry))
                continue;
            take(*record, entry);
            entry.used = true;
        }
        ctx.descriptions.push_back(std::move(record));
    }
}

bool apprec_buildert::leaves_mark(const wound_partst &entry) const {
    if ((entry.flags & apprec_mark_bits) == 0 || entry.breach != 0 || entry.layer == -1)
        return false;
    const int32_t outer = outermost_present_layer(entry.body_part);
    const bool dent = (entry.flags & apprec_dent) != 0 && (entry.flags & apprec_cut) == 0;
    if (entry.layer != outer && !(outer != -1 && dent))
        return false;
    return layer_present(entry.body_part, entry.layer) &&
           !mark_at(layer_scarred, global_of(entry.body_part, entry.layer));
}

void apprec_buildert::add_scars(appearance_descriptionst &record, int32_t p, int32_t l, std::vector<int32_t> &scarred) {
    if (ctx.wounds == nullptr)
        return;
    for (const auto &wound : *ctx.wounds)
        for (const auto &entry : wound->parts) {
            if (entry->body_part != p || (l != -1 && entry->layer != l) || !leaves_mark(*entry))
                continue;
            record.add_scar(p, entry->flags, entry->mark_size, entry->mark_curve);
            scarred.push_back(global_of(p, entry->layer));
        }
}

void apprec_buildert::tell_missing(appearance_descriptionst &record, int32_t p, int32_t l) {
    if (part_missing(p)) {
        if (!mark_at(part_told, p)) {
            record.lost_parts.push_back(p);
            record.lost_layers.push_back(-1);
            set_mark(part_told, p);
        }
        return;
    }
    if (l != -1 && layer_missing(p, l)) {
        const int32_t g = global_of(p, l);
        if (!mark_at(layer_told, g)) {
            record.lost_parts.push_back(p);
            record.lost_layers.push_back(l);
            set_mark(layer_told, g);
        }
    }
}

void apprec_buildert::walk_pair(appearance_descriptionst &record, int32_t p, int32_t l, int16_t part_type, bool &remove,
                                std::vector<int32_t> &scarred) {
    const body_part_layer_rawst *layer = l == -1 ? nullptr : layer_at(p, l);
    if (layer != nullptr && slot_styled(layer->styleable_index)) {
        const int32_t s = layer->styleable_index;
        int32_t length = 0;
        if (part_type == static_cast<int16_t>(apprec_amt::LENGTH) ||
            (part_type != -1 && slot_length(s, length) && length < 5))
            remove = true;
        if (!slot_told[static_cast<size_t>(s)]) {
            record.style_slots.push_back(s);
            mark_slot_told(s);
        }
    }
    if (record.kind != DESCRIPTION_PART)
        return;
    tell_missing(record, p, l);
    add_scars(record, p, l, scarred);
}

void apprec_buildert::attach(appearance_descriptionst &record) {
    std::vector<int32_t> scarred;
    auto mark_scarred = [this, &scarred]() {
        for (int32_t g : scarred)
            set_mark(layer_scarred, g);
        scarred.clear();
    };
    const std::vector<int32_t> bp = record.bp_modifiers;
    for (int32_t index : bp) {
        const bp_appearance_modifierst &m = *bp_mod(index);
        bool remove = false;
        for (size_t k = 0; k < m.part_ids.size() && k < m.layer_ids.size(); ++k)
            walk_pair(record, m.part_ids[k], m.layer_ids[k], m.type, remove, scarred);
        if (!remove)
            continue;
        auto at = std::find(record.bp_modifiers.begin(), record.bp_modifiers.end(), index);
        if (at != record.bp_modifiers.end()) {
            record.bp_scores.erase(record.bp_scores.begin() + (at - record.bp_modifiers.begin()));
            record.bp_modifiers.erase(at);
        }
    }
    mark_scarred();
    for (int32_t index : record.color_modifiers) {
        const color_modifierst &m = *color_mod(index);
        bool unused = false;
        for (size_t k = 0; k < m.part_ids.size() && k < m.layer_ids.size(); ++k)
            walk_pair(record, m.part_ids[k], m.layer_ids[k], -1, unused, scarred);
    }
    mark_scarred();
}

void apprec_buildert::untold_styles() {
    ctx.hidden_parts.assign(body.body_parts.size(), 0);
    for (size_t s = 0; s < slot_told.size(); ++s) {
        if (slot_told[s] || !slot_styled(static_cast<int32_t>(s)))
            continue;
        auto record = std::make_unique<appearance_descriptionst>();
        record->kind = DESCRIPTION_PART;
        record->style_slots.push_back(static_cast<int32_t>(s));
        mark_slot_told(static_cast<int32_t>(s));
        std::vector<int32_t> scarred;
        if (const tissue_style_unitst *unit =
                binsearch_tissue_style_unit_by_id(ctx.style_unit_ids[s], caste.tissue_style_units)) {
            for (size_t k = std::min(unit->part_ids.size(), unit->layer_ids.size()); k-- > 0;) {
                tell_missing(*record, unit->part_ids[k], unit->layer_ids[k]);
                add_scars(*record, unit->part_ids[k], unit->layer_ids[k], scarred);
            }
        }
        for (int32_t g : scarred)
            set_mark(layer_scarred, g);
        ctx.descriptions.push_back(std::move(record));
    }
    for (size_t s = 0; s < caste.styleable_layer_parts.size(); ++s) {
        int32_t length = 0;
        if (slot_length(static_cast<int32_t>(s), length) && length < 5) {
            const int32_t p = caste.styleable_layer_parts[s];
            set_mark(ctx.hidden_parts, p);
        }
    }
}

void apprec_buildert::untold_missing() {
    for (size_t pi = 0; pi < body.body_parts.size(); ++pi) {
        const auto p = static_cast<int32_t>(pi);
        if (part_missing(p)) {
            if (!part_told[pi]) {
                auto record = std::make_unique<appearance_descriptionst>();
                record->kind = DESCRIPTION_PART;
                record->lost_parts.push_back(p);
                record->lost_layers.push_back(-1);
                part_told[pi] = 1;
                ctx.descriptions.push_back(std::move(record));
            }
            continue;
        }
        appearance_descriptionst *record = nullptr;
        const auto &layers = body.body_parts[pi]->layers;
        for (size_t l = 0; l < layers.size(); ++l) {
            const int32_t g = layers[l]->global_index;
            if (!layer_missing(p, static_cast<int32_t>(l)) || mark_at(layer_told, g))
                continue;
            if (record == nullptr) {
                ctx.descriptions.push_back(std::make_unique<appearance_descriptionst>());
                record = ctx.descriptions.back().get();
                record->kind = DESCRIPTION_PART;
            }
            record->lost_parts.push_back(p);
            record->lost_layers.push_back(static_cast<int32_t>(l));
            set_mark(layer_told, g);
        }
    }
}

void apprec_buildert::wounds() {
    if (ctx.wounds == nullptr)
        return;
    auto summary_of = [this](int16_t part) -> appearance_wound_summaryst & {
        for (auto &s : ctx.wound_summaries)
            if (s->part == part)
                return *s;
        auto s = std::make_unique<appearance_wound_summaryst>();
        s->part = part;
        s->mangled = part >= 0 && static_cast<size_t>(part) < ctx.part_status.size() &&
                     (ctx.part_status[static_cast<size_t>(part)] & apprec_part_mangled) != 0;
        ctx.wound_summaries.push_back(std::move(s));
        return *ctx.wound_summaries.back();
    };
    const auto &list = *ctx.wounds;
    for (size_t w = list.size(); w-- > 0;) {
        const unit_woundst &wound = *list[w];
        appearance_descriptionst *record = nullptr;
        for (size_t e = wound.parts.size(); e-- > 0;) {
            const wound_partst &entry = *wound.parts[e];
            const int16_t p = entry.body_part;
            if (p == -1)
                continue;
            if (leaves_mark(entry)) {
                if (record == nullptr) {
                    ctx.descriptions.push_back(std::make_unique<appearance_descriptionst>());
                    record = ctx.descriptions.back().get();
                    record->kind = DESCRIPTION_PART;
                }
                record->add_scar(p, entry.flags, entry.mark_size, entry.mark_curve);
            }
            appearance_wound_summaryst &s = summary_of(p);
            s.bleeding = apprec_clamp(static_cast<int64_t>(s.bleeding) + entry.bleeding);
            s.swelling = apprec_clamp(static_cast<int64_t>(s.swelling) + entry.swelling);
            if (entry.flags & apprec_spilled)
                s.spilled = 1;
            if (entry.extra_flags & 0x4)
                s.gelded = 1;
            for (size_t k = 0; k < entry.surface_damage_kinds.size() && k < entry.surface_damage_amounts.size(); ++k)
                if (entry.surface_damage_amounts[k] > s.damage) {
                    s.damage = entry.surface_damage_amounts[k];
                    s.damage_kind = entry.surface_damage_kinds[k];
                }
            if (entry.layer == -1)
                continue;
            const body_part_layer_rawst *layer = layer_at(p, entry.layer);
            const tissue_rawst *tissue = nullptr;
            if (layer != nullptr && layer->tissue_id >= 0 &&
                static_cast<size_t>(layer->tissue_id) < creature.tissues.size())
                tissue = creature.tissues[static_cast<size_t>(layer->tissue_id)].get();
            if (tissue != nullptr && flagarray_is_set(tissue->flags, tissue_flag_structural)) {
                if (entry.breach > 99)
                    s.broken = 1;
                else if (entry.breach >= 1)
                    s.fractured = 1;
            }
            if (entry.butchered > 0)
                s.butchered = 1;
            const int32_t outer = outermost_present_layer(p);
            if (entry.breach < 1 && entry.dent > 0)
                s.dent = std::max(s.dent, entry.dent);
            if (entry.breach >= 1 && entry.layer == outer && entry.breach > s.opening) {
                s.opening = entry.breach;
                s.opening_flags = entry.flags;
            }
            if ((entry.flags & apprec_compound) && outer != -1) {
                const bool exits = std::any_of(wound.parts.begin(), wound.parts.end(), [p, outer](const auto &o) {
                    return o->body_part == p && o->exit_layer == outer;
                });
                if (exits) {
                    if (s.compound_fractures == 0)
                        s.compound_layer = entry.layer;
                    ++s.compound_fractures;
                }
            }
        }
    }
    for (auto &s : ctx.wound_summaries) {
        int64_t v =
            (static_cast<int64_t>(s->bleeding) + 9) / 10 + (static_cast<int64_t>(s->swelling) + 999) / 1000 + s->damage;
        if (s->compound_fractures > 0)
            v += 50;
        if (s->spilled)
            v += 100;
        if (s->butchered)
            v += 100;
        if (s->gelded)
            v += 75;
        if (s->broken)
            v += 50;
        if (s->fractured)
            v += 25;
        v += s->opening;
        v += (static_cast<int64_t>(s->dent) + 999999) / 1000000;
        s->severity = apprec_clamp(v);
    }
    std::stable_sort(ctx.wound_summaries.begin(), ctx.wound_summaries.end(),
                     [](const auto &a, const auto &b) { return appearance_wound_summary_compare(*a, *b); });
}

void apprec_buildert::clean_up() {
    auto pair_visible = [this](int32_t p, int32_t l) {
        if (part_hidden(p))
            return false;
        return (l != -1 && layer_present(p, l)) || part_present(p);
    };
    auto any_visible = [&pair_visible](const std::vector<int16_t> &parts, const std::vector<int16_t> &layers) {
        for (size_t k = 0; k < parts.size() && k < layers.size(); ++k)
            if (pair_visible(parts[k], layers[k]))
                return true;
        return false;
    };
    for (size_t r = ctx.descriptions.size(); r-- > 0;) {
        appearance_descriptionst &rec = *ctx.descriptions[r];
        for (size_t k = rec.bp_modifiers.size(); k-- > 0;) {
            const bp_appearance_modifierst &m = *bp_mod(rec.bp_modifiers[k]);
            if (!any_visible(m.part_ids, m.layer_ids)) {
                rec.bp_modifiers.erase(rec.bp_modifiers.begin() + static_cast<std::ptrdiff_t>(k));
                rec.bp_scores.erase(rec.bp_scores.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        for (size_t k = rec.color_modifiers.size(); k-- > 0;) {
            const color_modifierst &m = *color_mod(rec.color_modifiers[k]);
            if (!any_visible(m.part_ids, m.layer_ids)) {
                rec.color_modifiers.erase(rec.color_modifiers.begin() + static_cast<std::ptrdiff_t>(k));
                rec.color_scores.erase(rec.color_scores.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        for (size_t k = rec.style_slots.size(); k-- > 0;) {
            const auto s = static_cast<size_t>(rec.style_slots[k]);
            const tissue_style_unitst *unit =
                binsearch_tissue_style_unit_by_id(ctx.style_unit_ids[s], caste.tissue_style_units);
            if (unit == nullptr)
                continue;
            bool present = false;
            for (size_t q = 0; q < unit->part_ids.size() && q < unit->layer_ids.size() && !present; ++q) {
                const int32_t p = unit->part_ids[q], l = unit->layer_ids[q];
                present = (l != -1 && layer_present(p, l)) || part_present(p);
            }
            if (!present)
                rec.style_slots.erase(rec.style_slots.begin() + static_cast<std::ptrdiff_t>(k));
        }
        for (size_t k = rec.lost_parts.size(); k-- > 0;) {
            const body_part_rawst *part = part_at(rec.lost_parts[k]);
            if (part != nullptr && part_missing(part->con_part_id)) {
                rec.lost_parts.erase(rec.lost_parts.begin() + static_cast<std::ptrdiff_t>(k));
                rec.lost_layers.erase(rec.lost_layers.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        for (size_t k = rec.scars.size(); k-- > 0;)
            if (part_hidden(rec.scars[k]->part))
                rec.scars.erase(rec.scars.begin() + static_cast<std::ptrdiff_t>(k));
        if (rec.body_modifiers.empty() && rec.bp_modifiers.empty() && rec.color_modifiers.empty() &&
            rec.lost_parts.empty() && rec.scars.empty() && rec.style_slots.empty())
            ctx.descriptions.erase(ctx.descriptions.begin() + static_cast<std::ptrdiff_t>(r));
    }
}

void apprec_buildert::run() {
    make_candidates();
    make_records();
    for (size_t r = 0; r < ctx.descriptions.size(); ++r)
        attach(*ctx.descriptions[r]);
    untold_styles();
    untold_missing();
    wounds();
    clean_up();
}

} // namespace

void unit_appearance_contextst::build_descriptions() {
    if (creature_raw == nullptr || caste_raw == nullptr || body_plan == nullptr)
        return;
    clear_descriptions();
    apprec_buildert builder(*this);
    builder.run();
}
