#include "raws/creatures/creature_parse.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "core/folders.h"
#include "core/string_helpers.h"
#include "platform/text_files.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/tissue.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"
#include "raws/materials/material.h"
#include "raws/materials/material_template.h"
#include "raws/token_fields.h"
#include "raws/vocabulary/biome_tokens.h"
#include "raws/vocabulary/culture_words.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {
// A repeated creature token replaces the earlier definition at its index, as
// the other kinds found from the back do (the creature's token member is
// creature_id, so the shared store helper cannot read it).
creature_rawst *creature_parse_add_to_store(creature_raw_listst &store, std::unique_ptr<creature_rawst> creature,
                                            size_t line_index) {
    const int32_t earlier = creature_raws_find_by_token(store, creature->creature_id);
    if (earlier < 0) {
        store.all.push_back(std::move(creature));
        return store.all.back().get();
    }
    raw_errorlog("Duplicate Object: creature " + creature->creature_id, line_index);
    creature_rawst *replaced = store.all[static_cast<size_t>(earlier)].get();
    std::replace(store.alphabetical.begin(), store.alphabetical.end(), replaced, creature.get());
    store.all.replace(static_cast<size_t>(earlier), std::move(creature));
    return store.all[static_cast<size_t>(earlier)].get();
}

// Puts one collected token at the insertion index (appended past the end).
void creature_parse_insert_token(creature_rawst &creature, int32_t &insertion, std::string token, size_t line_index) {
    const size_t at = std::min(static_cast<size_t>(std::max(insertion, 0)), creature.raws.size());
    creature.raws.insert(creature.raws.begin() + static_cast<std::ptrdiff_t>(at), std::move(token));
    creature.raw_line_indices.insert(creature.raw_line_indices.begin() + static_cast<std::ptrdiff_t>(at), line_index);
    ++insertion;
}

struct creature_parse_statest {
    creature_parse_contextst context;
    creature_variationst own_variation; // the edit tokens written inside the creature
    cv_convert_tagst *own_conversion = nullptr;
    int32_t insertion = 0;
};

// Handles one token of the current creature (name already read, position after
// it). Returns where the scan goes on.
int32_t creature_parse_collect_token(creature_parse_statest &state, const std::string &name, const std::string &line,
                                     int32_t bracket, int32_t position, size_t line_index,
                                     const std::vector<std::unique_ptr<creature_variationst>> &variations,
                                     const creature_raw_listst &store) {
    creature_rawst &creature = *state.context.creature;
    std::string field;
    if (name == "COPY_TAGS_FROM") {
        if (token_read_next_field(field, line, position, ':')) {
            int16_t race = -1;
            if (const creature_rawst *source = creature_raws_get_by_token(store, field, race)) {
                creature.raws = source->raws;
                creature.raw_line_indices.assign(creature.raws.size(), line_index);
                state.insertion = static_cast<int32_t>(creature.raws.size());
            } else {
                raw_errorlog(creature.creature_id + ":" + "Unrecognized Creature Copy (Order is important!): " + field,
                             line_index);
            }
        }
        return position + 1;
    }
    if (name == "APPLY_CREATURE_VARIATION") {
        if (token_read_next_field(field, line, position, ':')) {
            std::vector<std::string> args;
            std::string arg;
            const int32_t length = static_cast<int32_t>(line.size());
            while (position < length && line[static_cast<size_t>(position)] != ']' &&
                   token_read_next_field(arg, line, position, ':')) {
                std::replace(arg.begin(), arg.end(), '|', ':');
                args.push_back(arg);
            }
            if (const creature_variationst *variation = raw_list_find(raw_group_of(variations), field))
                creature_variation_convert(*variation, creature.raws, state.insertion, args, &creature.raw_line_indices,
                                           line_index);
            else
                raw_errorlog(creature.creature_id + ":" + "Unrecognized Creature Variation: " + field, line_index);
        }
        return position + 1;
    }
    if (name == "APPLY_CURRENT_CREATURE_VARIATION") {
        creature_variation_convert(state.own_variation, creature.raws, state.insertion, {}, &creature.raw_line_indices,
                                   line_index);
        state.own_variation.clear();
        state.own_conversion = nullptr;
        return position + 1;
    }
    if (creature_variation_parse_tag(state.own_variation, name, position, line, state.own_conversion))
        return position + 1;
    if (name == "GO_TO_START") {
        state.insertion = 0;
        return position + 1;
    }
    if (name == "GO_TO_END") {
        state.insertion = static_cast<int32_t>(creature.raws.size());
        return position + 1;
    }
    if (name == "GO_TO_TAG") {
        if (cv_token_read_rest(field, line, position)) {
            state.insertion = static_cast<int32_t>(creature.raws.size());
            const auto found = std::find_if(creature.raws.begin(), creature.raws.end(), [&](const std::string &token) {
                return token.size() > field.size() && token.compare(1, field.size(), field) == 0;
            });
            if (found != creature.raws.end())
                state.insertion = static_cast<int32_t>(found - creature.raws.begin());
            else
                raw_errorlog(creature.creature_id + ":" + "GO_TO_TAG could not find target, setting to end: " + field,
                             line_index);
        }
        return position + 1;
    }
    int32_t from = bracket;
    if (token_read_bracketed(field, line, from))
        creature_parse_insert_token(creature, state.insertion, field, line_index);
    return bracket + 1;
}

