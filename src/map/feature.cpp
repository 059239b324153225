#include "map/feature.h"

#include <algorithm>
#include <array>

#include "core/compressed_file.h"
#include "core/language_name_text.h"
#include "history/historical_figure.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/material.h"
#include "world/population_key.h"
#include "world/reference_text_services.h"
#include "world/world.h"

namespace {

// What the description kinds answer without fields of their own.
struct feature_kind_traitst {
    int16_t foreground, background;
    uint8_t bright;
    const char *name; // null: worked out from the material
    bool river, layer, cave_like, lava_fill;
};

constexpr std::array<feature_kind_traitst, feature_type_count> feature_kind_traits{{
    {3, 0, 1, "the river", true, false, false, false},
    {0, 0, 1, "the cave", false, false, true, false},
    {0, 0, 1, "the pit", false, false, true, false},
    {4, 0, 1, "the magma pool", false, false, true, true},
    {4, 0, 1, "the volcano", false, false, true, true},
    {3, 0, 1, nullptr, false, false, false, false},
    {1, 0, 1, "the underworld portal", false, false, false, false},
    {0, 0, 1, "the cave", false, true, true, false},
    {0, 0, 1, "the subterranean water", false, true, true, false},
    {0, 0, 1, "the underworld", false, true, true, false},
}};

const feature_kind_traitst *feature_traits_of(int16_t type) {
    if (type < 0 || type >= feature_type_count)
        return nullptr;
    return &feature_kind_traits[static_cast<size_t>(type)];
}

// An int16 count whose elements (at least min_bytes_each apiece) must still
// fit in the file; a negative one or one that cannot is damage.
bool feature_read_count16(compressed_filest &file, int16_t &count, int64_t min_bytes_each) {
    count = 0;
    int16_t stored = 0;
    if (!file.read_value(stored))
        return false;
    if (stored < 0 || static_cast<int64_t>(stored) * min_bytes_each > file.remaining_bound())
        return file.report_damage();
    count = stored;
    return true;
}

constexpr int64_t feature_alteration_min_bytes = 2 + 4;

} // namespace

// ---------------------------------------------------------------- live features

featurest::featurest() = default;
featurest::~featurest() = default;

bool featurest::write_save(compressed_filest &file) const {
    if (population.size() > static_cast<size_t>(INT16_MAX))
        return false;
    if (!file.write_int16(static_cast<int16_t>(population.size())))
        return false;
    for (size_t i = population.size(); i-- > 0;) {
        // A hole in the list is saved as a fresh entry so the count stays true.
        const population_entryst blank;
        const population_entryst &entry = population[i] ? *population[i] : blank;
        if (!entry.write_save(file))
            return false;
    }
    return file.write_int32(disturbance_level) && file.write_int16(event_count);
}

bool featurest::read_save(compressed_filest &file, int32_t) {
    int16_t n = 0;
    if (!feature_read_count16(file, n, population_entry_saved_bytes))
        return false;
    population.clear();
    population.resize(static_cast<size_t>(n));
    for (size_t i = population.size(); i-- > 0;) {
        population[i] = std::make_unique<population_entryst>();
        if (!population[i]->read_save(file))
            return false;
    }
    return file.read_value(disturbance_level) && file.read_value(event_count);
}

void featurest::shift(int16_t, int16_t, int16_t) {}
void featurest::on_discovered() {}

template <int16_t Code> bool feature_lava_kindst<Code>::write_save(compressed_filest &file) const {
    return featurest::write_save(file) && file.write_int32(lava_fill_z);
}
template <int16_t Code> bool feature_lava_kindst<Code>::read_save(compressed_filest &file, int32_t version) {
    return featurest::read_save(file, version) && file.read_value(lava_fill_z);
}
template struct feature_lava_kindst<feature_type_magma_pool>;
template struct feature_lava_kindst<feature_type_volcano>;

