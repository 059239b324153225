#include "items/item_name.h"
#include "items/item_use_tests.h"

#include <algorithm>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/buildings_fwd.h"
#include "core/creature_names.h"
#include "core/item_type_noun.h"
#include "core/language_name_text.h"
#include "core/material_words.h"
#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "history/history_records_standin.h"
#include "items/artifact.h"
#include "items/coin_batch.h"
#include "items/defs/itemdef.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_name_art_image.h"
#include "items/item_writing.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"
#include "world/world_lookups.h"

item_name_hooksst item_name_hooks;

namespace {

constexpr int32_t item_name_ref_artifact = 1;
constexpr int32_t item_name_ref_contains_unit = 9;
constexpr int32_t item_name_ref_contains_item = 10;
constexpr int32_t item_name_ref_zone_assigned = 31;
constexpr int16_t item_name_improvement_pages = 9;
constexpr int16_t item_name_improvement_writing = 12;

bool item_name_colony_mode() {
    return game_mode == 0;
}
bool item_name_adventure_mode() {
    return game_mode == 1;
}

// The artifact record of the item's first artifact reference; found tells
// whether there was such a reference at all.
const artifactst *item_name_artifact(const itemst &item, bool &found) {
    found = false;
    for (const auto &ref : item.general_refs) {
        if (ref && ref->get_type() == item_name_ref_artifact) {
            found = true;
            return world.artifacts.find(ref->get_id());
        }
    }
    return nullptr;
}

const itemst *item_name_first_content(const itemst &item) {
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == item_name_ref_contains_item)
            if (const itemst *inner = ref->get_item())
                return inner;
    return nullptr;
}

// An improvement that carries an image: an art image, a sewn image or an illustration.
bool item_name_has_improvement_art(const itemst &item) {
    const item_constructedst *c = item.as_constructed();
    if (c == nullptr)
        return false;
    for (const auto &imp : c->improvements)
        if (imp && (imp->get_type() == 0 || imp->get_type() == 8 || imp->get_type() == 10))
            return true;
    return false;
}

void item_name_wear_mark(std::string &out, int16_t wear) {
    if (wear >= 3)
        out += "XX";
    else if (wear == 2)
        out += "X";
    else if (wear == 1)
        out += "x";
}

bool item_name_show_imp_quality() {
    return (dinit_options.display_flags[0] >> DINIT_DISPLAY_FLAG_SHOW_IMP_QUALITY) & 1;
}

const materialst *item_name_material(int16_t mat_type, int32_t mat_index) {
    return world.get_material(mat_type, mat_index);
}

// The item's own stockpile number, in colony mode, for containers.
void item_name_stockpile_tag(std::string &out, int32_t stockpile_id) {
    if (!item_name_colony_mode() || stockpile_id == -1 || !world.buildings)
        return;
    const buildingst *b = world.buildings->find(stockpile_id);
    if (b != nullptr && b->get_type() == building_type::stockpile)
        out += " <#" + std::to_string(b->id) + ">";
}

const char *item_name_barrel_word(item_storage_classt c) {
    switch (c) {
    case item_storage_classt::prepared_food:
        return "Prepared Food";
    case item_storage_classt::seeds:
        return "Seed";
    case item_storage_classt::plants:
        return "Plant";
    case item_storage_classt::cheese:
        return "Cheese";
    case item_storage_classt::fish:
        return "Fish";
    case item_storage_classt::meat:
        return "Meat";
    case item_storage_classt::growths:
        return "Spice";
    case item_storage_classt::powder:
        return "Mill";
    case item_storage_classt::fat:
        return "Fat";
    case item_storage_classt::tallow:
        return "Rendered Fat";
    case item_storage_classt::paste:
        return "Paste";
    case item_storage_classt::pressed:
        return "Pressed Material";
    default:
        return nullptr;
    }
}

const char *item_name_bin_word(item_storage_classt c) {
    switch (c) {
    case item_storage_classt::armor:
        return "Armor";
    case item_storage_classt::weapons:
        return "Weapon";
    case item_storage_classt::ammo:
        return "Ammo";
    case item_storage_classt::coins:
        return "Coin";
    case item_storage_classt::bars_blocks:
        return "Bar/Block";
    case item_storage_classt::gems:
        return "Gem";
    case item_storage_classt::finished_goods:
        return "Finished Goods";
    case item_storage_classt::hides:
        return "Leather";
    case item_storage_classt::cloth:
        return "Cloth";
    case item_storage_classt::sheets:
        return "Sheet";
    default:
        return nullptr;
    }
}

