#pragma once
// Map features: the natural structures of the world a local map can hold
// (rivers, caves, pits, magma pools, volcanoes, deep tubes, underworld
// portals and the three underground layers). The description
// (feature_initst) lives with the world's feature-map squares and is saved
// with them; it owns the live record (featurest) while the feature is loaded,
// and the alterations that carry the live record's changes over to the next
// one. Both families share the type codes of feature_type.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h" // flagarrayst

class compressed_filest;
struct population_entryst;

enum feature_type : int16_t {
    feature_type_none = -1,
    feature_type_outdoor_river = 0,
    feature_type_cave = 1,
    feature_type_pit = 2,
    feature_type_magma_pool = 3,
    feature_type_volcano = 4,
    feature_type_deep_special_tube = 5,
    feature_type_deep_surface_portal = 6,
    feature_type_subterranean_from_layer = 7,
    feature_type_magma_core_from_layer = 8,
    feature_type_underworld_from_layer = 9,
};
inline constexpr int16_t feature_type_count = 10;

inline constexpr int32_t feature_disturbance_max = 100000;

// ---------------------------------------------------------------- live features

struct featurest {
    std::vector<std::unique_ptr<population_entryst>> population;
    int32_t disturbance_level = 0; // at most feature_disturbance_max
    int16_t event_count = 0;
    // One entry per region tile of the loaded map the feature occupies; never
    // saved, filled when the local map gathers its features.
    std::vector<int16_t> region_x, region_y, z_low, z_high;

    featurest();
    virtual ~featurest();
    featurest(const featurest &) = delete;
    featurest &operator=(const featurest &) = delete;

    virtual int16_t get_type() const { return feature_type_none; }
    // int16 entry count, the entries from the last to the first, int32
    // disturbance, int16 event count; the lava kinds add their fill level.
    virtual bool write_save(compressed_filest &file) const;
    // Into a freshly made feature. A count the file cannot hold is damage.
    virtual bool read_save(compressed_filest &file, int32_t version);
    // Hooks of the map shift and of discovery; no kind needs them yet.
    virtual void shift(int16_t dx, int16_t dy, int16_t dz);
    virtual void on_discovered();
};

template <int16_t Code> struct feature_kindst : featurest {
    int16_t get_type() const override { return Code; }
};

