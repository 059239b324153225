#include "map/tile_temperature.h"

#include <algorithm>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/announcements.h"
#include "core/natural_floor.h"
#include "items/item.h"
#include "items/item_temperature.h"
#include "map/block_events.h"
#include "map/cave_in.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/map_object.h"
#include "map/square_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_tests.h"
#include "platform/screen_stack.h"
#include "world/world.h"

namespace {

constexpr uint32_t temperature_wet_wall = 0x400000;

bool temperature_in(int16_t t, int16_t lo, int16_t hi) {
    return t >= lo && t <= hi;
}

// Fire kinds by tile type: 0 none, 1 grass and shrubs, 2 thin tree parts, 3 thick ones.
int32_t temperature_fire_kind(int16_t t) {
    if (t == 34 || t == 227 || t == 116 || temperature_in(t, 344, 347) || temperature_in(t, 383, 386) ||
        temperature_in(t, 394, 397))
        return 1;
    if (temperature_in(t, 107, 109) || temperature_in(t, 111, 115) || temperature_in(t, 175, 179))
        return 2;
    if (temperature_in(t, 93, 106) || temperature_in(t, 117, 130) || temperature_in(t, 185, 192))
        return 3;
    return 0;
}

void temperature_start_fire(int16_t x, int16_t y, int16_t z, int16_t ignition, int16_t heat) {
    // One fire per square: a square that stays hot would otherwise gain a
    // fire record on every step.
    for (const auto &f : world.map_objects.fires.records)
        if (f && f->x == x && f->y == y && f->z == z)
            return;
    firest *fire = world.map_objects.fires.create();
    fire->x = x;
    fire->y = y;
    fire->z = z;
    fire->timer = 1000;
    fire->temperature[0] = ignition;
    fire->temperature[1] = 10000;
    fire->temperature[2] = heat;
    fire->temperature[3] = heat;
}

void temperature_prefetch_layers(const local_blockst &block) {
    constexpr size_t line = 64;
    const auto fetch = [](const void *start, size_t bytes) {
        const char *p = static_cast<const char *>(start);
        for (size_t off = 0; off < bytes; off += line)
            __builtin_prefetch(p + off);
    };
    fetch(block.temperature, sizeof block.temperature);
    fetch(block.temperature_target, sizeof block.temperature_target);
    fetch(block.tiletype, sizeof block.tiletype);
}

} // namespace

bool tile_is_damp(int16_t x, int16_t y, int16_t z) {
    auto damp_at = [](int16_t tx, int16_t ty, int16_t tz) {
        const local_blockst *b = map_block_at_tile(tx, ty, tz);
        if (b == nullptr)
            return false;
        const int32_t k = map_tile_index(tx, ty);
        const uint32_t d = b->designation[k];
        const int16_t t = b->tiletype[k];
        if ((d & temperature_wet_wall) && (tiletype_is_rough_wall(t) || tiletype_is_rough_wall_variant(t) || t == 261))
            return true;
        return (d & designation_liquid_depth) != 0 && !(d & designation_magma);
    };
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            if (damp_at(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), z))
                return true;
    return damp_at(x, y, static_cast<int16_t>(z + 1));
}

bool local_blockst_nudge_temperature(local_blockst &block, int16_t x, int16_t y, uint16_t goal, int32_t shift) {
    uint16_t &g = block.temperature[map_tile_index(x, y)];
    if (g < goal) {
        const int32_t step = (goal - g) >> shift;
        g = static_cast<uint16_t>(g + step);
        return step != 0;
    }
    const int32_t step = (g - goal) >> shift;
    g = static_cast<uint16_t>(g - step);
    return step != 0;
}

