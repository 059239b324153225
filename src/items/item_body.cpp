// Corpses and body parts: the body snapshot taken from a unit, the materials,
// flags and yields of what is left, the tissue weight, the clone and the
// saved record.

#include "items/item_body_pieces.h"

#include <algorithm>
#include <climits>

#include "core/compressed_file.h"
#include "core/save_helpers.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "units/unit_save.h"
#include "units/unit_wounds.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

constexpr int32_t item_body_part_missing = 0x2;
constexpr int32_t item_body_layer_gone = 0x1;
constexpr int32_t item_body_part_totemable = 27;
constexpr int32_t item_body_part_geldable = 32;
constexpr int32_t item_body_layer_connects = 0;
constexpr int32_t item_body_caste_bogeyman = 145;
constexpr int16_t item_body_shape_strands = 1;
constexpr int16_t item_body_plant_first = 419;
constexpr int16_t item_body_plant_last = 618;
// Modifier kinds that make a layer weigh nothing at 0, and the one that scales it.
constexpr int16_t item_body_modifier_scaling = 10;

// One yield slot: its material flag (-1 a plant material, -2 strand tissue) and its body flag.
struct item_body_yieldst {
    int32_t slot;
    int32_t material_flag;
    int32_t body_flag;
};
constexpr std::array<item_body_yieldst, 11> item_body_yields{{
    {0, -1, body_flag_plant},
    {1, 30, body_flag_silk},
    {2, 29, body_flag_leather},
    {3, 0, body_flag_bone},
    {4, 28, body_flag_shell},
    {6, 31, body_flag_soap},
    {7, 25, body_flag_tooth},
    {8, 26, body_flag_horn},
    {9, 27, body_flag_pearl},
    {10, -2, body_flag_strands},
    {11, 62, body_flag_yarn},
}};

int32_t item_body_word(const std::vector<int32_t> &words, size_t i) {
    return i < words.size() ? words[i] : 0;
}

const creature_rawst *item_body_creature(int16_t race) {
    const auto &all = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= all.size())
        return nullptr;
    return all[static_cast<size_t>(race)].get();
}

// The tissue of a layer when its index is good and its material exists.
const tissue_rawst *item_body_layer_tissue(const creature_rawst &creature, const body_part_layer_rawst &layer,
                                           const materialst *&material) {
    material = nullptr;
    if (layer.tissue_id < 0 || static_cast<size_t>(layer.tissue_id) >= creature.tissues.size())
        return nullptr;
    const tissue_rawst *tissue = creature.tissues[static_cast<size_t>(layer.tissue_id)].get();
    if (tissue == nullptr)
        return nullptr;
    material = world.get_material(tissue->mat_type, tissue->mat_index);
    return material ? tissue : nullptr;
}

bool item_body_material_has(const materialst &material, int32_t flag) {
    return flagarray_is_set(material.flags, flag);
}

bool item_body_yield_test(const item_body_yieldst &y, const tissue_rawst &tissue, const materialst &material) {
    if (y.material_flag == -1)
        return tissue.mat_type >= item_body_plant_first && tissue.mat_type <= item_body_plant_last;
    if (y.material_flag == -2)
        return tissue.tissue_shape == item_body_shape_strands;
    return item_body_material_has(material, y.material_flag);
}

// Whether the wound's entry for the layer marks its tissue as gone to rot
// already (necrosis fully run).
bool item_body_rot_spent(const unit_woundst *wound, int32_t global_layer) {
    if (wound == nullptr)
        return false;
    for (const auto &p : wound->parts) {
        if (!p || p->global_layer_id != global_layer)
            continue;
        if (!p->condition_kinds.empty() && p->condition_kinds[0] == wound_condition_necrosis &&
            !p->condition_levels.empty() && p->condition_levels[0] == 99 && !p->condition_max_levels.empty() &&
            p->condition_max_levels[0] == 100 && (p->flags & 0x2))
            return true;
    }
    return false;
}

