#pragma once
// The OpenGL texture catalog: every picture of the texture store packed into one texture,
// with per-index texture coordinates (texture_storest::catalog). Main thread only.

#include <cstdint>
#include <vector>

// One picture to place: its padded size (one pixel of border on every side) and store index.
struct catalog_itemst {
    int32_t padded_width = 0;
    int32_t padded_height = 0;
    int32_t index = 0;
    int32_t x = 0; // place in the catalog, set by the packer
    int32_t y = 0;
};

// Sorts the items tallest first and packs them into shelves, widening the catalog in steps of
// 4 pixels until it is at least as wide as tall. Gives the catalog's width and height.
void texture_catalog_pack(std::vector<catalog_itemst> &items, int32_t &width, int32_t &height);

// Least power of two (from 1) not below n.
int32_t texture_catalog_power_of_two(int32_t n);

// Builds and uploads the catalog when the host's renderer draws with OpenGL and it is not
// uploaded yet. Leaves the catalog texture bound.
void texture_catalog_upload();

// Deletes the catalog texture if there is one and marks it not uploaded.
void texture_catalog_delete();

// The main thread's answer to "reset textures": delete, then upload again.
void texture_catalog_reset();
