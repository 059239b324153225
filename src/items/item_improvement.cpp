#include "items/item_improvement.h"

#include <algorithm>

#include "core/compressed_file.h"
#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "core/social_services_standin.h"
#include "history/entity.h"
#include "items/artifact.h"
#include "items/item.h"
#include "items/item_claims.h"
#include "map/engraving_art.h"
#include "raws/materials/material.h"
#include "simulation/calendar.h"
#include "world/general_ref_types.h"
#include "world/world.h"
#include "world/world_record_utilities.h"

namespace {
constexpr int16_t itemimprovement_first_plant_material = 419;
constexpr int16_t itemimprovement_last_plant_material = 618;
constexpr int16_t itemimprovement_name_kind = 11;
// Bytes of the smallest saved improvement: its code and the base fields.
constexpr int64_t itemimprovement_min_saved_bytes = 4 + 2 + 4 + 4 + 4 + 2 + 4 + 4;

bool itemimprovement_write_image(compressed_filest &file, const itemimprovement_image_fieldsst &f) {
    return file.write_int32(f.image_chunk_id) && file.write_int16(f.image_index) && file.write_int32(f.entity_id) &&
           file.write_int32(f.site_id);
}

bool itemimprovement_read_image(compressed_filest &file, itemimprovement_image_fieldsst &f) {
    return file.read_int32(f.image_chunk_id) && file.read_int16(f.image_index) && file.read_int32(f.entity_id) &&
           file.read_int32(f.site_id);
}

bool itemimprovement_write_dye(compressed_filest &file, const itemimprovement_dye_fieldsst &f) {
    return file.write_int16(f.dye_mat_type) && file.write_int32(f.dye_mat_index) && file.write_int32(f.dyer_hfid) &&
           file.write_int16(f.dye_quality) && file.write_int16(f.dye_skill_rating) && file.write_int32(f.dye_aux);
}

bool itemimprovement_read_dye(compressed_filest &file, itemimprovement_dye_fieldsst &f) {
    return file.read_int16(f.dye_mat_type) && file.read_int32(f.dye_mat_index) && file.read_int32(f.dyer_hfid) &&
           file.read_int16(f.dye_quality) && file.read_int16(f.dye_skill_rating) && file.read_int32(f.dye_aux);
}

// A dye's worth: a plant dye's material value (1 for a plant material that
// does not exist), scaled by the dyer's quality; any other dye adds nothing.
int32_t itemimprovement_dye_value(const itemimprovement_dye_fieldsst &f) {
    if (f.dye_mat_type < itemimprovement_first_plant_material || f.dye_mat_type > itemimprovement_last_plant_material)
        return 0;
    const materialst *material = world.get_material(f.dye_mat_type, f.dye_mat_index);
    int64_t value = material ? material->material_value : 1;
    if (f.dye_quality > 0)
        value *= f.dye_quality + 1;
    if (f.dye_quality == 5)
        value *= 2;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void itemimprovement_dye_color(const itemimprovement_dye_fieldsst &f, std::vector<int16_t> &colors) {
    if (f.dye_mat_type == -1)
        return;
    const int16_t color = world.get_material_dye_color(f.dye_mat_type, f.dye_mat_index);
    if (color != -1)
        colors.push_back(color);
}

// The image of the fields, made first when it has none yet. Making one hands
// back the item's pending location claim, as the image now names the item.
art_imagest *itemimprovement_image_of(itemimprovementst &improvement, itemimprovement_image_fieldsst &f,
                                      itemst &item) {
    if (f.image_chunk_id == -1) {
        itemimprovement_make_art_image(improvement, f, item);
        if (item.world_location_key != -1)
            item_commit_pending_store_id(item);
        item.flags &= ~item_flag_world_claimed;
    }
    return art_image_at(f.image_chunk_id, f.image_index);
}

void itemimprovement_image_colors(itemimprovementst &improvement, itemimprovement_image_fieldsst &f, itemst &item,
                                  std::vector<int16_t> &colors, int32_t element_arg) {
    const art_imagest *image = itemimprovement_image_of(improvement, f, item);
    if (image == nullptr)
        return;
    for (size_t i = image->elements.size(); i-- > 0;)
        if (image->elements[i] != nullptr)
            art_image_element_collect_colors(*image->elements[i], colors, element_arg);
}
} // namespace

void art_image_element_collect_colors(const art_image_elementst &, std::vector<int16_t> &, int32_t) {}

int16_t worldst::get_material_dye_color(int16_t material_type, int32_t material_index) const {
    // Only inorganic, creature and plant materials carry a dye colour.
    if (material_type != 0 && (material_type < 19 || material_type > itemimprovement_last_plant_material))
        return -1;
    const materialst *material = get_material(material_type, material_index);
    return material ? material->powder_dye : static_cast<int16_t>(-1);
}

// ---- Save forms

bool itemimprovementst::write_save(compressed_filest &file) const {
    return file.write_int16(mat_type) && file.write_int32(mat_index) && file.write_int32(maker) &&
           file.write_int32(masterpiece_event) && file.write_int16(quality) && file.write_int32(skill_rating) &&
           file.write_int32(age);
}

bool itemimprovementst::read_save(compressed_filest &file, int32_t) {
    return file.read_int16(mat_type) && file.read_int32(mat_index) && file.read_int32(maker) &&
           file.read_int32(masterpiece_event) && file.read_int16(quality) && file.read_int32(skill_rating) &&
           file.read_int32(age);
}

bool itemimprovement_art_imagest::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && itemimprovement_write_image(file, *this);
}

