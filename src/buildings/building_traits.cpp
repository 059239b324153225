#include "buildings/building_traits.h"

#include "buildings/building_def.h"
#include "buildings/building_handler.h"
#include "buildings/buildings_fwd.h"
#include "map/tile_values.h"

namespace {

struct building_traits_row {
    uint32_t bits;
    int8_t open;
    int8_t solid;
    int8_t stages;
    int8_t removal;
    std::array<int8_t, 4> lists;
};

constexpr std::array<building_traits_row, building_type::count> building_traits_rows() {
    using namespace building_trait;
    namespace bl = building_list;
    constexpr uint32_t ib = item_built;
    constexpr uint32_t seat = ib | furniture | ownable | room_part | assignable; // chair-like furniture
    constexpr uint32_t gate = ib | furniture | worked_from_outside;
    constexpr uint32_t part = ib | machine_component | worked_from_outside;
    return {{
        /* chair */ {seat, 2, 3, 1, 10, {bl::table_coffin_chair_bed_list, bl::chairs, -1, -1}},
        /* bed */
        {seat | partner_shared,
         2,
         3,
         1,
         10,
         {bl::squad_store_buildings, bl::table_coffin_chair_bed_list, bl::bed_traction_bench_list, bl::beds}},
        /* table */ {seat | partner_shared, 2, 3, 1, 10, {bl::table_coffin_chair_bed_list, bl::tables, -1, -1}},
        /* coffin */
        {ib | furniture | ownable | coffin | burial,
         2,
         3,
         1,
         10,
         {bl::table_coffin_chair_bed_list, bl::coffins, -1, -1}},
        /* farm plot */ {ib | footprint_mask | farm_plot, 2, 3, 3, 0, {bl::farm_plots, -1, -1, -1}},
        /* furnace */ {ib | designable | workshop, 2, 3, 3, 10, {bl::all_furnaces, -1, -1, -1}},
        /* trade depot */ {ib | designable | equipment_store, 5, 3, 3, 10, {bl::trade_depots, -1, -1, -1}},
        /* shop */ {ib | designable, 5, 3, 3, 10, {bl::shops, -1, -1, -1}},
        /* door */ {ib | furniture | room_part, 7, 6, 1, 10, {bl::doors, -1, -1, -1}},
        /* floodgate */ {gate, 2, 6, 1, 10, {bl::floodgates, -1, -1, -1}},
        /* box */
        {seat | partner_shared | container,
         2,
         3,
         1,
         10,
         {bl::container_buildings, bl::equipment_store_buildings, bl::squad_store_buildings, bl::boxes}},
        /* weapon rack */
        {seat | partner_shared | equipment_store,
         2,
         3,
         1,
         10,
         {bl::equipment_store_buildings, bl::squad_store_buildings, bl::weapon_racks, -1}},
        /* armor stand */
        {seat | partner_shared | equipment_store,
         2,
         3,
         1,
         10,
         {bl::equipment_store_buildings, bl::squad_store_buildings, bl::armor_stands, -1}},
        /* workshop */ {ib | workshop, 2, 3, 3, 10, {bl::all_workshops, -1, -1, -1}},
        /* cabinet */
        {ib | furniture | room_part | assignable | container,
         2,
         3,
         1,
         10,
         {bl::container_buildings, bl::equipment_store_buildings, bl::squad_store_buildings, bl::cabinets}},
        /* statue */
        {seat | partner_shared | worked_from_outside | cage_chain_statue, 2, 3, 1, 10, {bl::statues, -1, -1, -1}},
        /* glass window */ {ib | worked_from_outside, 2, 6, 1, 10, {bl::windows, -1, -1, -1}},
        /* gem window */ {ib | worked_from_outside, 2, 6, 1, 10, {bl::windows, -1, -1, -1}},
        /* well */
        {ib | designable | room_part | assignable | worked_from_outside, 2, 4, 1, 50, {bl::wells, -1, -1, -1}},
        /* bridge */
        {ib | designable | worked_from_outside | machine_component, 5, 3, 3, 10, {bl::bridges, -1, -1, -1}},
        /* dirt road */ {ib | footprint_mask, 2, 3, 3, 10, {bl::roads, -1, -1, -1}},
        /* paved road */ {ib | footprint_mask, 5, 3, 3, 10, {bl::roads, -1, -1, -1}},
        /* siege engine */ {ib, 2, 3, 3, 10, {-1, -1, -1, -1}},
        /* trap */ {ib | room_part, 7, 3, 1, 10, {bl::traps, -1, -1, -1}},
        /* animal trap */ {ib | furniture | worked_from_outside, 2, 3, 1, 10, {-1, -1, -1, -1}},
        /* support */ {ib | designable | room_part, 2, 3, 1, 10, {bl::supports, -1, -1, -1}},
        /* archery target */ {ib | designable | assignable, 7, 3, 1, 10, {bl::archery_targets, -1, -1, -1}},
        /* chain */ {seat | partner_shared | cage_chain_statue, 2, 3, 1, 10, {bl::chains, -1, -1, -1}},
        /* cage */ {seat | partner_shared | cage_chain_statue, 2, 3, 1, 10, {bl::cages, -1, -1, -1}},
        /* stockpile */ {footprint_mask, 2, 3, 1, 0, {bl::all_stockpiles, -1, -1, -1}},
        /* zone */ {footprint_mask | no_tiles, 2, 3, 1, 0, {bl::all_zones, -1, -1, -1}},
        /* upright weapon */ {ib | room_part, 2, 3, 1, 10, {bl::upright_weapons, -1, -1, -1}},
        /* wagon */ {ib | designable, 2, 3, 3, 10, {bl::wagons, -1, -1, -1}},
        /* screw pump */
        {ib | designable | machine_component, 2, 6, 1, 10, {bl::machine_parts, bl::screw_pumps, -1, -1}},
        /* construction */ {ib, 2, 3, 1, 10, {-1, -1, -1, -1}},
        /* hatch */ {gate | room_part, 7, 5, 1, 10, {bl::hatches, -1, -1, -1}},
        /* wall grate */ {gate, 2, 7, 1, 10, {bl::wall_grates, -1, -1, -1}},
        /* floor grate */ {gate, 2, 7, 1, 10, {bl::floor_grates, -1, -1, -1}},
        /* vertical bars */ {gate, 2, 7, 1, 10, {bl::vertical_bars, -1, -1, -1}},
        /* floor bars */ {gate, 2, 7, 1, 10, {bl::floor_bars, -1, -1, -1}},
        /* gear assembly */ {part, 2, 3, 1, 10, {bl::machine_parts, bl::gear_assemblies, -1, -1}},
        /* horizontal axle */ {part, 2, 3, 1, 10, {bl::machine_parts, bl::horizontal_axles, -1, -1}},
        /* vertical axle */ {part, 2, 3, 1, 10, {bl::machine_parts, bl::vertical_axles, -1, -1}},
        /* water wheel */
        {part | designable | power_source, 2, 6, 1, 10, {bl::machine_parts, bl::water_wheels, -1, -1}},
        /* windmill */ {part | designable | power_source, 2, 3, 1, 10, {bl::machine_parts, bl::windmills, -1, -1}},
        /* traction bench */
        {ib | furniture | room_part, 2, 3, 1, 10, {bl::bed_traction_bench_list, bl::traction_benches, -1, -1}},
        /* slab */ {seat | partner_shared | worked_from_outside, 2, 3, 1, 10, {bl::slabs, -1, -1, -1}},
        /* nest */ {ib, 5, 3, 1, 10, {bl::nests, -1, -1, -1}},
        /* nest box */ {ib, 5, 3, 1, 10, {bl::nest_boxes, -1, -1, -1}},
        /* hive */ {ib, 5, 3, 1, 10, {bl::hives, -1, -1, -1}},
        /* rollers */ {part, 2, 3, 1, 10, {bl::machine_parts, bl::rollers, -1, -1}},
        /* instrument */ {ib | room_part, 2, 3, 1, 10, {bl::instruments, -1, -1, -1}},
        /* bookcase */ {ib | room_part, 5, 3, 1, 10, {bl::equipment_store_buildings, bl::bookcases, -1, -1}},
    }};
}

constexpr std::array<building_type_traitsst, building_type::count> building_traits_table = [] {
    std::array<building_type_traitsst, building_type::count> out{};
    const auto rows = building_traits_rows();
    for (size_t i = 0; i < rows.size(); ++i)
        out[i] = {rows[i].bits, rows[i].open, rows[i].solid, rows[i].stages, rows[i].removal, rows[i].lists};
    return out;
}();

constexpr building_type_traitsst building_traits_none{};

// By furnace type 0-7.
constexpr std::array<std::array<int8_t, 2>, building_furnace_type_count> building_traits_furnace_lists = {{
    {building_list::wood_furnaces, -1},
    {building_list::smelters, -1},
    {building_list::glass_furnaces, -1},
    {building_list::kilns, -1},
    {building_list::smelters, building_list::magma_smelters},
    {building_list::glass_furnaces, -1},
    {building_list::kilns, -1},
    {building_list::custom_furnaces, -1},
}};

// By workshop type 0-24; the millstone is also a machine part.
constexpr std::array<std::array<int8_t, 3>, building_workshop_type_count> building_traits_workshop_lists = {{
    {building_list::carpenters_workshops, -1, -1},
    {building_list::farmers_workshops, -1, -1},
    {building_list::masons_workshops, -1, -1},
    {building_list::craftsmans_workshops, -1, -1},
    {building_list::jewelers_workshops, -1, -1},
    {building_list::forges, -1, -1},
    {building_list::magma_forges, building_list::forges, -1},
    {building_list::bowyers_workshops, -1, -1},
    {building_list::mechanics_workshops, -1, -1},
    {building_list::siege_workshops, -1, -1},
    {building_list::butchers_shops, -1, -1},
    {building_list::leather_works, -1, -1},
    {building_list::tanners_shops, -1, -1},
    {building_list::clothiers_shops, -1, -1},
    {building_list::fisheries, -1, -1},
    {building_list::stills, -1, -1},
    {building_list::looms, -1, -1},
    {building_list::mills, building_list::querns, -1},
    {building_list::kennels, -1, -1},
    {building_list::kitchens, -1, -1},
    {building_list::asheries, -1, -1},
    {building_list::dyers_shops, -1, -1},
    {building_list::mills, building_list::millstones, building_list::machine_parts},
    {building_list::custom_workshops, -1, -1},
    {building_list::tool_workshops, -1, -1},
}};

// Blocking tiles of a workshop type, as (dx, dy) pairs; {-1, -1} ends a row.
using building_traits_tiles = std::array<std::array<int8_t, 2>, 6>;
constexpr std::array<building_traits_tiles, building_workshop_type_count> building_traits_workshop_blocks = {{
    {{{0, 1}, {0, 2}, {2, 2}, {-1, -1}}},               // carpenter's
    {{{1, 0}, {0, 2}, {-1, -1}}},                       // farmer's
    {{{2, 0}, {2, 1}, {0, 1}, {-1, -1}}},               // mason's
    {{{2, 0}, {0, 1}, {0, 2}, {1, 2}, {-1, -1}}},       // craftsman's
    {{{2, 0}, {2, 1}, {2, 2}, {-1, -1}}},               // jeweler's
    {{{0, 1}, {2, 1}, {-1, -1}}},                       // metalsmith's forge
    {{{0, 1}, {2, 1}, {-1, -1}}},                       // magma forge
    {{{0, 0}, {0, 1}, {0, 2}, {-1, -1}}},               // bowyer's
    {{{2, 1}, {-1, -1}}},                               // mechanic's
    {{{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}}}, // siege workshop
    {{{2, 0}, {2, 1}, {0, 1}, {-1, -1}}},               // butcher's
    {{{2, 0}, {2, 2}, {0, 1}, {-1, -1}}},               // leather works
    {{{0, 0}, {0, 2}, {2, 1}, {-1, -1}}},               // tanner's
    {{{0, 0}, {1, 2}, {-1, -1}}},                       // clothier's
    {{{0, 0}, {1, 0}, {1, 2}, {-1, -1}}},               // fishery
    {{{0, 0}, {-1, -1}}},                               // still
    {{{1, 0}, {-1, -1}}},                               // loom
    {{{-1, -1}}},                                       // quern
    {{{-1, -1}}},                                       // kennels
    {{{1, 0}, {2, 0}, {2, 1}, {-1, -1}}},               // kitchen
    {{{1, 0}, {0, 2}, {-1, -1}}},                       // ashery
    {{{1, 0}, {0, 2}, {2, 2}, {-1, -1}}},               // dyer's
    {{{-1, -1}}},                                       // millstone
    {{{-1, -1}}},                                       // custom: its definition's grid
    {{{-1, -1}}},                                       // tool workshop
}};

// Tile types an animal trap stands on in a way that blocks.
constexpr int16_t building_traits_trap_tile_a = 35;
constexpr int16_t building_traits_trap_tile_b = 42;
constexpr int16_t building_traits_trap_tile_c = 32;

} // namespace

