#pragma once
// Finding the targets that reference texts name; null when absent.

#include <cstdint>

struct artifactst;
struct world_sitest;
struct abstract_buildingst;
struct world_subregionst;
struct world_underground_layerst;
struct interaction_secret_textsst;

// Scanned from the newest artifact.
artifactst *general_ref_find_artifact(int32_t id);
world_sitest *general_ref_find_site(int32_t id);
abstract_buildingst *general_ref_find_structure(const world_sitest &site, int32_t id);
world_subregionst *general_ref_find_subregion(int32_t id);
world_underground_layerst *general_ref_find_layer(int32_t id);
// The secret source at the pair of indices; null when either is out of range
// or the source is no secret.
const interaction_secret_textsst *general_ref_find_secret(int32_t interaction, int32_t source);
