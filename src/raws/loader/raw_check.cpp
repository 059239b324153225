#include "raws/loader/raw_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "core/folders.h"
#include "core/logs.h"
#include "core/string_helpers.h"
#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/creature_finalize.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_loader.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/inorganic_query.h"
#include "raws/materials/material_template.h"
#include "raws/plants/plant_raw.h"
#include "raws/random_creature_checks.h"
#include "raws/raw_reference_lookups.h"
#include "raws/vocabulary/body_tokens.h"
#include "world/world.h"

const std::vector<std::string> raw_check_required_symbols = {
    // Word selector rows.
    "DOMESTIC", "EVIL", "HOLY", "UGLY", "SUBORDINATE", "NEGATIVE", "DEATH", "MYTHIC", "GOOD", "FLOWERY", "PEACE",
    "VIOLENT", "ARTIFICE", "PROTECT", "FOOD", "NAME_SWAMP", "NAME_DESERT", "NAME_FOREST", "NAME_MOUNTAINS", "NAME_LAKE",
    "NAME_OCEAN", "NAME_GLACIER", "NAME_TUNDRA", "NAME_GRASSLAND", "NAME_HILLS", "NAME_REGION", "NAME_CAVE",
    "NAME_PEAK", "NAME_VOLCANO", "NAME_ISLAND_SMALL", "NAME_ISLAND", "NAME_CONTINENT", "NAME_COMMON_RELIGION",
    "NAME_BUILDING_TEMPLE", "NAME_BUILDING_KEEP", "NAME_BUILDING_TOMB", "NAME_BUILDING_LIBRARY", "NAME_WAR",
    "NAME_BATTLE", "NAME_SIEGE", "NAME_ROAD", "NAME_WALL", "NAME_BRIDGE", "NAME_TUNNEL", "NAME_FESTIVAL",
    // Sphere names.
    "AQUATIC", "ASSERTIVE", "BALANCE", "BOUNDARY", "COLOR", "DANCE", "DARKNESS", "EARTH", "FAMILY", "FESTIVAL", "FIRE",
    "FREEDOM", "GAMES", "LEADER", "LIGHT", "LUCK", "MUSIC", "MYSTERY", "NATURE", "NEW", "OLD", "ORDER", "PRIMITIVE",
    "RESTRAIN", "ROMANTIC", "SILENCE", "SKY", "THOUGHT", "TRADE", "TRAVEL", "TRUTH", "WEALTH", "WILD", "NEGATOR"};

const std::vector<std::string> raw_check_required_colors = {
    "GRAY", "RED",       "AMBER",        "WHITE", "DARK_GREEN", "CLEAR",  "BLACK", "BROWN", "YELLOW",
    "RUST", "PALE_BLUE", "BURNT_SIENNA", "GREEN", "SKY_BLUE",   "ORANGE", "BLUE",  "TAUPE", "SEA_GREEN"};

namespace {

struct raw_check_locationst {
    std::string file;
    int32_t line = 0;
};

// Where each object header of the folder stands, by "KIND:TOKEN" (the first
// one written), so that problems found in the loaded records can name a line.
class raw_check_indext {
public:
    explicit raw_check_indext(const std::string &root) {
        for (const raw_file_groupst &group : raw_file_groups()) {
            std::vector<std::string> names;
            list_files_except_text(root + group.pattern, names);
            sort_folder_names(names);
            for (const std::string &name : names)
                add_file(root + "objects/" + name, group);
        }
    }

    // The nth header of the kind and token in load order (0 the first).
    raw_check_locationst find(const std::string &header, const std::string &token, size_t nth = 0) const {
        auto it = places_.find(header + ":" + token);
        if (it == places_.end() || it->second.empty())
            return {header + " " + token, 0};
        return it->second[std::min(nth, it->second.size() - 1)];
    }

    // Every CREATURE_MAT and PLANT_MAT reference: the resolver passes over an
    // unknown creature or plant without a word.
    struct object_referencet {
        raw_check_locationst where;
        bool creature = false;
        std::string token;
    };
    const std::vector<object_referencet> &object_references() const { return references_; }

private:
    void add_file(const std::string &path, const raw_file_groupst &group) {
        std::vector<std::string> lines;
        std::vector<int32_t> numbers;
        if (!text_file_read_numbered_lines(lines, numbers, path))
            return;
        raw_lines_for_each_token(lines, [&](size_t line_index, const raw_line_tokenst &token) {
            const int32_t number = line_index < numbers.size() ? numbers[line_index] : 0;
            const size_t fields = static_cast<size_t>(std::count(token.text.begin(), token.text.end(), ':'));
            for (size_t f = 1; f < fields; ++f) {
                const std::string field = raw_token_field(token, f);
                if (field == "CREATURE_MAT" || field == "PLANT_MAT")
                    references_.push_back({{path, number}, field == "CREATURE_MAT", raw_token_field(token, f + 1)});
            }
            if (std::find(group.object_headers.begin(), group.object_headers.end(), token.name) ==
                group.object_headers.end())
                return;
            const std::string key = token.name + ":" + raw_token_field(token, 1);
            places_[key].push_back(raw_check_locationst{path, number});
        });
    }

