#include "items/coin_batch.h"

#include <memory>

#include "core/compressed_file.h"
#include "core/language_name_text.h"
#include "core/material_words.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_records_standin.h"
#include "map/engraving_art.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "raws/materials/material.h"
#include "world/general_ref_types.h"
#include "world/reference_text_services.h"
#include "world/world.h"
#include "world/world_lookups.h"
#include "world/world_record_utilities.h"

coin_batch_hooksst coin_batch_hooks;

namespace {

constexpr int16_t coin_batch_subject_first = 20;
constexpr int16_t coin_batch_subject_second = 21;
constexpr int32_t coin_batch_name_kind = 11;

bool coin_batch_by_year(const entityst &entity) {
    return coin_batch_hooks.currency_by_year && coin_batch_hooks.currency_by_year(entity);
}

int32_t coin_batch_index_of(const coin_batchst &batch) {
    for (size_t i = 0; i < world.coin_batches.size(); ++i)
        if (world.coin_batches[i].get() == &batch)
            return static_cast<int32_t>(i);
    return -1;
}

void coin_batch_make_face(coin_batchst &batch, int32_t index, entityst &entity, int32_t &chunk, int16_t &slot,
                          int16_t subject_kind) {
    art_imagest *image = world.new_art_image_slot(chunk, slot);
    if (image == nullptr)
        return;
    const int16_t quality = static_cast<int16_t>(random_below(6));
    world.generate_art_image(*image, subject_kind, &entity, quality, batch.year);
    entity_make_name(entity, image->name, coin_batch_name_kind);
    // Stand-in: the subject kind and quality are stored on the image once its
    // record names those fields.
    auto ref = std::make_unique<general_ref_coinbatchst>();
    ref->set_id(index);
    image->ref = std::move(ref);
}

void coin_batch_describe_face(int32_t chunk, int16_t slot, int16_t subject_kind, bool show_all_history,
                              std::string &out) {
    const art_imagest *image = art_image_at(chunk, slot);
    if (image == nullptr)
        return;
    const bool know =
        game_mode == 1 || ((dinit_options.game_flags[DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE / 8] >>
                            (DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE % 8)) &
                           1);
    if (know && coin_batch_hooks.mark_known)
        coin_batch_hooks.mark_known(*image);
    if (coin_batch_hooks.describe_artwork)
        coin_batch_hooks.describe_artwork(*image, subject_kind, show_all_history, out);
}

} // namespace

bool coin_batchst::write_save(compressed_filest &file) const {
    return file.write_int32(year) && file.write_int16(mat_type) && file.write_int32(mat_index) &&
           file.write_int32(entity_id) && file.write_int32(ruler_id) && file.write_int32(first_image_chunk) &&
           file.write_int16(first_image_index) && file.write_int32(second_image_chunk) &&
           file.write_int16(second_image_index);
}

bool coin_batchst::read_save(compressed_filest &file) {
    return file.read_int32(year) && file.read_int16(mat_type) && file.read_int32(mat_index) &&
           file.read_int32(entity_id) && file.read_int32(ruler_id) && file.read_int32(first_image_chunk) &&
           file.read_int16(first_image_index) && file.read_int32(second_image_chunk) &&
           file.read_int16(second_image_index);
}

void coin_batch_name_prefix(const coin_batchst &batch, std::string &out) {
    if (batch.entity_id == -1)
        return;
    const entityst *entity = world.entities.find(batch.entity_id);
    if (entity == nullptr)
        return;
    std::string words;
    language_name_native_string(entity->name, words);
    out += words + " ";
    if (coin_batch_by_year(*entity)) {
        if (batch.year != -1)
            out += std::to_string(batch.year) + " ";
    } else if (batch.ruler_id != -1) {
        if (const historical_figurest *ruler = find_histfig_by_id(batch.ruler_id)) {
            language_name_native_string(ruler->name, words);
            out += words + " ";
        }
    }
}

void describe_coin_batch(coin_batchst &batch, std::string &out, bool show_all_history) {
    out.clear();
    entityst *entity = batch.entity_id != -1 ? world.entities.find(batch.entity_id) : nullptr;
    if (entity != nullptr) {
        out += "This is the ";
        std::string words;
        if (batch.mat_type >= 219 && batch.mat_type <= 418)
            if (const historical_figurest *f = find_histfig_by_id(batch.mat_index); f != nullptr && f->name.has_name)
                if (const language_namest *visible = histfig_visible_name(*f); visible != nullptr) {
                    language_name_translated_string(*visible, words);
                    out += words + "'s ";
                }
        if (const materialst *m = world.get_material(batch.mat_type, batch.mat_index)) {
            if (!m->prefix.empty())
                out += m->prefix + " ";
            out += m->state_name[0];
        } else {
            out += "unknown material";
        }
        language_name_native_string(entity->name, words);
        out += " currency of " + words;
        if (coin_batch_by_year(*entity)) {
            out += batch.year != -1 ? " from the year " + std::to_string(batch.year) : " from an unknown year";
        } else if (batch.ruler_id == -1) {
            out += " from a period of no rule";
        } else if (const historical_figurest *ruler = find_histfig_by_id(batch.ruler_id)) {
            language_name_native_string(ruler->name, words);
            out += " under " + words;
        } else {
            out += " under an obscure ruler";
        }
        out += ".  ";

        const int32_t index = coin_batch_index_of(batch);
        if (index != -1) {
            if (batch.first_image_chunk == -1)
                coin_batch_make_face(batch, index, *entity, batch.first_image_chunk, batch.first_image_index,
                                     coin_batch_subject_first);
            if (batch.second_image_chunk == -1)
                coin_batch_make_face(batch, index, *entity, batch.second_image_chunk, batch.second_image_index,
                                     coin_batch_subject_second);
        }
    }
    coin_batch_describe_face(batch.first_image_chunk, batch.first_image_index, coin_batch_subject_first,
                             show_all_history, out);
    coin_batch_describe_face(batch.second_image_chunk, batch.second_image_index, coin_batch_subject_second,
                             show_all_history, out);
}
