#include "core/unit_death.h"

#include "units/unit.h"

// Stand-in: the full death (corpse, events, incident, announcements) of the
// death code replaces this least form, which only marks the unit dead once.
itemst *unit_die(unitst &unit, uint8_t, int16_t, int32_t) {
    unit.flags1 |= unit_flag1_dead;
    return nullptr;
}
