#pragma once
// Where an interaction comes from: a region, a secret, a deity, an attack, a
// creature's own action ... One class per I_SOURCE type; each reads its own
// tokens and keeps its save form.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;

// Stand-in: the world map's region record replaces this; only the fields the
// region test of a region source reads.
struct world_regionst {
    int16_t type = -1;               // SWAMP 0 ... HILLS 9
    int32_t square_count = 0;        // world squares of the region
    int32_t savage_square_count = 0; // squares with savagery of at least 66
    uint8_t evil = 0;
    uint8_t good = 0;
};

// Bits of interaction_source_regionst::region_flags.
inline constexpr uint32_t interaction_region_normal_allowed = 0x1;
inline constexpr uint32_t interaction_region_evil_allowed = 0x2;
inline constexpr uint32_t interaction_region_good_allowed = 0x4;
inline constexpr uint32_t interaction_region_savage_allowed = 0x8;
inline constexpr uint32_t interaction_region_evil_only = 0x10;
inline constexpr uint32_t interaction_region_good_only = 0x20;
inline constexpr uint32_t interaction_region_savage_only = 0x40;

enum interaction_source_type : int32_t {
    interaction_source_type_none = -1,
    interaction_source_type_region = 0,
    interaction_source_type_secret = 1,
    interaction_source_type_disturbance = 2,
    interaction_source_type_deity = 3,
    interaction_source_type_attack = 4,
    interaction_source_type_ingestion = 5,
    interaction_source_type_creature_action = 6,
    interaction_source_type_underground_special = 7,
};

struct interaction_sourcest {
    virtual ~interaction_sourcest();

    int32_t index = -1;
    int32_t frequency = 100;
    std::string name;
    std::string hist_string_1;
    std::string hist_string_2;

    virtual int32_t get_type() const { return interaction_source_type_none; }
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file);
    // True when the token (its name read, position after it) was this source's.
    virtual bool read_raw_token(const std::string &token, int32_t &position, const std::string &line);
    virtual void finalize_raws(int32_t /*interaction_index*/, const std::string & /*raw_folder*/) {}
    virtual bool region_allows(const world_regionst & /*region*/) const { return false; }
    virtual bool has_all_spheres(const std::vector<int16_t> & /*spheres*/) const { return false; }
};

struct interaction_source_regionst : interaction_sourcest {
    uint32_t region_flags = 0;
    std::array<uint8_t, 10> region_types{}; // one per region type

    int32_t get_type() const override { return interaction_source_type_region; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
    bool read_raw_token(const std::string &token, int32_t &position, const std::string &line) override;
    bool region_allows(const world_regionst &region) const override;
};

// Bits of interaction_source_secretst::secret_flags.
inline constexpr uint32_t interaction_secret_supernatural_learning = 0x1;
inline constexpr uint32_t interaction_secret_mundane_research = 0x2;
inline constexpr uint32_t interaction_secret_mundane_recording = 0x4;
inline constexpr uint32_t interaction_secret_mundane_teaching = 0x8;

struct interaction_source_secretst : interaction_sourcest {
    uint32_t secret_flags = 0;
    std::vector<int16_t> spheres; // ascending, no duplicates
    std::vector<int32_t> goals;   // ascending, no duplicates; not saved
    std::string recording_text_1; // paths relative to the raw folder
    std::string recording_text_2;
    int32_t recording_text_id_1 = -1;
    int32_t recording_text_id_2 = -1;

    int32_t get_type() const override { return interaction_source_type_secret; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
    bool read_raw_token(const std::string &token, int32_t &position, const std::string &line) override;
    void finalize_raws(int32_t interaction_index, const std::string &raw_folder) override;
    bool has_all_spheres(const std::vector<int16_t> &spheres) const override;
};

// The source kinds that only keep a reserved word beside the base fields.
template <int32_t Type> struct interaction_source_reservedt : interaction_sourcest {
    int32_t reserved = 0;

    int32_t get_type() const override { return Type; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
};

struct interaction_source_disturbancest final : interaction_source_reservedt<interaction_source_type_disturbance> {};
struct interaction_source_attackst final : interaction_source_reservedt<interaction_source_type_attack> {};
struct interaction_source_ingestionst final : interaction_source_reservedt<interaction_source_type_ingestion> {};
struct interaction_source_creature_actionst final
    : interaction_source_reservedt<interaction_source_type_creature_action> {};

struct interaction_source_deityst : interaction_sourcest {
    int32_t reserved = 0;
    std::vector<int32_t> usage_hints; // ascending, no duplicates

    int32_t get_type() const override { return interaction_source_type_deity; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file) override;
    bool read_raw_token(const std::string &token, int32_t &position, const std::string &line) override;
};

struct interaction_source_underground_specialst final : interaction_sourcest {
    int32_t get_type() const override { return interaction_source_type_underground_special; }
};

// A new source of the class the I_SOURCE type names; null for any other type.
std::unique_ptr<interaction_sourcest> interaction_source_from_type(const std::string &type);
