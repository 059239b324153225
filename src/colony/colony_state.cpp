#include "colony/colony_state.h"

colony_statest colony_state;
