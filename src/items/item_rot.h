#pragma once
// Rotting of food and bodies.

struct itemst;

// One step of rotting; true tells the caller to destroy the item.
bool item_rot_step(itemst &item);
