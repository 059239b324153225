#include "buildings/building_animals.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_update.h"
#include "buildings/building_workshop_tick.h"
#include "core/announcements.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/social_services_standin.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "units/personality.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/population_key.h"
#include "world/world.h"


namespace {

constexpr int16_t animals_job_install_colony = 220;
constexpr int16_t animals_job_collect_hive = 221;
constexpr int16_t animals_job_bait_trap = 108;
constexpr int16_t animals_job_release_unit = 159;
constexpr int16_t animals_job_release_vermin = 161;
constexpr int16_t animals_job_cage_unit = 164;
constexpr int16_t animals_job_cage_vermin = 165;
constexpr int16_t animals_job_drain_aquarium = 175;
constexpr int16_t animals_job_fill_aquarium = 176;
constexpr int16_t animals_job_chain = 156;
constexpr int16_t animals_job_unchain = 157;
constexpr int16_t animals_job_unchain_pet = 158;
constexpr uint32_t animals_stock_flag = 0x20; // the item belongs to the building's stock
constexpr int32_t animals_ref_item = 4;
constexpr int32_t animals_ref_contains_unit = 9;
constexpr int32_t animals_ref_contains_item = 10;
constexpr int32_t animals_ref_unit_cagee = 20;
constexpr uint32_t animals_unit_gone = 0x2u | 0x100u | 0x2000000u; // dead, inactive, caged

int16_t animals_i16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

const creature_rawst *animals_creature(int32_t race) {
    const auto &list = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= list.size())
        return nullptr;
    return list[static_cast<size_t>(race)].get();
}

int32_t animals_critter_race(const itemst &item) {
    const auto *critter = dynamic_cast<const item_critterst *>(&item);
    return critter ? critter->race : -1;
}

// The race of a colony item, or -1 when the item is no colony.
int32_t animals_colony_race(const itemst &item) {
    if (item.get_type() != item_type_vermin)
        return -1;
    const int32_t race = animals_critter_race(item);
    return animals_creature(race) ? race : -1;
}

unitst *animals_job_unit(const jobst &job) {
    for (const auto &ref : job.general_refs)
        if (ref)
            if (unitst *unit = ref->get_unit())
                return unit;
    return nullptr;
}

int32_t animals_job_item_id(const jobst &job) {
    for (const auto &ref : job.general_refs)
        if (ref && ref->get_type() == animals_ref_item)
            return ref->get_id();
    return -1;
}

// Stand-in: the job's item link of role 2 comes with the job code's item
// references; until then a general item reference names the item.
void animals_attach_item(jobst &job, const itemst &item) {
    if (auto ref = general_ref_create_by_type(animals_ref_item)) {
        ref->set_id(item.id);
        job.general_refs.push_back(std::move(ref));
    }
}

void animals_announce(const std::string &text, int16_t type, int16_t color, bool bright, const buildingst &b,
                      int16_t duration) {
    announcement_paramsst params;
    announcement_params_init(params);
    params.type = type;
    params.color = color;
    params.bright = bright;
    params.pos_x = animals_i16(b.centre_x);
    params.pos_y = animals_i16(b.centre_y);
    params.pos_z = animals_i16(b.z);
    params.duration = duration;
    add_announcement(world.announcements, text, params);
}

void animals_emotion(unitst &unit, int32_t kind, int32_t detail, int32_t value, int32_t strength) {
    emotion_paramsst params;
    emotion_params_init(params);
    params.kind = kind;
    params.subject_id = detail;
    params.word = value;
    params.strength = strength;
    unit_add_emotion(unit, params);
}