    std::map<std::string, std::vector<raw_check_locationst>> places_;
    std::vector<object_referencet> references_;
};

std::vector<std::string> raw_check_fatal_texts;
void raw_check_record_fatal(const std::string &text) {
    raw_check_fatal_texts.push_back(text);
}

class raw_check_runst {
public:
    raw_check_runst(const std::string &root, std::vector<raw_check_problemst> &problems)
        : root_(root), problems_(problems) {}

    void add(const raw_check_locationst &where, const std::string &text) {
        problems_.push_back({where.file, where.line, text});
    }
    void add_at(const std::string &header, const std::string &token, const std::string &text, size_t nth = 0) {
        add(index().find(header, token, nth), text);
    }

    const raw_check_indext &index() {
        if (!index_)
            index_ = std::make_unique<raw_check_indext>(root_);
        return *index_;
    }

    const std::string &root() const { return root_; }

private:
    std::string root_;
    std::vector<raw_check_problemst> &problems_;
    std::unique_ptr<raw_check_indext> index_;
};

// The checks on names that finalisation drops silently, run before it (it
// empties the token lists).
void raw_check_descriptor_names(raw_check_runst &run) {
    const raw_storest &raws = world.raws;
    for (const auto &color : raws.descriptors.colors)
        for (const std::string &word : color->word_tokens)
            if (raw_list_index_from_front(raws.language.words, word) < 0)
                run.add_at("COLOR", color->id,
                           "colour " + color->id + " names the word " + word + ", which no WORD defines");
    std::set<int16_t> kinds;
    for (const auto &shape : raws.descriptors.shapes) {
        if (shape->name_singular.empty() || shape->gem_flags == 0)
            run.add_at("SHAPE", shape->id, "shape " + shape->id + " lacks NAME or a GEMS_USE token");
        for (const std::string &word : shape->word_tokens)
            if (raw_list_index_from_front(raws.language.words, word) < 0)
                run.add_at("SHAPE", shape->id,
                           "shape " + shape->id + " names the word " + word + ", which no WORD defines");
    }
    for (const auto &pattern : raws.descriptors.patterns) {
        // Every colour makes a one-colour pattern of its own token; only the
        // written patterns stand in a file.
        if (raw_list_index_from_back(raws.descriptors.colors, pattern->id) >= 0 && pattern->color_tokens.size() == 1 &&
            pattern->color_tokens[0] == pattern->id)
            continue;
        kinds.insert(pattern->pattern_type);
        for (const std::string &color : pattern->color_tokens)
            if (raw_list_index_from_back(raws.descriptors.colors, color) < 0)
                run.add_at("COLOR_PATTERN", pattern->id,
                           "pattern " + pattern->id + " names the colour " + color + ", which no COLOR defines");
        if (pattern->color_tokens.empty())
            run.add_at("COLOR_PATTERN", pattern->id, "pattern " + pattern->id + " has no CP_COLOR");
        if (pattern->pattern_type == 2 && pattern->color_tokens.size() < 3)
            run.add_at("COLOR_PATTERN", pattern->id,
                       "pattern " + pattern->id + " is an IRIS_EYE with fewer than 3 colours");
        if (pattern->pattern_type == 4 && pattern->color_tokens.size() < 2)
            run.add_at("COLOR_PATTERN", pattern->id,
                       "pattern " + pattern->id + " is a PUPIL_EYE with fewer than 2 colours");
    }
    if (!raws.descriptors.colors.empty()) {
        static const char *const kind_names[] = {"MONOTONE", "STRIPES", "IRIS_EYE", "SPOTS", "PUPIL_EYE", "MOTTLED"};
        for (int16_t k = 1; k < 6; ++k)
            if (!kinds.count(k))
                run.add({"COLOR_PATTERN", 0}, std::string("no written pattern of the kind ") + kind_names[k]);
    }
}

void raw_check_symbol_words(raw_check_runst &run) {
    for (const auto &symbol : world.raws.language.symbols) {
        std::set<std::string> seen;
        for (const std::string &word : symbol->word_tokens)
            if (!seen.insert(word).second)
                run.add_at("SYMBOL", symbol->id, "symbol " + symbol->id + " lists the word " + word + " twice");
    }
}

// Part tokens and categories of every body, for the references of bodies and
// plans (a part hangs under parts of other bodies, and plans select parts of
// any body).
struct raw_check_body_namest {
    std::set<std::string> tokens, categories;
};

raw_check_body_namest raw_check_collect_body_names() {
    raw_check_body_namest names;
    for (const auto &body : world.raws.bodies.templates)
        for (const auto &part : body->parts) {
            names.tokens.insert(part->token);
            if (!part->category.empty())
                names.categories.insert(part->category);
        }
    return names;
}

void raw_check_bodies(raw_check_runst &run, const raw_check_body_namest &names) {
    for (const auto &body : world.raws.bodies.templates) {
        std::set<std::string> own;
        for (const auto &part : body->parts) {
            if (!own.insert(part->token).second)
                run.add_at("BODY", body->id, "body " + body->id + " has the part " + part->token + " twice");
            if (!part->con.empty() && !names.tokens.count(part->con))
                run.add_at("BODY", body->id,
                           "body " + body->id + " part " + part->token + " hangs under " + part->con +
                               ", which no body has");
            if (!part->con_cat.empty() && !names.categories.count(part->con_cat))
                run.add_at("BODY", body->id,
                           "body " + body->id + " part " + part->token + " hangs under the category " + part->con_cat +
                               ", which no body part has");
            if (part->category.empty())
                run.add_at("BODY", body->id, "body " + body->id + " part " + part->token + " has no CATEGORY");
        }
    }
}

void raw_check_plan_selector(raw_check_runst &run, const std::string &plan, int16_t kind, const std::string &value,
                             const raw_check_body_namest &names) {
    if (value == "ALL")
        return;
    bool known = true;
    if (kind == 0)
        known = token_to_body_part_flag(value, false) >= 0;
    else if (kind == 1)
        known = names.tokens.count(value) != 0;
    else if (kind == 2)
        known = names.categories.count(value) != 0;
    if (!known) {
        static const char *const kind_names[] = {"type", "part", "category"};
        run.add_at("BODY_DETAIL_PLAN", plan,
                   "plan " + plan + " selects the " + kind_names[std::clamp<int16_t>(kind, 0, 2)] + " " + value +
                       ", which no body has");
    }
}

void raw_check_plans(raw_check_runst &run, const raw_check_body_namest &names) {
    const raw_storest &raws = world.raws;
    std::set<std::string> tissue_names{"ARG1", "ARG2", "ARG3", "ARG4", "ARG5"};
    for (const auto &plan : raws.body_detail_plans)
        tissue_names.insert(plan->add_tissue_names.begin(), plan->add_tissue_names.end());
    // A creature adds a tissue by name from a template, usually the template's
    // own name without "_TEMPLATE" (HORN from HORN_TEMPLATE).
    const std::string suffix = "_TEMPLATE";
    for (const auto &tissue : raws.tissue_templates)
        if (tissue->id.size() > suffix.size() && tissue->id.ends_with(suffix))
            tissue_names.insert(tissue->id.substr(0, tissue->id.size() - suffix.size()));
    for (const auto &plan : raws.body_detail_plans) {
        const std::string &id = plan->id;
        for (const std::string &t : plan->add_material_templates)
            if (raw_list_index_from_back(raws.material_templates, t) < 0)
                run.add_at("BODY_DETAIL_PLAN", id,
                           "plan " + id + " adds the material template " + t + ", which is not defined");
        for (const std::string &t : plan->add_tissue_templates)
            if (raw_list_index_from_back(raws.tissue_templates, t) < 0)
                run.add_at("BODY_DETAIL_PLAN", id,
                           "plan " + id + " adds the tissue template " + t + ", which is not defined");
        for (size_t i = 0; i < plan->layer_tissues.size(); ++i) {
            if (!tissue_names.count(plan->layer_tissues[i]))
                run.add_at("BODY_DETAIL_PLAN", id,
                           "plan " + id + " layers the tissue " + plan->layer_tissues[i] +
                               ", which no plan or tissue template adds");
            raw_check_plan_selector(run, id, plan->layer_selector_kinds[i], plan->layer_selector_values[i], names);
            if (plan->layer_relation_target_kinds[i] >= 0)
                raw_check_plan_selector(run, id, plan->layer_relation_target_kinds[i],
                                        plan->layer_relation_target_values[i], names);
        }
        for (size_t i = 0; i < plan->relsize_selector_values.size(); ++i)
            raw_check_plan_selector(run, id, plan->relsize_selector_kinds[i], plan->relsize_selector_values[i], names);
        for (size_t i = 0; i < plan->position_selector_values.size(); ++i)
            raw_check_plan_selector(run, id, plan->position_selector_kinds[i], plan->position_selector_values[i],
                                    names);
        for (size_t i = 0; i < plan->relation_selector_values.size(); ++i) {
            raw_check_plan_selector(run, id, plan->relation_selector_kinds[i], plan->relation_selector_values[i],
                                    names);
            raw_check_plan_selector(run, id, plan->relation_target_kinds[i], plan->relation_target_values[i], names);
        }
    }
}

// The names an entity gives: its races, language, symbols and shapes. Entity
// finalisation drops or only logs them, so they are resolved here.
void raw_check_entities(raw_check_runst &run) {
    const raw_storest &raws = world.raws;
    for (const auto &entity : raws.entities) {
        for (const std::string &text : entity->raw_tokens) {
            std::vector<std::string> fields;
            std::string field;
            std::istringstream in(text.substr(text.empty() || text[0] != '[' ? 0 : 1));
            while (std::getline(in, field, ':'))
                fields.push_back(field);
            if (!fields.empty() && !fields.back().empty() && fields.back().back() == ']')
                fields.back().pop_back();
            if (fields.size() < 2)
                continue;
            const std::string &name = fields[0];
            std::string missing;
            if (name == "CREATURE" && raw_list_index_from_back(raws.creatures.all, fields[1]) < 0)
                missing = "the creature " + fields[1];
            else if (name == "TRANSLATION" && raw_list_index_from_front(raws.language.translations, fields[1]) < 0)
                missing = "the translation " + fields[1];
            else if ((name == "GEM_SHAPE" || name == "STONE_SHAPE") &&
                     raw_list_index_from_front(raws.descriptors.shapes, fields[1]) < 0)
                missing = "the shape " + fields[1];
            else if ((name == "SELECT_SYMBOL" || name == "SUBSELECT_SYMBOL" || name == "CULL_SYMBOL") &&
                     fields.size() >= 3 && raw_list_index_from_front(raws.language.symbols, fields[2]) < 0)
                missing = "the symbol " + fields[2];
            if (!missing.empty())
                run.add_at("ENTITY", entity->id,
                           "entity " + entity->id + " names " + missing + ", which is not defined");
        }
    }
}

void raw_check_frequencies(raw_check_runst &run) {
    // The creature reader lifts a written 0 to 1, so the written value is read.
    const std::string written = "[FREQUENCY:";
    for (const auto &creature : world.raws.creatures.all) {
        bool zero = creature->frequency <= 0;
        for (const std::string &token : creature->raws)
            if (token.starts_with(written) && string_to_int(token.substr(written.size())) <= 0)
                zero = true;
        if (zero)
            run.add_at("CREATURE", creature->creature_id, "creature " + creature->creature_id + " has frequency 0");
    }
    for (const auto &plant : world.raws.plants)
        if (plant->frequency <= 0)
            run.add_at("PLANT", plant->id, "plant " + plant->id + " has frequency 0");
}

// The layer classes of the geology code, in layer-type order.
const char *const raw_check_layer_classes[inorganic_layer_type_count] = {"SOIL",
                                                                         "SEDIMENTARY",
                                                                         "METAMORPHIC",
                                                                         "IGNEOUS_EXTRUSIVE",
                                                                         "IGNEOUS_INTRUSIVE",
                                                                         "SOIL_OCEAN",
                                                                         "SOIL_SAND",
                                                                         "SEDIMENTARY_OCEAN_SHALLOW",
                                                                         "SEDIMENTARY_OCEAN_DEEP"};

std::string raw_check_group_files(const raw_check_runst &run, const char *prefix) {
    return run.root() + "objects/" + prefix + "*.txt";
}

// A layer type no stone forms leaves that layer empty in every column.
void raw_check_layers(raw_check_runst &run) {
    const auto &inorganics = world.raws.inorganics;
    for (int32_t type = 0; type < inorganic_layer_type_count; ++type) {
        const bool found = std::any_of(inorganics.begin(), inorganics.end(),
                                       [&](const auto &inorganic) { return inorganic->is_layer_type(type); });
        if (!found)
            run.add({raw_check_group_files(run, "inorganic_"), 0},
                    std::string("no inorganic forms ") + raw_check_layer_classes[type] + " layers");
    }
}

bool raw_check_material_has(const materialst &material, int32_t flag) {
    return flagarray_is_set(material.flags, flag);
}

bool raw_check_has_text(const std::vector<std::string> &list, const std::string &text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The inorganics that world generation, the entities and the colony look up
// by flag, class or product; each lookup otherwise finds nothing (or index 0).
void raw_check_inorganic_roles(raw_check_runst &run) {
    const auto &inorganics = world.raws.inorganics;
    const auto any = [&](const auto &test) {
        return std::any_of(inorganics.begin(), inorganics.end(), [&](const auto &inorganic) {
            return !flagarray_is_set(inorganic->flags, inorganic_flag_generated) &&
                   test(*inorganic, inorganic->material);
        });
    };
    const auto flag = [](const inorganic_rawst &inorganic, int32_t bit) {
        return flagarray_is_set(inorganic.flags, bit);
    };
    struct rolest {
        const char *what;
        std::function<bool(const inorganic_rawst &, const materialst &)> test;
    };
    const rolest roles[] = {
        {"a LAVA stone", [&](const inorganic_rawst &i, const materialst &) { return flag(i, inorganic_flag_lava); }},
        {"a soil with AQUIFER",
         [&](const inorganic_rawst &i, const materialst &) {
             return flag(i, inorganic_flag_aquifer) && flag(i, inorganic_flag_soil_any);
         }},
        {"a SOIL clay with FIRED_MAT as reaction product and reaction class",
         [&](const inorganic_rawst &i, const materialst &m) {
             return flag(i, inorganic_flag_soil) && raw_check_has_text(m.reaction_product.id, "FIRED_MAT") &&
                    raw_check_has_text(m.reaction_class, "FIRED_MAT");
         }},
        {"a stone with REACTION_CLASS:FLUX",
         [&](const inorganic_rawst &, const materialst &m) { return raw_check_has_text(m.reaction_class, "FLUX"); }},
        {"a DEEP_SPECIAL stone with IS_STONE",
         [&](const inorganic_rawst &i, const materialst &m) {
             return flag(i, inorganic_flag_deep_special) && raw_check_material_has(m, material_flag_is_stone);
         }},
        {"a DEEP_SPECIAL or DEEP_SURFACE metal with ITEMS_WEAPON",
         [&](const inorganic_rawst &i, const materialst &m) {
             return (flag(i, inorganic_flag_deep_special) || flag(i, inorganic_flag_deep_surface)) &&
                    !raw_check_material_has(m, material_flag_is_stone) &&
                    raw_check_material_has(m, material_flag_items_weapon);
         }},
        {"a DEEP_SURFACE material",
         [&](const inorganic_rawst &i, const materialst &) { return flag(i, inorganic_flag_deep_surface); }},
        {"an ore with METAL_ORE",
         [&](const inorganic_rawst &i, const materialst &) { return flag(i, inorganic_flag_has_metal_ore); }},
        {"a metal that is not SPECIAL with ITEMS_WEAPON",
         [&](const inorganic_rawst &i, const materialst &m) {
             return !flag(i, inorganic_flag_special) && raw_check_material_has(m, material_flag_is_metal) &&
                    raw_check_material_has(m, material_flag_items_weapon);
         }},
        {"a stone that is not SPECIAL nor a gem with IS_STONE and ITEMS_HARD",
         [&](const inorganic_rawst &i, const materialst &m) {
             return !flag(i, inorganic_flag_special) && !raw_check_material_has(m, material_flag_is_gem) &&
                    raw_check_material_has(m, material_flag_is_stone) &&
                    raw_check_material_has(m, material_flag_items_hard);
         }},
        {"a gem with IS_GEM",
         [&](const inorganic_rawst &, const materialst &m) { return raw_check_material_has(m, material_flag_is_gem); }},
    };
    for (const rolest &role : roles)
        if (!any(role.test))
            run.add({raw_check_group_files(run, "inorganic_"), 0}, std::string("no inorganic is ") + role.what);
    static const std::pair<const char *, int32_t> metal_uses[] = {
        {"ITEMS_WEAPON", 51}, {"ITEMS_WEAPON_RANGED", 52}, {"ITEMS_AMMO", 54}, {"ITEMS_DIGGER", 55},
        {"ITEMS_ARMOR", 56},  {"ITEMS_ANVIL", 53},         {"ITEMS_HARD", 11}};
    for (const auto &use : metal_uses) {
        const int32_t bit = use.second;
        if (!any([&](const inorganic_rawst &, const materialst &m) {
                return raw_check_material_has(m, material_flag_is_metal) && raw_check_material_has(m, bit);
            }))
            run.add({raw_check_group_files(run, "inorganic_"), 0},
                    std::string("no inorganic is a metal with IS_METAL and ") + use.first);
    }
}

// Every stone and metal states its own name, value, melting point and edge;
// the template's numbers are those of no particular substance.
void raw_check_inorganic_facts(raw_check_runst &run) {
    static const char *const facts[] = {"STONE_NAME", "MATERIAL_VALUE", "MELTING_POINT", "MAX_EDGE"};
    for (const auto &inorganic : world.raws.inorganics) {
        const materialst &material = inorganic->material;
        if (flagarray_is_set(inorganic->flags, inorganic_flag_generated) ||
            (!raw_check_material_has(material, material_flag_is_stone) &&
             !raw_check_material_has(material, material_flag_is_metal)))
            continue;
        for (const char *fact : facts) {
            const std::string start = std::string("[") + fact + ":";
            const bool written = std::any_of(inorganic->raw_lines.begin(), inorganic->raw_lines.end(),
                                             [&](const std::string &line) { return line.starts_with(start); });
            if (!written)
                run.add_at("INORGANIC", inorganic->id,
                           "inorganic " + inorganic->id + " does not write its own " + fact);
        }
    }
}

// Item definitions take no duplicate check when read, and their tokens share
// one lookup across the kinds.
void raw_check_duplicates(raw_check_runst &run) {
    std::map<std::string, std::string> first_kind;
    std::map<std::string, size_t> seen_in_kind;
    for (const auto &def : world.raws.itemdefs->all) {
        if (def->is_generated())
            continue;
        const std::string kind = itemdef_kind_word(def->get_type());
        const std::string header = "ITEM_" + kind;
        const size_t nth = seen_in_kind[header + ":" + def->id]++;
        auto [it, fresh] = first_kind.emplace(def->id, kind);
        if (!fresh)
            run.add_at(header, def->id,
                       "item " + def->id + " of the kind " + kind + " repeats the token of an item of the kind " +
                           it->second,
                       nth);
    }
}

// With the default caps, world generation places megabeasts and
// semi-megabeasts; an empty list is drawn from forever. Only a folder with
// creatures at all is held to it.
void raw_check_beast_lists(raw_check_runst &run) {
    const auto &creatures = world.raws.creatures.all;
    bool any_creature = false, mega = false, semi = false;
    for (const auto &creature : creatures) {
        if (!creature || flagarray_is_set(creature->flags, creature_flag_generated))
            continue;
        any_creature = true;
        for (const auto &caste : creature->caste) {
            mega = mega || flagarray_is_set(caste->flags, caste_flag_megabeast);
            semi = semi || flagarray_is_set(caste->flags, caste_flag_semimegabeast);
        }
    }
    if (!any_creature)
        return;
    if (!mega)
        run.add({raw_check_group_files(run, "creature_"), 0},
                "no creature is a MEGABEAST: the megabeast list is empty");
    if (!semi)
        run.add({raw_check_group_files(run, "creature_"), 0},
                "no creature is a SEMIMEGABEAST: the semi-megabeast list is empty");
}

// Every ammunition class must be shot by some ranged weapon or tool.
void raw_check_ammunition(raw_check_runst &run) {
    const itemdef_registryst &items = *world.raws.itemdefs;
    std::set<std::string> fired;
    for (const itemdefst *def : items.by_kind.lists[itemdef_kind_weapon])
        fired.insert(static_cast<const itemdef_weaponst *>(def)->ranged_ammo);
    for (const itemdefst *def : items.by_kind.lists[itemdef_kind_tool])
        fired.insert(static_cast<const itemdef_toolst *>(def)->ranged_ammo);
    for (const itemdefst *def : items.by_kind.lists[itemdef_kind_ammo]) {
        const auto *ammo = static_cast<const itemdef_ammost *>(def);
        if (!fired.count(ammo->ammo_class))
            run.add_at("ITEM_AMMO", ammo->id,
                       "ammunition " + ammo->id + " has the class " + ammo->ammo_class +
                           ", which no ranged weapon fires");
    }
}

// CREATURE_MAT and PLANT_MAT naming an object that does not exist resolve to
// no material without a log line.
void raw_check_object_references(raw_check_runst &run) {
    const raw_storest &raws = world.raws;
    for (const auto &reference : run.index().object_references()) {
        if (reference.creature) {
            if (creature_raws_find_by_token(raws.creatures, reference.token) < 0)
                run.add(reference.where,
                        "CREATURE_MAT names the creature " + reference.token + ", which is not defined");
        } else {
            int16_t index = -1;
            if (!plant_raws_find_by_token(raws.plants, reference.token, index))
                run.add(reference.where, "PLANT_MAT names the plant " + reference.token + ", which is not defined");
        }
    }
}

// A caste that ends with no body part cannot stand, grasp or be wounded.
void raw_check_creature_bodies(raw_check_runst &run) {
    for (const auto &creature : world.raws.creatures.all) {
        if (!creature || flagarray_is_set(creature->flags, creature_flag_generated))
            continue;
        for (const auto &caste : creature->caste)
            if (caste->body_info.body_parts.empty())
                run.add_at("CREATURE", creature->creature_id,
                           "creature " + creature->creature_id + " caste " + caste->caste_id + " has no body part");
    }
}

void raw_check_finalize() {
    raw_storest &raws = world.raws;
    const auto size = [](size_t n) { return static_cast<int32_t>(std::min<size_t>(n, INT32_MAX)); };
    language_finish_stage();
    descriptors_finalize();
    material_template_finalize();
    inorganic_raws_finalize_range(0, size(raws.inorganics.size()));
    plant_raws_finalize_range(0, size(raws.plants.size()));
    tissue_templates_finalize();
    itemdef_finalize_range(0, size(raws.itemdefs->all.size()));
    building_defs_finalize();
    creature_raws_finalize_range(raws.creatures, 0, size(raws.creatures.all.size()));
    entity_raws_finalize_range(0, size(raws.entities.size()));
    reaction_finalize_range(raws.reactions, 0, size(raws.reactions.size()));
    interaction_finalize_range(0, size(raws.interactions.size()), "");
    world_materials_finish();
}

void raw_check_required_names(raw_check_runst &run) {
    const raw_storest &raws = world.raws;
    for (const std::string &symbol : raw_check_required_symbols)
        if (raw_list_index_from_front(raws.language.symbols, symbol) < 0)
            run.add({"SYMBOL " + symbol, 0}, "missing symbol " + symbol);
    for (const std::string &color : raw_check_required_colors)
        if (raw_list_index_from_back(raws.descriptors.colors, color) < 0)
            run.add({"COLOR " + color, 0}, "missing colour " + color);
}

// What generated creature lines select inside our bodies and plans: part
// categories, the materials and tissues the standard plans add, and the
// arguments of the layer plans.
void raw_check_generation_names(raw_check_runst &run) {
    const raw_storest &raws = world.raws;
    std::set<std::string> categories;
    for (const auto &body : raws.bodies.templates)
        if (body->id.starts_with("RCP_"))
            for (const auto &part : body->parts)
                categories.insert(part->category);
    for (const char *category : {"FINGER", "TOE", "TOOTH", "HEAD", "MOUTH", "BEAK", "MANDIBLE", "HORN", "PROBOSCIS",
                                 "STINGER", "PINCER", "HEART", "THROAT"})
        if (!categories.count(category))
            run.add({"BODY", 0}, std::string("no RCP_ body has a part of the category ") + category);

    struct plan_namest {
        const char *plan;
        bool tissues;
        std::vector<const char *> names;
    };
    const plan_namest plan_names[] = {
        {"STANDARD_MATERIALS", false, {"SKIN", "HAIR", "BONE", "EYE"}},
        {"STANDARD_TISSUES",
         true,
         {"SKIN", "HAIR", "BONE", "FAT", "MUSCLE", "CARTILAGE", "EYE", "NERVE", "BRAIN", "LUNG", "HEART", "LIVER",
          "GUT", "STOMACH", "PANCREAS", "SPLEEN", "KIDNEY"}},
    };
    for (const plan_namest &wanted : plan_names) {
        const int32_t p = raw_list_index_from_back(raws.body_detail_plans, wanted.plan);
        if (p < 0)
            continue; // the plan check says so
        const body_detail_planst &plan = *raws.body_detail_plans[static_cast<size_t>(p)];
        const std::vector<std::string> &added = wanted.tissues ? plan.add_tissue_names : plan.add_material_names;
        for (const char *name : wanted.names)
            if (std::find(added.begin(), added.end(), name) == added.end())
                run.add_at("BODY_DETAIL_PLAN", wanted.plan,
                           std::string("plan ") + wanted.plan + " does not add the " +
                               (wanted.tissues ? "tissue " : "material ") + name);
    }

    // Generated lines pass this many arguments; a plan using more gets "ARGn" as a tissue name.
    const std::pair<const char *, int32_t> plan_arguments[] = {{"VERTEBRATE_TISSUE_LAYERS", 5},
                                                               {"EXOSKELETON_TISSUE_LAYERS", 3},
                                                               {"BODY_HAIR_TISSUE_LAYERS", 1},
                                                               {"BODY_FEATHER_TISSUE_LAYERS", 1}};
    for (const auto &[id, count] : plan_arguments) {
        const int32_t p = raw_list_index_from_back(raws.body_detail_plans, id);
        if (p < 0)
            continue;
        for (const std::string &tissue : raws.body_detail_plans[static_cast<size_t>(p)]->layer_tissues)
            if (tissue.size() == 4 && tissue.starts_with("ARG") && tissue[3] - '0' > count)
                run.add_at("BODY_DETAIL_PLAN", id,
                           std::string("plan ") + id + " uses " + tissue + " but is given " + std::to_string(count) +
                               " arguments");
    }
}

// Generated creatures pick their colours by these tests of a colour's red,
// green and blue; a filter no colour meets falls back to random colours.
void raw_check_color_filters(raw_check_runst &run) {
    const auto &colors = world.raws.descriptors.colors;
    if (colors.empty())
        return;
    struct filtert {
        const char *name;
        bool (*meets)(float r, float g, float b);
    };
    static const filtert filters[] = {
        {"grey at most 0.75", [](float r, float g, float b) { return r == g && g == b && r <= 0.75f; }},
        {"grey at most 0.4", [](float r, float g, float b) { return r == g && g == b && r <= 0.4f; }},
        {"dark blue at most 0.75",
         [](float r, float g, float b) {
             return g <= b && r <= b && r <= g && b > 0 && b <= 0.75f && g / b >= 0.75f && r / b >= 0.75f;
         }},
        {"dark blue at most 0.4",
         [](float r, float g, float b) {
             return g <= b && r <= b && r <= g && b > 0 && b <= 0.4f && g / b >= 0.5f && r / b >= 0.5f;
         }},
        {"brown",
         [](float r, float g, float b) {
             return r >= g && g >= b && b <= 0.15f && r > 0 && r <= 0.75f && g / r >= 0.5f && g / r <= 0.8f;
         }},
        {"vivid",
         [](float r, float g, float b) {
             return ((r >= 0.75f || g >= 0.75f) && b <= 0.05f) || ((r >= 0.75f || b >= 0.75f) && g <= 0.05f) ||
                    (r <= 0.05f && (g >= 0.75f || b >= 0.75f));
         }},
    };
    for (const filtert &filter : filters) {
        bool met = false;
        for (const auto &color : colors)
            met = met || filter.meets(color->red, color->green, color->blue);
        if (!met)
            run.add({"COLOR", 0}, std::string("no colour is ") + filter.name);
    }
}

// Every slot of every row, primary and secondary, must offer a word; else each
// pick logs "Impoverished Word Selector".
void raw_check_word_selectors(raw_check_runst &run) {
    const language_raw_groupst &language = world.raws.language;
    if (language.words.empty()) {
        run.add({"WORD", 0}, "no words at all");
        return;
    }
    static const char *const slot_names[] = {"front compound", "rear compound", "the-noun",
                                             "adjective",      "the-compound",  "of-noun"};
    const std::vector<std::unique_ptr<word_selectorst>> *tables[] = {&language.primary_word_selectors,
                                                                     &language.secondary_word_selectors};
    for (int32_t t = 0; t < 2; ++t) {
        const auto &rows = *tables[t];
        for (size_t row = 0; row < rows.size(); ++row)
            for (int32_t slot = 0; slot < WORD_SELECTOR_SLOT_COUNT; ++slot)
                if (rows[row]->words[static_cast<size_t>(slot)].empty())
                    run.add({"word selectors", 0}, std::string(t == 0 ? "primary" : "secondary") + " row " +
                                                       std::to_string(row) + " has no word for the " +
                                                       slot_names[slot] + " slot");
    }
}

// The "@" line files: each line an alternative, so no blank line (it would
// count as an empty one) and no line starting with "@".
void raw_check_book_texts(raw_check_runst &run) {
    for (const char *name : raw_book_text_files) {
        const std::string path = run.root() + name;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            continue; // the loader has said so
        std::string line;
        int32_t number = 0, kept = 0;
        const bool names = std::string(name).find("secret_death") != std::string::npos;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.find_first_not_of(" \t") == std::string::npos) {
                run.add({path, number}, "blank line");
                continue;
            }
            ++kept;
            if (line[0] == '@')
                run.add({path, number}, "line starts with \"@\"");
            if (names && (line.find("[NAME]") != std::string::npos || line.find("[NO_ART_NAME]") != std::string::npos))
                run.add({path, number}, "a name phrase holds [NAME] or [NO_ART_NAME]");
            for (size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1)) {
                const size_t end = line.find(']', at);
                const std::string token = line.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
                static const char *const known[] = {"[NAME]", "[NO_ART_NAME]", "[ANY_PRONOUN]", "[ANY_AGE]",
                                                    "[ADJ]",  "[NOUN]",        "[PHRASE]"};
                if (std::find_if(std::begin(known), std::end(known), [&](const char *k) { return token == k; }) ==
                    std::end(known))
                    run.add({path, number}, "unknown title token " + token);
            }
        }
        if (kept == 0)
            run.add({path, 0}, "no line");
    }
}

