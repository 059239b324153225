#include "raws/materials/inorganic_query.h"

#include <algorithm>
#include <memory>

#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "core/vector_helpers.h"
#include "jobs/reaction_raw.h"
#include "raws/inorganic_raw.h"
#include "world/world.h"

namespace {

// The inorganic flag that marks a stone as forming layers of each type.
constexpr int32_t inorganic_query_layer_flags[inorganic_layer_type_count] = {
    inorganic_flag_soil,
    inorganic_flag_sedimentary,
    inorganic_flag_metamorphic,
    inorganic_flag_igneous_extrusive,
    inorganic_flag_igneous_intrusive,
    inorganic_flag_soil_ocean,
    inorganic_flag_soil_sand,
    inorganic_flag_sedimentary_ocean_shallow,
    inorganic_flag_sedimentary_ocean_deep,
};

// A metal's name for the uses lines: prefix, a space, the solid state name.
std::string inorganic_query_metal_name(int16_t metal) {
    const materialst *material = world.get_material(0, metal);
    if (!material)
        return "unknown material";
    std::string name = material->prefix;
    if (!name.empty())
        name += ' ';
    return name + material->state_name[material_state_solid];
}

std::string inorganic_query_percent_suffix(int16_t percent) {
    return percent < 100 ? " (" + int_to_string(percent) + "%)" : std::string();
}

void inorganic_query_add_metal_lines(const std::vector<int16_t> &metals, const std::vector<int16_t> &percents,
                                     const char *before, const char *after, std::vector<std::string> &lines,
                                     std::vector<int32_t> &ids) {
    for (size_t k = std::min(metals.size(), percents.size()); k-- > 0;) {
        lines.push_back(before + inorganic_query_metal_name(metals[k]) + after +
                        inorganic_query_percent_suffix(percents[k]));
        ids.push_back(-1);
    }
}

template <typename Has> void inorganic_query_collect(std::vector<std::vector<int32_t> *> &set, Has has) {
    auto &store = world.raws.inorganics;
    for (size_t i = store.size(); i-- > 0;)
        if (has(store[i]->material))
            vector_push_unique_ptr(set, &store[i]->reaction_uses);
}

bool inorganic_query_list_has(const std::vector<std::string> &list, const std::string &text) {
    return std::find(list.rbegin(), list.rend(), text) != list.rend();
}

} // namespace

bool environment_location_matches_layer(int16_t location, int32_t layer_type) {
    switch (layer_type) {
    case 0:
        return location == environment_location_soil;
    case 1:
    case 7:
    case 8:
        return location == environment_location_sedimentary || location == environment_location_alluvial;
    case 2:
        return location == environment_location_metamorphic;
    case 3:
        return location == environment_location_igneous_extrusive;
    case 4:
        return location == environment_location_igneous_intrusive;
    case 5:
        return location == environment_location_soil_ocean;
    case 6:
        return location == environment_location_soil_sand;
    default:
        return false;
    }
}

bool inorganic_rawst::is_layer_type(int32_t layer_type) const {
    if (layer_type < 0 || layer_type >= inorganic_layer_type_count)
        return false;
    return flagarray_is_set(flags, inorganic_query_layer_flags[layer_type]);
}

uint8_t inorganic_rawst::inclusion_frequency(int32_t layer_type, int16_t host_index, int32_t mode,
                                             int16_t inclusion) const {
    const auto &store = world.raws.inorganics;
    if (host_index >= 0 && static_cast<size_t>(host_index) < store.size() &&
        store[static_cast<size_t>(host_index)].get() == this)
        return 0;
    if (mode == 0) {
        const size_t n =
            std::min({environment_locations.size(), environment_inclusions.size(), environment_frequencies.size()});
        for (size_t k = 0; k < n; ++k)
            if (environment_inclusions[k] == inclusion &&
                environment_location_matches_layer(environment_locations[k], layer_type))
                return environment_frequencies[k];
    }
    if (mode >= 0 && mode <= 3) {
        const size_t n = std::min(
            {environment_spec_stones.size(), environment_spec_inclusions.size(), environment_spec_frequencies.size()});
        for (size_t k = 0; k < n; ++k)
            if (environment_spec_stones[k] == host_index && environment_spec_inclusions[k] == inclusion)
                return environment_spec_frequencies[k];
    }
    return 0;
}

void inorganic_raws_collect_by_reaction_class(const std::string &reaction_class,
                                              std::vector<std::vector<int32_t> *> &set) {
    inorganic_query_collect(set, [&](const materialst &material) {
        return inorganic_query_list_has(material.reaction_class, reaction_class);
    });
}

void inorganic_raws_collect_by_reaction_product(const std::string &product_id,
                                                std::vector<std::vector<int32_t> *> &set) {
    inorganic_query_collect(set, [&](const materialst &material) {
        return inorganic_query_list_has(material.reaction_product.id, product_id);
    });
}

void inorganic_raws_describe_uses(int32_t index, std::vector<std::string> &lines, std::vector<int32_t> &ids) {
    const auto &store = world.raws.inorganics;
    if (index < 0 || static_cast<size_t>(index) >= store.size())
        return;
    const inorganic_rawst &inorganic = *store[static_cast<size_t>(index)];
    if (inorganic.material.max_edge >= 10000) {
        lines.emplace_back("Sharp blades");
        ids.push_back(-1);
    }
    inorganic_query_add_metal_lines(inorganic.thread_metal_metals, inorganic.thread_metal_percents, "Extract ",
                                    " strands", lines, ids);
    inorganic_query_add_metal_lines(inorganic.metal_ore_metals, inorganic.metal_ore_percents, "Ore of ", "", lines,
                                    ids);
    const auto &reactions = world.raws.reactions;
    for (size_t k = inorganic.reaction_uses.size(); k-- > 0;) {
        const int32_t reaction = inorganic.reaction_uses[k];
        // A use whose reaction is gone has nothing to show or open.
        if (reaction < 0 || static_cast<size_t>(reaction) >= reactions.size())
            continue;
        std::string name = reactions[static_cast<size_t>(reaction)]->name;
        capitalize_string_first_letter(name);
        lines.push_back(std::move(name));
        ids.push_back(reaction);
    }
}
