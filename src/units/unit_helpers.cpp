// Small operations on the unit record and the records it owns: station,
// inventory clean-up, body part temperatures, skills, facets, attribute and
// wound effect records, the stamp table and caste picks, container spilling,
// sewn-in items and the unprotected-part test.

#include <algorithm>
#include <vector>

#include "core/compressed_file.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "units/syndrome_apply.h"
#include "units/unit.h"
#include "units/unit_helpers.h"
#include "items/item.h"
#include "world/general_ref.h"
#include "world/figure_services_standin.h"
#include "world/world.h"

namespace {
constexpr int32_t unit_helpers_facet_limit = 20000;
constexpr int32_t unit_helpers_any_caste_flag = 137;
constexpr int32_t unit_helpers_last_pick_flag = 135;
constexpr uint32_t unit_helpers_mostly_minimum_flag = 1u << 3;

constexpr int32_t unit_helpers_ref_contains_unit = 9;
constexpr int32_t unit_helpers_ref_contains_item = 10;
constexpr int32_t unit_helpers_ref_entity_offered = 44;
constexpr uint32_t unit_helpers_flag1_offered = 0x1;
// Containers nest a few deep at most; a deeper chain can only be a loop of
// references, which would otherwise never end.
constexpr int32_t unit_helpers_offer_depth_limit = 64;

const general_refst *unit_helpers_first_offered_ref(const itemst &item) {
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == unit_helpers_ref_entity_offered)
            return ref.get();
    return nullptr;
}

void unit_helpers_mark_item(itemst &item, const general_refst *entity_ref, int32_t depth);

// The contained items and units of an item, last reference first.
void unit_helpers_mark_contents(itemst &item, const general_refst *entity_ref, int32_t depth) {
    const int32_t entity_id = entity_ref ? entity_ref->get_id() : -1;
    for (size_t i = item.general_refs.size(); i-- > 0;) {
        if (i >= item.general_refs.size() || !item.general_refs[i])
            continue;
        const general_refst &ref = *item.general_refs[i];
        if (ref.get_type() == unit_helpers_ref_contains_item) {
            if (itemst *inner = ref.get_item(); inner && inner != &item)
                unit_helpers_mark_item(*inner, entity_ref, depth + 1);
        } else if (ref.get_type() == unit_helpers_ref_contains_unit) {
            if (unitst *unit = ref.get_unit()) {
                unit->flags1 &= ~unit_helpers_flag1_offered;
                if (entity_ref) {
                    auto offered = general_ref_create_by_type(unit_helpers_ref_entity_offered);
                    offered->set_id(entity_id);
                    unit->general_refs.push_back(std::move(offered));
                    unit->flags1 |= unit_helpers_flag1_offered;
                }
            }
        }
    }
}

void unit_helpers_mark_item(itemst &item, const general_refst *entity_ref, int32_t depth) {
    if (depth > unit_helpers_offer_depth_limit)
        return;
    // The item's own reference may move when the list grows: keep a copy.
    std::unique_ptr<general_refst> own;
    if (entity_ref) {
        auto offered = general_ref_create_by_type(unit_helpers_ref_entity_offered);
        offered->set_id(entity_ref->get_id());
        item.general_refs.push_back(std::move(offered));
    } else if (const general_refst *found = unit_helpers_first_offered_ref(item)) {
        own = found->clone();
        entity_ref = own.get();
    }
    unit_helpers_mark_contents(item, entity_ref, depth);
}

// Items with any of these flags never stay in a container being spilled.
constexpr uint32_t unit_helpers_spill_out_flags = 0xe98fb2;
constexpr int16_t unit_helpers_inventory_sewn = 8;
constexpr int32_t unit_helpers_sewn_item_emotion = 173;
constexpr int32_t unit_helpers_sewn_item_strength = 50;
constexpr int32_t unit_helpers_part_flag_small = 13;
constexpr size_t unit_helpers_worn_part_cache = 1;