const building_type_traitsst &building_type_traits(int32_t type) {
    if (type < 0 || type >= building_type::count)
        return building_traits_none;
    return building_traits_table[static_cast<size_t>(type)];
}

std::array<int8_t, 2> building_furnace_type_lists(int32_t furnace_type) {
    if (furnace_type < 0 || furnace_type >= building_furnace_type_count)
        return {-1, -1};
    return building_traits_furnace_lists[static_cast<size_t>(furnace_type)];
}

std::array<int8_t, 3> building_workshop_type_lists(int32_t workshop_type) {
    if (workshop_type < 0 || workshop_type >= building_workshop_type_count)
        return {-1, -1, -1};
    return building_traits_workshop_lists[static_cast<size_t>(workshop_type)];
}

bool building_type_blocks_tile(int32_t type, int32_t subtype, int32_t custom_type, int32_t dx, int32_t dy, int32_t x,
                               int32_t y, int32_t z) {
    if ((type == building_type::workshop && subtype == workshop_type_custom) ||
        (type == building_type::furnace && subtype == furnace_type_custom)) {
        const building_defst *def = building_def_for(type, subtype, custom_type);
        return def && def->blocks_at(dx, dy);
    }
    switch (type) {
    case building_type::statue:
    case building_type::window_glass:
    case building_type::window_gem:
    case building_type::well:
        return true;
    case building_type::furnace:
        return subtype >= 0 && subtype < furnace_type_custom && dx == 1 && dy == 0;
    case building_type::construction:
        return subtype == 0 || subtype == 1;
    case building_type::water_wheel:
        return dx == 1 || dy == 1;
    case building_type::windmill:
        return dx == 1 && dy == 1;
    case building_type::animal_trap: {
        const int64_t tx = int64_t{x} + dx, ty = int64_t{y} + dy;
        if (tx < INT16_MIN || tx > INT16_MAX || ty < INT16_MIN || ty > INT16_MAX || z < INT16_MIN || z > INT16_MAX)
            return false;
        const int16_t tile =
            get_tiletype_at(static_cast<int16_t>(tx), static_cast<int16_t>(ty), static_cast<int16_t>(z));
        return tile == building_traits_trap_tile_a || tile == building_traits_trap_tile_b ||
               tile == building_traits_trap_tile_c;
    }
    case building_type::workshop: {
        if (subtype < 0 || subtype >= building_workshop_type_count)
            return false;
        for (const auto &tile : building_traits_workshop_blocks[static_cast<size_t>(subtype)]) {
            if (tile[0] < 0)
                break;
            if (tile[0] == dx && tile[1] == dy)
                return true;
        }
        return false;
    }
    default:
        return false;
    }
}
