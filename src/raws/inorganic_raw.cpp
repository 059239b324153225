#include "raws/inorganic_raw.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "core/text_context.h"
#include "core/vector_helpers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/materials/material_template.h"
#include "raws/materials/syndrome.h"
#include "raws/vocabulary/material_tokens.h"
#include "world/world.h"

inorganic_rawst::inorganic_rawst() = default;
inorganic_rawst::~inorganic_rawst() = default;

namespace {

// Tokens that only set flags; every other inorganic token reads fields.
struct inorganic_flag_tokenst {
    const char *name;
    std::array<int8_t, 3> bits; // -1 ends the list
};
constexpr inorganic_flag_tokenst inorganic_flag_tokens[] = {
    {"WAFERS", {inorganic_flag_wafers, -1, -1}},
    {"SPECIAL", {inorganic_flag_special, -1, -1}},
    {"DEEP_SPECIAL", {inorganic_flag_special, inorganic_flag_deep_special, -1}},
    {"DIVINE", {inorganic_flag_special, inorganic_flag_divine, -1}},
    {"DEEP_SURFACE", {inorganic_flag_special, inorganic_flag_deep_surface, -1}},
    {"AQUIFER", {inorganic_flag_aquifer, -1, -1}},
    {"METAMORPHIC", {inorganic_flag_metamorphic, inorganic_flag_land_environment, -1}},
    {"SEDIMENTARY", {inorganic_flag_sedimentary, inorganic_flag_land_environment, -1}},
    {"SOIL", {inorganic_flag_soil_any, inorganic_flag_soil, inorganic_flag_land_environment}},
    {"SOIL_OCEAN", {inorganic_flag_soil_any, inorganic_flag_soil_ocean, -1}},
    {"SOIL_SAND", {inorganic_flag_soil_any, inorganic_flag_soil_sand, inorganic_flag_land_environment}},
    {"SEDIMENTARY_OCEAN_SHALLOW", {inorganic_flag_sedimentary_ocean_shallow, -1, -1}},
    {"SEDIMENTARY_OCEAN_DEEP", {inorganic_flag_sedimentary_ocean_deep, -1, -1}},
    {"IGNEOUS_INTRUSIVE", {inorganic_flag_igneous_intrusive, -1, -1}},
    {"IGNEOUS_EXTRUSIVE", {inorganic_flag_igneous_extrusive, -1, -1}},
    {"LAVA", {inorganic_flag_lava, -1, -1}},
};

// The locations an ENVIRONMENT location token stands for; count 0 for an
// unknown token.
struct inorganic_environment_placest {
    std::array<int16_t, 5> locations{};
    size_t count = 0;
};

inorganic_environment_placest inorganic_environment_places(const std::string &location) {
    if (location == "ALL_STONE")
        return {{environment_location_sedimentary, environment_location_alluvial, environment_location_metamorphic,
                 environment_location_igneous_intrusive, environment_location_igneous_extrusive},
                5};
    if (location == "IGNEOUS_ALL")
        return {{environment_location_igneous_intrusive, environment_location_igneous_extrusive}, 2};
    static const std::pair<const char *, int16_t> single[] = {
        {"METAMORPHIC", environment_location_metamorphic},
        {"SEDIMENTARY", environment_location_sedimentary},
        {"IGNEOUS_INTRUSIVE", environment_location_igneous_intrusive},
        {"IGNEOUS_EXTRUSIVE", environment_location_igneous_extrusive},
        {"ALLUVIAL", environment_location_alluvial},
        {"SOIL", environment_location_soil},
        {"SOIL_SAND", environment_location_soil_sand},
        {"SOIL_OCEAN", environment_location_soil_ocean},
    };
    for (const auto &[name, kind] : single)
        if (location == name)
            return {{kind}, 1};
    return {};
}

struct inorganic_token_readert {
    inorganic_parse_contextst &context;
    inorganic_rawst &inorganic;
    const std::string &line;
    int32_t &position;
    size_t line_index;

    void log(const std::string &message) const { raw_errorlog(message, line_index); }

