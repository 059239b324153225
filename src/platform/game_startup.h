#pragma once
// Everything that happens once before the first frame, on the main thread
// while the simulation thread waits.

// Versions, logs, command line, option files, sound, random seeds, folders,
// diplomacy scripts, id counters, lookup tables, the first screen with the
// intro movies above it, and the speech files. Always true.
bool game_startup();
