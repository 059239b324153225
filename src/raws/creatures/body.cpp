#include "raws/creatures/body.h"

#include <algorithm>
#include <limits>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_store.h"
#include "raws/vocabulary/body_tokens.h"
#include "world/world.h"

namespace {

// Template flags by their template number; a caste part takes the same token's
// number from token_to_body_part_flag.
const char *const body_template_flag_tokens[body_template_flag_count] = {
    "HEAD",           "UPPERBODY",
    "LOWERBODY",      "SIGHT",
    "EMBEDDED",       "INTERNAL",
    "CIRCULATION",    "SKELETON",
    "LIMB",           "GRASP",
    "STANCE",         "GUTS",
    "BREATHE",        "SMALL",
    "THROAT",         "JOINT",
    "THOUGHT",        "NERVOUS",
    "RIGHT",          "LEFT",
    "HEAR",           "SMELL",
    "FLIER",          "DIGIT",
    "MOUTH",          "APERTURE",
    "SOCKET",         "TOTEMABLE",
    "UNDER_PRESSURE", "VERMIN_BUTCHER_ITEM",
    "CONNECTOR",      "PREVENTS_PARENT_COLLAPSE",
    "GELDABLE",
};

const char *const body_contype_tokens[] = {"UPPERBODY", "LOWERBODY", "HEAD", "GRASP", "STANCE"};
// The caste part flag a parent needs for each connection type.
const int32_t body_contype_parent_flags[] = {1, 2, 0, 9, 10};

// Part ids are int16.
constexpr size_t body_caste_part_limit = std::numeric_limits<int16_t>::max();

int32_t body_template_flag_number(const std::string &token) {
    for (int32_t i = 0; i < body_template_flag_count; ++i)
        if (token == body_template_flag_tokens[i])
            return i;
    return -1;
}

// A name pair whose plural is "STP" means the singular with an "s".
void body_name_pair_add(std::vector<std::string> &singular, std::vector<std::string> &plural, const std::string &one,
                        const std::string &many) {
    singular.push_back(one);
    plural.push_back(many == "STP" ? one + "s" : many);
}

// Every occurrence of old_text, left to right, becomes new_text; what a
// replacement inserts is never searched again.
void body_gloss_replace(std::string &name, const std::string &old_text, const std::string &new_text) {
    if (old_text.empty())
        return;
    std::string out;
    size_t from = 0;
    for (size_t at = name.find(old_text); at != std::string::npos; at = name.find(old_text, from)) {
        out.append(name, from, at - from);
        out += new_text;
        from = at + old_text.size();
    }
    if (from == 0)
        return;
    out.append(name, from, std::string::npos);
    name = std::move(out);
}

void body_template_part_token(body_templatest &body, body_template_partst &part, const std::string &token,
                              const std::string &line, int32_t &pos, size_t li) {
    std::string field;
    int32_t flag = body_template_flag_number(token);
    if (flag >= 0) {
        flagarray_set(part.flags, flag);
    } else if (token == "CON") {
        if (token_read_own_field(field, line, pos))
            part.con = field;
    } else if (token == "CON_CAT") {
        if (token_read_own_field(field, line, pos))
            part.con_cat = field;
    } else if (token == "CATEGORY") {
        if (token_read_own_field(field, line, pos))
            part.category = field;
    } else if (token == "CONTYPE") {
        if (!token_read_own_field(field, line, pos))
            return;
        for (int16_t i = 0; i < 5; ++i) {
            if (field == body_contype_tokens[i]) {
                part.contype = i;
                return;
            }
        }
        raw_errorlog(body.id + ":" + part.token + ":" + "Unrecognized Creature Bodypart CONTYPE Token: " + field, li);
    } else if (token == "DEFAULT_RELSIZE") {
        if (token_read_own_field(field, line, pos))
            part.default_relsize = std::max(string_to_int(field), 0);
    } else if (token == "NUMBER") {
        if (!token_read_own_field(field, line, pos))
            return;
        int32_t n = string_to_int(field);
        if (n > 32) {
            n = 32;
            raw_errorlog(part.token + ": number capped at 32", li);
        }
        part.number = std::max(n, 1);
    } else if (token == "INDIVIDUAL_NAME") {
        std::string plural;
        bool one = token_read_own_field(field, line, pos);
        bool many = token_read_own_field(plural, line, pos);
        if (one && many)
            body_name_pair_add(part.names_singular, part.names_plural, field, plural);
    } else {
        raw_errorlog(body.id + ":" + part.token + ":" + "Unrecognized Creature Bodypart Token: " + token, li);
    }
}

} // namespace