    // The three fields of ENVIRONMENT and ENVIRONMENT_SPEC; false (with the
    // missing field's line) when one is absent.
    bool read_placement(std::string &first, std::string &inclusion, std::string &frequency,
                        const std::string &what) const {
        if (!token_read_own_field(first, line, position)) {
            log("Missing Stone " + what + " Token: " + inorganic.id);
            return false;
        }
        if (!token_read_own_field(inclusion, line, position)) {
            log("Missing Stone " + what + " Inclusion Type Token: " + inorganic.id + ", " + first);
            return false;
        }
        if (!token_read_own_field(frequency, line, position)) {
            log("Missing Frequency for Stone " + what + ": " + inorganic.id + ", " + first + ", " + inclusion);
            return false;
        }
        return true;
    }

    static uint8_t frequency_of(const std::string &field) {
        return static_cast<uint8_t>(std::clamp(string_to_int(field), 1, 100));
    }

    void read_environment() const {
        std::string location, inclusion_token, frequency;
        if (!read_placement(location, inclusion_token, frequency, "Environment"))
            return;
        const int32_t inclusion = token_to_inclusion_type(inclusion_token);
        if (inclusion == -1)
            return;
        const inorganic_environment_placest places = inorganic_environment_places(location);
        if (places.count == 0) {
            log(inorganic.id + ":" + "Unrecognized Stone Environment Token: " + location);
            return;
        }
        for (size_t k = 0; k < places.count; ++k) {
            inorganic.environment_locations.push_back(places.locations[k]);
            inorganic.environment_inclusions.push_back(static_cast<int16_t>(inclusion));
            inorganic.environment_frequencies.push_back(frequency_of(frequency));
        }
        if (location != "SOIL_OCEAN")
            flagarray_set(inorganic.flags, inorganic_flag_land_environment);
    }

    void read_environment_spec() const {
        std::string stone, inclusion_token, frequency;
        if (!read_placement(stone, inclusion_token, frequency, "Environment Spec"))
            return;
        const int32_t inclusion = token_to_inclusion_type(inclusion_token);
        if (inclusion == -1)
            return;
        inorganic.environment_spec_tokens.push_back(stone);
        inorganic.environment_spec_inclusions.push_back(static_cast<int16_t>(inclusion));
        inorganic.environment_spec_frequencies.push_back(frequency_of(frequency));
    }

    void read_metal(std::vector<std::string> &tokens, std::vector<int16_t> &metals,
                    std::vector<int16_t> &percents) const {
        std::string metal, percent;
        if (!token_read_own_field(metal, line, position) || !token_read_own_field(percent, line, position))
            return;
        tokens.push_back(metal);
        metals.push_back(-1);
        percents.push_back(static_cast<int16_t>(string_to_int(percent)));
    }

    void read_source(int32_t &target) const {
        std::string field;
        if (token_read_own_field(field, line, position))
            target = string_to_int(field);
    }

    void use_template() const {
        std::string token;
        if (!token_read_own_field(token, line, position))
            return;
        if (const material_templatest *found = material_template_find(token))
            material_copy_from(inorganic.material, *found);
        else
            log(inorganic.id + ": Could not locate material template " + token);
    }

