#pragma once
// How spheres relate to each other (broader, narrower, opposed, associated)
// and which language symbols a name tied to a sphere draws on or avoids.

#include <cstdint>
#include <vector>

// Each replaces the list with the related spheres; empty for a sphere the
// tables do not name (values outside 0-129 included).
void sphere_broader_spheres(int16_t sphere, std::vector<int16_t> &spheres);
void sphere_narrower_spheres(int16_t sphere, std::vector<int16_t> &spheres);
void sphere_opposed_spheres(int16_t sphere, std::vector<int16_t> &spheres);
void sphere_associated_spheres(int16_t sphere, std::vector<int16_t> &spheres);

// Appends to both lists the indexes of the loaded language symbols whose
// tokens the sphere uses and avoids; tokens without a symbol are skipped.
// A sphere may land the same symbol in both lists; callers remove from the
// avoid list what the use list holds.
void sphere_name_symbols(int16_t sphere, std::vector<int32_t> &use, std::vector<int32_t> &avoid);
