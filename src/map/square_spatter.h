#pragma once
// What the spatter of a tile (blood, mud, dust, fallen fruit ...) means to
// the rest of the game: soil for farming, lasting stains, washing and
// cleaning, the largest spatters, sums by material, contaminants, and the
// mark and colour the map draws. Tile coordinates are local to the block.

#include <cstdint>
#include <vector>

struct local_blockst;

bool local_blockst_has_soil_or_mud(const local_blockst &block, int16_t x, int16_t y);
bool local_blockst_has_lasting_spatter(const local_blockst &block, int16_t x, int16_t y);
void local_blockst_wash_tile(local_blockst &block, int16_t x, int16_t y);
void local_blockst_clear_powder(local_blockst &block, int16_t x, int16_t y);
void local_blockst_clean_tile(local_blockst &block, int16_t x, int16_t y);
// mat_type -1 when none; size (amount - 55) / 2, at least 1.
void local_blockst_largest_solid_spatter(const local_blockst &block, int16_t x, int16_t y, int16_t &mat_type,
                                         int32_t &mat_index, int16_t &mat_state, int32_t &size);
void local_blockst_largest_liquid_spatter(const local_blockst &block, int16_t x, int16_t y, int16_t &mat_type,
                                          int32_t &mat_index, int16_t &mat_state, int32_t &size);
void local_blockst_collect_large_spatters(const local_blockst &block, int16_t x, int16_t y,
                                          std::vector<int16_t> &mat_types, std::vector<int32_t> &mat_indices,
                                          std::vector<int16_t> &mat_states, std::vector<int32_t> &sizes);
int32_t local_blockst_spatter_amount_with_flag(const local_blockst &block, int16_t x, int16_t y, int32_t flag);
int32_t local_blockst_spatter_amount_of(const local_blockst &block, int16_t x, int16_t y, int16_t mat_type,
                                        int16_t mat_state);
// 3 some kind 0-5 (blood to goo), 2 dirt or filth only, 0 none.
int16_t local_blockst_contaminant_level(const local_blockst &block, int16_t x, int16_t y);
void local_blockst_collect_contaminant_kinds(const local_blockst &block, int16_t x, int16_t y,
                                             std::vector<int16_t> &kinds);
// 247 a large splash, 126 a small one, 0 none.
uint8_t local_blockst_spatter_mark(const local_blockst &block, int16_t x, int16_t y);

// The colour a spatter draws in.
struct spatter_colorst {
    int16_t fore = 0;
    int16_t back = 0;
    bool bright = false;
};
// False when nothing is to be drawn; colour is then foreground 0,
// background 0, not bright.
bool local_blockst_spatter_display_color(const local_blockst &block, int16_t x, int16_t y, bool big_only,
                                         bool skip_solid_in_liquid, bool skip_solid_on_plants,
                                         spatter_colorst &color);

// The material's colour in a state: the first colour of its colour pattern;
// foreground 7, not bright, when the material or its pattern is missing.
void material_state_color(int16_t mat_type, int32_t mat_index, int16_t mat_state, int16_t &fore, bool &bright);
// Stand-in: the material record's contaminant kind (0 blood ... 7 filth, -1
// none) replaces this seam; null: no material has one.
extern int16_t (*spatter_contaminant_kind_seam)(int16_t mat_type, int32_t mat_index);
