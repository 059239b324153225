#pragma once
// The paragraph shown when the player looks at an item: what it is, its
// quality and maker, its image, ingredients or decorations, writing, dye,
// coins, inscription, wear, oddities, definition text and history.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct art_imagest;
struct itemst;
struct itemimprovementst;

// Appends the paragraph. Markup ("[P]", "[R]", "[B]", "&r") unless plain;
// show_all_history passes on to the art and coin texts.
void item_description(itemst &item, std::string &out, bool show_all_history, bool plain);
// Replaces out with "It is made from ... cloth.  " (quality words when show,
// the weaver when masterful).
void cloth_made_from_text(std::string &out, int16_t quality, bool show_quality, int16_t mat_type, int32_t mat_index,
                          int32_t maker);
// Replaces out with "The thread is ... .  "; empty for dye material type -1.
void thread_dye_text(std::string &out, int16_t dye_quality, int16_t dye_mat_type, int32_t dye_mat_index, int32_t dyer);

// What the paragraph reads of one improvement.
struct item_improvement_viewst {
    int16_t type = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t quality = 0;
    int32_t maker = -1;
    int32_t cover_flags = 0; // bit 0 glazed
    int32_t shape = -1;
    int32_t specific_type = -1; // 0 handle, 1 rollers
    int16_t dye_mat_type = -1;
    int32_t dye_mat_index = -1;
    int32_t dyer = -1;
    int16_t dye_quality = 0;
    int32_t cloth_maker = -1;
    int16_t cloth_quality = 0;
    std::string piece;
    std::vector<int32_t> written_contents;
    const art_imagest *image = nullptr;
};

// Stand-in: services of other areas the paragraph asks for. Empty hooks give
// the neutral answer said beside each.
struct item_description_hooksst {
    // The improvement's fields; empty: those its class holds (a test may
    // give its own).
    std::function<item_improvement_viewst(const itemimprovementst &)> improvement_view;
    // worldst::describe_artwork of an image in the context (5 the item, 19 an
    // improvement); empty: nothing.
    std::function<void(const art_imagest &, bool artifact_made, bool show_all_history, int32_t context, bool plain,
                       std::string &out)>
        describe_artwork;
    // The image's subject kind (27 a symbol or commission); empty: -1.
    std::function<int32_t(const art_imagest &)> image_subject_kind;
    // art_image_mark_known; empty: nothing.
    std::function<void(const art_imagest &)> mark_known;
    // artifact_magic_description of an extra record; empty: nothing.
    std::function<void(int16_t kind, int16_t amount, std::string &out)> magic_description;
    // The item's history text; empty: nothing.
    std::function<void(const itemst &, std::string &out)> history_text;
    // The player's figure knows the written content; empty: false.
    std::function<bool(int32_t written_content_id)> player_knows_content;
    // The reference race for sized clothing (adventurer's or colony's); empty: -1.
    std::function<int16_t()> reference_race;
};
extern item_description_hooksst item_description_hooks;
