#include <algorithm>
#include <string>
#include <vector>

#include "history/history_records_standin.h"
#include "raws/creatures/appearance_description.h"
#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "units/unit.h"
#include "units/unit_appearance.h"
#include "units/unit_build.h"
#include "world/world.h"

namespace {

using appadj_amt = appearance_modifier_type;

constexpr int32_t appadj_strength = 0;
constexpr int32_t appadj_recuperation = 4;

// The value the unit stores for the first instance of a part modifier; 100
// when the unit has none.
int32_t appadj_bp_stored(const unitst &unit, const caste_rawst &caste, int32_t modifier) {
    for (size_t i = 0; i < caste.bp_modifier_slots.size(); ++i)
        if (caste.bp_modifier_slots[i] == modifier)
            return i < unit.bp_modifiers.size() ? unit.bp_modifiers[i] : 100;
    return 100;
}

// The compound word of one part modifier type at a degree; null for none.
const char *appadj_part_word(int16_t type, int32_t d) {
    if (d == 0)
        return nullptr;
    const bool up = d > 0;
    switch (static_cast<appadj_amt>(type)) {
    case appadj_amt::HEIGHT:
        return up ? "tall" : "short";
    case appadj_amt::BROADNESS:
        return up ? "broad" : "narrow";
    case appadj_amt::LENGTH:
        return up ? "long" : "short";
    case appadj_amt::CLOSE_SET:
        return up ? "close-set" : "wide-set";
    case appadj_amt::DEEP_SET:
        return up ? "sunken" : d == -3 ? "bulging" : "protruding";
    case appadj_amt::HIGH_POSITION:
        return up ? "high" : "low";
    case appadj_amt::WRINKLY:
        return up ? "wrinkled" : "smooth";
    case appadj_amt::CURLY:
        return d == 3 ? "curly" : up ? "wavy" : "straight";
    case appadj_amt::CONVEX:
        return up ? "convex" : "concave";
    case appadj_amt::DENSE:
        return up ? "dense" : "sparse";
    case appadj_amt::THICKNESS:
        return up ? "thick" : "thin";
    case appadj_amt::UPTURNED:
        return up ? "upturned" : "hooked";
    case appadj_amt::SPLAYED_OUT:
        return up ? "splayed" : "flattened";
    case appadj_amt::HANGING_LOBES:
        return d == 3 ? "great-lobed" : up ? "free-lobed" : d == -1 ? "small-lobed" : "fuse-lobed";
    case appadj_amt::GAPS:
        return d == 3 ? "widely-spaced" : d == 2 ? "gapped" : d == -2 ? "crowded" : d == -3 ? "tangled" : nullptr;
    case appadj_amt::ROUND_VS_NARROW:
        return up ? "round" : d == -3 ? "slit" : "narrow";
    case appadj_amt::GREASY:
        return d >= 2 ? "greasy" : d == -2 ? "dry" : d == -3 ? "crinkly" : nullptr;
    default:
        return nullptr;
    }
}

const char *appadj_voice_word(int32_t r, int32_t d) {
    if (r == 3 && d == 3)
        return "guttural-voiced";
    if (r == 3 && d == -3)
        return "grating-voiced";
    if (r == -3 && d == -3)
        return "clear-voiced";
    if (r == -3 && d == 3)
        return "deep-voiced";
    if (r >= 2 && d >= 2)
        return "raspy-voiced";
    if (r >= 2 && d <= -2)
        return "squeaky-voiced";
    if (r <= -2 && (d >= 2 || d <= -2))
        return "clear-voiced";
    if (r == -3 || r == -2)
        return "clear-voiced";
    if (r == 3)
        return "grating-voiced";
    if (r == 2)
        return "scratchy-voiced";
    if (d == -3 || d == -2)
        return "high-voiced";
    if (d == 3)
        return "deep-voiced";
    if (d == 2)
        return "low-voiced";
    return nullptr;
}

const char *appadj_chin_word(int32_t b, int32_t j) {
    switch (b) {
    case 3:
        return j == 3 ? "massive-chin" : j == -3 ? "recessed-chin" : "broad-chin";
    case -3:
        return j == 3 ? "jutting-chin" : j == -3 ? "recessed-chin" : "narrow-chin";
    case 2:
        return j == 2 ? "prominent-chin" : j == -2 ? "recessed-chin" : "broad-chin";
    case -2:
        return j == 2 ? "prominent-chin" : j == -2 ? "recessed-chin" : "narrow-chin";
    default:
        return j == 3 ? "jutting-chin" : j == 2 ? "prominent-chin" : j <= -2 ? "recessed-chin" : nullptr;
    }
}

void appadj_fill_context(unit_appearance_contextst &ctx, const unitst &unit, const creature_rawst &creature,
                         const caste_rawst &caste) {
    ctx.creature_raw = &creature;
    ctx.caste_raw = &caste;
    if (caste.body_info.body_thickness_strength >= 1) {
        const int64_t median = caste.phys_att_range[appadj_strength][3];
        int64_t muscle = (unit.get_current_physical_attribute(appadj_strength) - median) / 10;
        const identityst *identity = unit.get_current_identity();
        if (identity != nullptr && identity->appearance_word == 0) {
            const unit_attributest &a = unit.physical_attrs[appadj_strength];
            muscle = std::min(muscle, (static_cast<int64_t>(a.value) - a.counters[4] - median) / 10);
        }
        ctx.muscle = static_cast<int32_t>(std::clamp<int64_t>(muscle, INT32_MIN, INT32_MAX));
    }
    if (caste.body_info.body_thickness_energy > 0) {
        const int64_t median = std::min(caste.phys_att_range[appadj_recuperation][3], 2000);
        const int64_t fat = (static_cast<int64_t>(unit.fat_store) - (2000 - median) * 500) / 5000;
        ctx.fat = static_cast<int32_t>(std::clamp<int64_t>(fat, INT32_MIN, INT32_MAX));
    }
    auto scaled = [](const std::vector<int32_t> &values, const std::vector<int32_t> &percents,
                     std::vector<int32_t> &out) {
        out.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const int64_t v = i < percents.size() ? static_cast<int64_t>(values[i]) * percents[i] / 100 : values[i];
            out[i] = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
        }
    };
    scaled(unit.appearance_modifiers, unit.appearance_modifier_percents, ctx.body_modifier_values);
    scaled(unit.bp_modifiers, unit.bp_modifier_percents, ctx.bp_modifier_values);
    ctx.body_plan = unit.body_plan;
    ctx.part_status.assign(unit.body_part_status.begin(), unit.body_part_status.end());
    ctx.layer_status = unit.layer_status;
    ctx.style_types = unit.style_types;
    ctx.style_civ_ids = unit.style_civ_ids;
    ctx.style_ids = unit.style_ids;
    ctx.style_unit_ids = unit.style_unit_ids;
    ctx.color_choices = unit.color_choices;
    ctx.wounds = &unit.wounds;
    ctx.age_days = unit.get_age_in_days();
    ctx.race = unit.race;
    ctx.caste = unit.caste;
    ctx.sex = unit.sex;
    caste_get_blood_material(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, ctx.blood_mat_type,
                             ctx.blood_mat_index, ctx.blood_mat_state);
    // A figure bleeds its own creature material, named after it.
    if (unit.race == unit.initial_race && unit.hist_figure_id != -1 && ctx.blood_mat_type >= 19 &&
        ctx.blood_mat_type <= 218 && ctx.blood_mat_index == unit.race) {
        ctx.blood_mat_type = static_cast<int16_t>(ctx.blood_mat_type + 200);
        ctx.blood_mat_index = unit.hist_figure_id;
    }
}