item_storage_classt item_name_storage_class(const itemst &item) {
    return item_name_hooks.contents_storage_class ? item_name_hooks.contents_storage_class(item)
                                                  : item_storage_classt::none;
}

// " (" + material adjective [+ ", " + extra] + ")" when the item has a material.
void item_name_material_brackets(std::string &out, const itemst &item, const std::string &extra) {
    if (item.get_material_type() == -1)
        return;
    std::string words;
    material_phrase(words, item.get_material_type(), item.get_material_index(), true);
    out += " (" + words;
    if (!extra.empty())
        out += ", " + extra;
    out += ")";
}

// Barrels and food-storage tools: the words of the contents; false when the
// container takes its base name.
bool item_name_barrel_words(const itemst &item, std::string &out, const std::string &noun, const std::string &extra) {
    const item_storage_classt c = item_name_storage_class(item);
    std::string words;
    if (c != item_storage_classt::none) {
        if (const char *w = item_name_barrel_word(c)) {
            words = w;
        } else if (const itemst *first = item_name_first_content(item)) {
            const itemst *inner = item_name_first_content(*first);
            item_display_name(inner ? *inner : *first, words, 2, -1);
        }
    } else if (item.flags & item_flag_container) {
        const itemst *liquid = nullptr;
        for (const auto &ref : item.general_refs) {
            if (!ref || ref->get_type() != item_name_ref_contains_item)
                continue;
            const itemst *inner = ref->get_item();
            if (inner != nullptr && inner->is_liquid_or_powder()) {
                liquid = inner;
                break;
            }
        }
        if (liquid == nullptr)
            return false;
        item_display_name(*liquid, words, 2, -1);
    } else {
        return false;
    }
    out += words + noun;
    item_name_material_brackets(out, item, extra);
    return true;
}

int32_t item_name_stockpile_of(const itemst &item) {
    if (const auto *b = dynamic_cast<const item_barrelst *>(&item))
        return b->stockpile_link.stockpile_id;
    if (const auto *b = dynamic_cast<const item_binst *>(&item))
        return b->stockpile_link.stockpile_id;
    if (const auto *t = dynamic_cast<const item_toolst *>(&item))
        return t->stockpile_link.stockpile_id;
    return -1;
}

// Containers in colony mode; false when the base name applies.
bool item_name_container(const itemst &item, std::string &out) {
    const int16_t type = item.get_type();
    if (type == item_type_barrel) {
        if (!item_name_barrel_words(item, out, " Barrel", ""))
            return false;
    } else if (type == item_type_bin) {
        const item_storage_classt c = item_name_storage_class(item);
        if (c == item_storage_classt::none)
            return false;
        if (const char *w = item_name_bin_word(c))
            out += w;
        out += " Bin";
        item_name_material_brackets(out, item, "");
    } else if (type == item_type_tool) {
        const auto *tool = dynamic_cast<const item_toolst *>(&item);
        if (tool == nullptr || tool->itemdef == nullptr || !item.is_food_storage())
            return false;
        if (!item_name_barrel_words(item, out, " " + tool->itemdef->name, tool->itemdef->adjective))
            return false;
    } else if (type == item_type_box) {
        if (!item.is_bag())
            return false;
        const itemst *first = item_name_first_content(item);
        std::string words;
        if (item_is_food_content(item)) {
            if (first != nullptr)
                item_display_name(*first, words, 2, -1);
        } else if (first != nullptr && first->get_type() == item_type_powder_misc && first->get_material_type() == 0) {
            item_display_name(*first, words, 2, -1);
        }
        out += words + " Bag";
        item_name_material_brackets(out, item, "");
        return true;
    } else {
        return false;
    }
    item_name_stockpile_tag(out, item_name_stockpile_of(item));
    return true;
}

void item_name_rock(const item_rockst &rock, std::string &out) {
    const int32_t s = rock.sharpness;
    std::string material;
    if (rock.mat_type != -1)
        material_phrase(material, rock.mat_type, rock.mat_index, false);
    if (s <= 0) {
        out += "small ";
        if (rock.mat_type != -1)
            out += material + " ";
        out += "rock";
        return;
    }
    if (const materialst *m = item_name_material(rock.mat_type, rock.mat_index)) {
        const int64_t e = m->max_edge;
        const char *marker = "";
        if (s >= e)
            marker = "\x0F";
        else if (s >= 9 * e / 10)
            marker = "\xF0";
        else if (s >= 8 * e / 10)
            marker = "*";
        else if (s >= 7 * e / 10)
            marker = "+";
        else if (s >= 6 * e / 10)
            marker = "-";
        out += marker;
        out += "sharp";
        if (s >= 6 * e / 10)
            out += marker;
    } else {
        out += "sharp";
    }
    out += " ";
    out += rock.mat_type != -1 ? material : std::string("rock");
}

