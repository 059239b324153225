#include "map/square_spatter.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "core/item_type_queries.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/material.h"
#include "world/world.h"

int16_t (*spatter_contaminant_kind_seam)(int16_t mat_type, int32_t mat_index) = nullptr;

namespace {

constexpr int32_t square_spatter_evaporates = 72;
constexpr int16_t square_spatter_mud = 12;
constexpr int16_t square_spatter_water = 6;

bool square_spatter_detailed(const local_blockst &b, int32_t k) {
    const int16_t t = b.tiletype[k];
    return (b.designation[k] & 0x180) != 0 || t == 65 || (t >= 79 && t <= 83) || t == 322 || t == 323 || t == 356 ||
           t == 432 || t == 490 || t == 491 || tiletype_is_smooth(t);
}

bool square_spatter_evaporating(int16_t t, int32_t i) {
    const materialst *m = world.get_material(t, i);
    return m != nullptr && flagarray_is_set(m->flags, square_spatter_evaporates);
}

int16_t square_spatter_kind(int16_t t, int32_t i) {
    return spatter_contaminant_kind_seam ? spatter_contaminant_kind_seam(t, i) : -1;
}

// Calls f(event) for each material spatter, from the last event or the first.
template <class Block, class F> void square_spatter_each(Block &b, bool from_last, F f) {
    const size_t n = b.block_events.size();
    for (size_t j = 0; j < n; ++j) {
        auto &e = b.block_events[from_last ? n - 1 - j : j];
        if (e->get_type() != block_event_material_spatter)
            continue;
        using E = std::conditional_t<std::is_const_v<Block>, const block_square_event_material_spatterst,
                                     block_square_event_material_spatterst>;
        if (!f(static_cast<E &>(*e)))
            return;
    }
}

// Empties the amounts that pass; wipes the tile's tracks when any went.
template <class Pass> void square_spatter_clear_if(local_blockst &b, int16_t x, int16_t y, Pass pass) {
    const int32_t k = map_tile_index(x, y);
    bool cleared = false;
    square_spatter_each(b, false, [&](block_square_event_material_spatterst &e) {
        if (e.amount[k] != 0 && pass(e)) {
            e.amount[k] = 0;
            cleared = true;
        }
        return true;
    });
    if (!cleared)
        return;
    for (auto &e : b.block_events) {
        if (e->get_type() != block_event_spoor)
            continue;
        auto &tile = static_cast<block_square_event_spoorst &>(*e).tile[static_cast<size_t>(k)];
        if ((tile.flags & spoor_flag_present) && tile.kind >= 1 && tile.kind <= 3)
            tile.flags = static_cast<uint16_t>(tile.flags & ~spoor_flag_present);
    }
}

void square_spatter_largest(const local_blockst &b, int16_t x, int16_t y, bool liquid, int16_t &t, int32_t &i,
                            int16_t &s, int32_t &size) {
    const int32_t k = map_tile_index(x, y);
    t = -1;
    int32_t best = 0;
    square_spatter_each(b, false, [&](const block_square_event_material_spatterst &e) {
        const bool kind = liquid ? e.mat_state == 1 : (e.mat_state == 0 || e.mat_state == 3 || e.mat_state == 4);
        if (kind && e.amount[k] > best) {
            best = e.amount[k];
            t = e.mat_type;
            i = e.mat_index;
            s = e.mat_state;
        }
        return true;
    });
    if (t != -1)
        size = std::max(1, (best - 55) / 2);
}

} // namespace

void material_state_color(int16_t mat_type, int32_t mat_index, int16_t mat_state, int16_t &fore, bool &bright) {
    fore = 7;
    bright = false;
    const materialst *m = world.get_material(mat_type, mat_index);
    if (m == nullptr || mat_state < 0 || mat_state >= material_state_count)
        return;
    const int32_t pattern = m->state_color[static_cast<size_t>(mat_state)];
    const auto &patterns = world.raws.descriptors.patterns;
    if (pattern < 0 || static_cast<size_t>(pattern) >= patterns.size() || patterns[pattern]->color_ids.empty())
        return;
    const int16_t color = patterns[static_cast<size_t>(pattern)]->color_ids[0];
    const auto &colors = world.raws.descriptors.colors;
    if (color < 0 || static_cast<size_t>(color) >= colors.size())
        return;
    fore = colors[static_cast<size_t>(color)]->display_fore;
    bright = colors[static_cast<size_t>(color)]->display_bright != 0;
}