// The anchor of a part, voice or face record: its noun for the compound, or
// false when the anchor cannot be seen.
bool appadj_anchor_noun(const unit_appearance_contextst &ctx, const unitst &unit,
                        const appearance_descriptionst &record, std::string &noun) {
    const caste_rawst &caste = *ctx.caste_raw;
    const std::vector<int16_t> *parts = nullptr, *layers = nullptr;
    const std::string *given = nullptr;
    int16_t number = -1;
    if (!record.bp_modifiers.empty()) {
        const bp_appearance_modifierst &m = *caste.bp_appearance_modifiers[static_cast<size_t>(record.bp_modifiers[0])];
        parts = &m.part_ids, layers = &m.layer_ids, given = &m.noun, number = m.noun_number;
    } else if (!record.color_modifiers.empty()) {
        const color_modifierst &m = *caste.color_modifiers[static_cast<size_t>(record.color_modifiers[0])];
        parts = &m.part_ids, layers = &m.layer_ids, given = &m.noun, number = m.noun_number;
    }
    if (parts == nullptr || parts->empty() || layers->empty())
        return false;
    const int32_t p = parts->front(), l = layers->front();
    const caste_bodyst &body = *ctx.body_plan;
    if (p < 0 || static_cast<size_t>(p) >= body.body_parts.size())
        return false;
    const body_part_rawst &part = *body.body_parts[static_cast<size_t>(p)];
    if (static_cast<size_t>(p) < ctx.hidden_parts.size() && ctx.hidden_parts[static_cast<size_t>(p)])
        return false;
    if (static_cast<size_t>(p) < ctx.part_status.size() && (ctx.part_status[static_cast<size_t>(p)] & 0x2))
        return false;
    const body_part_layer_rawst *layer = nullptr;
    if (l != -1) {
        if (l < 0 || static_cast<size_t>(l) >= part.layers.size())
            return false;
        layer = part.layers[static_cast<size_t>(l)].get();
        const int32_t g = layer->global_index;
        if (g >= 0 && static_cast<size_t>(g) < ctx.layer_status.size() &&
            (ctx.layer_status[static_cast<size_t>(g)] & 0x1))
            return false;
    }
    if (number != -1) {
        noun = *given;
        return true;
    }
    unit.get_body_part_name(p, noun);
    if (layer != nullptr) {
        noun += "'s ";
        const auto &tissues = ctx.creature_raw->tissues;
        if (layer->tissue_id >= 0 && static_cast<size_t>(layer->tissue_id) < tissues.size())
            noun += tissues[static_cast<size_t>(layer->tissue_id)]->tissue_name_singular;
        else
            noun += layer->layer_name;
    }
    return true;
}

