#include "raws/vocabulary/material_token_refs.h"

#include <algorithm>
#include <vector>

#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/text_context.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/plants/plant_raw.h"
#include "raws/raw_reference_lookups.h"
#include "raws/vocabulary/material_tokens.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

constexpr int16_t token_refs_creature_mat_base = 19;
constexpr int16_t token_refs_plant_mat_base = 419;
constexpr int16_t token_refs_plant_mat_last = 618;

// "INDEX" + three characters gives a position; each character that is not
// '0' adds its code less 48 at its place, so odd characters can give numbers
// out of range, which the caller tests. -1 for any other token.
int32_t token_refs_index_form(const std::string &token) {
    if (token.size() != 8 || token.compare(0, 5, "INDEX") != 0)
        return -1;
    int32_t n = 0;
    const int32_t places[3] = {100, 10, 1};
    for (size_t i = 0; i < 3; ++i) {
        const char c = token[5 + i];
        if (c != '0')
            n += (static_cast<unsigned char>(c) - 48) * places[i];
    }
    return n;
}

// Position of the last material with this token; -1 when none.
int32_t token_refs_material_position(const std::vector<std::unique_ptr<materialst>> &materials,
                                     const std::string &token) {
    for (size_t i = materials.size(); i-- > 0;)
        if (materials[i] && materials[i]->id == token)
            return static_cast<int32_t>(i);
    return -1;
}

// A creature material: the INDEX form first, then the token. Logs line and
// falls back to the first material when neither finds one.
void token_refs_creature_material(int16_t &mat_type, int32_t &mat_index, const creature_rawst &creature, int32_t race,
                                  const std::string &token, const std::string &line) {
    int32_t position = token_refs_index_form(token);
    if (position < 0 || static_cast<size_t>(position) >= creature.materials.size())
        position = token_refs_material_position(creature.materials, token);
    if (position < 0) {
        errorlog_string(line);
        position = 0;
    }
    mat_type = static_cast<int16_t>(token_refs_creature_mat_base + position);
    mat_index = race;
}

void token_refs_plant_material(int16_t &mat_type, int32_t &mat_index, const plant_rawst &plant, int32_t plant_index,
                               const std::string &token, const std::string &line) {
    int32_t position = token_refs_material_position(plant.materials, token);
    if (position < 0) {
        errorlog_string(line);
        position = 0;
    }
    mat_type = static_cast<int16_t>(token_refs_plant_mat_base + position);
    mat_index = plant_index;
}

bool token_refs_is_plant_material(int16_t mat_type) {
    return mat_type >= token_refs_plant_mat_base && mat_type <= token_refs_plant_mat_last;
}

const plant_rawst *token_refs_plant(int32_t index) {
    const auto &plants = world.raws.plants;
    if (index < 0 || static_cast<size_t>(index) >= plants.size())
        return nullptr;
    return plants[static_cast<size_t>(index)].get();
}

bool token_refs_is_creature_item(int16_t item_type) {
    return item_type == 46 || item_type == 48 || item_type == 49 || item_type == 50 || item_type == 51 ||
           item_type == 87;
}

// Position of the plant's growth with this token; -1 when none.
int32_t token_refs_plant_growth_position(const plant_rawst &plant, const std::string &token) {
    for (size_t g = 0; g < plant.growths.size(); ++g)
        if (plant.growths[g]->id == token)
            return static_cast<int32_t>(g);
    return -1;
}

// The weapon definition at the subtype's position; null when out of range.
// Its TRAINING flag and whether its skill is Mining (0).
const itemdefst *token_refs_weapon(int16_t subtype, bool &training, bool &mining) {
    training = false;
    mining = false;
    const std::vector<itemdefst *> &weapons = world.raws.itemdefs->by_kind.lists[itemdef_kind_weapon];
    if (subtype < 0 || static_cast<size_t>(subtype) >= weapons.size())
        return nullptr;
    const auto *weapon = static_cast<const itemdef_weaponst *>(weapons[static_cast<size_t>(subtype)]);
    training = (weapon->flags & itemdef_weapon_flag_training) != 0;
    mining = weapon->skill_melee == 0;
    return weapon;
}

const materialst *token_refs_get_material(int16_t mat_type, int32_t mat_index) {
    return world.get_material(mat_type, mat_index);
}

bool token_refs_material_flag(int16_t mat_type, int32_t mat_index, int32_t flag) {
    const materialst *material = token_refs_get_material(mat_type, mat_index);
    return material && flagarray_is_set(material->flags, flag);
}

} // namespace

bool material_has_reaction_product(const std::string &product, int16_t mat_type, int32_t mat_index) {
    const materialst *material = token_refs_get_material(mat_type, mat_index);
    if (!material)
        return false;
    const std::vector<std::string> &ids = material->reaction_product.id;
    return std::find(ids.begin(), ids.end(), product) != ids.end();
}

