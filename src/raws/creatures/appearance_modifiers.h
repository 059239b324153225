#pragma once
// How individuals of a caste differ in looks: body and part appearance
// modifiers, tissue colour modifiers, hair-style units and shearable layers.

#include <cstdint>
#include <string>
#include <vector>

struct appearance_modifierst {};      // Stand-in: replaced by the appearance modifier tokens.
struct body_appearance_modifierst {}; // Stand-in: replaced by the appearance modifier tokens.
struct bp_appearance_modifierst {};   // Stand-in: replaced by the appearance modifier tokens.
struct color_modifierst {};           // Stand-in: replaced by the colour modifier tokens.
struct tissue_style_unitst {};        // Stand-in: replaced by the tissue style tokens.
struct shearable_tissue_layerst {};   // Stand-in: replaced by the tissue style tokens.
