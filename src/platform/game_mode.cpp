#include "platform/screen_stack.h"

// Outside a game until a colony, adventure or other game starts.
int32_t game_mode = -1;