    // One token by the first rule that takes it.
    void apply(const std::string &name, bool generated) const {
        if (name == "USE_MATERIAL_TEMPLATE") {
            use_template();
            return;
        }
        if (context.material) {
            int32_t at = position;
            if (material_parse_token(name, at, line, context.selected_materials, context.syndrome_lists,
                                     context.current_syndromes, context.current_effects,
                                     context.current_interaction_data)) {
                position = at;
                return;
            }
        }
        for (const inorganic_flag_tokenst &flag_token : inorganic_flag_tokens) {
            if (name != flag_token.name)
                continue;
            for (int8_t bit : flag_token.bits)
                if (bit >= 0)
                    flagarray_set(inorganic.flags, bit);
            return;
        }
        if (name == "METAL_ORE") {
            read_metal(inorganic.metal_ore_tokens, inorganic.metal_ore_metals, inorganic.metal_ore_percents);
            return;
        }
        if (name == "THREAD_METAL") {
            read_metal(inorganic.thread_metal_tokens, inorganic.thread_metal_metals, inorganic.thread_metal_percents);
            return;
        }
        if (name == "ENVIRONMENT") {
            read_environment();
            return;
        }
        if (name == "ENVIRONMENT_SPEC") {
            read_environment_spec();
            return;
        }
        if (generated) {
            if (name == "GENERATED") {
                flagarray_set(inorganic.flags, inorganic_flag_generated);
                return;
            }
            if (name == "SOURCE_HFID") {
                read_source(inorganic.source_hfid);
                return;
            }
            if (name == "SOURCE_ENID") {
                read_source(inorganic.source_enid);
                return;
            }
        }
        log(inorganic.id + ":" + "Unrecognized Inorganic Material Definition Token: " + name);
    }
};

// Makes the inorganic current with its material as the one selected material.
void inorganic_parse_make_current(inorganic_parse_contextst &context, inorganic_rawst *inorganic) {
    context.inorganic = inorganic;
    context.material = inorganic ? &inorganic->material : nullptr;
    context.selected_materials.clear();
    context.syndrome_lists.clear();
    context.current_syndromes.clear();
    context.current_effects.clear();
    context.current_interaction_data.clear();
    context.line_indices.clear();
    if (!inorganic)
        return;
    context.selected_materials.push_back(&inorganic->material);
    context.syndrome_lists.push_back(&inorganic->material.syndromes);
    context.current_syndromes.push_back(nullptr);
    context.current_effects.push_back(nullptr);
}

// The metal lists resolved from the last entry to the first; a missing metal
// is logged and its entry dropped. True when a metal remains.
bool inorganic_resolve_metals(const inorganic_rawst &inorganic, std::vector<std::string> &tokens,
                              std::vector<int16_t> &metals, std::vector<int16_t> &percents, const char *message) {
    const auto &store = world.raws.inorganics;
    for (size_t k = std::min(tokens.size(), metals.size()); k-- > 0;) {
        const int32_t found = inorganic_raws_find_by_token(store, tokens[k]);
        if (found >= 0) {
            metals[k] = static_cast<int16_t>(found);
            continue;
        }
        errorlog_string(inorganic.id + message + tokens[k]);
        metals.erase(metals.begin() + static_cast<std::ptrdiff_t>(k));
        if (k < percents.size())
            percents.erase(percents.begin() + static_cast<std::ptrdiff_t>(k));
    }
    tokens.clear();
    return !metals.empty();
}

void inorganic_resolve_environment_specs(inorganic_rawst &inorganic) {
    const auto &store = world.raws.inorganics;
    for (const std::string &token : inorganic.environment_spec_tokens) {
        const int32_t found = inorganic_raws_find_by_token(store, token);
        if (found < 0)
            errorlog_string(inorganic.id + ": Environment Spec Stone Not Found, Token - " + token);
        inorganic.environment_spec_stones.push_back(static_cast<int16_t>(found));
    }
    auto &stones = inorganic.environment_spec_stones;
    auto &inclusions = inorganic.environment_spec_inclusions;
    auto &frequencies = inorganic.environment_spec_frequencies;
    for (size_t k = stones.size(); k-- > 0;) {
        if (stones[k] != -1)
            continue;
        stones.erase(stones.begin() + static_cast<std::ptrdiff_t>(k));
        if (k < inclusions.size())
            inclusions.erase(inclusions.begin() + static_cast<std::ptrdiff_t>(k));
        if (k < frequencies.size())
            frequencies.erase(frequencies.begin() + static_cast<std::ptrdiff_t>(k));
    }
    inorganic.environment_spec_tokens.clear();
}

} // namespace

void parse_context_free_lists(inorganic_parse_contextst &context) {
    context.selected_materials = {};
    context.syndrome_lists = {};
    context.current_syndromes = {};
    context.current_effects = {};
    context.current_interaction_data = {};
    context.line_indices = {};
}

void inorganic_parse_token(inorganic_parse_contextst &context, bool generated) {
    inorganic_rawst *inorganic = context.inorganic;
    if (!inorganic)
        return;
    std::string name;
    for (size_t r = 0; r < inorganic->raw_lines.size(); ++r) {
        const std::string &line = inorganic->raw_lines[r];
        const size_t line_index = r < context.line_indices.size() ? context.line_indices[r] : SIZE_MAX;
        const int32_t length = static_cast<int32_t>(std::min<size_t>(line.size(), INT32_MAX));
        int32_t i = 0;
        while (i < length) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            if (token_read_next_field(name, line, position, ':'))
                inorganic_token_readert{context, *inorganic, line, position, line_index}.apply(name, generated);
            // Resume after what the token used; never step backwards.
            i = position > i ? position + 1 : i + 1;
        }
    }
}

