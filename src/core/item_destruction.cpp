#include "core/item_destruction.h"

#include "items/item_holders.h"

// Stand-in: the destruction with contents, captives and artifacts of the
// item removal code replaces this least form.
void item_destroy_with_contents(itemst &item, bool, int16_t, int16_t, int16_t, bool) {
    item_holders_take_out_of_game(item);
}
