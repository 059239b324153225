#pragma once
// The sub-records a creature or caste owns in lists: materials, tissues,
// graphics entries, appearance and colour modifiers, secretions, sounds.

#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/caste_movement.h"
#include "raws/creatures/caste_products.h"
#include "raws/creatures/named_graphics.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
