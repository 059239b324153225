#pragma once
// Butchering a body item: one product per tissue material of what is left of
// the body (the material's own butcher item, or a corpse piece keeping the
// tissue), the caste's extra objects of a part, and whole pieces of the
// totem parts. The source itself stays; the caller deletes it.

#include <cstdint>
#include <memory>
#include <vector>

struct buildingst;
struct itemst;
struct job_item_refst;

// The products go, in order of preference, into products (the caller owns
// them; they are already in the world lists), into the building, or onto the
// source's square. Types other than corpse, corpse piece and vermin yield nothing.
void body_item_butcher(itemst &source, buildingst *building, std::vector<itemst *> *products);

// Butchers the remains among a finished job's items (also those in cages and
// animal traps) into the workshop and deletes them.
void job_remains_butcher(const std::vector<std::unique_ptr<job_item_refst>> &job_items, buildingst &workshop);

// The first position where both lists hold the pair, or -1.
int32_t material_pair_find(int16_t mat_type, int32_t mat_index, const std::vector<int16_t> &types,
                           const std::vector<int32_t> &indexes);

