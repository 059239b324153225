#pragma once
// The art image an engraving shows, made when a screen first needs it and
// remembered by world position, so an engraving unloaded with its part of the
// map and loaded again gets the same image back.

#include <cstdint>

struct art_imagest;
struct art_image_elementst;
struct engraving_recordst;

// Makes sure the engraving has an image (when a slot can be had) and a glyph.
void engraving_get_art(engraving_recordst &engraving);

// The image in (chunk id, slot), or null: no chunk, a slot outside 0-499 or
// an empty slot.
art_imagest *art_image_at(int32_t chunk_id, int16_t slot);

// Stand-in: the image code gives each element kind its glyph; until then no
// element has one (-1) and an engraving keeps its random glyph.
int32_t art_image_element_display_tile(const art_image_elementst &element);

inline constexpr int32_t art_image_chunk_slots = 500;