std::unique_ptr<unit_woundst> item_body_copy_wound(const unit_woundst &from) {
    auto to = std::make_unique<unit_woundst>();
    to->id = from.id;
    to->syndrome_id = from.syndrome_id;
    to->pain = from.pain;
    to->nausea = from.nausea;
    to->dizziness = from.dizziness;
    to->paralysis = from.paralysis;
    to->numbness = from.numbness;
    to->fever = from.fever;
    to->prev_paralysis = from.prev_paralysis;
    to->prev_numbness = from.prev_numbness;
    for (const auto &p : from.parts)
        if (p)
            to->parts.push_back(std::make_unique<wound_partst>(*p));
    if (from.effects)
        to->effects = std::make_unique<wound_effectsst>(*from.effects);
    return to;
}

std::vector<int32_t> item_body_widen(const std::vector<int16_t> &values) {
    return std::vector<int32_t>(values.begin(), values.end());
}

} // namespace

item_body_componentst::item_body_componentst(bool loading) : item_actualst(loading) {}

item_body_componentst::~item_body_componentst() = default;

void item_body_componentst::copy_body_from_unit(const unitst &unit, bool update) {
    race = static_cast<int16_t>(unit.race);
    caste = unit.caste;
    race_2 = static_cast<int16_t>(unit.race);
    caste_2 = unit.caste;
    sex = static_cast<uint8_t>(unit.sex);
    hist_figure_id = unit.hist_figure_id;
    // The figure the name calls the owner is the one the body belonged to.
    owner_figure_id = unit.hist_figure_id;
    unit_id = unit.id;
    unit_value_c = unit.next_wound_id;
    unit_ids = unit.aux68;

    // The unit's block of eight body vectors, in order.
    part_states.assign(unit.body_part_status.begin(), unit.body_part_status.end());
    layer_values = unit.aux61;
    layer_percents = unit.aux62;
    layer_states = unit.layer_status;
    layer_values_b = {unit.aux64, unit.aux65, unit.aux66, unit.aux67};

    appearance_colors = unit.color_choices;
    styleable_layer_values = {item_body_widen(unit.style_types), unit.style_civ_ids, unit.style_ids,
                              unit.style_unit_ids};

    for (size_t a = 0; a < physical_attributes.size() && a < unit.physical_attrs.size(); ++a) {
        physical_attributes[a] = unit.physical_attrs[a].value;
        physical_attribute_companions[a] = unit.physical_attrs[a].counters[4];
    }
    std::copy_n(unit.body_measures.begin(), size_values.size(), size_values.begin());

    const caste_bodyst *standard = caste_get_body_info(world.raws.creatures, race, caste);
    const caste_bodyst *layout = unit.body_plan ? unit.body_plan : standard;
    uses_unit_body = layout != standard;
    // Stand-in: the unit record keeps no relative part sizes of its own yet;
    // the unit code's per-part sizes replace these from its body.
    part_relsizes.clear();
    if (layout)
        for (const auto &part : layout->body_parts)
            part_relsizes.push_back(part ? part->relsize : 0);

    appearance_body_values = unit.appearance_modifiers;
    appearance_part_values = unit.bp_modifiers;
    // Stand-in: of the seven leading extra values only the size percentage
    // has a unit field yet; the unit code supplies the other six.
    appearance_weight = unit.size_percent;
    body_amount = unit.fat_store;

    if (update)
        update_body();
}

