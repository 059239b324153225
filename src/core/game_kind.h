#pragma once
// The kind of game in play, kept in the save: 0, 3 and 8 colony games, 1 and
// 9 adventurer games, 2 legends.

#include <cstdint>

// Stand-in: the game loader keeps the kind of the loaded game in its own state,
// which replaces this variable.
extern int32_t game_kind;
