#pragma once
// Stand-in: history and culture records that the world object owns before
// their own code exists (art forms, written contents, identities, entity
// populations, art image chunks, event collections); each is replaced by its
// real header then.

#include <cstdint>
#include <string>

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
struct art_image_chunkst {
    int32_t id = -1;
};
struct history_event_collectionst {
    int32_t id = -1;
};
