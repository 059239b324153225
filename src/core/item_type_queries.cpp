#include "core/item_type_queries.h"

bool item_type_uses_plain_material(int16_t item_type) {
    switch (item_type) {
    case 23: // CORPSE
    case 45: // CORPSEPIECE
    case 46: // REMAINS
    case 48: // FISH
    case 49: // FISH_RAW
    case 50: // VERMIN
    case 51: // PET
    case 71: // FOOD
    case 87: // EGG
        return false;
    default:
        return true;
    }
}