// ---- Building a creature from its collected tokens ----

// The creature's own tokens, each tried at its place in the order of the
// parsers (materials, tissues, castes, then the creature's values).
enum class creature_tokent : uint8_t {
    none,
    // Materials.
    material,
    use_material,
    use_material_template,
    select_material,
    plus_material,
    remove_material,
    // Tissues.
    tissue,
    use_tissue,
    use_tissue_template,
    select_tissue,
    remove_tissue,
    // Castes.
    caste,
    use_caste,
    select_caste,
    select_additional_caste,
    // Values and flags.
    biome,
    profession_name,
    hive_product,
    frequency,
    change_frequency_perc,
    sphere,
    underground_depth,
    population_number,
    cluster_number,
    triggerable_group,
    name,
    general_baby_name,
    general_child_name,
    color,
    glowcolor,
    creature_tile,
    creature_soldier_tile,
    alttile,
    soldier_alttile,
    glowtile,
    prefstring,
    speech,
    speech_male,
    speech_female,
    equipment_wagon,
    flag, // a flag-only token; the flag comes with the lookup
    // Only in the program's own raw text.
    generated,
    source_hfid,
    source_enid,
};

struct creature_token_lookupst {
    creature_tokent kind = creature_tokent::none;
    int32_t flag = -1;
};

bool creature_token_is_material(creature_tokent kind) {
    return kind >= creature_tokent::material && kind <= creature_tokent::remove_material;
}
bool creature_token_is_tissue(creature_tokent kind) {
    return kind >= creature_tokent::tissue && kind <= creature_tokent::remove_tissue;
}
bool creature_token_is_caste(creature_tokent kind) {
    return kind >= creature_tokent::caste && kind <= creature_tokent::select_additional_caste;
}
bool creature_token_is_value(creature_tokent kind) {
    return kind >= creature_tokent::biome && kind <= creature_tokent::flag;
}
bool creature_token_is_generated(creature_tokent kind) {
    return kind >= creature_tokent::generated;
}

