#include "items/item_rot.h"

// Stand-in: the rot step of the material code (rotten mark, remains, the
// grief of kin) replaces this least form, under which nothing rots.
bool item_rot_step(itemst &) {
    return false;
}
