#include "world/world_record_utilities.h"

#include <algorithm>

#include "core/random.h"
#include "history/abstract_building.h"
#include "history/entity.h"
#include "items/item.h"
#include "map/tile_lookups.h"
#include "platform/tile_pages.h"
#include "raws/creatures/creature_raw.h"
#include "raws/plants/plant_raw.h"
#include "simulation/army.h"
#include "world/general_ref.h"
#include "world/region.h"
#include "world/world.h"

namespace {

// Stand-in: the item code's mapping from item type to its item list replaces
// this; until then every type searches the list of all items.
int16_t record_utilities_item_type_list(int16_t) {
    return 1;
}

} // namespace

void art_imagest::clear() {
    elements.clear();
    properties.clear();
    ref.reset();
}

void art_imagest::assign(art_imagest &target, const art_imagest &source) {
    if (&target == &source)
        return;
    target.clear();
    target.value_a = source.value_a;
    target.elements.resize(source.elements.size());
    for (size_t i = 0; i < source.elements.size(); ++i)
        target.elements[i] = source.elements[i] ? source.elements[i]->clone() : nullptr;
    target.properties.resize(source.properties.size());
    for (size_t i = 0; i < source.properties.size(); ++i)
        target.properties[i] = source.properties[i] ? source.properties[i]->clone() : nullptr;
    target.name = source.name;
    target.value_b = source.value_b;
    target.value_c = source.value_c;
    target.value_d = source.value_d;
    target.value_e = source.value_e;
    target.value_f = source.value_f;
    target.value_g = source.value_g;
    target.ref = source.ref ? source.ref->clone() : nullptr;
    target.tail_a = source.tail_a;
    target.tail_b = source.tail_b;
    target.tail_c = source.tail_c;
    target.tail_d = source.tail_d;
}

bool tiletype_is_door_support(uint16_t tile_type) {
    switch (tile_type) {
    case 65:
    case 79:
    case 80:
    case 81:
    case 82:
    case 83:
    case 261:
    case 322:
    case 323:
    case 356:
    case 357:
    case 358:
    case 359:
    case 432:
    case 490:
    case 491:
        return true;
    default:
        break;
    }
    const auto type = static_cast<int16_t>(tile_type);
    return tiletype_is_plain_wall(type) || tiletype_is_rough_wall_variant(type) || tiletype_is_smooth(type);
}

void tile_pages_static_destroy() {
    tile_pages_release();
    std::vector<int32_t>().swap(tile_page_textures);
    std::vector<std::unique_ptr<tile_pagest>>().swap(tile_pages);
}

void plant_raw_seed_name_string(std::string &out, int32_t plant) {
    const auto &plants = world.raws.plants;
    if (plant >= 0 && static_cast<size_t>(plant) < plants.size())
        out = plants[static_cast<size_t>(plant)]->seed_name_plural;
}

void plant_growth_name_string(std::string &out, int32_t plant, int32_t growth, bool plural) {
    const auto &plants = world.raws.plants;
    if (plant < 0 || static_cast<size_t>(plant) >= plants.size())
        return;
    const auto &growths = plants[static_cast<size_t>(plant)]->growths;
    if (growth < 0 || static_cast<size_t>(growth) >= growths.size())
        return;
    const plant_growthst &entry = *growths[static_cast<size_t>(growth)];
    out = plural ? entry.name_plural : entry.name;
}

void itemst::append_weight_text(std::string &out) {
    const int32_t weight = get_total_weight();
    out += weight > 0 ? std::to_string(weight) : std::string("<1");
    out += static_cast<char>(226);
}

void creature_raw_append_name(const creature_rawst &creature, std::string &out, int32_t, int32_t, int32_t) {
    out += creature.name[0];
}

void creature_raws_append_name(std::string &out, int32_t race, int32_t name_variant, int32_t profession,
                               int32_t form_flags) {
    const auto &all = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= all.size())
        return;
    creature_raw_append_name(*all[static_cast<size_t>(race)], out, name_variant, profession, form_flags);
}

void creature_raws_get_natural_skills(int32_t race, int32_t caste, const std::vector<int16_t> *&skills,
                                      const std::vector<int32_t> *&experience, const std::vector<int32_t> *&levels) {
    skills = nullptr;
    experience = nullptr;
    levels = nullptr;
    const auto &all = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= all.size())
        return;
    const auto &castes = all[static_cast<size_t>(race)]->caste;
    if (caste < 0 || static_cast<size_t>(caste) >= castes.size())
        return;
    const caste_rawst &entry = *castes[static_cast<size_t>(caste)];
    skills = &entry.natural_skill_ids;
    experience = &entry.natural_skill_exps;
    levels = &entry.natural_skill_levels;
}

job_item_requirementst *job_item_list_add(std::vector<std::unique_ptr<job_item_requirementst>> &list) {
    list.push_back(std::make_unique<job_item_requirementst>());
    return list.back().get();
}

int16_t job_item_list_selector(const job_item_requirementst &requirement) {
    if (requirement.flags_more[0] & (1 << 25))
        return 25;
    if (requirement.flags & (1 << 7))
        return 130;
    if (!requirement.contains.empty())
        return 127;
    return record_utilities_item_type_list(requirement.item_type);
}

void squad_item_entry_free(squad_item_entryst *entry) {
    if (!entry)
        return;
    std::vector<int32_t>().swap(entry->item_ids);
    delete entry;
}

armyst *worldst::find_army_with_member(int32_t nemesis_id) const {
    for (const auto &army : armies) {
        const auto &members = army->members;
        const auto found = std::lower_bound(members.begin(), members.end(), nemesis_id,
                                            [](const auto &member, int32_t id) { return member->nemesis_id < id; });
        if (found != members.end() && (*found)->nemesis_id == nemesis_id)
            return army.get();
    }
    return nullptr;
}

void entityst::pick_map_glyph(uint8_t &glyph, uint8_t &fore, uint8_t &back, uint8_t &bright) const {
    // Only entries present in all five lists can be drawn.
    const size_t count =
        std::min({glyph_marks.size(), glyph_chars.size(), glyph_fore.size(), glyph_back.size(), glyph_bright.size()});
    std::vector<size_t> candidates;
    for (size_t i = count; i-- > 0;)
        if (glyph_marks[i] == 0)
            candidates.push_back(i);
    if (candidates.empty()) {
        glyph = 'X';
        fore = 4;
        back = 4;
        bright = 1;
        return;
    }
    const size_t pick =
        candidates.size() == 1 ? candidates[0] : candidates[random_below(static_cast<uint32_t>(candidates.size()))];
    glyph = glyph_chars[pick];
    fore = glyph_fore[pick];
    back = glyph_back[pick];
    bright = glyph_bright[pick];
}

int32_t regionst::count_named_structures() const {
    int32_t count = 0;
    for (size_t s = sites.size(); s-- > 0;) {
        const auto &buildings = sites[s]->buildings;
        for (size_t b = buildings.size(); b-- > 0;) {
            const language_namest *name = buildings[b] ? buildings[b]->get_name_record() : nullptr;
            if (name && name->has_name)
                ++count;
        }
    }
    return count;
}
