#include "raws/materials/builtin_materials.h"

#include <array>
#include <memory>
#include <string>

#include "core/save_helpers.h"
#include "core/text_context.h"
#include "raws/creatures/descriptor.h"
#include "raws/inorganic_raw.h"
#include "raws/loader/raw_lookups.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "world/world.h"

namespace {

constexpr uint16_t builtin_mat_no_temp = material_temperature_none;
constexpr int32_t builtin_mat_no_density = material_property_none;

struct builtin_material_rowst {
    int32_t slot;
    const char *token;
    // SOLID, POWDER, PASTE, PRESSED, LIQUID, GAS; the adjectives are the same.
    std::array<const char *, 6> names;
    int32_t solid_density;
    int32_t liquid_density;
    uint16_t spec_heat;
    uint16_t heatdam_point;
    uint16_t ignite_point;
    uint16_t melting_point;
    uint16_t boiling_point;
    uint16_t mat_fixed_temp;
    int32_t value;
    std::array<int16_t, 2> basic_color;
    std::array<int16_t, 3> build_color;
    // Colour patterns: the solid states, LIQUID, GAS.
    std::array<const char *, 3> colors;
    int32_t flag;           // one extra flag bit, -1 for none
    int16_t temp_diet_info; // -1 for none
    bool glass;
};

// Short names for "keeps the default" in the table below.
constexpr uint16_t bm_nt = builtin_mat_no_temp;
constexpr int32_t bm_nd = builtin_mat_no_density;

// clang-format off
const builtin_material_rowst builtin_material_rows[] = {
    {0, "INORGANIC", {"rock", "rock", "rock", "rock", "magma", "boiling magma"},
     2000, 2000, 1000, bm_nt, bm_nt, 11500, 13000, 12000, 1, {7, 0}, {7, 0, 0},
     {"GRAY", "RED", "RED"}, -1, -1, false},
    {1, "AMBER", {"amber", "ground amber", "amber paste", "pressed amber", "", ""},
     1200, 1200, 1000, 11000, bm_nt, bm_nt, bm_nt, bm_nt, 2, {6, 0}, {6, 0, 0},
     {"AMBER", "AMBER", "AMBER"}, 57, -1, false},
    {2, "CORAL", {"coral", "ground coral", "coral paste", "pressed coral", "", ""},
     1200, bm_nd, 1000, 10600, bm_nt, bm_nt, bm_nt, bm_nt, 2, {7, 1}, {7, 0, 1},
     {"WHITE", "WHITE", "WHITE"}, 57, -1, false},
    {3, "GLASS_GREEN", {"green glass", "ground green glass", "green glass paste", "pressed green glass",
                        "molten green glass", "boiling green glass"},
     2600, 2240, 700, bm_nt, bm_nt, 13600, 16000, bm_nt, 2, {2, 0}, {2, 0, 0},
     {"DARK_GREEN", "RED", "RED"}, -1, -1, true},
    {4, "GLASS_CLEAR", {"clear glass", "ground clear glass", "clear glass paste", "pressed clear glass",
                        "molten clear glass", "boiling clear glass"},
     2600, 2240, 700, bm_nt, bm_nt, 13600, 16000, bm_nt, 5, {3, 0}, {3, 0, 0},
     {"CLEAR", "RED", "RED"}, -1, -1, true},
    {5, "GLASS_CRYSTAL", {"crystal glass", "ground crystal glass", "crystal glass paste", "pressed crystal glass",
                          "molten crystal glass", "boiling crystal glass"},
     2600, 2240, 700, bm_nt, bm_nt, 13600, 16000, bm_nt, 10, {7, 1}, {7, 0, 1},
     {"CLEAR", "RED", "RED"}, -1, -1, true},
    {6, "WATER", {"ice", "snow", "slush", "ice", "water", "steam"},
     920, 1000, 4181, bm_nt, bm_nt, 10000, 10180, bm_nt, 1, {1, 0}, {3, 0, 0},
     {"WHITE", "CLEAR", "CLEAR"}, 72, -1, false},
    {7, "COAL", {"coal", "coal powder", "coal slush", "pressed coal", "", ""},
     1346, bm_nd, 409, bm_nt, 11440, bm_nt, bm_nt, bm_nt, 2, {0, 1}, {0, 0, 1},
     {"BLACK", "BLACK", "BLACK"}, -1, -1, false},
    {8, "POTASH", {"potash", "potash", "potash slush", "pressed potash", "", ""},
     1200, bm_nd, 800, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, 3, {7, 1}, {7, 0, 1},
     {"WHITE", "WHITE", "WHITE"}, -1, -1, false},
    {9, "ASH", {"ash", "ash", "ash paste", "pressed ash", "", ""},
     1200, bm_nd, 800, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, 1, {7, 0}, {7, 0, 0},
     {"GRAY", "GRAY", "GRAY"}, -1, -1, false},
    {10, "PEARLASH", {"pearlash", "pearlash", "pearlash paste", "pressed pearlash", "", ""},
     1200, bm_nd, 800, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, 4, {7, 1}, {7, 0, 1},
     {"WHITE", "WHITE", "WHITE"}, -1, -1, false},
    {11, "LYE", {"frozen lye", "frozen lye powder", "lye slush", "frozen lye", "lye", "boiling lye"},
     920, 1000, 4181, bm_nt, bm_nt, 10000, 10180, bm_nt, 2, {7, 0}, {7, 0, 0},
     {"CLEAR", "CLEAR", "CLEAR"}, -1, -1, false},
    {12, "MUD", {"mud", "dirt", "mud", "pressed dirt", "", ""},
     1200, bm_nd, 800, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, 1, {6, 0}, {6, 0, 0},
     {"BROWN", "BROWN", "BROWN"}, -1, -1, false},
    {13, "VOMIT", {"vomit", "vomit", "vomit", "pressed vomit", "", ""},
     1200, bm_nd, 4181, 10180, bm_nt, bm_nt, bm_nt, bm_nt, 1, {2, 0}, {2, 0, 0},
     {"DARK_GREEN", "DARK_GREEN", "DARK_GREEN"}, -1, 2,
     false},
    {14, "SALT", {"salt", "salt", "salt", "salt", "molten salt", "boiling salt"},
     1200, 1200, 854, bm_nt, bm_nt, 11442, 12637, bm_nt, 10, {7, 0}, {7, 0, 1},
     {"WHITE", "WHITE", "WHITE"}, -1, -1, false},
    {15, "FILTH_B", {"filth", "filth", "filth", "pressed filth", "", ""},
     1200, bm_nd, 4181, 10180, bm_nt, bm_nt, bm_nt, bm_nt, 1, {6, 0}, {6, 0, 0},
     {"BROWN", "BROWN", "BROWN"}, -1, 7, false},
    {16, "FILTH_Y", {"frozen filth", "frozen filth powder", "filth slush", "frozen filth", "filth", "boiling filth"},
     920, 1000, 4181, 10180, bm_nt, 10000, 10180, bm_nt, 1, {6, 1}, {6, 0, 1},
     {"YELLOW", "YELLOW", "YELLOW"}, -1, 7, false},
    {17, "UNKNOWN_SUBSTANCE", {"unknown frozen substance", "unknown frozen powder", "unknown slush",
                               "unknown frozen substance", "unknown substance", "unknown boiling substance"},
     920, 1000, 4181, 10180, bm_nt, 10000, 10180, bm_nt, 1, {7, 0}, {7, 0, 0},
     {"GRAY", "GRAY", "GRAY"}, -1, 7, false},
    {18, "GRIME", {"grime", "grime", "grime paste", "pressed grime", "", ""},
     1200, bm_nd, 800, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, 1, {2, 0}, {2, 0, 0},
     {"BROWN", "BROWN", "BROWN"}, -1, 6, false},
    {19, "CREATURE_1", {"unknown frozen creature substance", "unknown frozen creature powder", "unknown creature paste",
                        "unknown pressed frozen creature substance", "unknown creature substance",
                        "unknown boiling creature substance"},
     2000, 2000, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, 1, {7, 0}, {7, 0, 0},
     {"GRAY", "GRAY", "GRAY"}, -1, -1, false},
    {419, "PLANT_1", {"unknown frozen plant substance", "unknown frozen plant powder", "unknown frozen plant paste",
                      "unknown pressed frozen plant substance", "unknown plant substance",
                      "unknown boiling plant substance"},
     2000, 2000, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, bm_nt, 1, {6, 0}, {6, 0, 0},
     {"BROWN", "BROWN", "BROWN"}, -1, -1, false},
};
// clang-format on

// The row's names in the order SOLID, POWDER, PASTE, PRESSED, LIQUID, GAS.
constexpr std::array<int16_t, 6> builtin_mat_name_states{material_state_solid,  material_state_powder,
                                                         material_state_paste,  material_state_pressed,
                                                         material_state_liquid, material_state_gas};

// Glass mechanics per kind: yield, fracture, strain at yield.
struct builtin_glass_mechanicst {
    int32_t kind, yield, fracture, strain;
};
constexpr builtin_glass_mechanicst builtin_glass_mechanics[] = {
    {material_impact, 1000000, 1000000, 2222}, {material_compressive, 1000000, 1000000, 2222},
    {material_tensile, 33000, 33000, 47},      {material_torsion, 33000, 33000, 113},
    {material_shear, 33000, 33000, 113},       {material_bending, 33000, 33000, 47},
};

constexpr int32_t builtin_glass_max_edge = 15000;
constexpr int32_t builtin_slot_ash = 9;

void builtin_material_fill(materialst &m, const builtin_material_rowst &row) {
    m.id = row.token;
    for (size_t i = 0; i < row.names.size(); ++i) {
        const auto state = static_cast<size_t>(builtin_mat_name_states[i]);
        m.state_name[state] = row.names[i];
        m.state_adj[state] = row.names[i];
    }
    m.solid_density = row.solid_density;
    m.liquid_density = row.liquid_density;
    m.spec_heat = row.spec_heat;
    m.heatdam_point = row.heatdam_point;
    m.ignite_point = row.ignite_point;
    m.melting_point = row.melting_point;
    m.boiling_point = row.boiling_point;
    m.mat_fixed_temp = row.mat_fixed_temp;
    m.material_value = row.value;
    m.basic_color = row.basic_color;
    m.build_color = row.build_color;

    const int32_t solid_color = token_list_index(world.raws.descriptors, row.colors[0]);
    for (int16_t state : {material_state_solid, material_state_powder, material_state_paste, material_state_pressed})
        m.state_color[static_cast<size_t>(state)] = solid_color;
    m.state_color[material_state_liquid] = token_list_index(world.raws.descriptors, row.colors[1]);
    m.state_color[material_state_gas] = token_list_index(world.raws.descriptors, row.colors[2]);

    if (row.flag >= 0)
        flagarray_set(m.flags, row.flag);
    m.temp_diet_info = row.temp_diet_info;
    if (row.glass) {
        flagarray_set(m.flags, material_flag_items_hard);
        flagarray_set(m.flags, material_flag_is_glass);
        m.max_edge = builtin_glass_max_edge;
        for (const auto &g : builtin_glass_mechanics) {
            const auto kind = static_cast<size_t>(g.kind);
            m.yield[kind] = g.yield;
            m.fracture[kind] = g.fracture;
            m.strain_at_yield[kind] = g.strain;
        }
    }
}

// Ash glazes with the "ASH_GLAZE" inorganic when the raws have one.
void builtin_material_add_ash_glaze(materialst &ash) {
    const int32_t glaze = inorganic_raws_find_by_token(world.raws.inorganics, "ASH_GLAZE");
    if (glaze < 0)
        return;
    material_reaction_productst &product = ash.reaction_product;
    product.id.emplace_back("GLAZE_MAT");
    product.item_type.push_back(-1);
    product.item_subtype.push_back(-1);
    product.material_type.push_back(0);
    product.material_index.push_back(glaze);
    product.item_token.emplace_back("NONE");
    product.item_subtype_token.emplace_back("NONE");
    product.material_token[0].emplace_back("INORGANIC");
    product.material_token[1].emplace_back("ASH_GLAZE");
    product.material_token[2].emplace_back();
}

} // namespace

void builtin_materials_delete() {
    auto &table = world.raws.material_tables.builtin_materials;
    for (size_t slot = 0; slot < table.size(); ++slot)
        table.replace(slot, nullptr);
}

void builtin_materials_create() {
    builtin_materials_delete();
    auto &table = world.raws.material_tables.builtin_materials;
    table.resize(builtin_material_slot_count);
    for (const builtin_material_rowst &row : builtin_material_rows) {
        auto material = std::make_unique<materialst>();
        builtin_material_fill(*material, row);
        if (row.slot == builtin_slot_ash)
            builtin_material_add_ash_glaze(*material);
        table.replace(static_cast<size_t>(row.slot), std::move(material));
    }
}
