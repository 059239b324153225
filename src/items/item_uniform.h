#pragma once
// Uniform matching, equipment scores and sharpness: the item operations are
// members of itemst (item.h); here are the material classes they share with
// the military screen.

#include <cstdint>

struct materialst;

// The military screen's material classes of a uniform or ammunition entry.
inline constexpr int16_t uniform_material_class_leather = 1;
inline constexpr int16_t uniform_material_class_cloth = 2;
inline constexpr int16_t uniform_material_class_wood = 3;
inline constexpr int16_t uniform_material_class_stone = 5;
inline constexpr int16_t uniform_material_class_metal = 14;
inline constexpr int16_t uniform_material_class_metal2 = 16;
inline constexpr int16_t uniform_material_class_gem = 17;
inline constexpr int16_t uniform_material_class_bone = 18;
inline constexpr int16_t uniform_material_class_shell = 19;
inline constexpr int16_t uniform_material_class_pearl = 20;
inline constexpr int16_t uniform_material_class_tooth = 21;
inline constexpr int16_t uniform_material_class_horn = 22;
inline constexpr int16_t uniform_material_class_plant_fiber = 27;
inline constexpr int16_t uniform_material_class_silk = 28;
inline constexpr int16_t uniform_material_class_yarn = 29;

// Choice bits of a uniform entry.
inline constexpr uint32_t uniform_choice_any_weapon = 0x1;
inline constexpr uint32_t uniform_choice_melee = 0x2;
inline constexpr uint32_t uniform_choice_ranged = 0x4;

// Whether the class tests the material at all (every other value matches anything).
bool uniform_material_class_has_test(int16_t material_class);
// The class's test; a class with a test fails on a missing material.
bool uniform_material_class_matches(int16_t material_class, const materialst *material);
// The military screen's word for a class; "BROKEN" for a class without a test.
const char *uniform_material_class_label(int16_t material_class);