// Every token is looked up once, whichever parser takes it in the end.
creature_token_lookupst creature_token_lookup(const std::string &name) {
    static const std::unordered_map<std::string_view, creature_token_lookupst> table = [] {
        using k = creature_tokent;
        std::unordered_map<std::string_view, creature_token_lookupst> t;
        const std::pair<const char *, k> kinds[] = {
            {"MATERIAL", k::material},
            {"USE_MATERIAL", k::use_material},
            {"USE_MATERIAL_TEMPLATE", k::use_material_template},
            {"SELECT_MATERIAL", k::select_material},
            {"PLUS_MATERIAL", k::plus_material},
            {"REMOVE_MATERIAL", k::remove_material},
            {"TISSUE", k::tissue},
            {"USE_TISSUE", k::use_tissue},
            {"USE_TISSUE_TEMPLATE", k::use_tissue_template},
            {"SELECT_TISSUE", k::select_tissue},
            {"REMOVE_TISSUE", k::remove_tissue},
            {"CASTE", k::caste},
            {"USE_CASTE", k::use_caste},
            {"SELECT_CASTE", k::select_caste},
            {"SELECT_ADDITIONAL_CASTE", k::select_additional_caste},
            {"BIOME", k::biome},
            {"PROFESSION_NAME", k::profession_name},
            {"HIVE_PRODUCT", k::hive_product},
            {"FREQUENCY", k::frequency},
            {"CHANGE_FREQUENCY_PERC", k::change_frequency_perc},
            {"SPHERE", k::sphere},
            {"UNDERGROUND_DEPTH", k::underground_depth},
            {"POPULATION_NUMBER", k::population_number},
            {"CLUSTER_NUMBER", k::cluster_number},
            {"TRIGGERABLE_GROUP", k::triggerable_group},
            {"NAME", k::name},
            {"GENERAL_BABY_NAME", k::general_baby_name},
            {"GENERAL_CHILD_NAME", k::general_child_name},
            {"COLOR", k::color},
            {"GLOWCOLOR", k::glowcolor},
            {"CREATURE_TILE", k::creature_tile},
            {"CREATURE_SOLDIER_TILE", k::creature_soldier_tile},
            {"ALTTILE", k::alttile},
            {"SOLDIER_ALTTILE", k::soldier_alttile},
            {"GLOWTILE", k::glowtile},
            {"PREFSTRING", k::prefstring},
            {"SPEECH", k::speech},
            {"SPEECH_MALE", k::speech_male},
            {"SPEECH_FEMALE", k::speech_female},
            {"EQUIPMENT_WAGON", k::equipment_wagon},
            {"GENERATED", k::generated},
            {"SOURCE_HFID", k::source_hfid},
            {"SOURCE_ENID", k::source_enid},
        };
        for (const auto &[token, kind] : kinds)
            t.emplace(token, creature_token_lookupst{kind, -1});
        const std::pair<const char *, int32_t> flags[] = {
            {"MUNDANE", creature_flag_mundane},
            {"VERMIN_EATER", creature_flag_vermin_eater},
            {"VERMIN_GROUNDER", creature_flag_vermin_grounder},
            {"VERMIN_ROTTER", creature_flag_vermin_rotter},
            {"VERMIN_SOIL", creature_flag_vermin_soil},
            {"VERMIN_SOIL_COLONY", creature_flag_vermin_soil_colony},
            {"LARGE_ROAMING", creature_flag_large_roaming},
            {"VERMIN_FISH", creature_flag_vermin_fish},
            {"LOOSE_CLUSTERS", creature_flag_loose_clusters},
            {"FANCIFUL", creature_flag_fanciful},
            {"GOOD", creature_flag_good},
            {"EVIL", creature_flag_evil},
            {"SAVAGE", creature_flag_savage},
            {"DOES_NOT_EXIST", creature_flag_does_not_exist},
            {"ARTIFICIAL_HIVEABLE", creature_flag_artificial_hiveable},
            {"UBIQUITOUS", creature_flag_ubiquitous},
        };
        for (const auto &[token, flag] : flags)
            t.emplace(token, creature_token_lookupst{k::flag, flag});
        return t;
    }();
    const auto found = table.find(name);
    if (found != table.end())
        return found->second;
    if (name.starts_with("BIOME_"))
        return {creature_tokent::biome, -1};
    return {};
}

// All that is known of one token name. The material, tissue and caste parsers
// take or decline a name whatever its fields and the records selected (the
// caste parsers given the generated switch), so a name one of them declined
// once skips it from then on.
struct creature_token_routest {
    creature_token_lookupst lookup;
    caste_token_routest caste;
    bool material_declines = false;
    bool tissue_declines = false;
};

// The routes of the names seen, found by open addressing on a cheap hash
// (names are short words). Each token's name is looked up here, so the slots
// stay dense: a slot holds the name's hash beside its entry, the table grows
// from a few hundred slots at half load, and a probe reads one small array
// before the single entry whose hash matches.
class creature_token_route_tablet {
public:
    static constexpr size_t bound = 4096;

    creature_token_routest *find(const std::string &name, uint64_t hash) {
        for (size_t s = hash & slot_mask_;; s = (s + 1) & slot_mask_) {
            const slotst &slot = slots_[s];
            if (!slot.entry)
                return nullptr;
            if (slot.hash == hash && slot.entry->name.size() == name.size() &&
                std::memcmp(slot.entry->name.data(), name.data(), name.size()) == 0)
                return &slot.entry->route;
        }
    }
    // The table holds at most `bound` names, at most half its slots.
    creature_token_routest &add(const std::string &name, uint64_t hash, const creature_token_routest &route) {
        if (2 * (entries_.size() + 1) > slots_.size())
            grow();
        entries_.push_back({name, route});
        place(hash, &entries_.back());
        return entries_.back().route;
    }
    size_t size() const { return entries_.size(); }