std::unique_ptr<featurest> feature_make_by_type(int16_t type) {
    switch (type) {
    case feature_type_outdoor_river:
        return std::make_unique<feature_outdoor_riverst>();
    case feature_type_cave:
        return std::make_unique<feature_cavest>();
    case feature_type_pit:
        return std::make_unique<feature_pitst>();
    case feature_type_magma_pool:
        return std::make_unique<feature_magma_poolst>();
    case feature_type_volcano:
        return std::make_unique<feature_volcanost>();
    case feature_type_deep_special_tube:
        return std::make_unique<feature_deep_special_tubest>();
    case feature_type_deep_surface_portal:
        return std::make_unique<feature_deep_surface_portalst>();
    case feature_type_subterranean_from_layer:
        return std::make_unique<feature_subterranean_from_layerst>();
    case feature_type_magma_core_from_layer:
        return std::make_unique<feature_magma_core_from_layerst>();
    case feature_type_underworld_from_layer:
        return std::make_unique<feature_underworld_from_layerst>();
    default:
        return nullptr;
    }
}

int32_t *feature_lava_fill_z(featurest &feature) {
    if (auto *pool = dynamic_cast<feature_magma_poolst *>(&feature))
        return &pool->lava_fill_z;
    if (auto *volcano = dynamic_cast<feature_volcanost *>(&feature))
        return &volcano->lava_fill_z;
    return nullptr;
}

featurest *feature_add_disturbance(feature_initst &init, int32_t amount) {
    featurest *feature = init.get_feature();
    if (feature == nullptr)
        return nullptr;
    const int64_t raised = static_cast<int64_t>(feature->disturbance_level) + amount;
    feature->disturbance_level = static_cast<int32_t>(std::clamp<int64_t>(raised, INT32_MIN, feature_disturbance_max));
    return feature;
}

// ---------------------------------------------------------------- alterations

feature_alterationst::~feature_alterationst() = default;
bool feature_alterationst::write_save(compressed_filest &) const {
    return true;
}
bool feature_alterationst::read_save(compressed_filest &, int32_t) {
    return true;
}

bool feature_alteration_new_pop_maxst::write_save(compressed_filest &file) const {
    return file.write_int32(population_index) && file.write_int32(new_count);
}
bool feature_alteration_new_pop_maxst::read_save(compressed_filest &file, int32_t) {
    return file.read_value(population_index) && file.read_value(new_count);
}

bool feature_alteration_new_lava_fill_zst::write_save(compressed_filest &file) const {
    return file.write_int32(fill_z);
}
bool feature_alteration_new_lava_fill_zst::read_save(compressed_filest &file, int32_t) {
    return file.read_value(fill_z);
}

