#pragma once
// Stand-in: history and culture records that the world object owns before
// their own code exists (art forms, written contents, identities, entity
// populations, art image chunks, event collections); each is replaced by its
// real header then.

#include <cstdint>

struct poetic_formst {
    int32_t id = -1;
};
struct musical_formst {
    int32_t id = -1;
};
struct dance_formst {
    int32_t id = -1;
};
struct written_contentst {
    int32_t id = -1;
};
struct identityst {
    int32_t id = -1;
};
struct art_image_chunkst {
    int32_t id = -1;
};
struct history_event_collectionst {
    int32_t id = -1;
};