// The cage's words from what it holds; empty when it takes its base name.
void item_name_cage(const itemst &cage, std::string &out) {
    int32_t race = -1, caste = -1, gelded = -1;
    bool shared = false, shared_by_unit = false, aquatic = false;
    for (const auto &ref : cage.general_refs) {
        if (!ref)
            continue;
        if (ref->get_type() == item_name_ref_contains_item) {
            const itemst *inner = ref->get_item();
            if (inner == nullptr)
                continue;
            if (inner->is_liquid())
                aquatic = true;
            if (!inner->is_live_critter() || shared)
                continue;
            if (race == -1) {
                race = inner->get_race();
                caste = inner->get_caste();
            } else if (inner->get_race() != race) {
                shared = true;
            } else if (inner->get_caste() != caste) {
                caste = -2;
            }
        } else if (ref->get_type() == item_name_ref_contains_unit && !shared_by_unit) {
            unitst *u = ref->get_unit();
            if (u == nullptr)
                continue;
            const int32_t g = item_name_hooks.unit_gelded ? item_name_hooks.unit_gelded(*u) : 0;
            if (race == -1) {
                race = u->race;
                caste = u->caste;
                gelded = g;
            } else if (u->race != race) {
                shared = true;
                shared_by_unit = true;
                race = -2;
            } else {
                if (u->caste != caste)
                    caste = -2;
                if (g != gelded)
                    gelded = -2;
            }
        }
    }
    std::string words;
    if (shared) {
        words = "shared";
    } else if (race >= 0) {
        creature_caste_name(static_cast<int16_t>(race), words, false, static_cast<int16_t>(caste < 0 ? -1 : caste));
        if (caste >= 0 && gelded >= 0) {
            const uint8_t sex =
                caste_get_sex(world.raws.creatures, static_cast<int16_t>(race), static_cast<int16_t>(caste));
            const char *mark = sex == 1 ? "\x0B" : sex == 0 ? "\x0C" : nullptr;
            if (mark != nullptr) {
                words += " (";
                if (gelded == 1)
                    words += "x";
                words += mark;
                if (gelded == 1)
                    words += "x";
                words += ")";
            }
        }
    }
    if (words.empty()) {
        item_get_name_base(cage, out, 0);
        return;
    }
    const materialst *m = item_name_material(cage.get_material_type(), cage.get_material_index());
    const char *noun = "cage";
    if (m != nullptr && flagarray_is_set(m->flags, material_flag_is_glass))
        noun = aquatic ? "aquarium" : "terrarium";
    out += words + " " + noun;
    item_name_material_brackets(out, cage, "");
}

void item_name_food(const item_foodst &food, std::string &out, int32_t mode) {
    if (food.flags & item_flag_rotten)
        out += "rotten ";
    if (!food.ingredients.empty()) {
        const food_ingredientst &ing = food.ingredients.front();
        item_type_noun(out, ing.item_type, ing.item_subtype, ing.mat_type, ing.mat_index, 1, 0, true, false, -1, -1,
                       true, 0, 0);
        out += " ";
    }
    out += food_definition_name(food.get_subtype());
    if (food.stack_size > 1 && mode == 0)
        out += " [" + std::to_string(food.stack_size) + "]";
}

void item_name_totem(const item_totemst &totem, std::string &out) {
    if (totem.totem_race != -1) {
        std::string words;
        creature_caste_name(totem.totem_race, words, false, totem.totem_caste);
        out += words + " ";
        if (totem.totem_body_part != -1) {
            const caste_rawst *caste = nullptr;
            if (totem.totem_race >= 0 && static_cast<size_t>(totem.totem_race) < world.raws.creatures.all.size()) {
                const auto &creature = *world.raws.creatures.all[static_cast<size_t>(totem.totem_race)];
                if (totem.totem_caste >= 0 && static_cast<size_t>(totem.totem_caste) < creature.caste.size())
                    caste = creature.caste[static_cast<size_t>(totem.totem_caste)].get();
            }
            if (caste != nullptr && static_cast<size_t>(totem.totem_body_part) < caste->body_info.body_parts.size()) {
                const auto &part = *caste->body_info.body_parts[static_cast<size_t>(totem.totem_body_part)];
                if (!part.names_singular.empty())
                    out += part.names_singular.front() + " ";
            }
        }
    }
    out += "totem";
    if (totem.stack_size != 1)
        out += "s";
}

} // namespace

