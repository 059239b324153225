#include "raws/materials/material_token_resolve.h"

#include <memory>
#include <vector>

#include "core/logs.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "raws/raw_reference_lookups.h"
#include "raws/vocabulary/material_tokens.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

// "INDEXnnn" names a material by position: each digit place counts even when
// it is not a digit, as the raws have always been read.
bool material_resolve_index_form(const std::string &word, int32_t &number) {
    if (word.size() != 8 || word.compare(0, 5, "INDEX") != 0)
        return false;
    number = 0;
    const int32_t places[3] = {100, 10, 1};
    for (size_t i = 0; i < 3; ++i) {
        const char c = word[5 + i];
        if (c != '0')
            number += (static_cast<int32_t>(static_cast<unsigned char>(c)) - 48) * places[i];
    }
    return true;
}

// Position of the last material with this id; -1 when none.
int32_t material_resolve_find_last(const std::vector<std::unique_ptr<materialst>> &materials, const std::string &id) {
    for (size_t i = materials.size(); i-- > 0;)
        if (materials[i]->id == id)
            return static_cast<int32_t>(i);
    return -1;
}

// A creature material by INDEX form or id; false when neither names one.
bool material_resolve_creature_material(const creature_rawst &creature, const std::string &word, int32_t &number) {
    if (material_resolve_index_form(word, number))
        return number >= 0 && static_cast<size_t>(number) < creature.materials.size();
    number = material_resolve_find_last(creature.materials, word);
    return number >= 0;
}

bool material_resolve_is_creature_item(int16_t item_type) {
    switch (item_type) {
    case 46: // REMAINS
    case 48: // FISH
    case 49: // FISH_RAW
    case 50: // VERMIN
    case 51: // PET
    case 87: // EGG
        return true;
    default:
        return false;
    }
}

} // namespace

void material_token_resolve(int16_t &material_type, int32_t &material_index, int16_t local_index,
                            const std::string &first, const std::string &second, const std::string &third,
                            const std::string &context) {
    material_type = -1;
    material_index = -1;
    const raw_storest &raws = world.raws;
    if (first == "GET_MATERIAL_FROM_REAGENT")
        return;
    if (first == "LOCAL_CREATURE_MAT") {
        if (local_index < 0 || static_cast<size_t>(local_index) >= raws.creatures.all.size() ||
            !raws.creatures.all[static_cast<size_t>(local_index)])
            return;
        const creature_rawst &creature = *raws.creatures.all[static_cast<size_t>(local_index)];
        int32_t number = -1;
        if (material_resolve_creature_material(creature, second, number)) {
            material_type = static_cast<int16_t>(19 + number);
        } else {
            errorlog_string("undefined local creature material set to default: " + creature.creature_id + " " + second);
            material_type = 19;
        }
        material_index = local_index;
        return;
    }
    if (first == "LOCAL_PLANT_MAT") {
        if (local_index < 0 || static_cast<size_t>(local_index) >= raws.plants.size() ||
            !raws.plants[static_cast<size_t>(local_index)])
            return;
        const plant_rawst &plant = *raws.plants[static_cast<size_t>(local_index)];
        const int32_t number = material_resolve_find_last(plant.materials, second);
        if (number >= 0) {
            material_type = static_cast<int16_t>(419 + number);
        } else {
            errorlog_string("undefined local plant material set to default: " + plant.id + " " + second);
            material_type = 419;
        }
        material_index = local_index;
        return;
    }
    if (first == "CREATURE_MAT") {
        int16_t race = -1;
        const creature_rawst *creature = creature_raws_get_by_token(raws.creatures, second, race);
        if (!creature)
            return;
        int32_t number = -1;
        if (material_resolve_creature_material(*creature, third, number)) {
            material_type = static_cast<int16_t>(19 + number);
        } else {
            errorlog_string("undefined creature material set to default: " + second + " " + third);
            material_type = 19;
        }
        material_index = race;
        return;
    }
    if (first == "PLANT_MAT") {
        int16_t plant_index = -1;
        const plant_rawst *plant = plant_raws_find_by_token(raws.plants, second, plant_index);
        if (!plant)
            return;
        const int32_t number = material_resolve_find_last(plant->materials, third);
        if (number >= 0) {
            material_type = static_cast<int16_t>(419 + number);
        } else {
            errorlog_string("undefined plant material set to default: " + plant->id + " " + third);
            material_type = 419;
        }
        material_index = plant_index;
        return;
    }
    material_type = static_cast<int16_t>(token_to_builtin_material_type(first, context));
    material_index = token_to_builtin_material_index(material_type, second);
}

void material_tokens_to_reference(const std::string &item_token, const std::string &item_subtype_token,
                                  const std::string &first, const std::string &second, const std::string &third,
                                  int16_t &item_type, int16_t &item_subtype, int16_t &material_type,
                                  int32_t &material_index, int16_t local_index, const std::string &context) {
    item_type = static_cast<int16_t>(token_to_item_type(item_token, context));
    item_subtype = itemdef_subtype_from_token(item_subtype_token);
    material_type = -1;
    material_index = -1;
    if (item_type == 23 || item_type == 45 || item_type == 71) {
        // Corpses, corpse pieces and prepared food cannot be named this way.
        item_type = -1;
        item_subtype = -1;
    } else if (material_resolve_is_creature_item(item_type)) {
        int16_t race = -1;
        const creature_rawst *creature = creature_raws_get_by_token(world.raws.creatures, first, race);
        material_type = race;
        if (creature && !second.empty()) {
            for (size_t c = 0; c < creature->caste.size(); ++c) {
                if (creature->caste[c] && creature->caste[c]->caste_id == second) {
                    material_index = static_cast<int32_t>(c);
                    break;
                }
            }
        }
    } else {
        material_token_resolve(material_type, material_index, local_index, first, second, third, context);
    }
    if (item_type == 55) {
        // Stand-in: plant raws keep no growth list yet, so a growth subtype
        // stays -1; the plant raws' growths replace this with the search by
        // growth token within the plant's growths.
        item_subtype = -1;
    }
}