// The error-log lines written since offset, each with the file of the header
// above it and the line number of its suffix.
void raw_check_read_log(size_t offset, std::vector<raw_check_problemst> &problems) {
    std::ifstream in("errorlog.txt", std::ios::binary);
    if (!in)
        return;
    in.seekg(static_cast<std::streamoff>(offset));
    std::string line, file;
    const std::string file_header = "*** Error(s) found in the file \"";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line.rfind(file_header, 0) == 0) {
            file = line.substr(file_header.size());
            if (!file.empty() && file.back() == '"')
                file.pop_back();
            continue;
        }
        if (line.rfind("*** ", 0) == 0) {
            file = line.substr(4);
            continue;
        }
        raw_check_problemst problem{file, 0, line};
        const size_t suffix = line.rfind(" (line ");
        if (suffix != std::string::npos && line.back() == ')') {
            problem.line = static_cast<int32_t>(std::strtol(line.c_str() + suffix + 7, nullptr, 10));
            problem.text = line.substr(0, suffix);
        }
        problems.push_back(std::move(problem));
    }
}

size_t raw_check_log_size() {
    std::ifstream in("errorlog.txt", std::ios::binary | std::ios::ate);
    if (!in)
        return 0;
    const std::streamoff size = in.tellg();
    return size > 0 ? static_cast<size_t>(size) : 0;
}

} // namespace