body_template_partst::body_template_partst() {
    flagarray_allocate(flags, body_part_flag_bytes);
}

body_part_layer_rawst::body_part_layer_rawst() {
    flagarray_allocate(layer_flags, 1);
}

body_part_rawst::body_part_rawst(bool bare) {
    if (!bare)
        flagarray_allocate(flags, body_part_flag_bytes);
}

body_part_rawst::~body_part_rawst() {
    clear_layers();
}

void body_part_rawst::clear_layers() {
    while (!layers.empty())
        layers.pop_back();
    bp_relation_part_ids.reset();
    bp_relation_types.reset();
    bp_relation_extents.reset();
    equipment_slot_index = -1;
}

void body_part_layer_rawst::copy_from(const body_part_layer_rawst &source) {
    if (&source == this)
        return;
    layer_name = source.layer_name;
    tissue_id = source.tissue_id;
    thickness = source.thickness;
    healing_rate = source.healing_rate;
    vascular = source.vascular;
    pain_receptors = source.pain_receptors;
    // Castes made from another caste keep FRONT, BACK and the like on their layers.
    position = source.position;
    relation_type = source.relation_type;
    related_part_id = source.related_part_id;
    flagarray_assign(layer_flags, source.layer_flags);
    modifier_slots = source.modifier_slots;
    global_index = source.global_index;
    subordinate_layer = source.subordinate_layer;
    subordinate_global_index = source.subordinate_global_index;
    outer_connecting_layer = source.outer_connecting_layer;
    nonsolid_index = source.nonsolid_index;
    styleable_index = source.styleable_index;
    spare_index = source.spare_index;
}

void body_part_rawst::copy_from(const body_part_rawst &source) {
    if (&source == this)
        return;
    clear_layers();
    token = source.token;
    category = source.category;
    con_part_id = source.con_part_id;
    flagarray_assign(flags, source.flags);
    layers.resize(source.layers.size());
    for (size_t i = source.layers.size(); i-- > 0;) {
        layers[i] = std::make_unique<body_part_layer_rawst>();
        layers[i]->copy_from(*source.layers[i]);
    }
    total_thickness = source.total_thickness;
    thickness_plain = source.thickness_plain;
    thickness_energy = source.thickness_energy;
    thickness_strength = source.thickness_strength;
    relsize = source.relsize;
    number = source.number;
    position = source.position;
    names_singular = source.names_singular;
    names_plural = source.names_plural;
    // A part without relations keeps none; one with relations gets three
    // lists of its own.
    if (source.bp_relation_part_ids || source.bp_relation_types || source.bp_relation_extents) {
        auto copy_list = [](const std::unique_ptr<std::vector<int16_t>> &list) {
            return list ? std::make_unique<std::vector<int16_t>>(*list) : std::make_unique<std::vector<int16_t>>();
        };
        bp_relation_part_ids = copy_list(source.bp_relation_part_ids);
        bp_relation_types = copy_list(source.bp_relation_types);
        bp_relation_extents = copy_list(source.bp_relation_extents);
    }
    cold_damage_temperature = source.cold_damage_temperature;
    heat_damage_temperature = source.heat_damage_temperature;
    total_specific_heat = source.total_specific_heat;
    numbered_index = source.numbered_index;
}

caste_bodyst::~caste_bodyst() {
    clear();
}

