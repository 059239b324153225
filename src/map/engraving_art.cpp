#include "map/engraving_art.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/language_name_text.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "core/sorted_vector.h"
#include "history/entity.h"
#include "history/history_records_standin.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "simulation/calendar.h"
#include "world/general_ref.h"
#include "world/general_ref_types.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_location_entry.h"
#include "world/world_record_utilities.h"

namespace {

// Subject kind of an engraving's image.
constexpr int16_t engraving_art_subject = 22;

world_location_entryst *engraving_art_entry(regionst &region, int32_t key, bool create) {
    if (world_location_entryst *found = sorted_find(region.location_entries, key))
        return found;
    if (!create)
        return nullptr;
    auto entry = std::make_unique<world_location_entryst>();
    world_location_entry_init(*entry);
    entry->id = key;
    world_location_entryst *raw = entry.get();
    sorted_insert(region.location_entries, std::move(entry));
    return raw;
}

} // namespace

art_image_chunkst::~art_image_chunkst() = default;

void world_location_entry_init(world_location_entryst &entry) {
    entry = world_location_entryst{};
}

int32_t art_image_element_display_tile(const art_image_elementst &) {
    return -1;
}

art_imagest *art_image_at(int32_t chunk_id, int16_t slot) {
    if (slot < 0 || slot >= art_image_chunk_slots)
        return nullptr;
    art_image_chunkst *chunk = world.art_image_chunks.find(chunk_id);
    if (chunk == nullptr || static_cast<size_t>(slot) >= chunk->images.size())
        return nullptr;
    return chunk->images[static_cast<size_t>(slot)].get();
}

art_imagest *worldst::new_art_image_slot(int32_t &chunk_id, int16_t &slot) {
    if (art_image_chunk_slot < 0 || art_image_chunk_slot >= art_image_chunk_slots) {
        ++art_image_chunk_id;
        art_image_chunk_slot = 0;
    }
    art_image_chunkst *chunk = art_image_chunks.find(art_image_chunk_id);
    if (chunk == nullptr) {
        auto made = std::make_unique<art_image_chunkst>();
        made->id = art_image_chunk_id;
        chunk = made.get();
        if (art_image_chunks.insert(std::move(made)) < 0)
            return nullptr;
    }
    if (chunk->images.size() < static_cast<size_t>(art_image_chunk_slots))
        chunk->images.resize(static_cast<size_t>(art_image_chunk_slots));
    // An image already in the slot goes: the counters say the slot is free.
    chunk->images[static_cast<size_t>(art_image_chunk_slot)] = std::make_unique<art_imagest>();
    art_imagest *image = chunk->images[static_cast<size_t>(art_image_chunk_slot)].get();
    chunk_id = art_image_chunk_id;
    slot = art_image_chunk_slot;
    ++art_image_chunk_slot;
    return image;
}

void worldst::generate_art_image(art_imagest &image, int16_t subject_kind, entityst *, int16_t, int32_t) {
    // Stand-in: the image code composes subjects and elements from the
    // arguments; until then the image holds one element of the subject kind.
    image.clear();
    auto element = std::make_unique<art_image_elementst>();
    element->kind = subject_kind;
    image.elements.push_back(std::move(element));
}

void engraving_get_art(engraving_recordst &engraving) {
    if (world.region == nullptr)
        return;
    regionst &region = *world.region;
    const local_map_gridst &map = loaded_map;
    const int32_t wx = engraving.x + map.map_origin[0] * 48;
    const int32_t wy = engraving.y + map.map_origin[1] * 48;
    const int32_t wz = engraving.z + map.map_origin[2];
    const int32_t key = wx / 48 + wy / 48 * 16 * region.width;

    art_imagest *image = nullptr;
    world_location_entryst *entry = engraving_art_entry(region, key, false);
    if (entry != nullptr) {
        const size_t n = std::min({entry->art_world_x.size(), entry->art_world_y.size(), entry->art_world_z.size(),
                                   entry->art_chunk_id.size(), entry->art_slot.size()});
        for (size_t i = 0; i < n; ++i)
            if (entry->art_world_x[i] == wx && entry->art_world_y[i] == wy && entry->art_world_z[i] == wz) {
                engraving.art_chunk_id = entry->art_chunk_id[i];
                engraving.art_slot = entry->art_slot[i];
                image = art_image_at(engraving.art_chunk_id, engraving.art_slot);
                // A position whose image is gone may have been given a new one further on.
                if (image != nullptr)
                    break;
            }
    } else {
        entry = engraving_art_entry(region, key, true);
    }

    if (image == nullptr) {
        image = world.new_art_image_slot(engraving.art_chunk_id, engraving.art_slot);
        if (image != nullptr) {
            entityst *entity = world.entities.find(engraving.entity_id);
            world.generate_art_image(*image, engraving_art_subject, entity, engraving.quality, calendar_year);
            if (entity != nullptr)
                entity_make_name(*entity, image->name, 11);
            else
                language_name_generate_by_pattern(image->name, -1, 11, 11);
            // The square the image was carved on. Stand-in: its material stays
            // unset until the map code has a square material lookup.
            auto square = std::make_unique<general_ref_mapsquarest>();
            square->tile_type = get_tiletype_at(engraving.x, engraving.y, engraving.z);
            image->ref = std::move(square);
            // Stand-in: the image's numeric marks (kind 22, quality, site) are
            // written by the image code once its record names those fields.
            entry->art_world_x.push_back(wx);
            entry->art_world_y.push_back(wy);
            entry->art_world_z.push_back(wz);
            entry->art_chunk_id.push_back(engraving.art_chunk_id);
            entry->art_slot.push_back(engraving.art_slot);
        }
    }

    engraving.tile = (random_next() & 1) ? 254 : 8;
    if (image == nullptr)
        return;
    std::vector<uint8_t> glyphs;
    for (const auto &element : image->elements)
        if (element != nullptr) {
            const int32_t glyph = art_image_element_display_tile(*element);
            if (glyph >= 0 && glyph <= 255)
                glyphs.push_back(static_cast<uint8_t>(glyph));
        }
    if (!glyphs.empty())
        engraving.tile = glyphs[random_below(static_cast<uint32_t>(glyphs.size()))];
}