bool local_blockst_has_soil_or_mud(const local_blockst &b, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const int16_t t = b.tiletype[k];
    if (tiletype_is_grass(t) || (t >= 348 && t <= 355) || t == 257)
        return true;
    bool found = false;
    square_spatter_each(b, true, [&](const block_square_event_material_spatterst &e) {
        found = e.mat_type == square_spatter_mud && e.mat_state == 0 && e.amount[k] != 0;
        return !found;
    });
    return found;
}

bool local_blockst_has_lasting_spatter(const local_blockst &b, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    const bool detailed = square_spatter_detailed(b, k);
    bool answer = false;
    square_spatter_each(b, true, [&](const block_square_event_material_spatterst &e) {
        if (e.amount[k] == 0)
            return true;
        if (square_spatter_evaporating(e.mat_type, e.mat_index))
            return false;
        if (!(e.mat_type == square_spatter_mud && e.mat_state == 0) || detailed) {
            answer = true;
            return false;
        }
        return true;
    });
    return answer;
}

void local_blockst_wash_tile(local_blockst &b, int16_t x, int16_t y) {
    square_spatter_clear_if(b, x, y, [](const block_square_event_material_spatterst &e) {
        return !(e.mat_type == square_spatter_water && e.mat_state == 1) &&
               !(e.mat_type == square_spatter_mud && e.mat_state == 0);
    });
}

void local_blockst_clear_powder(local_blockst &b, int16_t x, int16_t y) {
    square_spatter_clear_if(b, x, y, [](const block_square_event_material_spatterst &e) { return e.mat_state == 3; });
}

void local_blockst_clean_tile(local_blockst &b, int16_t x, int16_t y) {
    const bool detailed = square_spatter_detailed(b, map_tile_index(x, y));
    square_spatter_clear_if(b, x, y, [detailed](const block_square_event_material_spatterst &e) {
        if (square_spatter_evaporating(e.mat_type, e.mat_index))
            return false;
        return !(e.mat_type == square_spatter_mud && e.mat_state == 0 && !detailed);
    });
}

void local_blockst_largest_solid_spatter(const local_blockst &b, int16_t x, int16_t y, int16_t &t, int32_t &i,
                                         int16_t &s, int32_t &size) {
    square_spatter_largest(b, x, y, false, t, i, s, size);
}

void local_blockst_largest_liquid_spatter(const local_blockst &b, int16_t x, int16_t y, int16_t &t, int32_t &i,
                                          int16_t &s, int32_t &size) {
    square_spatter_largest(b, x, y, true, t, i, s, size);
}

void local_blockst_collect_large_spatters(const local_blockst &b, int16_t x, int16_t y, std::vector<int16_t> &types,
                                          std::vector<int32_t> &indices, std::vector<int16_t> &states,
                                          std::vector<int32_t> &sizes) {
    const int32_t k = map_tile_index(x, y);
    square_spatter_each(b, false, [&](const block_square_event_material_spatterst &e) {
        if ((e.mat_state == 1 || e.mat_state == 3 || e.mat_state == 4) && e.amount[k] >= 100) {
            types.push_back(e.mat_type);
            indices.push_back(e.mat_index);
            states.push_back(e.mat_state);
            sizes.push_back((e.amount[k] - 55) / 2);
        }
        return true;
    });
}

int32_t local_blockst_spatter_amount_with_flag(const local_blockst &b, int16_t x, int16_t y, int32_t flag) {
    const int32_t k = map_tile_index(x, y);
    int32_t sum = 0;
    square_spatter_each(b, false, [&](const block_square_event_material_spatterst &e) {
        const materialst *m = world.get_material(e.mat_type, e.mat_index);
        if (m != nullptr && flagarray_is_set(m->flags, flag))
            sum += e.amount[k];
        return true;
    });
    return sum;
}

int32_t local_blockst_spatter_amount_of(const local_blockst &b, int16_t x, int16_t y, int16_t t, int16_t s) {
    const int32_t k = map_tile_index(x, y);
    int32_t sum = 0;
    square_spatter_each(b, false, [&](const block_square_event_material_spatterst &e) {
        if ((t == -1 || e.mat_type == t) && (s == -1 || e.mat_state == s))
            sum += e.amount[k];
        return true;
    });
    return sum;
}