    // The length and the first and last few bytes (overlapping loads of a
    // fixed size): enough to part token names, and no loop over the text.
    static uint64_t hash_of(const std::string &name) {
        const char *p = name.data();
        const size_t n = name.size();
        uint64_t head = 0, tail = 0;
        if (n >= 8) {
            std::memcpy(&head, p, 8);
            std::memcpy(&tail, p + n - 8, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            head = a;
            tail = b;
        } else if (n > 0) {
            head = uint64_t(uint8_t(p[0])) | uint64_t(uint8_t(p[n / 2])) << 8 | uint64_t(uint8_t(p[n - 1])) << 16;
        }
        uint64_t h = (head ^ 0x9e3779b97f4a7c15ull) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
        h = (h ^ tail ^ n) * 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 29);
    }

private:
    struct entryst {
        std::string name;
        creature_token_routest route;
    };
    struct slotst {
        uint64_t hash = 0;
        entryst *entry = nullptr;
    };

    void place(uint64_t hash, entryst *entry) {
        size_t s = hash & slot_mask_;
        while (slots_[s].entry)
            s = (s + 1) & slot_mask_;
        slots_[s] = {hash, entry};
    }
    void grow() {
        std::vector<slotst> old(slots_.size() * 2);
        old.swap(slots_);
        slot_mask_ = slots_.size() - 1;
        for (const slotst &slot : old)
            if (slot.entry)
                place(slot.hash, slot.entry);
    }

    std::vector<slotst> slots_ = std::vector<slotst>(256);
    size_t slot_mask_ = 255;
    std::deque<entryst> entries_; // stable addresses: routes are handed out by reference
};

// The route of a name, kept for the names seen up to a bound that broken raws
// full of odd names cannot pass; past it, the scratch record, learning nothing
// beyond this token.
creature_token_routest &creature_token_route(const std::string &name, creature_token_routest &scratch) {
    static creature_token_route_tablet routes;
    const uint64_t hash = creature_token_route_tablet::hash_of(name);
    if (creature_token_routest *found = routes.find(name, hash))
        return *found;
    scratch = {creature_token_lookup(name), caste_token_route(name)};
    if (routes.size() >= creature_token_route_tablet::bound)
        return scratch;
    return routes.add(name, hash, scratch);
}

void creature_parse_log_creature(const creature_parse_contextst &context, const std::string &message) {
    creature_parse_log(context, creature_message_prefix(context) + message);
}

void creature_parse_clear_materials(creature_parse_contextst &context) {
    context.selected_materials.clear();
    context.selected_material_syndrome_lists.clear();
    context.selected_material_syndromes.clear();
    context.selected_material_effects.clear();
}

// A selected material comes with its syndrome list, its current syndrome (the
// last of the list; none for a new material) and no current effect.
void creature_parse_select_material(creature_parse_contextst &context, materialst &material, bool is_new) {
    context.selected_materials.push_back(&material);
    context.selected_material_syndrome_lists.push_back(&material.syndromes);
    context.selected_material_syndromes.push_back(
        is_new || material.syndromes.empty() ? nullptr : material.syndromes.back().get());
    context.selected_material_effects.push_back(nullptr);
}

template <typename T>
T *creature_parse_last_with_id(const std::vector<std::unique_ptr<T>> &list, const std::string &id) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->id == id)
            return list[i].get();
    return nullptr;
}

template <typename List> void creature_parse_remove_last_with_id(List &list, const std::string &id) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->id == id) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

bool creature_parse_read_two(std::string &first, std::string &second, const std::string &line, int32_t &position) {
    return raw_token_next_field(first, line, position, ':') && raw_token_next_field(second, line, position, ':');
}

void creature_parse_material_token(creature_parse_contextst &context, creature_tokent kind, int32_t &position,
                                   const std::string &line) {
    creature_rawst &creature = *context.creature;
    std::string id, source;
    // Every one of them starts a new selection except PLUS_MATERIAL; REMOVE_MATERIAL
    // must drop it first, since it may point at the material removed.
    if (kind != creature_tokent::plus_material)
        creature_parse_clear_materials(context);
    switch (kind) {
    case creature_tokent::material:
        if (raw_token_next_field(id, line, position, ':')) {
            auto material = std::make_unique<materialst>();
            material->id = id;
            creature.materials.push_back(std::move(material));
            creature_parse_select_material(context, *creature.materials.back(), true);
        }
        break;
    case creature_tokent::use_material:
        if (creature_parse_read_two(id, source, line, position)) {
            if (const materialst *existing = creature_parse_last_with_id(creature.materials.items(), source)) {
                auto material = std::make_unique<materialst>();
                material->id = id;
                material_copy_from_material(*material, *existing);
                creature.materials.push_back(std::move(material));
                creature_parse_select_material(context, *creature.materials.back(), true);
            }
        }
        break;
    case creature_tokent::use_material_template:
        if (creature_parse_read_two(id, source, line, position)) {
            if (const material_templatest *templ = raw_list_find(raw_group_of(world.raws.material_templates), source)) {
                auto material = std::make_unique<materialst>();
                material->id = id;
                material_copy_from(*material, *templ);
                material->prefix = creature.name[0];
                creature.materials.push_back(std::move(material));
                creature_parse_select_material(context, *creature.materials.back(), true);
            } else {
                creature_parse_log_creature(context, "Unrecognized Material Template: " + source);
            }
        }
        break;
    case creature_tokent::select_material:
    case creature_tokent::plus_material:
        if (raw_token_next_field(id, line, position, ':')) {
            const bool all = id == "ALL";
            for (size_t m = creature.materials.size(); m-- > 0;)
                if (all || creature.materials[m]->id == id)
                    creature_parse_select_material(context, *creature.materials[m], false);
        }
        break;
    case creature_tokent::remove_material:
        if (raw_token_next_field(id, line, position, ':'))
            creature_parse_remove_last_with_id(creature.materials, id);
        break;
    default:
        break;
    }
}

