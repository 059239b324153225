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
struct general_refst;
struct written_contentst {
    int32_t id = -1;
    std::string title;
    // What the work is, whom it is about and how it is written.
    int32_t page_start = 1;
    int32_t page_end = 1;
    std::vector<std::unique_ptr<general_refst>> refs;
    std::vector<int32_t> ref_roles; // 0 subject, 5 chapter, 6 moral, 7 lyrics, 8 accompaniment, 9 emphasis
    int32_t type = -1;              // 0 manual ... 25 atlas
    std::vector<int32_t> styles;
    std::vector<int32_t> style_strengths; // 0 strongest, 2 weakest
    int32_t author = -1;                  // historical figure
    int32_t quality = 0;                  // the author's roll when it was written

    written_contentst();
    ~written_contentst();
    written_contentst(const written_contentst &) = delete;
    written_contentst &operator=(const written_contentst &) = delete;
};
struct identityst {
    int32_t id = -1;
    // The word the appearance muscle rule tests (0 in a new identity).
    int32_t appearance_word = 0;
};
struct art_imagest;
struct art_image_chunkst {
    art_image_chunkst() = default;
    ~art_image_chunkst(); // map/engraving_art.cpp
    art_image_chunkst(const art_image_chunkst &) = delete;
    art_image_chunkst &operator=(const art_image_chunkst &) = delete;

    int32_t id = -1;
    // The chunk's 500 image slots, empty ones null.
    std::vector<std::unique_ptr<art_imagest>> images;
};
struct history_event_collectionst {
    int32_t id = -1;
    // The events the collection holds and its name as texts show it.
    std::vector<int32_t> events;
    std::string name;
};