// Stand-in: the item code's display name replaces this: the creature's name
// for critters, else the lower-case kind.
std::string animals_item_name(const itemst &item) {
    if (const creature_rawst *creature = animals_creature(animals_critter_race(item)))
        return creature->name[0];
    const int16_t type = item.get_type();
    if (type < 0 || type >= item_type_count)
        return "item";
    std::string name = item_kind_tokens[type];
    for (char &c : name)
        c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void animals_use_up(buildingst &b, itemst &item) {
    if (auto *actual = dynamic_cast<building_actualst *>(&b))
        for (size_t i = actual->contained_items.size(); i-- > 0;)
            if (actual->contained_items[i].item == &item)
                actual->release_contained_item(i);
    item_relocate_with_contents(item, -30000, -30000, -30000);
}

void animals_put_in_stock(building_actualst &b, itemst &item) {
    item.add_to_world_lists(true);
    b.contained_items.push_back({&item, building_use_held});
    item.add_general_ref(building_general_ref_holder, b.id);
    item.flags |= animals_stock_flag;
    item.x = animals_i16(b.centre_x);
    item.y = animals_i16(b.centre_y);
    item.z = animals_i16(b.z);
    item_set_temperature(item, get_tile_ambient_temperature(item.x, item.y, item.z));
}

bool animals_unit_in_area(const buildingst &b, const unitst &unit) {
    return building_same_area(b, unit.pos_x, unit.pos_y, unit.pos_z);
}

// ---------------------------------------------------------------- hive

bool animals_hive_product_matches(const creature_rawst &c, size_t p, const itemst &item) {
    return item.get_type() == c.hive_product_item_type[p] && item.get_subtype() == c.hive_product_item_subtype[p] &&
           item.get_material_type() == c.hive_product_material_type[p] &&
           item.get_material_index() == c.hive_product_material_index[p];
}

size_t animals_hive_product_count(const creature_rawst &c) {
    return std::min({c.hive_product_number.size(), c.hive_product_time.size(), c.hive_product_item_type.size(),
                     c.hive_product_item_subtype.size(), c.hive_product_material_type.size(),
                     c.hive_product_material_index.size()});
}

int32_t animals_hive_stock_of(const building_hivest &hive, const creature_rawst &c, size_t p) {
    int32_t n = 0;
    for (const building_contained_item &entry : hive.contained_items)
        if (entry.item && (entry.item->flags & animals_stock_flag) && animals_hive_product_matches(c, p, *entry.item))
            ++n;
    return n;
}

void animals_hive_make_products(building_hivest &hive, int32_t race) {
    const creature_rawst *c = animals_creature(race);
    if (!c)
        return;
    int32_t hives = -1; // counted once per pass, when first needed
    const size_t products = animals_hive_product_count(*c);
    for (size_t p = 0; p < products; ++p) {
        const int32_t time = c->hive_product_time[p];
        if (time <= 0 || hive.product_tick % time != 0)
            continue;
        if (animals_hive_stock_of(hive, *c, p) >= c->hive_product_number[p])
            continue;
        if (hives < 0)
            hives = hive_count_with_race(race);
        if (hives > 40 && static_cast<int64_t>(random_below(100)) < 5 * (int64_t{hives} - 40))
            continue;
        itemst *item = item_alloc_by_type(c->hive_product_item_type[p]);
        if (!item)
            continue;
        item->set_subtype(c->hive_product_item_subtype[p]);
        item->set_material_type(c->hive_product_material_type[p]);
        item->set_material_index(c->hive_product_material_index[p]);
        animals_put_in_stock(hive, *item);
    }
}

void animals_hive_collect(building_hivest &hive, int32_t race) {
    if (hive.gather_timer > 0) {
        --hive.gather_timer;
        return;
    }
    hive.gather_timer = 1200;
    const creature_rawst *c = animals_creature(race);
    if (!c)
        return;
    const size_t products = animals_hive_product_count(*c);
    for (size_t p = 0; p < products; ++p)
        if (animals_hive_stock_of(hive, *c, p) < c->hive_product_number[p])
            return;
    if (!hive.jobs.empty() || building_is_blocked(hive))
        return;
    std::vector<itemst *> containers;
    bool missing = false;
    for (size_t p = 0; p < products && !missing; ++p) {
        const int16_t type = c->hive_product_item_type[p];
        itemst *found = nullptr;
        if (type == 72 || type == 68)
            found = job_item_search_first_seam ? job_item_search_first_seam(hive, item_type_tool, 10, 0x400) : nullptr;
        else if (type == 69)
            found = job_item_search_first_seam ? job_item_search_first_seam(hive, item_type_box, -1, 0x1400) : nullptr;
        else
            continue;
        if (!found) {
            missing = true;
            break;
        }
        found->flags |= item_flag_in_job;
        containers.push_back(found);
    }
    if (missing) {
        for (itemst *item : containers)
            item->flags &= ~item_flag_in_job;
        return;
    }
    if (jobst *job = building_add_new_job(hive, animals_job_collect_hive, hive.centre_x, hive.centre_y, hive.z))
        for (itemst *item : containers)
            animals_attach_item(*job, *item);
}

// ---------------------------------------------------------------- nest box

void animals_hatch(building_nest_boxst &box, item_eggst &egg) {
    unitst *mother = egg.mother_unit_id == -1 ? nullptr : world.units.find(egg.mother_unit_id);
    const int32_t count = std::max(0, egg.get_stack_size());
    const creature_rawst *creature = animals_creature(egg.race);
    const int16_t bx = animals_i16(box.centre_x), by = animals_i16(box.centre_y), bz = animals_i16(box.z);
    std::vector<unitst *> hatched;
    for (int32_t n = 0; n < count; ++n) {
        unitst *unit = unit_new();
        if (!unit)
            break;
        unit->flags2 |= unit_flag2_under_construction;
        unit->set_race_caste(egg.race, -1, 0);
        const caste_rawst *caste = get_caste_raw(world.raws.creatures, static_cast<int16_t>(egg.race), unit->caste);
        if (caste && flagarray_is_set(caste->flags, caste_flag_baby)) {
            unit->profession = profession_baby;
            unit->mood = 8;
        } else if (caste && flagarray_is_set(caste->flags, caste_flag_child)) {
            unit->profession = profession_child;
        } else {
            unit->profession = profession_standard;
        }
        unit->create_mind();
        unit->profession2 = unit->profession;
        unit->pos_x = bx;
        unit->pos_y = by;
        unit->pos_z = bz;
        unit->flags1 |= static_cast<uint32_t>(egg.layer_words[0]);
        unit->flags2 |= static_cast<uint32_t>(egg.layer_words[1]);
        unit->flags3 |= static_cast<uint32_t>(egg.layer_words[2]);
        unit->flags4 |= static_cast<uint32_t>(egg.egg_word);
        if (egg.population.region_x != 0xffff)
            unit->population = egg.population;
        unit->training_level = egg.hatch_word;
        if ((unit->flags1 & 0x4000000u) && unit->training_level == 7)
            unit->set_counter(54, 100800);
        unit->flags1 |= 0x8000u;
        if (local_blockst *block = get_map_block(bx, by, bz))
            block->occupancy[map_tile_index(bx, by)] |= 0x10u;
        unit->set_station(bx, by, bz, 3, -1);
        unit->init_body_and_appearance();
        unit->init_mind();
        unit->birth_year = calendar_year;
        unit->birth_time = calendar_year_tick;
        if (hatchling_birth_records_seam)
            hatchling_birth_records_seam(*unit, egg, mother);
        unit->flags2 &= ~unit_flag2_under_construction;
        if (mother) {
            if (!(caste && flagarray_is_set(caste->flags, caste_flag_can_learn))) {
                unit->linked_unit = mother;
                unit->follow_radius = 2;
                unit->follow_kind = 8;
            }
            unit->relation_ids[2] = mother->id;
            unit->money = mother->money;
        }
        world.active_units.push_back(unit);
        hatched.push_back(unit);
    }
    const int32_t n = static_cast<int32_t>(hatched.size());
    if (n == 0)
        return;
    if (mother) {
        animals_emotion(*mother, 159, n == 1 ? hatched[0]->caste : -1, n, 100);
        const int32_t spouse_id = mother->relation_ids[1];
        if (unitst *spouse = spouse_id == -1 ? nullptr : world.units.find(spouse_id))
            animals_emotion(*spouse, 160, 12, n, 100);
        for (unitst *other : world.active_units) {
            if (!other || (other->birth_year == calendar_year && other->birth_time == calendar_year_tick))
                continue;
            if (other->relation_ids[2] == mother->id || (spouse_id != -1 && other->relation_ids[3] == spouse_id))
                animals_emotion(*other, 160, 11, n, 100);
        }
    }
    std::string text;
    if (creature) {
        text = n == 1 ? creature->name[0] : creature->name[1];
        if (n == 1)
            if (const caste_rawst *caste =
                    get_caste_raw(world.raws.creatures, static_cast<int16_t>(egg.race), hatched[0]->caste))
                text = caste->caste_name[0];
    }
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    text += " have hatched.";
    const unitst &first = *hatched[0];
    const caste_rawst *first_caste = get_caste_raw(world.raws.creatures, static_cast<int16_t>(egg.race), first.caste);
    const bool learns = first_caste && flagarray_is_set(first_caste->flags, caste_flag_can_learn);
    const int16_t type = !first.is_citizen() ? 178 : learns ? 83 : 84;
    animals_announce(text, type, 2, true, box, 2000);
    animals_use_up(box, egg);
    egg.remove_from_world_lists();
    world.items.erase_id(egg.id);
}

// ---------------------------------------------------------------- cage

itemst *animals_cage_item(building_cagest &cage) {
    return cage.contained_items.empty() ? nullptr : cage.contained_items.front().item;
}

bool animals_world_job_names_unit(int16_t type_a, int16_t type_b, const unitst &unit) {
    for (const job_list_linkst *node = world.job_list.next; node; node = node->next)
        if (node->item && (node->item->job_type == type_a || node->item->job_type == type_b) &&
            animals_job_unit(*node->item) == &unit)
            return true;
    return false;
}

void animals_cage_emotions(building_cagest &cage, itemst &cage_item) {
    for (const auto &ref : cage_item.general_refs) {
        if (!ref)
            continue;
        int32_t race = -1;
        if (ref->get_type() == animals_ref_contains_unit) {
            if (const unitst *caged = ref->get_unit())
                race = caged->race;
        } else if (ref->get_type() == animals_ref_contains_item) {
            const itemst *item = ref->get_item();
            if (item && item->is_live_critter())
                race = animals_critter_race(*item);
        }
        if (race < 0 || random_below(100) != 0)
            continue;
        for (unitst *unit : world.active_units) {
            if (!unit || (unit->flags1 & animals_unit_gone) || unit->pos_z != cage.z ||
                std::abs(unit->pos_x - cage.centre_x) > 1 || std::abs(unit->pos_y - cage.centre_y) > 1)
                continue;
            if (unit_has_matching_preference_seam(*unit, 1, race))
                animals_emotion(*unit, 145, -1, 0, 50);
            else if (unit_has_matching_preference_seam(*unit, 3, race))
                animals_emotion(*unit, 146, -1, 0, 10);
        }
    }
}

bool animals_preference_of_mind(const unitst &unit, int32_t kind, int32_t race) {
    if (!unit.current_mind)
        return false;
    for (const auto &pref : unit.current_mind->preferences)
        if (pref && pref->type == kind && pref->item_type == race)
            return true;
    return false;
}

// ---------------------------------------------------------------- animal trap

struct animals_trap_candidate {
    population_recordst *record;
    int32_t race;
};

bool animals_creature_flag(const creature_rawst &c, int32_t flag) { return flagarray_is_set(c.flags, flag); }

bool animals_all_castes_untrappable(const creature_rawst &c) {
    if (c.caste.empty())
        return false;
    for (const auto &caste : c.caste)
        if (!caste || !flagarray_is_set(caste->flags, caste_flag_vermin_notrap))
            return false;
    return true;
}

std::vector<animals_trap_candidate> animals_trap_candidates(const building_animaltrapst &trap) {
    std::vector<animals_trap_candidate> out;
    const int16_t x = animals_i16(trap.centre_x), y = animals_i16(trap.centre_y), z = animals_i16(trap.z);
    const bool open = tiletype_is_open_space(get_tiletype_at(x, y, z));
    const bool over_water = open && get_tile_liquid_level(x, y, static_cast<int16_t>(z - 1)) > 0;
    const bool underground = (static_cast<uint32_t>(get_tile_designation(x, y, z)) & 0x8000u) != 0;
    for (const auto &record : world.population_records) {
        if (!record || record->type != 1 || record->count <= 0)
            continue;
        const creature_rawst *c = animals_creature(record->object_index);
        if (!c || animals_all_castes_untrappable(*c))
            continue;
        bool fits = false;
        if (!over_water) {
            fits = animals_creature_flag(*c, creature_flag_vermin_eater) ||
                   animals_creature_flag(*c, creature_flag_vermin_grounder);
        } else {
            for (int32_t f = 45; f <= 50 && !fits; ++f)
                fits = animals_creature_flag(*c, f);
            for (int32_t f = 57; f <= 62 && underground && !fits; ++f)
                fits = animals_creature_flag(*c, f);
        }
        if (fits)
            out.push_back({record.get(), record->object_index});
    }
    return out;
}

void animals_trap_try_catch(building_animaltrapst &trap, itemst &bait) {
    const int16_t bait_type = bait.get_type();
    std::vector<animals_trap_candidate> candidates;
    if (bait_type != item_type_gem)
        candidates = animals_trap_candidates(trap);
    // Candidates that never pass the frequency roll are left out, and the
    // redraws are capped, so a list of rare creatures cannot hold the tick.
    std::erase_if(candidates, [](const animals_trap_candidate &c) {
        const creature_rawst *raw = animals_creature(c.race);
        return !raw || raw->frequency <= 0;
    });
    const animals_trap_candidate *pick = nullptr;
    if (!candidates.empty()) {
        const auto size = static_cast<uint32_t>(candidates.size());
        pick = &candidates[random_below(size)];
        for (int32_t redraw = 0; redraw < animal_trap_redraw_cap; ++redraw) {
            if (static_cast<int32_t>(random_below(100)) < animals_creature(pick->race)->frequency)
                break;
            pick = &candidates[random_below(size)];
        }
    }
    static constexpr int32_t chance_by_quality[6] = {50, 65, 75, 85, 95, 100};
    const itemst *trap_item = trap.contained_items.empty() ? nullptr : trap.contained_items.front().item;
    const int16_t quality = trap_item ? std::clamp<int16_t>(trap_item->get_quality(), 0, 5) : 0;
    if (pick && static_cast<int32_t>(random_below(100)) < chance_by_quality[quality]) {
        const creature_rawst *creature = animals_creature(pick->race);
        std::vector<int16_t> castes;
        for (size_t i = 0; i < creature->caste.size(); ++i)
            if (creature->caste[i] && !flagarray_is_set(creature->caste[i]->flags, caste_flag_vermin_notrap))
                castes.push_back(static_cast<int16_t>(i));
        if (bait_type == item_type_meat || bait_type == item_type_fish || bait_type == item_type_fish_raw)
            animals_use_up(trap, bait);
        auto *vermin = static_cast<item_critterst *>(item_alloc_by_type(item_type_vermin));
        if (!vermin)
            return;
        vermin->race = static_cast<int16_t>(pick->race);
        vermin->caste = castes.empty() ? 0 : castes[random_below(static_cast<uint32_t>(castes.size()))];
        animals_put_in_stock(trap, *vermin);
        if (pick->record->count < 10000001)
            --pick->record->count;
        animals_announce("You've caught a " + animals_item_name(*vermin) + "!", 73, 7, false, trap, 0);
        return;
    }
    const std::string name = animals_item_name(bait);
    animals_use_up(trap, bait);
    animals_announce("Your trap was robbed of the " + name + "!", 74, 7, false, trap, 0);
}

} // namespace

