#pragma once
// Wear that an item's wear timer has built up.

struct itemst;

// While the wear timer is above 806,399: an item already worn past level 2
// falls apart (destroyed with its contents where it lies, or, with
// destroy_directly and when it may be destroyed, detached and taken out of
// the world's lists with flags 0x20010) and the answer is true; otherwise
// the wear level rises by one and the timer drops by 806,400, the item
// leaving and rejoining the world's lists around the change. False when the
// timer is not above 806,399.
// Stand-in: itemst::apply_wear of the item code replaces this function.
bool item_apply_wear(itemst &item, bool destroy_directly);
// Prepares the item for destruction; false for an item that cannot be
// destroyed (flag 0x40000).
// Stand-in: itemst::try_destroy of the item code replaces it; the release of
// references and claims goes through the death services' hook meanwhile.
bool item_try_destroy(itemst &item);