void item_body_componentst::layer_volume(const caste_bodyst &body, size_t part, size_t layer, int64_t &part_size,
                                         int64_t &volume) const {
    part_size = 0;
    volume = 0;
    if (part >= body.body_parts.size() || !body.body_parts[part])
        return;
    const body_part_rawst &bp = *body.body_parts[part];
    if (layer >= bp.layers.size() || !bp.layers[layer])
        return;
    const body_part_layer_rawst &l = *bp.layers[layer];
    const creature_rawst *creature = item_body_creature(race);
    bool on_strength = false, on_energy = false;
    int16_t state = 0;
    if (creature && l.tissue_id >= 0 && static_cast<size_t>(l.tissue_id) < creature->tissues.size() &&
        creature->tissues[static_cast<size_t>(l.tissue_id)]) {
        const tissue_rawst &t = *creature->tissues[static_cast<size_t>(l.tissue_id)];
        on_strength = flagarray_is_set(t.flags, tissue_flag_thickens_on_strength);
        on_energy = flagarray_is_set(t.flags, tissue_flag_thickens_on_energy_storage);
        state = t.tissue_mat_state;
    }
    const int32_t strength = std::max(0, physical_attributes[0] - physical_attribute_companions[0]);
    const int64_t thickness = tissue_layer_scaled_thickness(world.raws.creatures, race, caste, l.thickness, strength,
                                                            body_amount, on_strength, on_energy);

    const int64_t relsize = item_body_word(part_relsizes, part);
    const int64_t size = size_values[1];
    if (body.total_relsize > 0) {
        part_size = relsize * size / body.total_relsize;
        if (part_size < 1 && relsize > 0 && size > 0)
            part_size = 1;
    }
    // A body finalised without thickness gives no volume rather than a division by zero.
    if (bp.total_thickness > 0)
        volume = part_size * thickness / bp.total_thickness;
    if (state != material_state_solid && l.nonsolid_index != -1 && l.nonsolid_index >= 0 &&
        static_cast<size_t>(l.nonsolid_index) < layer_percents.size())
        volume = layer_percents[static_cast<size_t>(l.nonsolid_index)] * volume / 100;
    volume = std::clamp<int64_t>(volume, INT32_MIN, INT32_MAX);
}

int32_t item_body_componentst::layer_available(int64_t volume, int32_t global_layer) const {
    int64_t c = std::max<int64_t>(1, volume / 2500);
    for (const auto &wound : wounds) {
        if (!wound)
            continue;
        for (const auto &p : wound->parts)
            if (p && p->global_layer_id == global_layer && p->butchered > 0)
                c = std::max<int64_t>(c - p->butchered, 0);
    }
    return static_cast<int32_t>(std::min<int64_t>(c, INT32_MAX));
}

void item_body_componentst::update_body() {
    body_flags = 0;
    yields.fill(0);
    main_mat_type = -1;
    main_mat_index = -1;
    lasting_mat_type = -1;
    lasting_mat_index = -1;
    if (uses_unit_body)
        return;
    const caste_bodyst *body = caste_get_body_info(world.raws.creatures, race, caste);
    const creature_rawst *creature = item_body_creature(race);
    if (body == nullptr || creature == nullptr)
        return;

    const unit_woundst *named = nullptr;
    if (unit_ids[8] != -1)
        for (const auto &w : wounds)
            if (w && w->id == unit_ids[8]) {
                named = w.get();
                break;
            }

    int32_t parts_left = 0, totems_left = 0;
    bool have_first = false, mixed = false, yielded = false;
    int16_t first_type = -1;
    int32_t first_index = -1;
    int64_t main_volume = 0, lasting_volume = 0;
    bool have_main = false, have_lasting = false;

    for (size_t p = body->body_parts.size(); p-- > 0;) {
        if (!body->body_parts[p] || (item_body_word(part_states, p) & item_body_part_missing))
            continue;
        const body_part_rawst &bp = *body->body_parts[p];
        const bool geldable = flagarray_is_set(bp.flags, item_body_part_geldable);
        const bool totemable = flagarray_is_set(bp.flags, item_body_part_totemable);
        ++parts_left;
        if (totemable)
            ++totems_left;
        for (size_t l = bp.layers.size(); l-- > 0;) {
            if (!bp.layers[l])
                continue;
            const body_part_layer_rawst &layer = *bp.layers[l];
            if (layer.global_index >= 0 &&
                (item_body_word(layer_states, static_cast<size_t>(layer.global_index)) & item_body_layer_gone))
                continue;
            const materialst *material = nullptr;
            const tissue_rawst *tissue = item_body_layer_tissue(*creature, layer, material);
            if (tissue == nullptr)
                continue;
            if (layer.vascular > 0 && !flagarray_is_set(tissue->flags, tissue_flag_structural))
                body_flags |= body_flag_vascular_soft;
            if (!have_first) {
                have_first = true;
                first_type = tissue->mat_type;
                first_index = tissue->mat_index;
            } else if (tissue->mat_type != first_type || tissue->mat_index != first_index) {
                mixed = true;
            }
            int64_t s = 0, volume = 0;
            layer_volume(*body, p, l, s, volume);
            const bool rots = item_body_material_has(*material, material_flag_rots);
            if (!have_main || volume > main_volume) {
                have_main = true;
                main_volume = volume;
                main_mat_type = tissue->mat_type;
                main_mat_index = tissue->mat_index;
            }
            if (!rots && (!have_lasting || volume > lasting_volume)) {
                have_lasting = true;
                lasting_volume = volume;
                lasting_mat_type = tissue->mat_type;
                lasting_mat_index = tissue->mat_index;
            }
            const bool counts =
                geldable || volume > 25 || (s > 25 && flagarray_is_set(layer.layer_flags, item_body_layer_connects));
            if (!counts || totemable)
                continue;
            if (rots && !item_body_rot_spent(named, layer.global_index)) {
                body_flags |= body_flag_rots;
                if (flags & item_flag_rotten)
                    continue;
            }
            const int32_t c = layer_available(volume, layer.global_index);
            for (const item_body_yieldst &y : item_body_yields) {
                if (!item_body_yield_test(y, *tissue, *material))
                    continue;
                yields[static_cast<size_t>(y.slot)] =
                    static_cast<int32_t>(std::min<int64_t>(int64_t(yields[static_cast<size_t>(y.slot)]) + c, INT32_MAX));
                body_flags |= y.body_flag;
                yielded = true;
            }
        }
    }
    if (!(body_flags & body_flag_rots))
        flags &= ~item_flag_rotten;
    if (parts_left == 1 && totems_left == 1)
        body_flags |= body_flag_lone_totem;
    if (mixed && yielded)
        body_flags |= body_flag_mixed_yield;
}