// random_next % 2147483647 shifted right by `shift`: 0-3 for 29, 0-15 for 27.
int32_t unit_helpers_random_bits(int shift) {
    return static_cast<int32_t>((random_next() % 2147483647u) >> shift);
}
// Spills the container and, in turn, the containers it holds. `open` holds the
// containers being spilled, so a damaged save whose items hold one another
// cannot recurse forever.
void unit_helpers_spill(unitst &unit, itemst &container, std::vector<const itemst *> &open) {
    if (std::find(open.begin(), open.end(), &container) != open.end())
        return;
    open.push_back(&container);
    auto &refs = container.general_refs;
    for (size_t i = refs.size(); i-- > 0;) {
        if (i >= refs.size()) // taking things out may shorten the list
            continue;
        const general_refst &ref = *refs[i];
        if (ref.get_type() == unit_helpers_ref_contains_item) {
            itemst *item = ref.get_item();
            if (item == nullptr)
                continue;
            if ((item->flags & unit_helpers_spill_out_flags) != 0 || !item_can_lie_loose(*item)) {
                item_detach_from_holders(*item, 0);
                item_put_down_at(*item, unit.pos_x, unit.pos_y, unit.pos_z);
            } else {
                unit_helpers_spill(unit, *item, open);
            }
        } else if (ref.get_type() == unit_helpers_ref_contains_unit) {
            unitst *inside = ref.get_unit();
            if (inside == nullptr || caste_can_be_pet(inside->race, inside->caste))
                continue;
            inside->release_from_cage();
            inside->teleport_to(unit.pos_x, unit.pos_y, unit.pos_z);
        }
    }
    open.pop_back();
}
} // namespace

void unitst::set_station(int16_t x, int16_t y, int16_t z, int16_t mode, int16_t kind) {
    station_pos = {x, y, z};
    station_mode = mode;
    station_kind = kind;
}

void unitst::drop_hauled_items() {
    // Stand-in: the item code's remove_inventory_item puts the item down too;
    // here the entry leaves the inventory and the item stays where it lies.
    for (size_t i = inventory.size(); i-- > 0;)
        if (inventory[i]->mode == 0)
            inventory.erase(inventory.begin() + static_cast<std::ptrdiff_t>(i));
}

void unitst::remove_screen_refs(const void *screen) {
    std::erase_if(specific_refs, [&](const unit_specific_refst &ref) {
        return ref.type == specific_ref_screen && (screen == nullptr || ref.object == screen);
    });
}

bool body_part_temperaturest::approach(int32_t target, int32_t heat_capacity, int32_t insulation, int32_t k) {
    int64_t distance = std::abs(static_cast<int64_t>(target) - temperature);
    if (distance <= 1)
        return false;
    int64_t d = distance * k;
    if (d <= 0)
        return false;
    if (insulation > 0) {
        d -= insulation >> 2;
        if (unit_helpers_random_bits(29) < insulation % 4)
            --d;
        d = std::max<int64_t>(d, 1);
    }
    const int32_t change = static_cast<int32_t>(std::min<int64_t>(d, INT32_MAX));
    heat_change(temperature, fraction, target > temperature ? change : -change, heat_capacity);
    return true;
}

bool body_part_temperaturest::approach_fixed(int32_t heat_capacity, int32_t insulation, int32_t target) {
    if (target > temperature + 1) {
        heat_change(temperature, fraction, 30, heat_capacity);
        return true;
    }
    if (target >= temperature - 1)
        return false;
    int32_t h = 30 - (insulation >> 4);
    if (unit_helpers_random_bits(27) < insulation % 16)
        --h;
    h = std::max(h, 1);
    heat_change(temperature, fraction, -h, heat_capacity);
    return true;
}

