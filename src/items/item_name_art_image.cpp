#include "items/item_name_art_image.h"

#include <memory>

#include "core/language_name_text.h"
#include "core/social_services_standin.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_records_standin.h"
#include "items/artifact.h"
#include "items/item_claims.h"
#include "items/item_kinds.h"
#include "map/engraving_art.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/general_ref_types.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_lookups.h"
#include "world/world_record_utilities.h"

namespace {

constexpr int16_t art_image_subject_item = 5;
constexpr int32_t art_image_name_kind = 11;

item_art_fieldsst *art_image_fields(itemst &item) {
    if (auto *s = dynamic_cast<item_statuest *>(&item))
        return s;
    if (auto *f = dynamic_cast<item_figurinest *>(&item))
        return f;
    return nullptr;
}

// Stand-in: the element classes name themselves once the image code has
// them; until then an element has no name and the text stays empty.
void art_image_first_element_name(const art_imagest &image, std::string &out) {
    out.clear();
    (void)image;
}

void art_image_name_new(art_imagest &image, unitst *maker, entityst *entity) {
    if (maker != nullptr)
        language_name_generate_by_pattern(image.name, maker->name.language, art_image_name_kind, art_image_name_kind);
    else if (entity != nullptr)
        entity_make_name(*entity, image.name, art_image_name_kind);
    else
        language_name_generate_by_pattern(image.name, -1, art_image_name_kind, art_image_name_kind);
}

// The subject of a new image: the artifact the item is, or its item kind.
void art_image_give_subject(art_imagest &image, const itemst &item) {
    if (item.flags & item_flag_artifact) {
        if (const artifactst *artifact = item.get_artifact_record()) {
            auto ref = std::make_unique<general_ref_artifactst>();
            ref->set_id(artifact->id);
            image.ref = std::move(ref);
            return;
        }
    }
    auto ref = std::make_unique<general_ref_item_typest>();
    ref->item_type = item.get_type();
    ref->item_subtype = item.get_subtype();
    ref->mat_type = item.get_material_type();
    ref->mat_index = item.get_material_index();
    image.ref = std::move(ref);
}

} // namespace

void item_create_art_image(itemst &item, unitst *maker, entityst *entity, world_sitest *site, int32_t flag,
                           bool make_now, const art_image_choicest *given) {
    item_art_fieldsst *fields = art_image_fields(item);
    if (fields == nullptr)
        return;
    art_image_choicest chosen;
    if (given != nullptr)
        chosen = *given;
    // Stand-in: the subject the job chose for the image is read here once jobs carry one.
    if (given == nullptr && (game_mode == 1 || !make_now)) {
        fields->art_entity_id = entity ? entity->id : -1;
        fields->art_site_id = site ? site->id : -1;
        return;
    }
    art_imagest *image = nullptr;
    if (chosen.kind == 3) {
        fields->art_image_chunk = chosen.id;
        fields->art_image_index = static_cast<int16_t>(chosen.sub_id);
        image = art_image_at(fields->art_image_chunk, fields->art_image_index);
        if (image == nullptr)
            return;
    } else {
        image = world.new_art_image_slot(fields->art_image_chunk, fields->art_image_index);
        if (image == nullptr)
            return;
        (void)flag;
        world.generate_art_image(*image, art_image_subject_item, entity, item.get_quality(), calendar_year);
        art_image_name_new(*image, maker, entity);
    }
    if (image->ref == nullptr) {
        // Stand-in: the subject kind, material, quality, maker and site of the
        // image are stored once the image record names those fields.
        art_image_give_subject(*image, item);
        if (given != nullptr && maker != nullptr)
            if (historical_figurest *figure = find_histfig_by_id(maker->hist_figure_id))
                ++figure->art_image_count;
    }
    art_image_first_element_name(*image, fields->statue_text);
}

bool item_ensure_art_image(itemst &item) {
    item_art_fieldsst *fields = art_image_fields(item);
    if (fields == nullptr)
        return false;
    if (fields->art_image_chunk != -1)
        return true;
    art_imagest *image = world.new_art_image_slot(fields->art_image_chunk, fields->art_image_index);
    if (image != nullptr) {
        entityst *entity = world.entities.find(fields->art_entity_id);
        world.generate_art_image(*image, art_image_subject_item, entity, item.get_quality(), calendar_year);
        art_image_name_new(*image, nullptr, entity);
        art_image_give_subject(*image, item);
        art_image_first_element_name(*image, fields->statue_text);
    }
    if (item.world_location_key != -1)
        item_commit_pending_store_id(item);
    item.flags &= ~item_flag_world_claimed;
    return true;
}

const std::string *item_statue_text(const itemst &item) {
    if (const auto *s = dynamic_cast<const item_statuest *>(&item))
        return &s->statue_text;
    if (const auto *f = dynamic_cast<const item_figurinest *>(&item))
        return &f->statue_text;
    return nullptr;
}