void creature_parse_tissue_token(creature_parse_contextst &context, creature_tokent kind, int32_t &position,
                                 const std::string &line) {
    creature_rawst &creature = *context.creature;
    std::string id, source;
    const auto add_tissue = [&](std::unique_ptr<tissue_rawst> tissue) {
        creature.tissues.push_back(std::move(tissue));
        context.current_tissue = creature.tissues.back().get();
    };
    switch (kind) {
    case creature_tokent::tissue:
        context.selected_tissue_layers.clear();
        if (raw_token_next_field(id, line, position, ':')) {
            auto tissue = std::make_unique<tissue_rawst>();
            tissue->id = id;
            add_tissue(std::move(tissue));
        }
        break;
    case creature_tokent::use_tissue:
        context.selected_tissue_layers.clear();
        if (creature_parse_read_two(id, source, line, position)) {
            if (const tissue_rawst *existing = creature_parse_last_with_id(creature.tissues, source)) {
                auto tissue = std::make_unique<tissue_rawst>();
                tissue->id = id;
                tissue->copy_from_tissue(*existing);
                add_tissue(std::move(tissue));
            }
        }
        break;
    case creature_tokent::use_tissue_template:
        context.selected_tissue_layers.clear();
        if (creature_parse_read_two(id, source, line, position)) {
            if (const tissue_templatest *templ = raw_list_find(raw_group_of(world.raws.tissue_templates), source)) {
                auto tissue = std::make_unique<tissue_rawst>();
                tissue->id = id;
                tissue->copy_from_template(*templ);
                add_tissue(std::move(tissue));
            } else {
                creature_parse_log_creature(context, "Unrecognized Tissue Template: " + source);
            }
        }
        break;
    case creature_tokent::select_tissue:
        if (raw_token_next_field(id, line, position, ':'))
            if (tissue_rawst *tissue = creature_parse_last_with_id(creature.tissues, id))
                context.current_tissue = tissue;
        break;
    case creature_tokent::remove_tissue:
        // Nothing may point at the tissue removed.
        context.current_tissue = nullptr;
        if (raw_token_next_field(id, line, position, ':'))
            creature_parse_remove_last_with_id(creature.tissues, id);
        break;
    default:
        break;
    }
}

void creature_parse_add_caste(std::vector<caste_rawst *> &selection, caste_rawst *caste) {
    if (std::find(selection.begin(), selection.end(), caste) == selection.end())
        selection.push_back(caste);
}

void creature_parse_caste_selection_token(creature_parse_contextst &context, creature_tokent kind, int32_t &position,
                                          const std::string &line) {
    creature_rawst &creature = *context.creature;
    std::vector<caste_rawst *> &selection = context.selected_castes;
    std::string id, source;
    if (kind == creature_tokent::caste || kind == creature_tokent::use_caste) {
        selection.clear();
        const caste_rawst *copied = nullptr;
        if (kind == creature_tokent::caste) {
            if (raw_token_next_field(id, line, position, ':'))
                copied = &context.default_caste;
        } else if (creature_parse_read_two(id, source, line, position)) {
            for (size_t c = creature.caste.size(); c-- > 0 && !copied;)
                if (creature.caste[c]->caste_id == source)
                    copied = creature.caste[c].get();
        }
        if (copied) {
            auto caste = caste_rawst::copy_of(*copied);
            caste->caste_id = id;
            creature.caste.push_back(std::move(caste));
            selection.push_back(creature.caste.back().get());
        }
        return;
    }
    if (kind == creature_tokent::select_caste)
        selection.clear();
    if (!raw_token_next_field(id, line, position, ':'))
        return;
    if (id == "DEFAULT") {
        creature_parse_add_caste(selection, &context.default_caste);
    } else if (id == "ALL") {
        selection.clear();
        for (size_t c = creature.caste.size(); c-- > 0;)
            creature_parse_add_caste(selection, creature.caste[c].get());
        if (creature.caste.empty())
            creature_parse_add_caste(selection, &context.default_caste);
    } else {
        for (size_t c = creature.caste.size(); c-- > 0;)
            if (creature.caste[c]->caste_id == id) {
                creature_parse_add_caste(selection, creature.caste[c].get());
                break;
            }
    }
    if (selection.empty())
        creature_parse_log_creature(context, "Caste Selection Fails: " + id);
}