void caste_bodyst::copy_from(const caste_bodyst &source) {
    if (&source == this)
        return;
    clear();
    body_parts.resize(source.body_parts.size());
    for (size_t i = source.body_parts.size(); i-- > 0;) {
        body_parts[i] = std::make_unique<body_part_rawst>();
        body_parts[i]->copy_from(*source.body_parts[i]);
    }
    attacks.resize(source.attacks.size());
    for (size_t i = source.attacks.size(); i-- > 0;) {
        attacks[i] = std::make_unique<caste_attackst>();
        attacks[i]->copy_from(*source.attacks[i]);
    }
    total_relsize = source.total_relsize;
    layer_parts = source.layer_parts;
    layer_indices = source.layer_indices;
    numbered_masks = source.numbered_masks;
    layer_nonsolid_index = source.layer_nonsolid_index;
    nonsolid_layers = source.nonsolid_layers;
    interaction_blocks.reserve(source.interaction_blocks.size());
    for (const auto &block : source.interaction_blocks)
        interaction_blocks.push_back(std::make_unique<interaction_blockst>(*block));
    extra_butcher_objects.reserve(source.extra_butcher_objects.size());
    for (const auto &object : source.extra_butcher_objects) {
        extra_butcher_objects.push_back(std::make_unique<caste_butcher_objectst>());
        extra_butcher_objects.back()->copy_from(*object);
    }
    interaction_flags = source.interaction_flags;
    for (size_t kind = 0; kind < gaits.size(); ++kind) {
        gaits[kind].reserve(source.gaits[kind].size());
        for (const auto &gait : source.gaits[kind])
            gaits[kind].push_back(std::make_unique<caste_gaitst>(*gait));
    }
}

void caste_bodyst::clear() {
    for (auto &list : gaits)
        list.clear();
    while (!body_parts.empty())
        body_parts.pop_back(); // last to first
    attacks.clear();
    interaction_blocks.clear();
    extra_butcher_objects.clear();
    equipment_slots.reset();
    layer_parts.clear();
    layer_indices.clear();
    numbered_masks.clear();
    layer_nonsolid_index.clear();
    nonsolid_layers.clear();
    material_types.clear();
    material_indices.clear();
}

void body_parse_object(const std::vector<std::string> &lines, body_raw_groupst &store) {
    body_templatest *body = nullptr;
    body_template_partst *part = nullptr;
    for (size_t li = 1; li < lines.size(); ++li) {
        const std::string &line = lines[li];
        for (int32_t pos = 0; pos < static_cast<int32_t>(line.size()); ++pos) {
            if (line[static_cast<size_t>(pos)] != '[')
                continue;
            std::string token, field;
            if (!token_read_next_field(token, line, pos, ':'))
                continue;
            if (token == "BODY") {
                // A new template starts with no part: tokens before its first
                // BP must not reach the previous template's last part.
                part = nullptr;
                body = nullptr;
                auto made = std::make_unique<body_templatest>();
                if (token_read_own_field(made->id, line, pos))
                    body = raw_store_add_replacing(store.templates, std::move(made), "creaturebody", li);
                else if (raw_lint_line_numbers)
                    raw_errorlog("BODY with an empty token: ignored until the next object", li);
            } else if (token == "BODYGLOSS") {
                auto gloss = std::make_unique<body_glossst>();
                bool complete = token_read_own_field(gloss->id, line, pos);
                complete = token_read_own_field(gloss->old_singular, line, pos) && complete;
                complete = token_read_own_field(gloss->new_singular, line, pos) && complete;
                complete = token_read_own_field(gloss->old_plural, line, pos) && complete;
                complete = token_read_own_field(gloss->new_plural, line, pos) && complete;
                if (complete)
                    raw_store_add_replacing(store.glosses, std::move(gloss), "creaturebodygloss", li);
            } else if (!body) {
                continue;
            } else if (token == "BP") {
                std::string singular, plural;
                bool complete = token_read_own_field(field, line, pos);
                complete = token_read_own_field(singular, line, pos) && complete;
                complete = token_read_own_field(plural, line, pos) && complete;
                if (!complete)
                    continue;
                body->parts.push_back(std::make_unique<body_template_partst>());
                part = body->parts.back().get();
                part->token = field;
                body_name_pair_add(part->names_singular, part->names_plural, singular, plural);
            } else if (!part) {
                raw_errorlog(body->id + ":" + "Unrecognized Creature Body Token: " + token, li);
            } else {
                body_template_part_token(*body, *part, token, line, pos, li);
            }
        }
    }
}

