#include "core/game_kind.h"

int32_t game_kind = 0;