void item_body_componentst::get_weight() {
    if (uses_unit_body)
        return;
    weight = {};
    const caste_bodyst *body = caste_get_body_info(world.raws.creatures, race, caste);
    const creature_rawst *creature = item_body_creature(race);
    const caste_rawst *c = get_caste_raw(world.raws.creatures, race, caste);
    if (body == nullptr || creature == nullptr || c == nullptr)
        return;
    for (size_t p = body->body_parts.size(); p-- > 0;) {
        if (!body->body_parts[p] || (item_body_word(part_states, p) & item_body_part_missing))
            continue;
        const body_part_rawst &bp = *body->body_parts[p];
        for (size_t l = bp.layers.size(); l-- > 0;) {
            if (!bp.layers[l])
                continue;
            const body_part_layer_rawst &layer = *bp.layers[l];
            if (layer.global_index >= 0 &&
                (item_body_word(layer_states, static_cast<size_t>(layer.global_index)) & item_body_layer_gone))
                continue;
            const materialst *material = nullptr;
            const tissue_rawst *tissue = item_body_layer_tissue(*creature, layer, material);
            if (tissue == nullptr || tissue->tissue_mat_state == material_state_gas)
                continue;
            bool absent = false;
            int32_t scale = 100;
            for (int32_t slot : layer.modifier_slots) {
                if (slot < 0 || static_cast<size_t>(slot) >= c->bp_appearance_modifiers.size() ||
                    !c->bp_appearance_modifiers[static_cast<size_t>(slot)])
                    continue;
                const int16_t kind = c->bp_appearance_modifiers[static_cast<size_t>(slot)]->type;
                const int32_t value = item_body_word(appearance_part_values, static_cast<size_t>(slot));
                if ((kind <= 2 || kind == item_body_modifier_scaling) && kind >= 0 &&
                    static_cast<size_t>(slot) < appearance_part_values.size() && value == 0)
                    absent = true;
                if (kind == item_body_modifier_scaling && static_cast<size_t>(slot) < appearance_part_values.size())
                    scale = value;
            }
            if (absent)
                continue;
            int64_t s = 0, volume = 0;
            layer_volume(*body, p, l, s, volume);
            if (volume < 1 && s > 0)
                volume = 1;
            if (scale != 100)
                volume = volume * scale / 100;
            const int32_t density =
                tissue->tissue_mat_state == material_state_liquid ? material->liquid_density : material->solid_density;
            if (density == material_property_none)
                continue;
            item_weightst part;
            weight_set_from_volume(part, static_cast<int32_t>(std::clamp<int64_t>(volume, 0, INT32_MAX)), density);
            item_weight_add(weight, part.whole, part.millionths);
        }
    }
}

