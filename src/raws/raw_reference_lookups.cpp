#include "raws/raw_reference_lookups.h"

#include "core/sorted_vector.h"
#include "history/historical_figure.h"
#include "items/creature_profession_names.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {
// Built-in material types 1-18 as raw text.
const char *const raw_reference_builtin_tokens[] = {
    "AMBER",   "CORAL",   "GLASS_GREEN",       "GLASS_CLEAR", "GLASS_CRYSTAL", "WATER", "COAL",
    "POTASH",  "ASH",     "PEARLASH",          "LYE",         "MUD",           "VOMIT", "SALT",
    "FILTH_B", "FILTH_Y", "UNKNOWN_SUBSTANCE", "GRIME"};

const caste_rawst *raw_reference_caste(const creature_raw_listst &list, int16_t race, int16_t caste) {
    if (race < 0 || static_cast<size_t>(race) >= list.all.size())
        return nullptr;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return nullptr;
    return creature.caste[static_cast<size_t>(caste)].get();
}

bool raw_reference_profession_bad(const creature_raw_listst &list, int16_t race, int16_t profession) {
    return race < 0 || static_cast<size_t>(race) >= list.all.size() || static_cast<uint16_t>(profession) > 128;
}
} // namespace

materialst *plant_material_from_reference(const std::vector<std::unique_ptr<plant_rawst>> &plants, int16_t type,
                                          int32_t plant_index) {
    if (plant_index < 0 || static_cast<size_t>(plant_index) >= plants.size())
        return nullptr;
    const int16_t local = static_cast<int16_t>(type - 419);
    const plant_rawst &plant = *plants[static_cast<size_t>(plant_index)];
    if (local < 0 || static_cast<size_t>(local) >= plant.materials.size())
        return nullptr;
    return plant.materials[static_cast<size_t>(local)].get();
}

plant_rawst *plant_raws_find_by_token(const std::vector<std::unique_ptr<plant_rawst>> &plants, const std::string &token,
                                      int16_t &index) {
    for (size_t i = plants.size(); i-- > 0;) {
        if (plants[i]->id == token) {
            index = static_cast<int16_t>(i);
            return plants[i].get();
        }
    }
    index = -1;
    return nullptr;
}

itemdefst *itemdef_find_any_by_token(const std::vector<std::unique_ptr<itemdefst>> &definitions,
                                     const std::string &token) {
    for (size_t i = definitions.size(); i-- > 0;)
        if (definitions[i]->id == token)
            return definitions[i].get();
    return nullptr;
}

int16_t itemdef_subtype_from_token(const std::string &token) {
    const itemdefst *found = itemdef_find_any_by_token(world.raws.itemdefs->all, token);
    return found ? found->subtype : -1;
}

void item_subtype_token(const itemdef_kind_listsst &by_kind, int16_t item_type, int16_t subtype, std::string &out) {
    const int32_t kind = itemdef_kind_of_item_type(item_type);
    const itemdefst *found =
        kind < 0 ? nullptr : itemdef_find_by_kind(by_kind, static_cast<itemdef_kind>(kind), subtype);
    out = found ? found->id : "NONE";
}

void material_reference_tokens(int16_t type, int32_t index, std::string &kind_token, std::string &second,
                               std::string &third) {
    kind_token.clear();
    second.clear();
    third.clear();
    const raw_storest &raws = world.raws;
    if (type >= 419 && type <= 618) {
        if (const materialst *m = plant_material_from_reference(raws.plants, type, index)) {
            kind_token = "PLANT_MAT";
            second = raws.plants[static_cast<size_t>(index)]->id;
            third = m->id;
            return;
        }
    } else if (type >= 19 && type <= 418) {
        const creature_rawst *creature = nullptr;
        if (type <= 218) {
            const int16_t race = static_cast<int16_t>(index & 0xffff);
            if (race >= 0 && static_cast<size_t>(race) < raws.creatures.all.size())
                creature = raws.creatures.all[static_cast<size_t>(race)].get();
        } else if (const historical_figurest *figure = sorted_find_checked(world.historical_figures, index)) {
            if (figure->race >= 0 && static_cast<size_t>(figure->race) < raws.creatures.all.size())
                creature = raws.creatures.all[static_cast<size_t>(figure->race)].get();
        }
        const materialst *m = creature_material_from_reference(raws.creatures, type, index);
        if (creature && m) {
            kind_token = "CREATURE_MAT";
            second = creature->creature_id;
            third = m->id;
            return;
        }
    } else if (type == 0 && index >= 0 && static_cast<size_t>(index) < raws.inorganics.size()) {
        kind_token = "INORGANIC";
        second = raws.inorganics[static_cast<size_t>(index)]->id;
        return;
    }
    kind_token = type >= 1 && type <= 18 ? raw_reference_builtin_tokens[type - 1] : "NONE";
    second = "NONE";
    if (type == 7 && index == 0)
        second = "COKE";
    else if (type == 7 && index == 1)
        second = "CHARCOAL";
}

bool caste_has_profession_name(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t profession) {
    if (raw_reference_profession_bad(list, race, profession))
        return false;
    const caste_rawst *c = raw_reference_caste(list, race, caste);
    if (c && !c->profession_name[static_cast<size_t>(profession)].empty())
        return true;
    return creature_raw_has_profession_name(list, race, profession);
}

bool caste_get_profession_name(const creature_raw_listst &list, std::string &out, int16_t race, int16_t caste,
                               int16_t profession, bool plural, bool capitalise) {
    if (raw_reference_profession_bad(list, race, profession))
        return false;
    if (const caste_rawst *c = raw_reference_caste(list, race, caste)) {
        const size_t p = static_cast<size_t>(profession);
        out = plural ? c->profession_name_plural[p] : c->profession_name[p];
        if (!out.empty()) {
            if (capitalise && out[0] >= 'a' && out[0] <= 'z')
                out[0] = static_cast<char>(out[0] - 'a' + 'A');
            return true;
        }
    }
    return creature_raw_get_profession_name(list, out, race, profession, plural, capitalise);
}

int32_t caste_temperature_check(const creature_raw_listst &list, int16_t race, int16_t caste, uint16_t temperature) {
    const caste_rawst *c = raw_reference_caste(list, race, caste);
    return c ? caste_temperature_check(*c, temperature) : 0;
}