int16_t local_blockst_contaminant_level(const local_blockst &b, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    int16_t level = 0;
    square_spatter_each(b, false, [&](const block_square_event_material_spatterst &e) {
        if (e.amount[k] == 0)
            return true;
        const int16_t kind = square_spatter_kind(e.mat_type, e.mat_index);
        if (kind >= 0 && kind <= 5)
            level = 3;
        else if ((kind == 6 || kind == 7) && level < 2)
            level = 2;
        return true;
    });
    return level;
}

void local_blockst_collect_contaminant_kinds(const local_blockst &b, int16_t x, int16_t y,
                                             std::vector<int16_t> &kinds) {
    const int32_t k = map_tile_index(x, y);
    kinds.clear();
    square_spatter_each(b, true, [&](const block_square_event_material_spatterst &e) {
        if (e.amount[k] == 0 || world.get_material(e.mat_type, e.mat_index) == nullptr)
            return true;
        const int16_t kind = square_spatter_kind(e.mat_type, e.mat_index);
        if (kind != -1)
            kinds.push_back(kind);
        return true;
    });
}

uint8_t local_blockst_spatter_mark(const local_blockst &b, int16_t x, int16_t y) {
    const int32_t k = map_tile_index(x, y);
    int32_t most = 0;
    square_spatter_each(b, false, [&](const block_square_event_material_spatterst &e) {
        if ((e.mat_state == 1 || e.mat_state == 3 || e.mat_state == 4) && e.amount[k] > most)
            most = e.amount[k];
        return true;
    });
    return most >= 100 ? 247 : most >= 50 ? 126 : 0;
}

bool local_blockst_spatter_display_color(const local_blockst &b, int16_t x, int16_t y, bool big_only,
                                         bool skip_solid_in_liquid, bool skip_solid_on_plants,
                                         spatter_colorst &color) {
    const int32_t k = map_tile_index(x, y);
    std::array<int, 8> slot{};
    bool big = false;
    int dim = 0;
    const int16_t t = b.tiletype[k];
    const bool in_liquid = (b.designation[k] & designation_liquid_depth) != 0;
    const bool on_plant = tiletype_is_tree_part(t) || tiletype_is_sapling(t) || tiletype_is_shrub(t);
    for (size_t j = b.block_events.size(); j-- > 0;) {
        const block_square_eventst &e = *b.block_events[j];
        int16_t fore = 7;
        bool bright = false;
        if (e.get_type() == block_event_item_spatter) {
            const auto &s = static_cast<const block_square_event_item_spatterst &>(e);
            if (s.amount[k] <= 0)
                continue;
            if (!item_type_uses_plain_material(s.item_type))
                fore = 4;
            else
                // Stand-in: a plant growth (55) draws its print's colours once
                // growth prints carry them; until then its material's colour.
                material_state_color(s.mat_type, s.mat_index, 0, fore, bright);
            slot[static_cast<size_t>(fore & 7)] = 2;
            big = true;
            if (!bright)
                dim = 2;
        } else if (e.get_type() == block_event_material_spatter) {
            const auto &s = static_cast<const block_square_event_material_spatterst &>(e);
            const int32_t a = s.amount[k];
            if (a <= 0 || s.mat_state < 0 || s.mat_state == 2 || s.mat_state > 5)
                continue;
            if (s.mat_state == 0 && ((skip_solid_in_liquid && in_liquid) || (skip_solid_on_plants && on_plant)))
                continue;
            if (a < 50 && big_only)
                continue;
            material_state_color(s.mat_type, s.mat_index, s.mat_state, fore, bright);
            auto &v = slot[static_cast<size_t>(fore & 7)];
            if (a < 50) {
                v = std::max(v, 1);
                if (!bright && dim == 0)
                    dim = 1;
            } else {
                v = 2;
                big = true;
                if (!bright)
                    dim = 2;
            }
        }
    }
    color = spatter_colorst{};
    if (big_only || big) {
        if (!big)
            return false;
        for (int &v : slot)
            if (v == 1)
                v = 0;
    }
    int n = 0, g = -1;
    for (int i = 0; i < 8; ++i)
        if (slot[static_cast<size_t>(i)] > 0) {
            ++n;
            if (g < 0)
                g = i;
        }
    if (n == 0)
        return false;
    if (n >= 3) {
        color.bright = true;
    } else if (n == 1) {
        color.fore = static_cast<int16_t>(g);
        color.bright = !(dim != 0 && g != 0);
    } else if (slot[0] > 0) {
        color.bright = true;
    } else if (slot[7] > 0) {
        color.fore = static_cast<int16_t>(g);
        color.bright = true;
    } else {
        color.fore = 6;
    }
    return true;
}