void unit_skillst::add_experience(int32_t amount, int32_t threshold) {
    if (threshold == -1)
        return;
    practice = 0;
    if (counter_a > 0)
        --counter_a;
    if (counter_b > 0)
        --counter_b;
    int64_t a = amount;
    if (disuse > 0) {
        const int64_t g = std::min<int64_t>(disuse, (a / 2 + 1) / 10 + 1);
        disuse -= static_cast<int32_t>(g);
        a -= 10 * g - 10;
    }
    if (a <= 0)
        return;
    int64_t exp = static_cast<int64_t>(experience) + a;
    // A threshold of 0 or less would never let the loop end.
    if (threshold > 0)
        while (exp >= threshold) {
            exp -= threshold;
            if (rating < rating_cap)
                ++rating;
        }
    experience = static_cast<int32_t>(std::min<int64_t>(exp, INT32_MAX));
}

void add_facet_changes(std::array<int16_t, personality_facet_count> &values,
                       const std::array<int16_t, personality_facet_count> &changes) {
    for (size_t i = 0; i < values.size(); ++i)
        if (changes[i] != 0)
            values[i] = static_cast<int16_t>(std::clamp<int32_t>(values[i] + changes[i], -unit_helpers_facet_limit,
                                                                 unit_helpers_facet_limit));
}

void attribute_changest::combine(const attribute_changest &b) {
    for (size_t i = 0; i < physical_percent.size(); ++i) {
        physical_percent[i] = static_cast<int32_t>(static_cast<int64_t>(physical_percent[i]) * b.physical_percent[i] / 100);
        physical_add[i] += b.physical_add[i];
    }
    for (size_t i = 0; i < mental_percent.size(); ++i) {
        mental_percent[i] = static_cast<int32_t>(static_cast<int64_t>(mental_percent[i]) * b.mental_percent[i] / 100);
        mental_add[i] += b.mental_add[i];
    }
}

bool attribute_changest::is_neutral() const {
    auto all = [](const auto &a, int32_t v) { return std::all_of(a.begin(), a.end(), [v](int32_t x) { return x == v; }); };
    return all(physical_percent, 100) && all(physical_add, 0) && all(mental_percent, 100) && all(mental_add, 0);
}

bool attribute_changest::write_save(compressed_filest &file) const {
    for (size_t i = 0; i < physical_percent.size(); ++i)
        if (!file.write_int32(physical_percent[i]) || !file.write_int32(physical_add[i]))
            return false;
    for (size_t i = 0; i < mental_percent.size(); ++i)
        if (!file.write_int32(mental_percent[i]) || !file.write_int32(mental_add[i]))
            return false;
    return true;
}

bool attribute_changest::read_save(compressed_filest &file) {
    for (size_t i = 0; i < physical_percent.size(); ++i)
        if (!file.read_int32(physical_percent[i]) || !file.read_int32(physical_add[i]))
            return false;
    for (size_t i = 0; i < mental_percent.size(); ++i)
        if (!file.read_int32(mental_percent[i]) || !file.read_int32(mental_add[i]))
            return false;
    return true;
}

wound_effectsst &wound_effectsst::operator=(const wound_effectsst &o) {
    if (this == &o)
        return *this;
    effect_flags = o.effect_flags;
    added_flags_a = o.added_flags_a;
    removed_flags_a = o.removed_flags_a;
    added_flags_b = o.added_flags_b;
    removed_flags_b = o.removed_flags_b;
    has_display_name = o.has_display_name;
    display_name = o.display_name;
    display_tile = o.display_tile;
    flash_tile = o.flash_tile;
    flash_period = o.flash_period;
    flash_time = o.flash_time;
    speed_add = o.speed_add;
    speed_percent = o.speed_percent;
    attribute_changes = o.attribute_changes ? std::make_unique<attribute_changest>(*o.attribute_changes) : nullptr;
    facet_changes = o.facet_changes
                        ? std::make_unique<std::array<int16_t, personality_facet_count>>(*o.facet_changes)
                        : nullptr;
    skill_roll_percent = o.skill_roll_percent;
    erratic_behavior = o.erratic_behavior;
    interactions = o.interactions;
    interaction_keys = o.interaction_keys;
    interaction_key = o.interaction_key;
    transform_race = o.transform_race;
    transform_caste = o.transform_caste;
    appearance_percents = o.appearance_percents;
    bp_appearance_percents = o.bp_appearance_percents;
    return *this;
}