itemst *(*job_item_search_first_seam)(const buildingst &, int16_t, int16_t, int32_t) = nullptr;
bool (*unit_has_matching_preference_seam)(const unitst &, int32_t, int32_t) = animals_preference_of_mind;
void (*hatchling_birth_records_seam)(unitst &, itemst &, unitst *) = nullptr;

bool hive_site_is_lit(const buildingst &hive) {
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const int16_t x = animals_i16(hive.centre_x + dx), y = animals_i16(hive.centre_y + dy),
                          z = animals_i16(hive.z);
            if (world.is_square_clear(x, y, z, 0, true) &&
                (static_cast<uint32_t>(get_tile_designation(x, y, z)) & 0x4000u))
                return true;
        }
    return false;
}

int32_t hive_count_with_race(int32_t race) {
    int32_t n = 0;
    for (const buildingst *b : world.buildings->lists[building_list::hives]) {
        const auto *hive = dynamic_cast<const building_hivest *>(b);
        if (!hive)
            continue;
        for (const building_contained_item &entry : hive->contained_items)
            if (entry.item && animals_colony_race(*entry.item) == race) {
                ++n;
                break;
            }
    }
    return n;
}

void building_hivest::update_tick() {
    const bool complete = building_is_complete(*this);
    const bool blocked = building_is_blocked(*this);
    const int32_t flags_now = hive_flags;
    for (size_t i = jobs.size(); i-- > 0;) {
        if (i >= jobs.size() || !jobs[i])
            continue;
        const int16_t type = jobs[i]->job_type;
        if ((type == animals_job_install_colony && (blocked || !complete || !(flags_now & 1))) ||
            (type == animals_job_collect_hive && (blocked || !complete || !(flags_now & 2))))
            building_delete_job(*this, jobs[i]);
    }
    if (!complete)
        return;
    int32_t colony_race = -1;
    bool products_present = false;
    for (size_t i = 0; i < contained_items.size(); ++i) {
        itemst *item = contained_items[i].item;
        if (!item || !(item->flags & animals_stock_flag))
            continue;
        if (item->get_type() == item_type_vermin) {
            const int32_t race = animals_colony_race(*item);
            if (race < 0)
                continue;
            colony_race = race;
            if (!(hive_flags & 4) && ++colony_age >= 100800) {
                colony_age = 0;
                hive_flags |= 4;
            }
            if (hive_site_is_lit(*this)) {
                if (++product_tick >= 100800000)
                    product_tick = 0;
                animals_hive_make_products(*this, race);
            }
        } else if (i != 0 && (hive_flags & 2)) {
            products_present = true;
        }
    }
    if ((hive_flags & 2) && products_present && colony_race >= 0)
        animals_hive_collect(*this, colony_race);
    if (colony_race < 0 && !building_is_blocked(*this) && (hive_flags & 1)) {
        if (install_timer > 0) {
            --install_timer;
        } else {
            if (jobs.empty())
                building_add_new_job(*this, animals_job_install_colony, centre_x, centre_y, z);
            install_timer = 1200;
        }
    }
}