void creature_parse_set_biomes(creature_parse_contextst &context, const std::string &field) {
    std::vector<int16_t> biomes;
    token_to_biome_list(biomes, field);
    if (context.selected_castes.empty())
        return;
    for (int16_t biome : biomes) {
        const int32_t flag = biome_type_to_creature_flag(biome);
        if (flag != biome_no_creature_flag)
            flagarray_set(context.creature->flags, flag);
    }
}

// The fields read one after another into the names; the first missing one
// is stored empty and ends the reading.
template <size_t N>
void creature_parse_read_names(std::array<std::string, N> &names, const std::string &line, int32_t &position) {
    for (std::string &name : names)
        if (!raw_token_next_field(name, line, position, ':'))
            return;
}

bool creature_parse_read_pair(int32_t &a, int32_t &b, const std::string &line, int32_t &position) {
    std::string first, second;
    if (!creature_parse_read_two(first, second, line, position))
        return false;
    a = string_to_int(first);
    b = string_to_int(second);
    return true;
}

void creature_parse_read_color(std::array<int16_t, 3> &color, const std::string &line, int32_t &position) {
    std::string fields[3];
    for (std::string &field : fields)
        if (!raw_token_next_field(field, line, position, ':'))
            return;
    for (size_t k = 0; k < 3; ++k)
        color[k] = static_cast<int16_t>(string_to_int(fields[k]));
}

int16_t creature_parse_frequency(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, 1, 100));
}

// Speech file names are joined to the speech folder later: only a plain file
// name may stay inside it.
void creature_parse_speech(creature_parse_contextst &context, uint8_t sex, const std::string &line, int32_t &position) {
    std::string file;
    if (!raw_token_next_field(file, line, position, ':'))
        return;
    if (!is_plain_name(file)) {
        creature_parse_log_creature(context, "Speech file refused, not a plain file name: " + file);
        return;
    }
    creature_rawst &creature = *context.creature;
    creature.speech_file_sex.push_back(sex);
    creature.speech_file_ids.push_back(speech_file_count++);
    creature.speech_files.push_back(file);
}

uint8_t *creature_parse_tile_of(creature_rawst &creature, creature_tokent kind) {
    switch (kind) {
    case creature_tokent::creature_tile:
        return &creature.creature_tile;
    case creature_tokent::creature_soldier_tile:
        return &creature.creature_soldier_tile;
    case creature_tokent::alttile:
        return &creature.alttile;
    case creature_tokent::soldier_alttile:
        return &creature.soldier_alttile;
    case creature_tokent::glowtile:
        return &creature.glowtile;
    default:
        return nullptr;
    }
}