std::unique_ptr<feature_alterationst> feature_alteration_make_by_type(int16_t type) {
    switch (type) {
    case feature_alteration_type_new_pop_max:
        return std::make_unique<feature_alteration_new_pop_maxst>();
    case feature_alteration_type_new_lava_fill_z:
        return std::make_unique<feature_alteration_new_lava_fill_zst>();
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- descriptions

feature_initst::feature_initst() {
    flagarray_allocate(flags, 1);
}
feature_initst::feature_initst(feature_init_for_loadingt) {}
feature_initst::~feature_initst() = default;

bool feature_initst::write_save(compressed_filest &file, bool with_feature) const {
    if (alterations.size() > static_cast<size_t>(INT16_MAX))
        return false;
    if (!file.write_int16(static_cast<int16_t>(alterations.size())))
        return false;
    for (size_t i = alterations.size(); i-- > 0;) {
        const feature_alterationst *alteration = alterations[i].get();
        // Only the two real kinds can be read back; anything else has no place in the file.
        if (alteration == nullptr || feature_alteration_make_by_type(alteration->get_type()) == nullptr)
            return false;
        if (!(file.write_int16(alteration->get_type()) && alteration->write_save(file)))
            return false;
    }
    if (!(file_write_flagarray(file, flags) && file.write_int16(x1) && file.write_int16(y1) && file.write_int16(x2) &&
          file.write_int16(y2) && file.write_int16(top_layer) && file.write_int16(bottom_layer)))
        return false;
    if (with_feature) {
        if (feature != nullptr) {
            if (!(file.write_uint8(1) && feature->write_save(file)))
                return false;
        } else if (!file.write_uint8(0)) {
            return false;
        }
    }
    return write_kind_fields(file);
}

bool feature_initst::read_save(compressed_filest &file, int32_t version, bool with_feature) {
    int16_t n = 0;
    if (!feature_read_count16(file, n, feature_alteration_min_bytes))
        return false;
    alterations.clear();
    alterations.resize(static_cast<size_t>(n));
    for (size_t i = alterations.size(); i-- > 0;) {
        int16_t type = -1;
        if (!file.read_value(type))
            return false;
        alterations[i] = feature_alteration_make_by_type(type);
        // The fields of an unknown kind have no known length: the rest cannot be read.
        if (alterations[i] == nullptr) {
            alterations.clear();
            return file.report_damage();
        }
        if (!alterations[i]->read_save(file, version))
            return false;
    }
    if (!(file_read_flagarray(file, flags) && file.read_value(x1) && file.read_value(y1) && file.read_value(x2) &&
          file.read_value(y2) && file.read_value(top_layer) && file.read_value(bottom_layer)))
        return false;
    if (with_feature) {
        uint8_t has_feature = 0;
        if (!file.read_value(has_feature))
            return false;
        if (has_feature != 0) {
            featurest *made = create_feature();
            // The base kind makes none and so cannot hold one.
            if (made == nullptr)
                return file.report_damage();
            if (!made->read_save(file, version))
                return false;
        }
    }
    return read_kind_fields(file);
}

featurest *feature_initst::create_feature() {
    feature = feature_make_by_type(get_type());
    return feature.get();
}

featurest *feature_initst::recreate_feature() {
    destroy_feature();
    return create_feature();
}

void feature_initst::destroy_feature() {
    feature.reset();
}

void feature_initst::get_material(int16_t &material_type, int32_t &material_index) const {
    material_type = -1;
    material_index = -1;
}

void feature_initst::get_color(int16_t &foreground, int16_t &background, uint8_t &bright) const {
    if (const feature_kind_traitst *traits = feature_traits_of(get_type())) {
        foreground = traits->foreground;
        background = traits->background;
        bright = traits->bright;
    }
}

void feature_initst::get_name(std::string &out) const {
    const feature_kind_traitst *traits = feature_traits_of(get_type());
    if (traits != nullptr && traits->name != nullptr)
        out = traits->name;
}

bool feature_initst::is_river() const {
    const feature_kind_traitst *traits = feature_traits_of(get_type());
    return traits != nullptr && traits->river;
}
bool feature_initst::is_river_b() const {
    return is_river();
}
bool feature_initst::is_river_c() const {
    return is_river();
}
bool feature_initst::is_river_d() const {
    return is_river();
}
bool feature_initst::is_river_e() const {
    return is_river();
}
bool feature_initst::is_layer() const {
    const feature_kind_traitst *traits = feature_traits_of(get_type());
    return traits != nullptr && traits->layer;
}
bool feature_initst::is_layer_b() const {
    return is_layer();
}
bool feature_initst::is_cave_like() const {
    const feature_kind_traitst *traits = feature_traits_of(get_type());
    return traits != nullptr && traits->cave_like;
}
bool feature_initst::has_lava_fill() const {
    const feature_kind_traitst *traits = feature_traits_of(get_type());
    return traits != nullptr && traits->lava_fill;
}

bool feature_initst::write_kind_fields(compressed_filest &) const {
    return true;
}
bool feature_initst::read_kind_fields(compressed_filest &) {
    return true;
}

template <int16_t Code, int16_t DefaultMaterialType>
bool feature_init_material_kindst<Code, DefaultMaterialType>::write_kind_fields(compressed_filest &file) const {
    return file.write_int16(material_type) && file.write_int32(material_index);
}
template <int16_t Code, int16_t DefaultMaterialType>
bool feature_init_material_kindst<Code, DefaultMaterialType>::read_kind_fields(compressed_filest &file) {
    return file.read_value(material_type) && file.read_value(material_index);
}
template struct feature_init_material_kindst<feature_type_deep_special_tube, -1>;
template struct feature_init_material_kindst<feature_type_deep_surface_portal, feature_builtin_water_type>;

template <int16_t Code> bool feature_init_layer_kindst<Code>::write_kind_fields(compressed_filest &file) const {
    return file.write_int32(layer_id);
}
template <int16_t Code> bool feature_init_layer_kindst<Code>::read_kind_fields(compressed_filest &file) {
    return file.read_value(layer_id);
}
template struct feature_init_layer_kindst<feature_type_subterranean_from_layer>;
template struct feature_init_layer_kindst<feature_type_magma_core_from_layer>;
template struct feature_init_layer_kindst<feature_type_underworld_from_layer>;

bool feature_init_underworld_from_layerst::write_kind_fields(compressed_filest &file) const {
    return feature_init_layer_kindst::write_kind_fields(file) && file.write_int16(material_type) &&
           file.write_int32(material_index);
}
bool feature_init_underworld_from_layerst::read_kind_fields(compressed_filest &file) {
    return feature_init_layer_kindst::read_kind_fields(file) && file.read_value(material_type) &&
           file.read_value(material_index);
}

void feature_init_deep_special_tubest::get_color(int16_t &foreground, int16_t &background, uint8_t &bright) const {
    foreground = 3;
    background = 0;
    bright = 1;
    const materialst *material = world.get_material(material_type, material_index);
    if (material == nullptr)
        return;
    const auto &patterns = world.raws.descriptors.patterns;
    const auto &colors = world.raws.descriptors.colors;
    const int32_t pattern = material->state_color[0];
    if (pattern < 0 || static_cast<size_t>(pattern) >= patterns.size() || !patterns[static_cast<size_t>(pattern)])
        return;
    const auto &ids = patterns[static_cast<size_t>(pattern)]->color_ids;
    if (ids.empty() || ids[0] < 0 || static_cast<size_t>(ids[0]) >= colors.size() ||
        !colors[static_cast<size_t>(ids[0])])
        return;
    const descriptor_colorst &color = *colors[static_cast<size_t>(ids[0])];
    foreground = color.display_fore;
    bright = color.display_fore == 0 ? 1 : static_cast<uint8_t>(color.display_bright);
}

void feature_init_deep_special_tubest::get_name(std::string &out) const {
    out.clear();
    // Materials 219-418 are made from a historical figure, whose name goes first.
    if (material_type >= 219 && material_type <= 418 && material_index != -1) {
        if (const historical_figurest *figure = world.historical_figures.find(material_index)) {
            const language_namest *name = histfig_visible_name(*figure);
            if (name != nullptr && name->has_name) {
                std::string translated;
                language_name_translated_string(*name, translated);
                out += translated + "'s ";
            }
        }
    }
    if (const materialst *material = world.get_material(material_type, material_index)) {
        if (!material->prefix.empty())
            out += material->prefix + " ";
        out += material->state_name[0];
    } else {
        out += "unknown material";
    }
    out += " deposit";
}

// ---------------------------------------------------------------- making by type

namespace {
std::unique_ptr<feature_initst> feature_init_make_for_loading(int16_t type) {
    const feature_init_for_loadingt loading;
    switch (type) {
    case feature_type_outdoor_river:
        return std::make_unique<feature_init_outdoor_riverst>(loading);
    case feature_type_cave:
        return std::make_unique<feature_init_cavest>(loading);
    case feature_type_pit:
        return std::make_unique<feature_init_pitst>(loading);
    case feature_type_magma_pool:
        return std::make_unique<feature_init_magma_poolst>(loading);
    case feature_type_volcano:
        return std::make_unique<feature_init_volcanost>(loading);
    case feature_type_deep_special_tube:
        return std::make_unique<feature_init_deep_special_tubest>(loading);
    case feature_type_deep_surface_portal:
        return std::make_unique<feature_init_deep_surface_portalst>(loading);
    case feature_type_subterranean_from_layer:
        return std::make_unique<feature_init_subterranean_from_layerst>(loading);
    case feature_type_magma_core_from_layer:
        return std::make_unique<feature_init_magma_core_from_layerst>(loading);
    case feature_type_underworld_from_layer:
        return std::make_unique<feature_init_underworld_from_layerst>(loading);
    default:
        return nullptr;
    }
}
} // namespace

std::unique_ptr<feature_initst> feature_init_create_by_type(compressed_filest &file) {
    int16_t type = -1;
    if (!file.read_value(type))
        return nullptr;
    return feature_init_make_for_loading(type);
}

bool feature_init_write_with_type(compressed_filest &file, const feature_initst &init, bool with_feature) {
    if (init.get_type() < 0 || init.get_type() >= feature_type_count)
        return false;
    return file.write_int16(init.get_type()) && init.write_save(file, with_feature);
}

std::unique_ptr<feature_initst> feature_init_read_with_type(compressed_filest &file, int32_t version,
                                                            bool with_feature) {
    int16_t type = -1;
    if (!file.read_value(type))
        return nullptr;
    std::unique_ptr<feature_initst> init = feature_init_make_for_loading(type);
    // The layout after an unknown code is unknown: the rest cannot be read.
    if (init == nullptr) {
        file.report_damage();
        return nullptr;
    }
    if (!init->read_save(file, version, with_feature))
        return nullptr;
    return init;
}