void item_body_componentst::get_body_source(int16_t &out_race, int16_t &out_caste, historical_figurest *&figure,
                                            unitst *&unit) const {
    out_race = race;
    out_caste = caste;
    figure = find_histfig_by_id(hist_figure_id);
    unit = unit_id != -1 ? world.units.find(unit_id) : nullptr;
}

const caste_bodyst *item_body_componentst::get_body_info() const {
    if (uses_unit_body) {
        const unitst *unit = unit_id != -1 ? world.units.find(unit_id) : nullptr;
        return unit ? unit->body_plan : nullptr;
    }
    return caste_get_body_info(world.raws.creatures, race, caste);
}

bool item_body_componentst::has_body_part_flag() const {
    const caste_rawst *c = get_caste_raw(world.raws.creatures, race, caste);
    return c != nullptr && flagarray_is_set(c->flags, item_body_caste_bogeyman);
}

bool item_body_componentst::is_body_flagged() const {
    return !(body_flags & body_flag_mixed_yield) && (body_flags & body_flag_lone_totem);
}

void item_body_componentst::copy_into(item_body_componentst &target) const {
    target.race = race;
    target.caste = caste;
    target.race_2 = race_2;
    target.caste_2 = caste_2;
    target.sex = sex;
    target.hist_figure_id = hist_figure_id;
    target.unit_id = unit_id;
    target.rot_timer = rot_timer;
    target.uses_unit_body = uses_unit_body;
    target.wounds.clear();
    for (const auto &w : wounds)
        if (w)
            target.wounds.push_back(item_body_copy_wound(*w));
    target.unit_value_c = unit_value_c;
    target.unit_ids = unit_ids;
    target.part_states = part_states;
    target.layer_values = layer_values;
    target.layer_percents = layer_percents;
    target.physical_attributes = physical_attributes;
    target.physical_attribute_companions = physical_attribute_companions;
    target.size_values = size_values;
    target.part_relsizes = part_relsizes;
    target.appearance_body_values = appearance_body_values;
    target.appearance_part_values = appearance_part_values;
    target.appearance_weight = appearance_weight;
    target.extra_values = extra_values;
    target.layer_states = layer_states;
    target.layer_values_b = layer_values_b;
    target.appearance_colors = appearance_colors;
    target.styleable_layer_values = styleable_layer_values;
    target.body_amount_extra_1 = body_amount_extra_1;
    target.body_amount_extra_2 = body_amount_extra_2;
    target.body_flags = body_flags;
    target.yields = yields;
    target.body_amount = body_amount;
    target.main_mat_type = main_mat_type;
    target.main_mat_index = main_mat_index;
    target.lasting_mat_type = lasting_mat_type;
    target.lasting_mat_index = lasting_mat_index;
    target.owner_figure_id = owner_figure_id;
    target.extra_id_a = extra_id_a;
    target.extra_id_b = extra_id_b;
    target.body_state_flags = body_state_flags;
    target.part_kind_counts = part_kind_counts;
}

// ---- The saved record

