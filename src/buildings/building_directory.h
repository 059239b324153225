#pragma once
// The building steps of the game save and load: the directory of ids and
// types, the active list, the bodies in directory order and the list
// rebuilding once every body is read.
// Stand-in: the game save code calls these under the names of its own steps;
// it replaces them with its directory steps and keeps the building parts.

#include <cstdint>

class compressed_filest;

// int32 count, then per building in id order its id and type (each joins the
// save-order list); then the active list as a count and ids.
bool save_allocate_records(compressed_filest &file);
// Each building of the save-order list writes its body; the list is emptied.
bool save_building_bodies(compressed_filest &file);

// Reads the directory: every building is made by type, given its id and put in
// the world's list and the save-order list. A type that makes no building ends
// the program ("FATAL ERROR", "NULL building pointer on load"); an active id
// that names no building is logged and skipped. False on a damaged file.
bool load_fixup_pointers(compressed_filest &file);
// Reads the bodies in save-order, looking jobs up through one index built for
// the load; the list is emptied.
bool load_building_bodies(compressed_filest &file, int32_t version);
// After the bodies: every building joins its lists (the active list was
// restored from the directory).
void world_sav_read_step();