std::vector<raw_check_problemst> raw_check_folder(const std::string &root) {
    std::vector<raw_check_problemst> problems;
    std::vector<raw_check_problemst> own;
    raw_check_runst run(root, own);
    const size_t log_start = raw_check_log_size();

    const bool old_numbers = raw_lint_line_numbers;
    raw_lint_line_numbers = true;
    raw_check_fatal_texts.clear();
    const raw_fatal_error_handler old_handler = set_raw_fatal_error_handler(raw_check_record_fatal);
    world.raw_load_stage = 0;
    world.raw_load_lists_done = 0;
    // One call per file and per group; a bound keeps a broken step machine from hanging.
    for (int32_t calls = 0; world.raw_load_stage != raw_load_stage_done && calls < 1000000; ++calls)
        world.load_raw_files(root);
    set_raw_fatal_error_handler(old_handler);

    if (raw_check_fatal_texts.empty()) {
        raw_check_descriptor_names(run);
        raw_check_symbol_words(run);
        const raw_check_body_namest names = raw_check_collect_body_names();
        raw_check_bodies(run, names);
        raw_check_plans(run, names);
        raw_check_generation_names(run);
        raw_check_frequencies(run);
        raw_check_entities(run);
        raw_check_duplicates(run);
        raw_check_object_references(run);
        raw_check_finalize();
        raw_check_layers(run);
        raw_check_inorganic_roles(run);
        raw_check_inorganic_facts(run);
        raw_check_beast_lists(run);
        raw_check_ammunition(run);
        raw_check_creature_bodies(run);
        // Each logs its own missing tokens; all run, as generation runs them.
        random_creature_check_bodies();
        random_creature_check_detail_plans();
        random_creature_check_material_templates();
        random_creature_check_tissue_templates();
        random_creature_check_variations();
        raw_check_required_names(run);
        raw_check_color_filters(run);
        raw_check_word_selectors(run);
        raw_check_book_texts(run);
    }
    raw_lint_line_numbers = old_numbers;

    raw_check_read_log(log_start, problems);
    problems.insert(problems.end(), own.begin(), own.end());
    return problems;
}

std::string raw_check_format(const raw_check_problemst &problem) {
    if (problem.file.empty())
        return problem.text;
    std::string text = problem.file;
    if (problem.line > 0)
        text += ":" + std::to_string(problem.line);
    return text + ": " + problem.text;
}