const char *item_quality_marker(int16_t quality) {
    switch (quality) {
    case 1:
        return "-";
    case 2:
        return "+";
    case 3:
        return "*";
    case 4:
        return "\xF0";
    case 5:
        return "\x0F";
    default:
        return "";
    }
}

void material_phrase(std::string &out, int16_t mat_type, int32_t mat_index, bool adjective) {
    out.clear();
    if (mat_type >= 219 && mat_type <= 418 && mat_index != -1)
        material_owner_prefix(out, mat_type, mat_index);
    const materialst *m = item_name_material(mat_type, mat_index);
    if (m == nullptr) {
        out += "unknown material";
        return;
    }
    if (!m->prefix.empty())
        out += m->prefix + " ";
    out += adjective ? m->state_adj[0] : m->state_name[0];
}

std::string food_definition_name(int16_t subtype) {
    const std::vector<itemdefst *> *list = item_definition_list(item_type_food);
    if (list != nullptr)
        for (size_t i = list->size(); i-- > 0;) {
            const auto *def = static_cast<const itemdef_foodst *>((*list)[i]);
            if (def != nullptr && def->subtype == subtype)
                return def->name;
        }
    return "Prepared Food";
}

void item_get_name_prefix(const itemst &item, std::string &out, int32_t article_mode) {
    if (const auto *body = dynamic_cast<const item_body_componentst *>(&item)) {
        const unitst *u = body->unit_id != -1 ? world.units.find(body->unit_id) : nullptr;
        if (u != nullptr) {
            if (item_name_adventure_mode() && !world.active_units.empty() && world.active_units.front() == u)
                return;
            if (u->name.has_name)
                return;
        } else if (const historical_figurest *f = find_histfig_by_id(body->hist_figure_id);
                   f != nullptr && f->name.has_name) {
            return;
        }
    }
    if (article_mode == 1)
        out += "the ";
    else if (article_mode == 0 && (item.flags & item_flag_artifact) == 0 && item.get_stack_size() == 1)
        out += "a ";
}

void item_get_name_base(const itemst &item, std::string &out, int32_t name_mode) {
    bool has_ref = false;
    const artifactst *artifact = item_name_artifact(item, has_ref);
    const int32_t count = name_mode == 1 ? 1 : name_mode == 2 ? -1 : item.get_stack_size();
    item_type_noun(out, item.get_type(), item.get_subtype(), item.get_material_type(), item.get_material_index(), count,
                   static_cast<int32_t>(item.flags), true, artifact != nullptr, item.get_maker_race(), item.id, false,
                   0, static_cast<int32_t>(item.flags2));
}

void item_get_name(const itemst &item, std::string &out, int32_t name_mode) {
    const int16_t type = item.get_type();
    switch (type) {
    case item_type_rock:
        item_name_rock(static_cast<const item_rockst &>(item), out);
        return;
    case item_type_slab: {
        const auto &slab = static_cast<const item_slabst &>(item);
        item_get_name_base(item, out, name_mode);
        if (slab.slab_engraving_type == 0)
            if (const historical_figurest *f = find_histfig_by_id(slab.slab_target_id)) {
                out += " to ";
                std::string words;
                if (f->name.has_name) {
                    language_name_native_string(f->name, words);
                } else {
                    out += "a ";
                    creature_caste_name(f->race, words, false, f->caste);
                }
                out += words;
            }
        return;
    }
    case item_type_statue:
    case item_type_figurine: {
        // Naming is a read for callers, but a statue without an image gets one
        // the first time anyone asks, as its description does.
        itemst &writable = const_cast<itemst &>(item);
        item_ensure_art_image(writable);
        item_get_name_base(item, out, name_mode);
        const std::string *text = item_statue_text(item);
        if (text != nullptr && !text->empty())
            out += " of " + *text;
        return;
    }
    case item_type_book: {
        const auto &book = static_cast<const item_bookst &>(item);
        if (book.book_title.empty() || name_mode != 0) {
            item_get_name_base(item, out, name_mode);
            return;
        }
        std::string base;
        item_get_name_base(item, base, 0);
        out += book.book_title + " (" + base + ")";
        return;
    }
    case item_type_coin: {
        const auto &coin = static_cast<const item_coinst &>(item);
        if (coin.coin_batch >= 0 && static_cast<size_t>(coin.coin_batch) < world.coin_batches.size() &&
            world.coin_batches[static_cast<size_t>(coin.coin_batch)])
            coin_batch_name_prefix(*world.coin_batches[static_cast<size_t>(coin.coin_batch)], out);
        item_get_name_base(item, out, name_mode);
        return;
    }
    case item_type_totem:
        item_name_totem(static_cast<const item_totemst &>(item), out);
        return;
    case item_type_vermin:
    case item_type_pet: {
        const auto &critter = dynamic_cast<const item_critterst &>(item);
        if (critter.name.has_name) {
            std::string words;
            language_name_native_string(critter.name, words);
            out += words + ", ";
        }
        item_get_name_base(item, out, name_mode);
        return;
    }
    case item_type_food:
        item_name_food(static_cast<const item_foodst &>(item), out, name_mode);
        return;
    case item_type_barrel:
    case item_type_bin:
    case item_type_tool:
    case item_type_box:
        if (item_name_colony_mode() && item_name_container(item, out))
            return;
        item_get_name_base(item, out, name_mode);
        return;
    case item_type_cage:
        item_name_cage(item, out);
        return;
    case item_type_corpse:
    case item_type_corpsepiece:
        item_body_name(static_cast<const item_body_componentst &>(dynamic_cast<const item_body_componentst &>(item)),
                       out, false);
        return;
    default:
        item_get_name_base(item, out, name_mode);
        return;
    }
}

