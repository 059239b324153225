#pragma once
// Stand-in: history and culture records that the world object owns before
// their own code exists (art forms, written contents, identities, entity
// populations, art image chunks, event collections); each is replaced by its
// real header then.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

struct poetic_formst {
    int32_t id = -1;
    language_namest name;
};
struct musical_formst {
    int32_t id = -1;
    language_namest name;
};
struct dance_formst {
    int32_t id = -1;
    language_namest name;
};
struct written_contentst {
    int32_t id = -1;
    std::string title;
};
struct identityst {
    int32_t id = -1;
    // needed by h46: the word the appearance muscle rule tests (0 in a new identity).
    int32_t appearance_word = 0;
};
struct art_imagest;
struct art_image_chunkst {
    art_image_chunkst() = default;
    ~art_image_chunkst(); // map/engraving_art.cpp
    art_image_chunkst(const art_image_chunkst &) = delete;
    art_image_chunkst &operator=(const art_image_chunkst &) = delete;

    int32_t id = -1;
    // needed by h27b: the chunk's 500 image slots, empty ones null.
    std::vector<std::unique_ptr<art_imagest>> images;
};
struct history_event_collectionst {
    int32_t id = -1;
};