bool itemimprovement_art_imagest::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && itemimprovement_read_image(file, *this);
}

bool itemimprovement_coveredst::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && file.write_int32(cover_flags) && file.write_int32(shape);
}

bool itemimprovement_coveredst::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && file.read_int32(cover_flags) && file.read_int32(shape);
}

bool itemimprovement_itemspecificst::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && file.write_int32(specific_type);
}

bool itemimprovement_itemspecificst::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && file.read_int32(specific_type);
}

bool itemimprovement_threadst::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && itemimprovement_write_dye(file, *this);
}

bool itemimprovement_threadst::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && itemimprovement_read_dye(file, *this);
}

bool itemimprovement_sewn_imagest::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && itemimprovement_write_image(file, *this) &&
           file.write_int32(cloth_maker) && file.write_int16(cloth_quality) && file.write_int16(cloth_skill_rating) &&
           itemimprovement_write_dye(file, *this);
}

bool itemimprovement_sewn_imagest::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && itemimprovement_read_image(file, *this) &&
           file.read_int32(cloth_maker) && file.read_int16(cloth_quality) && file.read_int16(cloth_skill_rating) &&
           itemimprovement_read_dye(file, *this);
}

bool itemimprovement_pagesst::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && file.write_int32(page_count) &&
           file_write_vector_int32(file, written_contents);
}

bool itemimprovement_pagesst::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && file.read_int32(page_count) &&
           file_read_vector_int32(file, written_contents);
}

bool itemimprovement_illustrationst::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && itemimprovement_write_image(file, *this) &&
           file.write_int32(extra_id);
}

bool itemimprovement_illustrationst::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && itemimprovement_read_image(file, *this) &&
           file.read_int32(extra_id);
}

bool itemimprovement_instrument_piecest::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && file.write_string(piece);
}

bool itemimprovement_instrument_piecest::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && file.read_string(piece);
}

bool itemimprovement_writingst::write_save(compressed_filest &file) const {
    return itemimprovementst::write_save(file) && file_write_vector_int32(file, written_contents);
}

bool itemimprovement_writingst::read_save(compressed_filest &file, int32_t version) {
    return itemimprovementst::read_save(file, version) && file_read_vector_int32(file, written_contents);
}

std::unique_ptr<itemimprovementst> itemimprovement_new_by_type(int32_t type) {
    switch (type) {
    case itemimprovement_type_art_image: return std::make_unique<itemimprovement_art_imagest>();
    case itemimprovement_type_covered: return std::make_unique<itemimprovement_coveredst>();
    case itemimprovement_type_rings_hanging: return std::make_unique<itemimprovement_rings_hangingst>();
    case itemimprovement_type_bands: return std::make_unique<itemimprovement_bandsst>();
    case itemimprovement_type_spikes: return std::make_unique<itemimprovement_spikesst>();
    case itemimprovement_type_itemspecific: return std::make_unique<itemimprovement_itemspecificst>();
    case itemimprovement_type_thread: return std::make_unique<itemimprovement_threadst>();
    case itemimprovement_type_cloth: return std::make_unique<itemimprovement_clothst>();
    case itemimprovement_type_sewn_image: return std::make_unique<itemimprovement_sewn_imagest>();
    case itemimprovement_type_pages: return std::make_unique<itemimprovement_pagesst>();
    case itemimprovement_type_illustration: return std::make_unique<itemimprovement_illustrationst>();
    case itemimprovement_type_instrument_piece: return std::make_unique<itemimprovement_instrument_piecest>();
    case itemimprovement_type_writing: return std::make_unique<itemimprovement_writingst>();
    default: return nullptr;
    }
}