bool caste_body_add_template(caste_bodyst &body, const std::string &token) {
    const body_templatest *templ = raw_list_find(world.raws.bodies, token);
    if (!templ)
        return false;
    auto &parts = body.body_parts;
    for (const auto &tp : templ->parts) {
        std::vector<int16_t> carriers;
        if (!tp->con.empty() && tp->con != tp->token) {
            for (size_t i = 0; i < parts.size(); ++i)
                if (parts[i]->token == tp->con)
                    carriers.push_back(static_cast<int16_t>(i));
        }
        if (carriers.empty() && !tp->con_cat.empty() && tp->con_cat != tp->category) {
            for (size_t i = 0; i < parts.size(); ++i)
                if (parts[i]->category == tp->con_cat)
                    carriers.push_back(static_cast<int16_t>(i));
        }
        if (carriers.empty() && tp->contype >= 0 && tp->contype < 5) {
            int32_t flag = body_contype_parent_flags[tp->contype];
            for (size_t i = 0; i < parts.size(); ++i)
                if (flagarray_is_set(parts[i]->flags, flag) && parts[i]->token != tp->token)
                    carriers.push_back(static_cast<int16_t>(i));
        }
        if (carriers.empty() && tp->con.empty() && tp->con_cat.empty() && tp->contype == -1)
            carriers.push_back(-1);
        for (int16_t carrier : carriers) {
            if (parts.size() >= body_caste_part_limit) {
                errorlog_string(templ->id + ":" + tp->token + ": body part limit reached, part not added");
                return true;
            }
            auto part = std::make_unique<body_part_rawst>();
            part->token = tp->token;
            part->category = tp->category;
            part->names_singular = tp->names_singular;
            part->names_plural = tp->names_plural;
            part->relsize = tp->default_relsize;
            part->number = tp->number;
            part->con_part_id = carrier;
            if (carrier >= 0 && carriers.size() >= 2 && !parts[carrier]->names_singular.empty()) {
                const std::string suffix = ", " + parts[carrier]->names_singular.front();
                for (std::string &name : part->names_singular)
                    name += suffix;
                for (std::string &name : part->names_plural)
                    name += suffix;
            }
            for (int32_t f = 0; f < body_template_flag_count; ++f)
                if (flagarray_is_set(tp->flags, f))
                    flagarray_set(part->flags, token_to_body_part_flag(body_template_flag_tokens[f], false));
            parts.push_back(std::move(part));
        }
    }
    return true;
}

bool caste_body_add_gloss(caste_bodyst &body, const std::string &token) {
    const body_glossst *gloss = raw_list_find_second(world.raws.bodies, token);
    if (!gloss)
        return false;
    for (size_t i = body.body_parts.size(); i-- > 0;) {
        body_part_rawst &part = *body.body_parts[i];
        for (size_t n = part.names_plural.size(); n-- > 0;)
            body_gloss_replace(part.names_plural[n], gloss->old_plural, gloss->new_plural);
        for (size_t n = part.names_singular.size(); n-- > 0;)
            body_gloss_replace(part.names_singular[n], gloss->old_singular, gloss->new_singular);
    }
    return true;
}

bool caste_body_has_flagged_part_below(const caste_bodyst &body, int16_t a, int32_t b, int32_t c) {
    const auto &parts = body.body_parts;
    if (a < 0 || static_cast<size_t>(a) >= parts.size())
        return false;
    for (size_t i = parts.size(); i-- > 0;) {
        if (!flagarray_is_set(parts[i]->flags, b))
            continue;
        // The step bound stops a damaged parent chain that loops.
        int32_t p = parts[i]->con_part_id;
        for (size_t steps = 0; p >= 0 && static_cast<size_t>(p) < parts.size() && steps < parts.size(); ++steps) {
            if (p == a)
                return true;
            if (c != -1 && !flagarray_is_set(parts[p]->flags, c))
                break;
            p = parts[p]->con_part_id;
        }
    }
    return false;
}
