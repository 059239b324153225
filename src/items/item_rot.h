#pragma once
// Rotting of food and bodies.

struct itemst;
struct item_body_componentst;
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

// Stand-in: the corpse code's body operations replace these three. The
// bogeyman's caste flag; nothing; the unit of origin by its id.
bool item_has_body_part_flag_standin(const itemst &item);
void item_update_body_standin(itemst &item);
unitst *item_get_body_source_unit_standin(const itemst &item);