std::unique_ptr<itemimprovementst> itemimprovement_read_by_type(compressed_filest &file) {
    int32_t type = -1;
    if (!file.read_int32(type))
        return nullptr;
    return itemimprovement_new_by_type(type);
}

bool itemimprovement_write(compressed_filest &file, const itemimprovementst &improvement) {
    return file.write_int32(improvement.get_type()) && improvement.write_save(file);
}

std::unique_ptr<itemimprovementst> itemimprovement_read(compressed_filest &file, int32_t version) {
    std::unique_ptr<itemimprovementst> improvement = itemimprovement_read_by_type(file);
    if (improvement == nullptr || !improvement->read_save(file, version)) {
        file.report_damage();
        return nullptr;
    }
    return improvement;
}

bool itemimprovement_list_write(compressed_filest &file, const std::vector<std::unique_ptr<itemimprovementst>> &list) {
    if (list.size() > static_cast<size_t>(INT32_MAX) || !file.write_int32(static_cast<int32_t>(list.size())))
        return false;
    for (const auto &improvement : list)
        if (!itemimprovement_write(file, *improvement))
            return false;
    return true;
}

bool itemimprovement_list_read(compressed_filest &file, std::vector<std::unique_ptr<itemimprovementst>> &list,
                               int32_t version) {
    list.clear();
    int32_t count = 0;
    if (!file_read_count(file, count, itemimprovement_min_saved_bytes))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<itemimprovementst> improvement = itemimprovement_read(file, version);
        if (improvement == nullptr)
            return false;
        list.push_back(std::move(improvement));
    }
    return true;
}

// ---- Images

art_imagest *itemimprovement_make_art_image(itemimprovementst &improvement, itemimprovement_image_fieldsst &fields,
                                            itemst &item) {
    art_imagest *image = world.new_art_image_slot(fields.image_chunk_id, fields.image_index);
    if (image == nullptr)
        return nullptr;
    entityst *entity = fields.entity_id == -1 ? nullptr : world.entities.find(fields.entity_id);
    // Stand-in: the image code's generator also takes the site (fields.site_id).
    world.generate_art_image(*image, itemimprovement_image_subject, entity, improvement.quality, calendar_year);
    if (entity != nullptr)
        entity_make_name(*entity, image->name, itemimprovement_name_kind);
    else
        language_name_generate_by_pattern(image->name, -1, itemimprovement_name_kind, itemimprovement_name_kind);
    // Stand-in: the subject kind, material and quality marks are written on
    // the image once the image code's record names those fields.
    const artifactst *artifact = (item.flags & item_flag_artifact) ? item.get_artifact_record() : nullptr;
    if (artifact != nullptr) {
        auto ref = std::make_unique<general_ref_artifactst>();
        ref->id = artifact->id;
        image->ref = std::move(ref);
    } else {
        auto ref = std::make_unique<general_ref_item_typest>();
        ref->item_type = item.get_type();
        ref->item_subtype = item.get_subtype();
        ref->mat_type = item.get_material_type();
        ref->mat_index = item.get_material_index();
        image->ref = std::move(ref);
    }
    return image;
}

art_imagest *itemimprovement_art_imagest::get_art_image(itemst &item) {
    return itemimprovement_image_of(*this, *this, item);
}

art_imagest *itemimprovement_sewn_imagest::get_art_image(itemst &item) {
    return itemimprovement_image_of(*this, *this, item);
}

art_imagest *itemimprovement_illustrationst::get_art_image(itemst &item) {
    return itemimprovement_image_of(*this, *this, item);
}

void itemimprovement_art_imagest::collect_colors(std::vector<int16_t> &colors, int32_t element_arg, itemst &item) {
    itemimprovement_image_colors(*this, *this, item, colors, element_arg);
}

void itemimprovement_illustrationst::collect_colors(std::vector<int16_t> &colors, int32_t element_arg, itemst &item) {
    itemimprovement_image_colors(*this, *this, item, colors, element_arg);
}

void itemimprovement_sewn_imagest::collect_colors(std::vector<int16_t> &colors, int32_t element_arg, itemst &item) {
    itemimprovement_dye_color(*this, colors);
    itemimprovement_image_colors(*this, *this, item, colors, element_arg);
}

void itemimprovement_threadst::collect_colors(std::vector<int16_t> &colors, int32_t, itemst &) {
    itemimprovement_dye_color(*this, colors);
}

// ---- Dye values

int32_t itemimprovement_threadst::get_dye_value(const entityst *) const {
    return itemimprovement_dye_value(*this);
}

int32_t itemimprovement_sewn_imagest::get_dye_value(const entityst *) const {
    return itemimprovement_dye_value(*this);
}
