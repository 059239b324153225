#pragma once
// The sub-records a creature or caste owns in lists: materials, tissues,
// graphics entries, appearance and colour modifiers, secretions, sounds.
// Stand-in: empty records so the owning lists exist; the creature token,
// material and graphics parsers that fill them replace each one with the real
// record under the same name.

#include "raws/creatures/named_graphics.h"
#include "raws/materials/material.h"

struct tissue_rawst {};                // Stand-in: replaced by the tissue raws.
struct body_appearance_modifierst {};  // Stand-in: replaced by the appearance modifier tokens.
struct bp_appearance_modifierst {};    // Stand-in: replaced by the appearance modifier tokens.
struct color_modifierst {};            // Stand-in: replaced by the colour modifier tokens.
struct tissue_style_unitst {};         // Stand-in: replaced by the tissue style tokens.
struct shearable_tissue_layerst {};    // Stand-in: replaced by the tissue style tokens.
struct caste_secretionst {};           // Stand-in: replaced by the caste material tokens.
struct caste_soundst {};               // Stand-in: replaced by the caste sound tokens.
struct material_force_multiplierst {}; // Stand-in: replaced by the caste material tokens.