void inorganic_parse_object(const std::vector<std::string> &lines, bool generated) {
    auto &store = world.raws.inorganics;
    inorganic_parse_contextst context;
    raw_lines_for_each_token(lines, [&](size_t line_index, const raw_line_tokenst &token) {
        if (token.name == "INORGANIC") {
            inorganic_parse_token(context, generated);
            inorganic_parse_make_current(context, nullptr);
            std::string id = raw_token_field(token, 1);
            if (id.empty()) {
                raw_log_header_without_id(token.name, line_index);
                return;
            }
            auto created = std::make_unique<inorganic_rawst>();
            created->id = std::move(id);
            // A new token is appended without a second search; a repeat takes
            // the earlier one's index, and the record it replaces must leave
            // the low-value list with it.
            const int32_t earlier = inorganic_raws_find_by_token(store, created->id);
            if (earlier < 0) {
                store.push_back(std::move(created));
                inorganic_parse_make_current(context, store.back().get());
                return;
            }
            vector_erase_ptr(world.raws.low_value_inorganic_raws, store[static_cast<size_t>(earlier)].get());
            inorganic_parse_make_current(context,
                                         raw_store_add_replacing(store, std::move(created), "inorganic", line_index));
            return;
        }
        if (!context.inorganic)
            return;
        context.inorganic->raw_lines.push_back(token.text);
        context.line_indices.push_back(line_index);
    });
    inorganic_parse_token(context, generated);
    parse_context_free_lists(context);
}

void inorganic_raws_finalize_range(int32_t first, int32_t end) {
    auto &store = world.raws.inorganics;
    const size_t from = static_cast<size_t>(std::max(first, 0));
    int32_t lowest = 0;
    for (size_t i = from; i < store.size() && i < static_cast<size_t>(std::max(end, 0)); ++i) {
        inorganic_rawst &inorganic = *store[i];
        inorganic.material.finalize(inorganic.id + ":" + inorganic.material.id, static_cast<int16_t>(i));
        if (inorganic_resolve_metals(inorganic, inorganic.metal_ore_tokens, inorganic.metal_ore_metals,
                                     inorganic.metal_ore_percents, ": Smelt Ore Not Found, Token - "))
            flagarray_set(inorganic.flags, inorganic_flag_has_metal_ore);
        if (inorganic_resolve_metals(inorganic, inorganic.thread_metal_tokens, inorganic.thread_metal_metals,
                                     inorganic.thread_metal_percents, ": Thread Metal Ore Not Found, Token - "))
            flagarray_set(inorganic.flags, inorganic_flag_has_thread_metal);
        inorganic_resolve_environment_specs(inorganic);
        const int32_t value = inorganic.material.material_value;
        if (value > 0 && (lowest == 0 || value < lowest))
            lowest = value;
    }
    if (lowest == 0)
        lowest = 1;
    // Three times the value in 64 bits: a huge lowest value must not wrap.
    const int64_t limit = static_cast<int64_t>(lowest) * 3;
    for (size_t i = from; i < store.size(); ++i)
        if (store[i]->material.material_value <= limit)
            vector_push_unique_ptr(world.raws.low_value_inorganic_raws, store[i].get());
}

void write_generated_inorganics(const std::vector<std::unique_ptr<inorganic_rawst>> &store,
                                std::vector<raw_layert> &out) {
    for (const std::unique_ptr<inorganic_rawst> &inorganic : store) {
        if (!flagarray_is_set(inorganic->flags, inorganic_flag_generated))
            continue;
        raw_layert layer;
        layer.reserve(inorganic->raw_lines.size() + 3);
        layer.emplace_back("inorganic_generated");
        layer.emplace_back("[OBJECT:INORGANIC]");
        layer.push_back("[INORGANIC:" + inorganic->id + "]");
        layer.insert(layer.end(), inorganic->raw_lines.begin(), inorganic->raw_lines.end());
        out.push_back(std::move(layer));
    }
}
