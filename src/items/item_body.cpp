#include "items/item_body_pieces.h"

#include "units/unit.h"

// Stand-in: the corpse code's full copy (body vectors, attributes, sizes,
// flags, yields and materials) replaces this least form of who it was.
void item_body_componentst::copy_body_from_unit(const unitst &unit, bool) {
    race = unit.race;
    caste = unit.caste;
    race_2 = unit.race;
    caste_2 = unit.caste;
    unit_id = unit.id;
}
