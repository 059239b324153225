#include "world/crime.h"

#include "colony/colony_state.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "history/entity.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {
const char *const crime_names[crime_type_count] = {
    "Violation of Production Order", "Violation of Export Prohibition", "Violation of Job Order",
    "Conspiracy to Slow Labor",      "Murder",                          "Disorderly Conduct",
    "Building Destruction",          "Vandalism",                       "Theft",
    "Robbery",                       "Blood-drinking",
};
const char *const crime_sentence_texts[crime_type_count] = {
    "Violation of Production Order.", "Violation of Export Prohibition.", "Violation of Job Order.",
    "Conspiracy to Slow Labor.",      "Murder.",                          "Disorderly Conduct.",
    "Building Destruction.",          "Vandalism.",                       "Theft.",
    "Robbery.",                       "Blood-drinking.",
};

constexpr int64_t crime_report_bytes = 9 * 4;
} // namespace

const char *crime_type_name(int32_t type) {
    return type >= 0 && type < crime_type_count ? crime_names[type] : nullptr;
}

const char *crime_type_sentence_text(int32_t type) {
    return type >= 0 && type < crime_type_count ? crime_sentence_texts[type] : nullptr;
}

bool crime_report_write(const crime_reportst &r, compressed_filest &file) {
    return file_write_array(file, r.ids) && file.write_int32(r.kind) && file.write_int32(r.seen_year) &&
           file.write_int32(r.seen_tick) && file.write_int32(r.witness_id) && file.write_int32(r.accused_id) &&
           file.write_int32(r.reported_year) && file.write_int32(r.reported_tick);
}

bool crime_report_read(crime_reportst &r, compressed_filest &file) {
    return file_read_array(file, r.ids) && file.read_int32(r.kind) && file.read_int32(r.seen_year) &&
           file.read_int32(r.seen_tick) && file.read_int32(r.witness_id) && file.read_int32(r.accused_id) &&
           file.read_int32(r.reported_year) && file.read_int32(r.reported_tick);
}

crimest::crimest(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::crime);
}

void crimest::init_sentence(int32_t crime_type) {
    entityst *government = nullptr;
    if (!world.entities.empty() && colony_state.site_government_id != -1)
        government = sorted_find(world.entities, colony_state.site_government_id);
    if (!government) {
        sentence[2] = 1;
        return;
    }
    int32_t action = ethic_assault;
    if (crime_type == crime_type_murder)
        action = ethic_kill_entity_member;
    else if (crime_type == 6 || crime_type == 7)
        action = ethic_vandalism;
    int16_t response = government->ethics[static_cast<size_t>(action)];
    if (response == ethic_punish_serious) {
        sentence[1] = 1;
        sentence[2] = 1;
    } else if (response == ethic_punish_capital) {
        sentence[0] = 50;
        sentence[1] = 8;
    }
}

bool crimest::write_save(compressed_filest &file) const {
    bool ok = file.write_int32(id) && file.write_int32(type) && file_write_array(file, sentence) &&
              file.write_int32(criminal_id) && file.write_int32(convicted_id) && file.write_int32(victim_id) &&
              file.write_int32(flags) && file.write_int32(incident_id) && file.write_int32(crime_year) &&
              file.write_int32(crime_tick) && file.write_int32(reported_year) && file.write_int32(reported_tick) &&
              file.write_int32(site_id) && file.write_int32(entity_id);
    return ok && file_write_owned_list(file, reports, [](compressed_filest &f, const crime_reportst &r) {
               return crime_report_write(r, f);
           });
}

bool crimest::read_save(compressed_filest &file) {
    bool ok = file.read_int32(id) && file.read_int32(type) && file_read_array(file, sentence) &&
              file.read_int32(criminal_id) && file.read_int32(convicted_id) && file.read_int32(victim_id) &&
              file.read_int32(flags) && file.read_int32(incident_id) && file.read_int32(crime_year) &&
              file.read_int32(crime_tick) && file.read_int32(reported_year) && file.read_int32(reported_tick) &&
              file.read_int32(site_id) && file.read_int32(entity_id);
    return ok && file_read_owned_list(
                     file, reports, crime_report_bytes, [] { return std::make_unique<crime_reportst>(); },
                     [](compressed_filest &f, crime_reportst &r) { return crime_report_read(r, f); });
}

crimest *crime_new() {
    auto crime = std::make_unique<crimest>(false);
    crimest *raw = crime.get();
    sorted_insert(world.crimes, std::move(crime));
    return raw;
}

void crime_delete(crimest *crime) { sorted_vector_remove_by_lead_id(world.crimes, crime); }