// The two kinds whose magma surface local map realisation records.
template <int16_t Code> struct feature_lava_kindst : featurest {
    int32_t lava_fill_z = 0; // local z of the magma surface

    int16_t get_type() const override { return Code; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct feature_outdoor_riverst final : feature_kindst<feature_type_outdoor_river> {};
struct feature_cavest final : feature_kindst<feature_type_cave> {};
struct feature_pitst final : feature_kindst<feature_type_pit> {};
struct feature_magma_poolst final : feature_lava_kindst<feature_type_magma_pool> {};
struct feature_volcanost final : feature_lava_kindst<feature_type_volcano> {};
struct feature_deep_special_tubest final : feature_kindst<feature_type_deep_special_tube> {};
struct feature_deep_surface_portalst final : feature_kindst<feature_type_deep_surface_portal> {};
struct feature_subterranean_from_layerst final : feature_kindst<feature_type_subterranean_from_layer> {};
struct feature_magma_core_from_layerst final : feature_kindst<feature_type_magma_core_from_layer> {};
struct feature_underworld_from_layerst final : feature_kindst<feature_type_underworld_from_layer> {};

// A new live feature of the kind; null for a code outside 0-9.
std::unique_ptr<featurest> feature_make_by_type(int16_t type);

// The magma surface level of a pool or volcano; null for the other kinds.
int32_t *feature_lava_fill_z(featurest &feature);

// Raises the live feature's disturbance by amount, capped at
// feature_disturbance_max; null (and nothing done) when the description has
// no live feature.
struct feature_initst;
featurest *feature_add_disturbance(feature_initst &init, int32_t amount);

// ---------------------------------------------------------------- alterations

enum feature_alteration_type : int16_t {
    feature_alteration_type_new_pop_max = 0,
    feature_alteration_type_new_lava_fill_z = 1,
};

// A change of the live feature that must outlive it. The owner of the list
// writes and reads the type; the alteration its fields, each as int32.
struct feature_alterationst {
    feature_alterationst() = default;
    virtual ~feature_alterationst();
    feature_alterationst(const feature_alterationst &) = delete;
    feature_alterationst &operator=(const feature_alterationst &) = delete;

    virtual int16_t get_type() const { return -1; }
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file, int32_t version);
};

// A population whose count no longer is its generated one.
struct feature_alteration_new_pop_maxst final : feature_alterationst {
    int32_t population_index = -1; // in the live feature's population
    int32_t new_count = 0;

    int16_t get_type() const override { return feature_alteration_type_new_pop_max; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// The magma of a pool or volcano has been placed at this level.
struct feature_alteration_new_lava_fill_zst final : feature_alterationst {
    int32_t fill_z = 0;

    int16_t get_type() const override { return feature_alteration_type_new_lava_fill_z; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// A new alteration of the type with its defaults; null for an unknown type.
std::unique_ptr<feature_alterationst> feature_alteration_make_by_type(int16_t type);

// ---------------------------------------------------------------- descriptions

inline constexpr uint8_t feature_init_flag_savage = 0x01; // first flag byte
inline constexpr uint8_t feature_init_flag_evil = 0x02;
inline constexpr uint8_t feature_init_flag_good = 0x04;
inline constexpr uint8_t feature_init_flag_discovered_b = 0x08; // set together with discovered
inline constexpr uint8_t feature_init_flag_discovered = 0x10;

struct feature_init_for_loadingt {};

struct feature_initst {
    // Member order gives the destruction order: live feature, alterations, flags.
    flagarrayst flags; // one zero byte when new, none when made for loading
    std::vector<std::unique_ptr<feature_alterationst>> alterations;
    // Region tiles (0-15) of the world square, inclusive; the layers spanned,
    // top_layer -1 opening at the surface.
    int16_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    int16_t top_layer = -1, bottom_layer = -1;
    std::unique_ptr<featurest> feature; // the live feature, while loaded

    feature_initst();
    explicit feature_initst(feature_init_for_loadingt);
    virtual ~feature_initst();
    feature_initst(const feature_initst &) = delete;
    feature_initst &operator=(const feature_initst &) = delete;

    virtual int16_t get_type() const { return feature_type_none; }

    // Alterations (last to first, each int16 type then fields), the flag
    // array, the six int16; with_feature adds a byte and the live feature;
    // then the kind's own fields.
    bool write_save(compressed_filest &file, bool with_feature) const;
    // An unknown alteration type or a count the file cannot hold is damage.
    bool read_save(compressed_filest &file, int32_t version, bool with_feature);

    // A new live feature of the description's kind, kept and returned; null
    // in the base.
    featurest *create_feature();
    featurest *recreate_feature();
    void destroy_feature();
    featurest *get_feature() const { return feature.get(); }

    // -1 and -1 for kinds without a material.
    virtual void get_material(int16_t &material_type, int32_t &material_index) const;
    virtual int32_t get_layer_id() const { return -1; }
    virtual void get_color(int16_t &foreground, int16_t &background, uint8_t &bright) const;
    // Replaces out with the display name; the base leaves it alone.
    virtual void get_name(std::string &out) const;

    // The live feature's populations (map/feature_population.cpp); each does
    // nothing without a live feature.
    // Adds a population of the type and race or plant index unless one
    // exists; the entry (new or found), null for index -1. Creature
    // populations (types 0 and 1) outside the underworld get scale x a
    // POPULATION_NUMBER draw, at least scale x a CLUSTER_NUMBER draw and at
    // least scale, at most 10,000,000; the rest are unbounded.
    population_entryst *add_population(int16_t type, int16_t object_index, int32_t scale);
    // In list order: new population maxima (count and max_count both) and the
    // magma fill level.
    void apply_alterations();
    // Before the live feature goes: the population records of world square
    // (x, y) and this feature index give their counts back and are deleted,
    // and the population alterations are rewritten from the counts that
    // differ from their maxima. Unless keep, the live feature is destroyed.
    void record_population_changes(uint16_t x, int16_t y, int16_t feature_index, bool keep);

    // The kind tests, all answered from the kind's row of one table.
    bool is_river() const;
    bool is_river_b() const;
    bool is_layer() const;
    bool is_river_c() const; // the rivers a unit looking for water searches
    bool is_river_d() const;
    bool is_cave_like() const;
    bool has_lava_fill() const;
    bool always_false() const { return false; }
    bool is_layer_b() const;
    bool is_river_e() const;

protected:
    virtual bool write_kind_fields(compressed_filest &file) const;
    virtual bool read_kind_fields(compressed_filest &file);
};

template <int16_t Code> struct feature_init_kindst : feature_initst {
    using feature_initst::feature_initst;
    int16_t get_type() const override { return Code; }
};

// Kinds with a material (int16 type, int32 index saved after the base).
template <int16_t Code, int16_t DefaultMaterialType> struct feature_init_material_kindst : feature_init_kindst<Code> {
    using feature_init_kindst<Code>::feature_init_kindst;
    int16_t material_type = DefaultMaterialType;
    int32_t material_index = -1;

    void get_material(int16_t &type, int32_t &index) const override {
        type = material_type;
        index = material_index;
    }

protected:
    bool write_kind_fields(compressed_filest &file) const override;
    bool read_kind_fields(compressed_filest &file) override;
};

// The underground layer kinds (int32 layer id saved after the base).
template <int16_t Code> struct feature_init_layer_kindst : feature_init_kindst<Code> {
    using feature_init_kindst<Code>::feature_init_kindst;
    int32_t layer_id = -1; // the world's underground layer record

    int32_t get_layer_id() const override { return layer_id; }

protected:
    bool write_kind_fields(compressed_filest &file) const override;
    bool read_kind_fields(compressed_filest &file) override;
};

inline constexpr int16_t feature_builtin_water_type = 6;

struct feature_init_outdoor_riverst final : feature_init_kindst<feature_type_outdoor_river> {
    using feature_init_kindst::feature_init_kindst;
};
struct feature_init_cavest final : feature_init_kindst<feature_type_cave> {
    using feature_init_kindst::feature_init_kindst;
};
struct feature_init_pitst final : feature_init_kindst<feature_type_pit> {
    using feature_init_kindst::feature_init_kindst;
};
struct feature_init_magma_poolst final : feature_init_kindst<feature_type_magma_pool> {
    using feature_init_kindst::feature_init_kindst;
};
struct feature_init_volcanost final : feature_init_kindst<feature_type_volcano> {
    using feature_init_kindst::feature_init_kindst;
};
// World generation gives it an inorganic material; colour and name follow it.
struct feature_init_deep_special_tubest final : feature_init_material_kindst<feature_type_deep_special_tube, -1> {
    using feature_init_material_kindst::feature_init_material_kindst;
    void get_color(int16_t &foreground, int16_t &background, uint8_t &bright) const override;
    void get_name(std::string &out) const override;
};
struct feature_init_deep_surface_portalst final
    : feature_init_material_kindst<feature_type_deep_surface_portal, feature_builtin_water_type> {
    using feature_init_material_kindst::feature_init_material_kindst;
};
struct feature_init_subterranean_from_layerst final : feature_init_layer_kindst<feature_type_subterranean_from_layer> {
    using feature_init_layer_kindst::feature_init_layer_kindst;
};
struct feature_init_magma_core_from_layerst final : feature_init_layer_kindst<feature_type_magma_core_from_layer> {
    using feature_init_layer_kindst::feature_init_layer_kindst;
};
// Layer id, then a material, after the base.
struct feature_init_underworld_from_layerst final : feature_init_layer_kindst<feature_type_underworld_from_layer> {
    using feature_init_layer_kindst::feature_init_layer_kindst;
    int16_t material_type = feature_builtin_water_type;
    int32_t material_index = -1;

    void get_material(int16_t &type, int32_t &index) const override {
        type = material_type;
        index = material_index;
    }

protected:
    bool write_kind_fields(compressed_filest &file) const override;
    bool read_kind_fields(compressed_filest &file) override;
};

// Reads an int16 type code and returns a new description of that kind made
// for loading, for the caller to run read_save on; null for a code outside
// 0-9, after which nothing more is read.
std::unique_ptr<feature_initst> feature_init_create_by_type(compressed_filest &file);

// How a feature-map square stores one description: the int16 type code, then
// the description.
bool feature_init_write_with_type(compressed_filest &file, const feature_initst &init, bool with_feature);
// The reverse; an unknown type code leaves the rest of the file unreadable
// and is reported as damage. Null on any failure.
std::unique_ptr<feature_initst> feature_init_read_with_type(compressed_filest &file, int32_t version,
                                                            bool with_feature);