void building_nest_boxst::update_tick() {
    if (!building_is_complete(*this) || building_is_blocked(*this))
        return;
    if (claimed_by != -1 && contained_items.size() <= 1 && ++nest_timer >= 8400) {
        claimed_by = -1;
        nest_timer = 0;
    }
    for (size_t i = 0; i < contained_items.size(); ++i) {
        auto *egg = dynamic_cast<item_eggst *>(contained_items[i].item);
        if (!egg || !(egg->egg_flags & 1))
            continue;
        if (++egg->egg_value >= 100800) {
            animals_hatch(*this, *egg);
            --i; // the egg left the list
        }
    }
}

void building_cagest::update_tick() {
    if (!building_is_complete(*this))
        return;
    if (cage_flags & cage_flag_release) {
        // Stand-in: the cage removal step (building_release_cage_contents)
        // lets the occupants out when the removal code deletes the cage.
        building_remove_self(*this);
        return;
    }
    if (game_mode != 0)
        return;
    if (cage_setting > 0)
        --cage_setting;
    itemst *cage_item = animals_cage_item(*this);
    if (cage_item)
        animals_cage_emotions(*this, *cage_item);
    if (is_room || is_disabled())
        return;
    if (!(cage_flags & cage_flag_recheck) && calendar_year_tick % 30 != 0)
        return;

    for (size_t i = jobs.size(); i-- > 0;) {
        if (i >= jobs.size() || !jobs[i])
            continue;
        const jobst &job = *jobs[i];
        const unitst *unit = animals_job_unit(job);
        const int32_t item_id = animals_job_item_id(job);
        const bool unit_assigned = unit && std::find(assigned_units.begin(), assigned_units.end(), unit->id) !=
                                               assigned_units.end();
        const bool item_assigned = item_id != -1 && std::find(assigned_items.begin(), assigned_items.end(),
                                                              item_id) != assigned_items.end();
        bool drop = false;
        switch (job.job_type) {
        case animals_job_release_unit:
            drop = unit_assigned;
            break;
        case animals_job_release_vermin:
            drop = item_assigned;
            break;
        case animals_job_cage_unit:
            drop = !unit_assigned;
            break;
        case animals_job_cage_vermin:
            drop = !item_assigned;
            break;
        case animals_job_drain_aquarium:
            drop = (cage_flags & cage_flag_aquarium) != 0;
            break;
        case animals_job_fill_aquarium:
            drop = (cage_flags & cage_flag_aquarium) == 0;
            break;
        default:
            break;
        }
        if (drop)
            building_delete_job(*this, jobs[i]);
    }

    std::vector<unitst *> caged_units;
    std::vector<itemst *> caged_vermin;
    bool holds_water = false;
    if (cage_item)
        for (const auto &ref : cage_item->general_refs) {
            if (!ref)
                continue;
            if (ref->get_type() == animals_ref_contains_unit) {
                if (unitst *u = ref->get_unit())
                    caged_units.push_back(u);
            } else if (ref->get_type() == animals_ref_contains_item) {
                itemst *item = ref->get_item();
                if (item && item->is_live_critter())
                    caged_vermin.push_back(item);
                if (item && item->get_type() == item_type_liquid_misc && item->get_material_type() == 6)
                    holds_water = true;
            }
        }

    if (jobs.empty()) {
        for (unitst *u : caged_units)
            if (std::find(assigned_units.begin(), assigned_units.end(), u->id) == assigned_units.end()) {
                if (!animals_world_job_names_unit(animals_job_release_unit, animals_job_release_unit, *u))
                    if (jobst *job = building_add_new_job(*this, animals_job_release_unit, centre_x, centre_y, z))
                        job_add_unit_ref(*job, animals_ref_unit_cagee, *u);
                break;
            }
        for (itemst *v : caged_vermin)
            if (std::find(assigned_items.begin(), assigned_items.end(), v->id) == assigned_items.end()) {
                if (jobst *job = building_add_new_job(*this, animals_job_release_vermin, centre_x, centre_y, z))
                    animals_attach_item(*job, *v);
                break;
            }
    }
    // Stand-in: the material's aquarium flag is not read yet; no cage keeps water.
    const bool aquarium_material = false;
    if (aquarium_material && jobs.empty() && cage_setting == 0) {
        if (holds_water && !(cage_flags & cage_flag_aquarium))
            building_add_new_job(*this, animals_job_drain_aquarium, centre_x, centre_y, z);
        else if (!holds_water && (cage_flags & cage_flag_aquarium))
            building_add_new_job(*this, animals_job_fill_aquarium, centre_x, centre_y, z);
    }
    if (jobs.empty()) {
        bool made = false;
        for (int32_t id : assigned_units) {
            unitst *u = world.units.find(id);
            if (!u || std::find(caged_units.begin(), caged_units.end(), u) != caged_units.end())
                continue;
            if (!animals_unit_in_area(*this, *u) || unit_is_job_target(*u))
                continue;
            if (jobst *job = building_add_new_job(*this, animals_job_cage_unit, centre_x, centre_y, z))
                job_add_unit_ref(*job, animals_ref_unit_cagee, *u);
            made = true;
            break;
        }
        for (size_t k = 0; !made && k < assigned_items.size(); ++k) {
            itemst *v = world.items.find(assigned_items[k]);
            if (!v || std::find(caged_vermin.begin(), caged_vermin.end(), v) != caged_vermin.end())
                continue;
            if ((v->flags & (item_flag_in_job | item_flag_marked)) || !building_same_area(*this, v->x, v->y, v->z))
                continue;
            if (jobst *job = building_add_new_job(*this, animals_job_cage_vermin, centre_x, centre_y, z))
                animals_attach_item(*job, *v);
            made = true;
        }
    }
    if (jobs.empty())
        cage_flags = static_cast<int16_t>(cage_flags & ~cage_flag_recheck);
}

