#include "map/passability.h"
#include "units/unit.h"

uint32_t unitst::get_movement_mask(int32_t, int32_t) const {
    return movement_mask_walker;
}