bool wound_effectsst::write_save(compressed_filest &file) const {
    bool ok = file.write_int32(effect_flags) && file.write_value(added_flags_a) && file.write_value(removed_flags_a) &&
              file.write_value(added_flags_b) && file.write_value(removed_flags_b) &&
              file.write_int8(has_display_name ? 1 : 0);
    for (const std::string &s : display_name)
        ok = ok && file.write_string(s);
    for (uint8_t b : display_tile)
        ok = ok && file.write_uint8(b);
    for (uint8_t b : flash_tile)
        ok = ok && file.write_uint8(b);
    ok = ok && file.write_int32(flash_period) && file.write_int32(flash_time) && file.write_int32(speed_add) &&
         file.write_int32(speed_percent);
    ok = ok && file.write_bool(attribute_changes != nullptr) && (!attribute_changes || attribute_changes->write_save(file));
    ok = ok && file.write_bool(facet_changes != nullptr);
    if (ok && facet_changes)
        ok = file_write_array(file, *facet_changes);
    return ok && file.write_int32(skill_roll_percent) && file.write_int32(erratic_behavior) &&
           file_write_vector_int32(file, interactions) && file_write_vector_int32(file, interaction_keys) &&
           file.write_int32(interaction_key) && file.write_int32(transform_race) &&
           file.write_int32(transform_caste) && file_write_vector_int32(file, appearance_percents) &&
           file_write_vector_int32(file, bp_appearance_percents);
}

bool wound_effectsst::read_save(compressed_filest &file, int32_t version) {
    int8_t named = 0;
    bool ok = file.read_int32(effect_flags) && file.read_value(added_flags_a) && file.read_value(removed_flags_a) &&
              file.read_value(added_flags_b) && file.read_value(removed_flags_b) && file.read_int8(named);
    has_display_name = named != 0;
    for (std::string &s : display_name)
        ok = ok && file.read_string(s);
    for (uint8_t &b : display_tile)
        ok = ok && file.read_uint8(b);
    for (uint8_t &b : flash_tile)
        ok = ok && file.read_uint8(b);
    ok = ok && file.read_int32(flash_period) && file.read_int32(flash_time) && file.read_int32(speed_add) &&
         file.read_int32(speed_percent);
    if (!ok)
        return false;
    attribute_changes.reset();
    if (file.read_bool()) {
        attribute_changes = std::make_unique<attribute_changest>();
        if (!attribute_changes->read_save(file))
            return false;
    }
    facet_changes.reset();
    if (version >= wound_effects_facets_version && file.read_bool()) {
        facet_changes = std::make_unique<std::array<int16_t, personality_facet_count>>();
        if (!file_read_array(file, *facet_changes))
            return false;
    }
    if (!file.read_int32(skill_roll_percent))
        return false;
    if (version >= wound_effects_facets_version && !file.read_int32(erratic_behavior))
        return false;
    return !file.failed() && file_read_vector_int32(file, interactions) &&
           file_read_vector_int32(file, interaction_keys) && file.read_int32(interaction_key) &&
           file.read_int32(transform_race) && file.read_int32(transform_caste) &&
           file_read_vector_int32(file, appearance_percents) && file_read_vector_int32(file, bp_appearance_percents);
}

bool wound_effect_is_neutral(const wound_effectsst &r) {
    if (r.effect_flags != 0 || r.added_flags_a != 0 || r.removed_flags_a != 0 || r.added_flags_b != 0 ||
        r.removed_flags_b != 0 || r.has_display_name)
        return false;
    for (uint8_t b : r.display_tile)
        if (b != 0)
            return false;
    for (uint8_t b : r.flash_tile)
        if (b != 0)
            return false;
    if (r.flash_period != 0 || r.flash_time != 0 || r.speed_add != 0 || r.speed_percent != 100)
        return false;
    if (r.attribute_changes && !r.attribute_changes->is_neutral())
        return false;
    if (r.facet_changes && std::any_of(r.facet_changes->begin(), r.facet_changes->end(), [](int16_t v) { return v != 0; }))
        return false;
    if (r.skill_roll_percent != 100 || r.erratic_behavior != 0)
        return false;
    if (std::find(r.interaction_keys.begin(), r.interaction_keys.end(), r.interaction_key) != r.interaction_keys.end())
        return false;
    return r.transform_race == -1 && r.appearance_percents.empty() && r.bp_appearance_percents.empty();
}

