#include "map/engraving_deface.h"

#include "core/announcements.h"
#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "core/social_services_standin.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "map/liquid_services.h"
#include "map/map_object.h"
#include "simulation/calendar.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/reference_text_services.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

constexpr int16_t engraving_quality_masterwork = 5;

void engraving_mourn_masterwork(const engraving_recordst &engraving, int16_t x, int16_t y, int16_t z,
                                const engraving_defacest &how) {
    historical_figurest *artist = find_histfig_by_id(engraving.artist_figure_id);
    unitst *artist_unit = find_unit_of_histfig(engraving.artist_figure_id);
    if (artist) {
        if (!how.only_when_enabled || announcement_type_enabled(announcement_flags, how.announcement_type)) {
            std::string text = how.message_prefix;
            if (const language_namest *name = histfig_visible_name(*artist); name && name->has_name) {
                std::string native;
                language_name_native_string(*name, native);
                text += native;
            }
            text += how.message_suffix;
            announcement_paramsst params;
            announcement_params_init(params);
            params.type = how.announcement_type;
            params.color = 4;
            params.bright = false;
            params.pos_x = x;
            params.pos_y = y;
            params.pos_z = z;
            params.duration = 2000;
            add_announcement(world.announcements, text, params);
        }
        if (engraving.masterpiece_event_id != -1 && liquid_services_hooks.masterpiece_lost_event) {
            const world_sitest *site = world.find_site_at(x, y, z, true, false);
            const int32_t event_id = liquid_services_hooks.masterpiece_lost_event(
                engraving.masterpiece_event_id, how.lost_cause, site ? site->id : -1);
            if (event_id != -1) {
                historical_figure_infost &info = artist->ensure_info();
                if (!info.masterpieces)
                    info.masterpieces = std::make_unique<histfig_masterpiece_infost>();
                info.masterpieces->lost_masterpiece_events.push_back(event_id);
            }
        }
    }
    if (artist_unit && (!how.artist_unit_feels || how.artist_unit_feels(*artist_unit))) {
        emotion_paramsst params;
        emotion_params_init(params);
        params.kind = engraving_emotion_defaced;
        params.strength = 100;
        unit_add_emotion(*artist_unit, params);
    }
}

} // namespace

void engraving_deface_at(int16_t x, int16_t y, int16_t z, const engraving_defacest &how) {
    auto &records = world.map_objects.engravings.records;
    for (size_t i = records.size(); i-- > 0;) {
        if (i >= records.size() || !records[i])
            continue;
        const engraving_recordst &e = *records[i];
        if (e.x != x || e.y != y || e.z != z)
            continue;
        if (e.quality == engraving_quality_masterwork) {
            // Copied: the announcement and the emotion run other code that may touch the list.
            const engraving_recordst copy = e;
            engraving_mourn_masterwork(copy, x, y, z, how);
        }
        const engraving_recordst *target = i < records.size() ? records[i].get() : nullptr;
        if (target && target->x == x && target->y == y && target->z == z)
            world.delete_engraving(static_cast<int32_t>(i));
    }
}