void local_blockst_update_temperatures(local_blockst &block) {
    bool changed = false;
    for (int32_t k = 0; k < map_block_tiles; ++k) {
        const int16_t x = static_cast<int16_t>(k >> 4), y = static_cast<int16_t>(k & 15);
        for (size_t e = 0; e < block.block_events.size(); ++e)
            if (block.block_events[e])
                block.block_events[e]->remove_amount_at(x, y, block.temperature[k]);
    }
    for (int32_t k = 0; k < map_block_tiles; ++k) {
        const int16_t lx = static_cast<int16_t>(k >> 4), ly = static_cast<int16_t>(k & 15);
        const int16_t mx = static_cast<int16_t>(block.x + lx), my = static_cast<int16_t>(block.y + ly);
        const uint16_t f = block.temperature_target[k];
        uint16_t g = block.temperature[k];
        if (f < g) {
            g = static_cast<uint16_t>(g - (g - f) / 16 - 1);
            changed = true;
        } else if (g < f) {
            g = static_cast<uint16_t>(g + (f - g) / 16 + 1);
            changed = true;
        }
        block.temperature[k] = g;

        if (g > 10507) {
            const int32_t kind = temperature_fire_kind(block.tiletype[k]);
            if (kind != 0) {
                const int32_t wetness = square_wetness_seam ? square_wetness_seam(mx, my, block.z) : 3;
                if (wetness == 3) {
                    if (kind == 1)
                        temperature_start_fire(mx, my, block.z, 10508, 10708);
                    else if (kind == 3 && g > 10907)
                        temperature_start_fire(mx, my, block.z, 10908, 11108);
                    else if (kind == 2 && g > 10657)
                        temperature_start_fire(mx, my, block.z, 10658, 11008);
                }
            }
        }
        if (g < 10001) {
            if (block.flags & block_flag_freeze_connectivity) {
                world.connectivity_dirty = true;
                block.flags &= ~block_flag_freeze_connectivity;
            }
            local_blockst_freeze_tile(block, lx, ly);
        } else {
            if (block.flags & block_flag_thaw_connectivity) {
                world.connectivity_dirty = true;
                block.flags &= ~block_flag_thaw_connectivity;
            }
            if (tiletype_is_ice(block.tiletype[k]))
                if (block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(block))
                    if (ice->tiles[static_cast<size_t>(k)] != 0 && ice->liquid_type[static_cast<size_t>(k)] == 0)
                        local_blockst_melt_tile(block, lx, ly, *ice);
        }
        if (block.temperature[k] > 10179) {
            const uint32_t d = block.designation[k];
            if (!(d & designation_magma) && (d & designation_liquid_depth) >= 1) {
                set_tile_liquid_at(mx, my, block.z, 0, false);
                if (add_mist_seam)
                    add_mist_seam(mx, my, block.z, 100, 1);
            }
        }
    }
    if (local_blockst_update_item_temperatures(block))
        changed = true;
    if (!changed)
        block.flags &= ~block_flag_update_temperature;
}

namespace {
// Each item of the block through the step seam, last to first.
[[gnu::noinline]] bool update_item_temperatures_by_seam(local_blockst &block) {
    bool changed = false;
    item_block_id_walkst walk;
    for (size_t i = block.item_ids.size(); i-- > 0;) {
        if (i >= block.item_ids.size())
            continue;
        itemst *item = walk.find(block.item_ids[i]);
        if (item != nullptr && item_temperature_step_seam(*item))
            changed = true;
    }
    return changed;
}
} // namespace

bool local_blockst_update_item_temperatures(local_blockst &block) {
    // Most blocks of a big map hold no items: they leave before any set-up
    // (the walks are out of line, so this test saves no registers).
    if (block.item_ids.empty() || !item_temperature_step_seam)
        return false;
    // The item code's own step takes the block whole, so that what is the
    // same for all its items is looked up once.
    if (item_temperature_step_seam == item_temperature_block_step)
        return item_temperature_block_pass(block);
    return update_item_temperatures_by_seam(block);
}

void map_update_temperatures() {
    // Melting may make blocks, which joins them to the list: walk it by index.
    // Each block's layers are short runs the hardware does not see coming on a
    // large map, so the next dirty block's are fetched while this one steps.
    const size_t count = world.blocks.size();
    for (size_t i = 0; i < world.blocks.size(); ++i) {
        local_blockst *block = world.blocks[i].get();
        if (!block || !(block->flags & block_flag_update_temperature))
            continue;
        if (i + 1 < count && world.blocks[i + 1])
            temperature_prefetch_layers(*world.blocks[i + 1]);
        local_blockst_update_temperatures(*block);
    }
}
