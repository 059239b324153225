#pragma once
// Ownership, designations and bookkeeping marks of items.

struct itemst;

// The owner of a stolen pet learns of the loss.
void item_notify_pet_stolen(itemst &item);
