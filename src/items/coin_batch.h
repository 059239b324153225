#pragma once
// One minting of coins: who issued them, in what material, when or under
// whom, and the images on the two faces. The world keeps the batches in one
// list; a coin names its batch by the index in that list.

#include <cstdint>
#include <functional>
#include <string>

class compressed_filest;
struct art_imagest;
struct entityst;

struct coin_batchst {
    int32_t year = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t entity_id = -1;
    int32_t ruler_id = -1; // the figure ruling when minted; -1 a period of no rule
    int32_t first_image_chunk = -1;
    int16_t first_image_index = -1;
    int32_t second_image_chunk = -1;
    int16_t second_image_index = -1;

    // The nine fields in order: int32 except the material type and the two
    // image slots (int16).
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// Bytes one batch takes in a save; a count of batches beyond what is left of
// a file is damage.
inline constexpr int32_t coin_batch_save_size = 30;

// Stand-in: services of the entity and image code the coin texts ask for.
// Empty hooks give the neutral answer said beside each.
struct coin_batch_hooksst {
    // The entity's raw has CURRENCY_BY_YEAR; empty: false.
    std::function<bool(const entityst &)> currency_by_year;
    // The artwork description of a coin face (subject kind 20 or 21); empty: nothing.
    std::function<void(const art_imagest &, int32_t subject_kind, bool show_all_history, std::string &out)>
        describe_artwork;
    // Makes the image's subjects known to the player; empty: nothing.
    std::function<void(const art_imagest &)> mark_known;
};
extern coin_batch_hooksst coin_batch_hooks;

// Appends the words in front of a coin's name: the issuer's name, then the
// year or the ruler, each with a blank. An issuer that no longer exists
// writes nothing.
void coin_batch_name_prefix(const coin_batchst &batch, std::string &out);
// Replaces out with the batch's sentence and the texts of its two faces,
// making the faces on first use (a batch outside the world's list gets no
// faces). show_all_history passes on to the artwork texts.
void describe_coin_batch(coin_batchst &batch, std::string &out, bool show_all_history);
