#pragma once
// Custom workshop and furnace definitions of the raws: name, footprint, work
// location, per-stage tiles and colours, blocking tiles, build items and
// labours. A placed custom workshop (subtype 23) or furnace (subtype 7)
// names its definition by id.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct raw_line_tokenst;

inline constexpr int32_t building_def_max_dim = 31;
inline constexpr int32_t building_def_stages = 4;
inline constexpr int32_t building_def_grid = building_def_max_dim * building_def_max_dim; // 961
inline constexpr uint8_t building_def_material_colour = 255;

// One item a custom building is built from. The tokens are kept until
// finalisation resolves them.
struct building_def_itemst {
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int16_t mat_index = -1;
    std::string reaction_class;
    std::string reaction_product;
    uint32_t flags1 = 0;
    uint32_t flags2 = 0;
    uint32_t flags3 = 0;
    int32_t metal_ore = -1;
    int32_t min_dimension = -1;
    int32_t quantity = 1;
    int16_t has_tool_use = -1;
    std::string item_token;
    std::string item_subtype_token;
    std::string material_token;
    std::string material_sub_token;
    std::string material_third_token;
    std::string metal_ore_token;
};

struct building_defst {
    std::string token;
    int32_t id = -1;
    std::string name;
    int32_t building_type = 13;
    int32_t building_subtype = 23;
    int16_t name_color_fg = 0;
    int16_t name_color_bg = 0;
    int16_t name_color_bright = 0;
    // Index stage * 961 + x * 31 + y.
    std::array<uint8_t, building_def_stages * building_def_grid> tile{};
    std::array<uint8_t, building_def_stages * building_def_grid> tile_color_fg{};
    std::array<uint8_t, building_def_stages * building_def_grid> tile_color_bg{};
    std::array<uint8_t, building_def_stages * building_def_grid> tile_color_bright{};
    // Index x * 31 + y; 1 blocks.
    std::array<uint8_t, building_def_grid> block{};
    int32_t build_key = 0;
    uint8_t needs_magma = 0;
    std::vector<std::unique_ptr<building_def_itemst>> build_items;
    int32_t dim_x = 3;
    int32_t dim_y = 3;
    int32_t workloc_x = 2;
    int32_t workloc_y = 2;
    std::vector<int32_t> build_labors; // sorted, no repeats
    std::string labor_description;
    int32_t build_stages = 1;

    // Takes the next id of the global counter.
    building_defst();
    virtual ~building_defst() = default;
    building_defst(const building_defst &) = delete;
    building_defst &operator=(const building_defst &) = delete;

    // True when the token was understood; the subclasses log the rest.
    virtual bool read_token(const raw_line_tokenst &token);
    // Joins the workshop or furnace list by id; the index, or -1 when the id
    // is already there.
    virtual int32_t register_definition() { return -1; }
    // Labour text, build item tokens resolved, work location inside the footprint.
    virtual void finalize_raws();

    uint8_t tile_at(int32_t stage, int32_t x, int32_t y) const {
        return tile[static_cast<size_t>(stage * building_def_grid + x * building_def_max_dim + y)];
    }
    bool blocks_at(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < building_def_max_dim && y < building_def_max_dim &&
               block[static_cast<size_t>(x * building_def_max_dim + y)] != 0;
    }
};

struct building_def_workshopst : building_defst {
    building_def_workshopst();
    bool read_token(const raw_line_tokenst &token) override;
    int32_t register_definition() override;
    void finalize_raws() override { building_defst::finalize_raws(); }
};

struct building_def_furnacest : building_defst {
    building_def_furnacest();
    bool read_token(const raw_line_tokenst &token) override;
    int32_t register_definition() override;
    void finalize_raws() override { building_defst::finalize_raws(); }
};

// Reads the BUILDING_WORKSHOP and BUILDING_FURNACE objects of one raw file
// (its first line is the file's name) into the world's raws.
void read_building_definitions(const std::vector<std::string> &lines);
// Finalises every definition once all raw files are read.
void finalize_all_building_definitions();

// The definition of a custom workshop or furnace by id; null when none.
building_defst *building_def_workshop_by_id(int32_t id);
building_defst *building_def_furnace_by_id(int32_t id);
// The definition a building of (type, subtype, custom id) names, or null.
building_defst *building_def_for(int32_t type, int32_t subtype, int32_t custom_id);