void material_token_resolve(int16_t &mat_type, int32_t &mat_index, int16_t local_index, const std::string &first,
                            const std::string &second, const std::string &third, const std::string &context) {
    const raw_storest &raws = world.raws;
    if (first == "GET_MATERIAL_FROM_REAGENT") {
        mat_type = -1;
        mat_index = -1;
        return;
    }
    if (first == "LOCAL_CREATURE_MAT") {
        mat_type = -1;
        mat_index = -1;
        if (local_index < 0 || static_cast<size_t>(local_index) >= raws.creatures.all.size())
            return;
        const creature_rawst *creature = raws.creatures.all[static_cast<size_t>(local_index)].get();
        if (!creature)
            return;
        token_refs_creature_material(mat_type, mat_index, *creature, local_index, second,
                                     "undefined local creature material set to default: " + creature->creature_id +
                                         " " + second);
        return;
    }
    if (first == "LOCAL_PLANT_MAT") {
        mat_type = -1;
        mat_index = -1;
        const plant_rawst *plant = token_refs_plant(local_index);
        if (!plant)
            return;
        token_refs_plant_material(mat_type, mat_index, *plant, local_index, second,
                                  "undefined local plant material set to default: " + plant->id + " " + second);
        return;
    }
    if (first == "CREATURE_MAT") {
        mat_type = -1;
        mat_index = -1;
        int16_t race = -1;
        const creature_rawst *creature = creature_raws_get_by_token(raws.creatures, second, race);
        if (!creature)
            return;
        token_refs_creature_material(mat_type, mat_index, *creature, race, third,
                                     "undefined creature material set to default: " + second + " " + third);
        return;
    }
    if (first == "PLANT_MAT") {
        mat_type = -1;
        mat_index = -1;
        int16_t plant_index = -1;
        const plant_rawst *plant = plant_raws_find_by_token(raws.plants, second, plant_index);
        if (!plant)
            return;
        token_refs_plant_material(mat_type, mat_index, *plant, plant_index, third,
                                  "undefined plant material set to default: " + plant->id + " " + third);
        return;
    }
    mat_type = static_cast<int16_t>(token_to_builtin_material_type(first, context));
    mat_index = token_to_builtin_material_index(mat_type, second);
}

void material_tokens_to_reference(const std::string &item_type_token, const std::string &item_subtype_token,
                                  const std::string &first, const std::string &second, const std::string &third,
                                  int16_t &item_type, int16_t &item_subtype, int16_t &mat_type, int32_t &mat_index,
                                  int16_t local_index, const std::string &context) {
    const raw_storest &raws = world.raws;
    item_type = static_cast<int16_t>(token_to_item_type(item_type_token, context));
    item_subtype = itemdef_subtype_from_token(item_subtype_token);
    mat_type = -1;
    mat_index = -1;
    if (item_type == 23 || item_type == 45 || item_type == 71) {
        item_type = -1;
        item_subtype = -1;
    } else if (token_refs_is_creature_item(item_type)) {
        const int32_t race = creature_raws_find_by_token(raws.creatures, first);
        mat_type = static_cast<int16_t>(race);
        if (!second.empty() && race >= 0 && static_cast<size_t>(race) < raws.creatures.all.size()) {
            const creature_rawst &creature = *raws.creatures.all[static_cast<size_t>(race)];
            for (size_t c = 0; c < creature.caste.size(); ++c) {
                if (creature.caste[c] && creature.caste[c]->caste_id == second) {
                    mat_index = static_cast<int32_t>(c);
                    break;
                }
            }
        }
    } else {
        material_token_resolve(mat_type, mat_index, local_index, first, second, third, context);
    }
    if (item_type == 55) {
        item_subtype = -1;
        const plant_rawst *plant = token_refs_is_plant_material(mat_type) ? token_refs_plant(mat_index) : nullptr;
        if (plant) {
            item_subtype = static_cast<int16_t>(token_refs_plant_growth_position(*plant, item_subtype_token));
        }
    }
}