// Degree (as the unit stores the value) and score of the record's first part
// modifier of the type; 0 and 0 when it has none.
void appadj_record_part(const unitst &unit, const caste_rawst &caste, const appearance_descriptionst &record,
                        appadj_amt type, int32_t &degree, int32_t &score) {
    degree = 0;
    score = 0;
    for (size_t k = 0; k < record.bp_modifiers.size(); ++k) {
        const int32_t m = record.bp_modifiers[k];
        const bp_appearance_modifierst &mod = *caste.bp_appearance_modifiers[static_cast<size_t>(m)];
        if (mod.type != static_cast<int16_t>(type))
            continue;
        degree = appearance_value_degree(mod, appadj_bp_stored(unit, caste, m));
        score = k < record.bp_scores.size() ? record.bp_scores[k] : 0;
        return;
    }
}

void appadj_pick(const unit_appearance_contextst &ctx, unitst &unit) {
    const caste_rawst &caste = *ctx.caste_raw;
    std::string &cache = unit.appearance_adjective;
    int32_t best = 1999;
    for (const auto &rp : ctx.descriptions) {
        const appearance_descriptionst &record = *rp;
        if (record.kind == DESCRIPTION_BUILD) {
            if (record.body_scores.empty())
                continue;
            const int32_t score = *std::max_element(record.body_scores.begin(), record.body_scores.end());
            if (score <= best)
                continue;
            best = score;
            body_build_measurest h, b, l;
            for (int32_t m : record.body_modifiers) {
                const body_appearance_modifierst &mod = *caste.body_appearance_modifiers[static_cast<size_t>(m)];
                const int32_t value = static_cast<size_t>(m) < unit.appearance_modifiers.size()
                                          ? unit.appearance_modifiers[static_cast<size_t>(m)]
                                          : 100;
                const body_build_measurest measure = body_build_measure(value, mod.range[3]);
                if (mod.type == static_cast<int16_t>(appadj_amt::HEIGHT))
                    h = measure;
                else if (mod.type == static_cast<int16_t>(appadj_amt::BROADNESS))
                    b = measure;
                else if (mod.type == static_cast<int16_t>(appadj_amt::LENGTH))
                    l = measure;
            }
            const body_build_shape shape = choose_body_shape(h, b, l);
            if (shape != body_build_shape::NONE)
                unit_build_size_word(cache, static_cast<int32_t>(shape), ctx.muscle, ctx.fat);
            continue;
        }
        if (!record.body_modifiers.empty() || (record.bp_modifiers.empty() && record.color_modifiers.empty()))
            continue;
        if (record.kind != DESCRIPTION_PART && record.kind != DESCRIPTION_VOICE && record.kind != DESCRIPTION_FACE)
            continue;
        std::string noun;
        if (!appadj_anchor_noun(ctx, unit, record, noun))
            continue;
        if (record.kind == DESCRIPTION_PART) {
            for (size_t k = 0; k < record.bp_modifiers.size() && k < record.bp_scores.size(); ++k) {
                const int32_t m = record.bp_modifiers[k];
                const bp_appearance_modifierst &mod = *caste.bp_appearance_modifiers[static_cast<size_t>(m)];
                if (mod.growth_rate != 0 || record.bp_scores[k] <= best)
                    continue;
                const int32_t degree = appearance_value_degree(mod, appadj_bp_stored(unit, caste, m));
                if (const char *word = appadj_part_word(mod.type, degree)) {
                    cache = std::string(word) + "-" + noun;
                    best = record.bp_scores[k];
                }
            }
        } else if (record.kind == DESCRIPTION_VOICE) {
            if (record.bp_scores.empty())
                continue;
            const int32_t score = *std::max_element(record.bp_scores.begin(), record.bp_scores.end());
            if (score <= best)
                continue;
            int32_t d, r, unused;
            appadj_record_part(unit, caste, record, appadj_amt::DEEP_VOICE, d, unused);
            appadj_record_part(unit, caste, record, appadj_amt::RASPY_VOICE, r, unused);
            if (const char *word = appadj_voice_word(r, d)) {
                cache = word;
                best = score;
            }
        } else {
            int32_t c, cs, s, ss, b, bs, j, js;
            appadj_record_part(unit, caste, record, appadj_amt::HIGH_CHEEKBONES, c, cs);
            appadj_record_part(unit, caste, record, appadj_amt::SQUARE_CHIN, s, ss);
            appadj_record_part(unit, caste, record, appadj_amt::BROAD_CHIN, b, bs);
            appadj_record_part(unit, caste, record, appadj_amt::JUTTING_CHIN, j, js);
            if (cs > best && (c >= 2 || c <= -2)) {
                cache = c >= 2 ? "high-cheekbones" : "low-cheekbones";
                best = cs;
            }
            if (ss > best && (s >= 2 || s <= -2)) {
                cache = s >= 2 ? "square-chin" : "round-chin";
                best = ss;
            }
            if ((bs > best || js > best) && (std::abs(b) >= 2 || std::abs(j) >= 2)) {
                best = std::max({best, bs, js});
                if (const char *word = appadj_chin_word(b, j))
                    cache = word;
            }
        }
    }
}

} // namespace

void unit_appearance_adjectives(unitst &unit) {
    unit.appearance_adjective.clear();
    const auto &all = world.raws.creatures.all;
    if (unit.race < 0 || static_cast<size_t>(unit.race) >= all.size() ||
        all[static_cast<size_t>(unit.race)] == nullptr) {
        unit.appearance_adjective = "average";
        return;
    }
    const creature_rawst &creature = *all[static_cast<size_t>(unit.race)];
    if (unit.caste < 0 || static_cast<size_t>(unit.caste) >= creature.caste.size() ||
        creature.caste[static_cast<size_t>(unit.caste)] == nullptr) {
        unit.appearance_adjective = "average";
        return;
    }
    unit_appearance_contextst ctx;
    appadj_fill_context(ctx, unit, creature, *creature.caste[static_cast<size_t>(unit.caste)]);
    ctx.build_descriptions();
    appadj_pick(ctx, unit);
    if (unit.appearance_adjective.empty())
        unit.appearance_adjective = "average";
}
