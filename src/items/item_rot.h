#pragma once
// Rotting of food and bodies.

struct itemst;
struct unitst;

// One step of rotting; true tells the caller to destroy the item. An artifact
// never rots. The first step of a sound item marks it rotten; a rotten corpse
// loses every layer of a rotting tissue, drops what its unit still carried and
// grieves the unit's kin; a rotten raw fish leaves the bodies of its fish.
bool item_rot_step(itemst &item);

// Emotion 179 ("The body of ... decayed without burial.") for the kin of the
// unit whose body decays, when the colony knows the unit died and the body
// does not lie in the unit's own coffin.
void item_rot_grieve(const itemst &body, unitst &unit);