void item_get_generic_noun(const itemst &item, std::string &out) {
    out.clear();
    if (const auto *body = dynamic_cast<const item_body_componentst *>(&item)) {
        item_body_name(*body, out, true);
        return;
    }
    out = "item";
}

void item_display_name(const itemst &item, std::string &out, int32_t name_mode, int32_t article_mode) {
    out.clear();
    bool has_ref = false;
    const artifactst *artifact = item_name_artifact(item, has_ref);
    if (artifact != nullptr) {
        if (name_mode == 0 && artifact->name.has_name) {
            language_name_native_string(artifact->name, out);
            return;
        }
    } else if (name_mode == 0) {
        if (const auto *book = dynamic_cast<const item_bookst *>(&item); book != nullptr && !book->book_title.empty()) {
            out = book->book_title + " (copy)";
            return;
        }
        if (const auto *tool = dynamic_cast<const item_toolst *>(&item)) {
            for (const auto &imp : tool->improvements) {
                if (!imp || (imp->get_type() != item_name_improvement_writing && imp->get_type() != item_name_improvement_pages))
                    continue;
                const std::vector<int32_t> *contents = item_improvement_written_contents(*imp);
                if (contents == nullptr || contents->empty())
                    continue;
                const written_contentst *work = world.written_contents.find(contents->front());
                if (work != nullptr && !work->title.empty()) {
                    out = work->title + " (copy)";
                    return;
                }
            }
        }
    }

    const bool art = item_name_has_improvement_art(item);
    int16_t q = item.get_quality();
    const int16_t iq = item.get_improvement_quality();
    if (!art && q < iq)
        q = iq;
    const bool show_iq = art && item_name_show_imp_quality();
    const item_actualst *actual = item.as_actual();
    const bool extra = actual != nullptr && actual->extra_records != nullptr;
    const bool zone = item_name_adventure_mode() && item.has_general_ref(item_name_ref_zone_assigned);
    const bool burning = (item.flags & item_flag_on_fire) != 0;
    const bool colony = item_name_colony_mode();
    const bool foreign = colony && (item.flags & item_flag_foreign);
    const bool marked = colony && (item.flags & item_flag_marked);
    const int16_t wear = item.get_wear();

    item_get_name_prefix(item, out, article_mode);
    if (name_mode == 0) {
        if (zone)
            out += "$";
        if (burning)
            out += "\x13";
        item_name_wear_mark(out, wear);
        if (foreign)
            out += "(";
        if (marked)
            out += "{";
        if (art) {
            if (show_iq)
                out += item_quality_marker(iq);
            out += "\xAE";
        }
        if (extra)
            out += "\x11";
        out += item_quality_marker(q);
    }
    item_get_name(item, out, name_mode);
    if (name_mode == 0) {
        out += item_quality_marker(q);
        if (extra)
            out += "\x10";
        if (art) {
            out += "\xAF";
            if (show_iq)
                out += item_quality_marker(iq);
        }
        if (marked)
            out += "}";
        if (foreign)
            out += ")";
        item_name_wear_mark(out, wear);
        if (burning)
            out += "\x13";
        if (zone)
            out += "$";
    }
}
