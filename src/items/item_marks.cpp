#include "items/item_marks.h"

// Stand-in: the ownership code's emotion for the owner of a stolen pet
// replaces this least form, which tells nobody.
void item_notify_pet_stolen(itemst &) {
}