// Names, display, frequencies and groups, biomes, spheres, professions, hive
// products, speech, and the creature flags.
void creature_parse_value_token(creature_parse_contextst &context, const creature_token_lookupst &token,
                                const std::string &name, int32_t &position, const std::string &line) {
    creature_rawst &creature = *context.creature;
    std::string field;
    int32_t a = 0, b = 0;
    switch (token.kind) {
    case creature_tokent::flag:
        flagarray_set(creature.flags, token.flag);
        break;
    case creature_tokent::equipment_wagon:
        flagarray_set(creature.flags, creature_flag_equipment_wagon);
        flagarray_set(creature.flags, creature_flag_equipment_wagon_2);
        break;
    case creature_tokent::biome:
        if (name.size() > 5) // BIOME_ and the biome, an empty one for "BIOME_" alone
            creature_parse_set_biomes(context, name.substr(6));
        else if (raw_token_next_field(field, line, position, ':'))
            creature_parse_set_biomes(context, field);
        break;
    case creature_tokent::name:
        creature_parse_read_names(creature.name, line, position);
        break;
    case creature_tokent::general_baby_name:
        creature_parse_read_names(creature.general_baby_name, line, position);
        break;
    case creature_tokent::general_child_name:
        creature_parse_read_names(creature.general_child_name, line, position);
        break;
    case creature_tokent::frequency:
        if (raw_token_next_field(field, line, position, ':'))
            creature.frequency = creature_parse_frequency(string_to_int(field));
        break;
    case creature_tokent::change_frequency_perc:
        if (raw_token_next_field(field, line, position, ':'))
            creature.frequency = creature_parse_frequency(int64_t(string_to_int(field)) * creature.frequency / 100);
        break;
    case creature_tokent::population_number:
        if (creature_parse_read_pair(a, b, line, position)) {
            creature.population_number_min = static_cast<int16_t>(a);
            creature.population_number_max = static_cast<int16_t>(b);
        }
        break;
    case creature_tokent::cluster_number:
        if (creature_parse_read_pair(a, b, line, position)) {
            creature.cluster_number_min = static_cast<int16_t>(std::clamp(a, 1, 10000));
            creature.cluster_number_max =
                static_cast<int16_t>(std::max<int32_t>(std::min(b, 10000), creature.cluster_number_min));
        }
        break;
    case creature_tokent::triggerable_group:
        if (creature_parse_read_pair(a, b, line, position)) {
            creature.triggerable_group_min = static_cast<int16_t>(a);
            creature.triggerable_group_max = static_cast<int16_t>(b);
        }
        break;
    case creature_tokent::underground_depth:
        if (creature_parse_read_pair(a, b, line, position)) {
            creature.underground_depth_min = a;
            creature.underground_depth_max = b;
        }
        break;
    case creature_tokent::creature_tile:
    case creature_tokent::creature_soldier_tile:
    case creature_tokent::alttile:
    case creature_tokent::soldier_alttile:
    case creature_tokent::glowtile:
        if (raw_token_next_field(field, line, position, ':'))
            token_tile_value(*creature_parse_tile_of(creature, token.kind), field);
        break;
    case creature_tokent::color:
        creature_parse_read_color(creature.color, line, position);
        break;
    case creature_tokent::glowcolor:
        creature_parse_read_color(creature.glowcolor, line, position);
        break;
    case creature_tokent::sphere:
        if (raw_token_next_field(field, line, position, ':')) {
            const int32_t sphere = token_to_sphere(field);
            if (sphere != -1)
                creature.sphere.push_back(static_cast<int16_t>(sphere));
        }
        break;
    case creature_tokent::prefstring:
        if (raw_token_next_field(field, line, position, ':'))
            creature.prefstring.push_back(field);
        break;
    case creature_tokent::speech:
        creature_parse_speech(context, 255, line, position);
        break;
    case creature_tokent::speech_male:
        creature_parse_speech(context, 1, line, position);
        break;
    case creature_tokent::speech_female:
        creature_parse_speech(context, 0, line, position);
        break;
    case creature_tokent::profession_name: {
        std::string singular, plural;
        if (raw_token_next_field(field, line, position, ':') &&
            creature_parse_read_two(singular, plural, line, position)) {
            const int32_t profession = profession_from_token(field);
            if (profession >= 0 && profession < raw_profession_count) {
                creature.profession_name[static_cast<size_t>(profession)] = singular;
                creature.profession_name_plural[static_cast<size_t>(profession)] =
                    plural == "STP" ? singular + "s" : plural;
            }
        }
        break;
    }
    case creature_tokent::hive_product: {
        std::string number, time, item, subtype;
        material_ref_textst material;
        if (creature_parse_read_two(number, time, line, position) &&
            creature_parse_read_two(item, subtype, line, position) &&
            caste_read_material_ref(material, line, position)) {
            creature.hive_product_number.push_back(string_to_int(number));
            creature.hive_product_time.push_back(string_to_int(time));
            creature.hive_product_item_str[0].push_back(item);
            creature.hive_product_item_str[1].push_back(subtype);
            for (size_t k = 0; k < 3; ++k)
                creature.hive_product_item_str[2 + k].push_back(material[k]);
        }
        break;
    }
    default:
        break;
    }
}

void creature_parse_generated_token(creature_parse_contextst &context, creature_tokent kind, int32_t &position,
                                    const std::string &line) {
    creature_rawst &creature = *context.creature;
    std::string field;
    if (kind == creature_tokent::generated)
        flagarray_set(creature.flags, creature_flag_generated);
    else if (raw_token_next_field(field, line, position, ':'))
        (kind == creature_tokent::source_hfid ? creature.source_hfid : creature.source_enid) = string_to_int(field);
}