void keyed_stamp_tablest::mark(int32_t key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key);
    const size_t index = static_cast<size_t>(at - keys.begin());
    if (at != keys.end() && *at == key) {
        if (index < stamps.size())
            stamps[index] = current_stamp;
        return;
    }
    keys.insert(at, key);
    // A stamp or count list shorter than the keys takes the new entry at its end.
    stamps.insert(stamps.begin() + static_cast<std::ptrdiff_t>(std::min(index, stamps.size())), current_stamp);
    counts.insert(counts.begin() + static_cast<std::ptrdiff_t>(std::min(index, counts.size())), 0);
}

int16_t creature_pick_caste(const creature_rawst &creature, int32_t caste_flag) {
    const int32_t count = static_cast<int32_t>(creature.caste.size());
    if (count == 0)
        return -1;
    if (caste_flag == unit_helpers_any_caste_flag)
        return static_cast<int16_t>(random_below(static_cast<uint32_t>(count)));
    if (caste_flag < 0 || caste_flag > unit_helpers_last_pick_flag)
        return -1;
    std::vector<int16_t> with;
    for (int32_t c = 0; c < count; ++c)
        if (creature.caste[static_cast<size_t>(c)] &&
            flagarray_is_set(creature.caste[static_cast<size_t>(c)]->flags, caste_flag))
            with.push_back(static_cast<int16_t>(c));
    if (with.empty())
        return -1;
    return with[random_below(static_cast<uint32_t>(with.size()))];
}

int16_t caste_random_value(const caste_value_tablest &table, int32_t caste, int32_t entry) {
    if (caste < 0 || entry < 0 || static_cast<size_t>(caste) >= table.entries.size())
        return 0;
    const std::vector<caste_value_entryst> &entries = table.entries[static_cast<size_t>(caste)];
    if (static_cast<size_t>(entry) >= entries.size())
        return 0;
    const caste_value_entryst &e = entries[static_cast<size_t>(entry)];
    if ((e.flags & unit_helpers_mostly_minimum_flag) != 0 && random_below(500) != 0)
        return e.minimum;
    // A range given upside down yields its minimum rather than a wrapped span.
    if (e.maximum <= e.minimum)
        return e.minimum;
    return static_cast<int16_t>(e.minimum +
                                static_cast<int32_t>(random_below(static_cast<uint32_t>(e.maximum - e.minimum + 1))));
}

bool caste_entry_flag(const caste_value_tablest &table, int32_t caste, int32_t row, int32_t column) {
    if (caste < 0 || row < 0 || column < 0 || column >= caste_entry_flag_columns ||
        static_cast<size_t>(caste) >= table.flag_rows.size())
        return false;
    const auto &rows = table.flag_rows[static_cast<size_t>(caste)];
    if (static_cast<size_t>(row) >= rows.size())
        return false;
    return rows[static_cast<size_t>(row)][static_cast<size_t>(column)].flag;
}

void mark_offered_contents(unitst &unit) {
    for (const auto &entry : unit.inventory) {
        if (!entry || !entry->item)
            continue;
        itemst &item = *entry->item;
        std::unique_ptr<general_refst> offered;
        if (const general_refst *found = unit_helpers_first_offered_ref(item))
            offered = found->clone();
        unit_helpers_mark_contents(item, offered.get(), 0);
    }
}

void mark_offered_item_contents(itemst &item, const general_refst *entity_ref) {
    std::unique_ptr<general_refst> copy = entity_ref ? entity_ref->clone() : nullptr;
    unit_helpers_mark_item(item, copy.get(), 0);
}