void item_and_material_tokens(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index,
                              std::string &item_type_token, std::string &item_subtype_token, std::string &first,
                              std::string &second, std::string &third) {
    item_type_token.clear();
    item_subtype_token.clear();
    first.clear();
    second.clear();
    third.clear();
    const raw_storest &raws = world.raws;
    ::item_type_token(item_type, item_type_token);
    ::item_subtype_token(world.raws.itemdefs->by_kind, item_type, item_subtype, item_subtype_token);
    if (item_type == 23 || item_type == 45 || item_type == 71) {
        item_type_token = "NONE";
    } else if (token_refs_is_creature_item(item_type)) {
        first = "NONE";
        second = "NONE";
        if (mat_type >= 0 && static_cast<size_t>(mat_type) < raws.creatures.all.size()) {
            const creature_rawst &creature = *raws.creatures.all[static_cast<size_t>(mat_type)];
            first = creature.creature_id;
            if (mat_index >= 0 && static_cast<size_t>(mat_index) < creature.caste.size() &&
                creature.caste[static_cast<size_t>(mat_index)])
                second = creature.caste[static_cast<size_t>(mat_index)]->caste_id;
        }
    } else {
        material_reference_tokens(mat_type, mat_index, first, second, third);
    }
    if (item_type == 55 && token_refs_is_plant_material(mat_type)) {
        if (const plant_rawst *plant = token_refs_plant(mat_index)) {
            if (item_subtype >= 0 && static_cast<size_t>(item_subtype) < plant->growths.size())
                item_subtype_token = plant->growths[static_cast<size_t>(item_subtype)]->id;
        }
    }
}

bool item_matches_goods_category(int16_t category, int16_t item_type, int16_t item_subtype, int16_t mat_type,
                                 int32_t mat_index) {
    const bool plant_mat = token_refs_is_plant_material(mat_type);
    auto flag = [&](int32_t f) { return token_refs_material_flag(mat_type, mat_index, f); };
    auto is = [&](int16_t t) { return item_type == t; };
    switch (category) {
    case 0:
        return is(54);
    case 1:
        return is(57) && plant_mat;
    case 2:
        return is(57) && flag(material_flag_silk);
    case 3:
        return is(35) || is(36) || is(37) || is(39) || is(40) || is(41) || is(42) || is(58);
    case 4:
        return is(5);
    case 5:
        return is(0) && flag(material_flag_is_metal);
    case 6:
        return is(1);
    case 7:
        return is(43);
    case 8:
        return is(2) && mat_type == 0;
    case 9:
        return is(52);
    case 10:
        return is(44);
    case 11:
    case 12:
    case 15: {
        if (!is(24))
            return false;
        bool training = false, mining = false;
        if (!token_refs_weapon(item_subtype, training, mining))
            return category != 15;
        if (category == 15)
            return mining;
        return !mining && training == (category == 12);
    }
    case 13:
        return is(38);
    case 14:
        return is(67);
    case 16:
        return is(25);
    case 17:
        return is(28);
    case 18:
        return is(29);
    case 19:
        return is(26);
    case 20:
        return is(59);
    case 21:
        return is(27);
    case 22:
        return is(14);
    case 23:
        return is(13);
    case 24:
        return is(50) || is(51);
    case 25:
        return is(68);
    case 26:
        return is(70);
    case 27:
        return is(69);
    case 28:
        return is(72);
    case 29:
        return is(47);
    case 30:
        return is(48) || is(49);
    case 31:
        return is(53);
    case 32:
    case 33: {
        if (!is(55) || !plant_mat)
            return false;
        const plant_rawst *plant = token_refs_plant(mat_index);
        const bool tree = plant && plant->has_flag(plant_flag_tree);
        return category == 32 ? tree : !tree;
    }
    case 36:
        return is(4);
    case 37:
        return is(16);
    case 38:
        return is(30) && flag(material_flag_leather);
    case 39:
        return is(30) && plant_mat;
    case 40:
        return is(30) && flag(material_flag_silk);
    case 41:
        return is(56) && plant_mat;
    case 42:
        return is(56) && flag(material_flag_silk);
    case 43:
        return is(10) && plant_mat;
    case 44:
        return is(10) && flag(material_flag_silk);
    case 45:
        return is(17);
    case 46:
        return is(11);
    case 47:
        return is(61);
    case 48:
        return is(60);
    case 49:
        return is(69) && mat_type == 0 &&
               inorganic_raws_has_flag(world.raws.inorganics, mat_index, inorganic_flag_soil_sand);
    case 50:
        return is(3) && flag(material_flag_is_glass);
    case 51:
        return (is(72) && mat_type == 11) || (is(0) && (mat_type == 7 || mat_type == 8 || mat_type == 10));
    case 52:
        return is(18);
    case 53:
        return is(81);
    case 54:
        return is(82);
    case 55:
        return is(87);
    case 56:
        return is(30) && flag(material_flag_yarn);
    case 57:
        return is(10) && flag(material_flag_yarn);
    case 58:
        return is(57) && flag(material_flag_yarn);
    case 59:
        return is(56) && flag(material_flag_yarn);
    case 60:
        return is(85);
    case 61:
        return is(4) && mat_type == 0 &&
               inorganic_raws_has_flag(world.raws.inorganics, mat_index, inorganic_flag_soil_any) &&
               material_has_reaction_product("FIRED_MAT", mat_type, mat_index);
    case 62:
        return is(89);
    case 63:
        return is(12);
    default:
        return false;
    }
}
