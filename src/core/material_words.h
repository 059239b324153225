#pragma once
// Words of a material in item texts: the material word of an item, the stone
// and gem words of a material, and a gem shape in a material.
//
// Stand-in: the front end's material words replace this file (the same four
// operations).

#include <cstdint>
#include <string>

// The owner part of the name of a figure's own material (types 219-418),
// appended: the figure's translated visible name and "'s " when the figure
// exists and is named; nothing for any other material.
void material_owner_prefix(std::string &out, int16_t mat_type, int32_t mat_index);

// Appends the material's prefix and its name in the matter state;
// "unknown material" when it does not exist.
void material_state_phrase(std::string &out, int16_t mat_type, int32_t mat_index, int16_t state);

// Category bits used when no particular material is meant: 0x1 plant, 0x2 and
// 0x80 wood, 0x4 cloth, 0x8 silk, 0x10 leather, 0x20 bone, 0x40 shell, 0x100
// soap, 0x200 tooth, 0x400 horn, 0x800 pearl, 0x1000 yarn, 0x2000 strand.
// Replaces out; false (and "unknown material") when the material does not exist.
bool material_word(std::string &out, int16_t mat_type, int32_t mat_index, int32_t category_flags, bool adjective,
                   int16_t state);
// The stone name, or the plain material name; false and out untouched without a material.
bool material_stone_word(std::string &out, int16_t mat_type, int32_t mat_index);
// The gem name (plural "STP": the singular and "s"), or the plain material name.
bool material_gem_word(std::string &out, int16_t mat_type, int32_t mat_index, bool plural);
// The name of a gem of the shape in the material; false for shape -1 or one
// outside the shape list. count -1 asks for the plural without a count.
bool gem_shape_text(std::string &out, int16_t mat_type, int32_t mat_index, int32_t shape, int32_t count,
                    int32_t category_flags);