void building_chainst::update_tick() {
    if (!building_is_complete(*this))
        return;
    if (chain_flags & 1) {
        building_remove_self(*this);
        return;
    }
    if (is_room || is_disabled())
        return;
    for (size_t i = jobs.size(); i-- > 0;) {
        if (i >= jobs.size() || !jobs[i])
            continue;
        const unitst *unit = animals_job_unit(*jobs[i]);
        const int16_t type = jobs[i]->job_type;
        if ((type == animals_job_chain && (unit != assigned_unit || chained_unit)) ||
            (type == animals_job_unchain && (unit == assigned_unit || !chained_unit)))
            building_delete_job(*this, jobs[i]);
    }
    if (chained_unit) {
        if (chained_unit != assigned_unit && jobs.empty() &&
            !animals_world_job_names_unit(animals_job_unchain, animals_job_unchain_pet, *chained_unit))
            if (jobst *job = building_add_new_job(*this, animals_job_unchain, centre_x, centre_y, z))
                job_add_unit_ref(*job, 13, *chained_unit);
        return;
    }
    if (assigned_unit && jobs.empty() && animals_unit_in_area(*this, *assigned_unit) &&
        !unit_is_job_target(*assigned_unit))
        if (jobst *job = building_add_new_job(*this, animals_job_chain, centre_x, centre_y, z))
            job_add_unit_ref(*job, 13, *assigned_unit);
}

void building_animaltrapst::update_tick() {
    if (!building_is_complete(*this))
        return;
    if (contained_items.size() == 1 && jobs.empty() && bait_setting == 0 && animal_trap_state != -1) {
        if (jobst *job = building_add_new_job(*this, animals_job_bait_trap, centre_x, centre_y, z))
            job->item_type = animal_trap_state;
    }
    if (contained_items.size() >= 2 && contained_items[1].item) {
        itemst &second = *contained_items[1].item;
        if (second.get_type() == item_type_vermin) {
            if (!building_has_job_of_type(*this, job_type_destroy_building))
                queue_destroy_job();
        } else if (random_below(2000) == 0) {
            animals_trap_try_catch(*this, second);
        }
    }
    if (bait_setting > 0)
        --bait_setting;
}