std::vector<itemst *> unit_inventory_item_closure(const unitst &unit) {
    std::vector<itemst *> items;
    // A reference loop between containers would grow the list without end.
    std::vector<const itemst *> seen;
    auto add = [&](itemst *item) {
        if (item && std::find(seen.begin(), seen.end(), item) == seen.end()) {
            seen.push_back(item);
            items.push_back(item);
        }
    };
    for (const auto &entry : unit.inventory)
        if (entry)
            add(entry->item);
    for (size_t i = 0; i < items.size(); ++i) {
        const general_ref_listst &refs = items[i]->general_refs;
        for (size_t r = refs.size(); r-- > 0;)
            if (refs[r] && refs[r]->get_type() == unit_helpers_ref_contains_item)
                add(refs[r]->get_item());
    }
    return items;
}

void item_register_categories(itemst &, bool) {}

void register_inventory_items(unitst &unit) {
    for (itemst *item : unit_inventory_item_closure(unit))
        item_register_categories(*item, true);
}

void apply_timed_change(const timed_changest &record, int32_t &value, int32_t time) {
    if (time < record.start || (record.end != -1 && time > record.end))
        return;
    int64_t v = static_cast<int64_t>(value) + record.change;
    // Bounds given upside down: the maximum wins, as with a minimum then maximum clamp.
    v = std::max<int64_t>(v, record.minimum);
    v = std::min<int64_t>(v, record.maximum);
    value = static_cast<int32_t>(v);
}

void unitst::spill_container_contents(itemst &container) {
    std::vector<const itemst *> open;
    unit_helpers_spill(*this, container, open);
}

void unitst::feel_sewn_items() {
    for (const auto &entry : inventory) {
        if (entry == nullptr || entry->mode != unit_helpers_inventory_sewn)
            continue;
        if ((random_next() % 2147483647u) / 21474837u != 0)
            continue;
        entry->seed = static_cast<int32_t>(fast_random_state);
        fast_random_step();
        // Dead or otherwise beyond feeling, and ghosts, feel nothing.
        if (current_mind == nullptr || (flags1 & 0x502) == 2 || (flags3 & unit_flag3_ghost) != 0)
            continue;
        const int32_t item_type = entry->item != nullptr ? entry->item->get_type() : -1;
        if (syndrome_add_emotion_seam)
            syndrome_add_emotion_seam(current_mind->personality, unit_helpers_sewn_item_emotion, item_type, -1,
                                      unit_helpers_sewn_item_strength, has_emotions());
    }
}

bool unitst::has_unprotected_part() {
    recompute_body_part_flags();
    const caste_bodyst *body = body_plan;
    if (body == nullptr && race >= 0 && race <= INT16_MAX)
        body = caste_get_body_info(world.raws.creatures, static_cast<int16_t>(race), caste);
    if (body == nullptr)
        return false;
    const std::vector<int32_t> &worn = part_caches[unit_helpers_worn_part_cache];
    for (size_t p = body->body_parts.size(); p-- > 0;) {
        const body_part_rawst *part = body->body_parts[p].get();
        if (part != nullptr && flagarray_is_set(part->flags, unit_helpers_part_flag_small))
            continue;
        if (p < worn.size() && worn[p] != 0)
            continue;
        return true;
    }
    return false;
}

void copy_wound_part(wound_partst &into, const wound_partst &from) {
    into = from;
    // Stand-in: the wound code's part record holds a second count and value
    // pair that starts over the same way; this record keeps the one.
    into.contact_area = 1;
    into.weight = 0;
}

bool caste_can_be_pet(int32_t race, int32_t caste) {
    if (race < 0 || race > INT16_MAX || caste < 0 || caste > INT16_MAX)
        return false;
    const auto r = static_cast<int16_t>(race);
    const auto c = static_cast<int16_t>(caste);
    return caste_has_flag(world.raws.creatures, r, c, caste_flag_pet) ||
           caste_has_flag(world.raws.creatures, r, c, caste_flag_pet_exotic);
}