namespace {

struct item_body_writert {
    compressed_filest &file;
    bool ok = true;
    template <class T> item_body_writert &operator()(const T &value) {
        ok = ok && file.write_value(value);
        return *this;
    }
    item_body_writert &vec(const std::vector<int32_t> &values) {
        ok = ok && file_write_vector(file, values);
        return *this;
    }
    template <class T, size_t N> item_body_writert &arr(const std::array<T, N> &values) {
        ok = ok && file_write_array(file, values);
        return *this;
    }
};

struct item_body_readert {
    compressed_filest &file;
    bool ok = true;
    template <class T> item_body_readert &operator()(T &value) {
        ok = ok && file.read_value(value);
        return *this;
    }
    // Counts beyond the bytes left are refused as damage by the helper.
    item_body_readert &vec(std::vector<int32_t> &values) {
        ok = ok && file_read_vector(file, values);
        return *this;
    }
    template <class T, size_t N> item_body_readert &arr(std::array<T, N> &values) {
        ok = ok && file_read_array(file, values);
        return *this;
    }
};

// Smallest saved wound: two ids, eight values, a part count and the effect byte.
constexpr int64_t item_body_wound_min_bytes = 45;

} // namespace

bool item_body_componentst::write_body_fields(compressed_filest &file) const {
    item_body_writert w{file};
    const int8_t unit_body = uses_unit_body ? 1 : 0;
    w(race)(caste)(race_2)(caste_2)(sex)(hist_figure_id)(unit_id)(rot_timer)(unit_body);
    if (!w.ok || !file_write_owned_list(file, wounds, [](compressed_filest &f, const unit_woundst &wound) {
            return unit_wound_write_save(f, wound);
        }))
        return false;
    w(unit_value_c).arr(unit_ids).vec(part_states).vec(layer_values).vec(layer_percents);
    for (size_t a = 0; a < physical_attributes.size(); ++a)
        w(physical_attributes[a])(physical_attribute_companions[a]);
    w.arr(size_values).vec(part_relsizes).vec(appearance_body_values).vec(appearance_part_values);
    w(appearance_weight).arr(extra_values);
    w.vec(layer_states);
    for (const auto &v : layer_values_b)
        w.vec(v);
    w.vec(appearance_colors);
    // The first styleable list holds int16 values.
    w(static_cast<int32_t>(styleable_layer_values[0].size()));
    for (int32_t v : styleable_layer_values[0])
        w(static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)));
    for (size_t i = 1; i < styleable_layer_values.size(); ++i)
        w.vec(styleable_layer_values[i]);
    w(body_amount_extra_1)(body_flags).arr(yields)(body_amount);
    w(main_mat_type)(main_mat_index)(lasting_mat_type)(lasting_mat_index)(owner_figure_id)(extra_id_a)(extra_id_b);
    return w.ok;
}

bool item_body_componentst::read_body_fields(compressed_filest &file, int32_t version) {
    item_body_readert r{file};
    int8_t unit_body = 0;
    r(race)(caste)(race_2)(caste_2)(sex)(hist_figure_id)(unit_id)(rot_timer)(unit_body);
    uses_unit_body = unit_body != 0;
    wounds.clear();
    if (!r.ok || !file_read_owned_list(
                     file, wounds, item_body_wound_min_bytes, [] { return std::make_unique<unit_woundst>(); },
                     [version](compressed_filest &f, unit_woundst &wound) {
                         return unit_wound_read_save(f, version, wound);
                     }))
        return false;
    r(unit_value_c).arr(unit_ids).vec(part_states).vec(layer_values).vec(layer_percents);
    for (size_t a = 0; a < physical_attributes.size(); ++a)
        r(physical_attributes[a])(physical_attribute_companions[a]);
    r.arr(size_values).vec(part_relsizes).vec(appearance_body_values).vec(appearance_part_values);
    r(appearance_weight).arr(extra_values);
    r.vec(layer_states);
    for (auto &v : layer_values_b)
        r.vec(v);
    r.vec(appearance_colors);
    std::vector<int16_t> styles;
    r.ok = r.ok && file_read_vector(file, styles);
    styleable_layer_values[0] = item_body_widen(styles);
    for (size_t i = 1; i < styleable_layer_values.size(); ++i)
        r.vec(styleable_layer_values[i]);
    r(body_amount_extra_1)(body_flags).arr(yields)(body_amount);
    r(main_mat_type)(main_mat_index)(lasting_mat_type)(lasting_mat_index)(owner_figure_id)(extra_id_a)(extra_id_b);
    return r.ok;
}