// One token, offered to the selections' parsers and the creature's own tables
// in a fixed order. A parser that declines leaves the position as it was.
void creature_parse_apply_token(creature_parse_contextst &context, const std::string &name, int32_t &position,
                                const std::string &line, bool generated) {
    creature_token_routest scratch;
    creature_token_routest &route = creature_token_route(name, scratch);
    const creature_token_lookupst &token = route.lookup;
    const auto offer = [&position](auto &&parse) {
        int32_t at = position;
        if (!parse(at))
            return false;
        position = at;
        return true;
    };
    if (creature_token_is_material(token.kind)) {
        creature_parse_material_token(context, token.kind, position, line);
        return;
    }
    if (!context.selected_materials.empty() && !route.material_declines) {
        if (offer([&](int32_t &at) {
                return material_parse_token(name, at, line, context.selected_materials,
                                            context.selected_material_syndrome_lists,
                                            context.selected_material_syndromes, context.selected_material_effects,
                                            context.selected_interaction_uses);
            }))
            return;
        route.material_declines = true;
    }
    if (creature_token_is_tissue(token.kind)) {
        creature_parse_tissue_token(context, token.kind, position, line);
        return;
    }
    if (context.current_tissue && !route.tissue_declines) {
        if (offer([&](int32_t &at) {
                return tissue_parse_definition(*context.current_tissue, name, at, line, context.current_line_index);
            }))
            return;
        route.tissue_declines = true;
    }
    if (creature_token_is_caste(token.kind)) {
        creature_parse_caste_selection_token(context, token.kind, position, line);
        return;
    }
    if (!context.selected_castes.empty() && offer([&](int32_t &at) {
            return creature_parse_caste_tokens(context, route.caste, name, at, line, generated);
        }))
        return;
    if (creature_token_is_value(token.kind)) {
        creature_parse_value_token(context, token, name, position, line);
        return;
    }
    if (generated && creature_token_is_generated(token.kind)) {
        creature_parse_generated_token(context, token.kind, position, line);
        return;
    }
    creature_parse_log_creature(context, "Unrecognized Creature Token: " + name);
}
} // namespace

void creature_parse_tokens(creature_parse_contextst &context, bool generated) {
    creature_rawst *creature = context.creature;
    if (!creature)
        return;
    std::string name;
    // The token texts lie scattered on the heap: fetch a few ahead of the one read.
    constexpr size_t fetch_ahead = 8;
    for (size_t r = 0; r < creature->raws.size(); ++r) {
        if (r + fetch_ahead < creature->raws.size())
            __builtin_prefetch(creature->raws[r + fetch_ahead].data());
        // Unknown source line (a list edited without its indices): no suffix.
        context.current_line_index = r < creature->raw_line_indices.size() ? creature->raw_line_indices[r] : SIZE_MAX;
        const std::string &line = creature->raws[r];
        const int32_t length = static_cast<int32_t>(line.size());
        int32_t i = 0;
        while (i < length) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            if (raw_token_next_field(name, line, position, ':'))
                creature_parse_apply_token(context, name, position, line, generated);
            i = std::max(position, i) + 1;
        }
    }
    if (creature->caste.empty()) {
        auto caste = caste_rawst::copy_of(context.default_caste);
        caste->caste_id = "DEFAULT";
        creature->caste.push_back(std::move(caste));
    }
}

void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store,
                           const std::vector<std::unique_ptr<creature_variationst>> &variations) {
    creature_parse_statest state;
    std::string name, id;
    for (size_t l = 1; l < lines.size(); ++l) {
        const std::string &line = lines[l];
        int32_t i = 0;
        while (i < static_cast<int32_t>(line.size())) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            token_read_next_field(name, line, position, ':');
            if (name == "CREATURE") {
                if (state.context.creature)
                    creature_parse_tokens(state.context, generated);
                state.context.creature = nullptr;
                state.context.reset_for_creature();
                state.own_variation.clear();
                state.own_conversion = nullptr;
                state.insertion = 0;
                if (token_read_next_field(id, line, position, ':')) {
                    auto creature = std::make_unique<creature_rawst>();
                    creature->creature_id = id;
                    state.context.creature = creature_parse_add_to_store(store, std::move(creature), l);
                } else if (raw_lint_line_numbers) {
                    raw_errorlog("CREATURE without an id: its tokens are skipped", l);
                }
                i = position + 1;
            } else if (!state.context.creature || name.empty()) {
                i = position + 1;
            } else {
                i = creature_parse_collect_token(state, name, line, i, position, l, variations, store);
            }
        }
    }
    if (state.context.creature)
        creature_parse_tokens(state.context, generated);
}

void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store) {
    creature_parse_object(lines, generated, store, world.raws.creature_variations);
}
