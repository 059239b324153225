#include "raws/interactions/interaction_source.h"

#include <algorithm>
#include <string_view>

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/record_init.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "core/string_helpers.h"
#include "platform/platform_host.h"
#include "platform/text_files.h"
#include "raws/vocabulary/creature_words.h"
#include "raws/vocabulary/culture_words.h"
#include "raws/vocabulary/region_tables.h"

namespace {

struct interaction_source_region_wordst {
    const char *token;
    uint32_t bits;
};

constexpr interaction_source_region_wordst interaction_source_region_words[] = {
    {"NORMAL_ALLOWED", 0x1}, {"EVIL_ALLOWED", 0x2}, {"GOOD_ALLOWED", 0x4}, {"SAVAGE_ALLOWED", 0x8},
    {"EVIL_ONLY", 0x12},     {"GOOD_ONLY", 0x24},   {"SAVAGE_ONLY", 0x48},
};

// Next field of the token; false (and empty) once the token has ended.
bool interaction_source_field(std::string &out, const std::string &line, int32_t &position) {
    return token_read_own_field(out, line, position);
}

void interaction_source_register_text(const std::string &text, int32_t &id, const std::string &raw_folder) {
    if (text.empty())
        return;
    id = speech_file_count++;
    text_file_register(platform_host.text_files, raw_folder + text, id);
}

} // namespace

interaction_sourcest::~interaction_sourcest() = default;

bool interaction_sourcest::write_save(compressed_filest &file) const {
    return file.write_int32(index) && file.write_int32(frequency) && file.write_string(name) &&
           file.write_string(hist_string_1) && file.write_string(hist_string_2);
}

bool interaction_sourcest::read_save(compressed_filest &file) {
    return file.read_int32(index) && file.read_int32(frequency) && file.read_string(name) &&
           file.read_string(hist_string_1) && file.read_string(hist_string_2);
}

bool interaction_sourcest::read_raw_token(const std::string &token, int32_t &position, const std::string &line) {
    std::string field;
    if (token == std::string_view("IS_FREQUENCY")) {
        if (interaction_source_field(field, line, position))
            frequency = string_to_int(field);
        return true;
    }
    if (token == std::string_view("IS_NAME")) {
        if (interaction_source_field(field, line, position))
            name = field;
        return true;
    }
    // Read straight into the member: an empty field empties it.
    if (token == std::string_view("IS_HIST_STRING_1")) {
        interaction_source_field(hist_string_1, line, position);
        return true;
    }
    if (token == std::string_view("IS_HIST_STRING_2")) {
        interaction_source_field(hist_string_2, line, position);
        return true;
    }
    return false;
}

// ---- Region

bool interaction_source_regionst::write_save(compressed_filest &file) const {
    return interaction_sourcest::write_save(file) && file.write_value(region_flags) &&
           file_write_array(file, region_types);
}

bool interaction_source_regionst::read_save(compressed_filest &file) {
    return interaction_sourcest::read_save(file) && file.read_value(region_flags) &&
           file_read_array(file, region_types);
}

bool interaction_source_regionst::read_raw_token(const std::string &token, int32_t &position, const std::string &line) {
    if (interaction_sourcest::read_raw_token(token, position, line))
        return true;
    if (token != std::string_view("IS_REGION"))
        return false;
    std::string field;
    if (!interaction_source_field(field, line, position))
        return true;
    if (field == "ANY") {
        region_flags |= 0xF;
        region_types.fill(1);
        return true;
    }
    if (field == "ANY_TERRAIN") {
        region_types.fill(1);
        return true;
    }
    for (const interaction_source_region_wordst &word : interaction_source_region_words) {
        if (field == word.token) {
            region_flags |= word.bits;
            return true;
        }
    }
    const int32_t type = token_to_region_type(field);
    if (type >= 0 && type < static_cast<int32_t>(region_types.size()))
        region_types[static_cast<size_t>(type)] = 1;
    return true;
}

bool interaction_source_regionst::region_allows(const world_regionst &region) const {
    const bool evil = region.evil != 0;
    const bool good = region.good != 0;
    // In 64 bits: twice a huge count must not wrap.
    const bool savage = 2 * static_cast<int64_t>(region.savage_square_count) >= region.square_count;
    if (evil && !(region_flags & interaction_region_evil_allowed))
        return false;
    if (good && !(region_flags & interaction_region_good_allowed))
        return false;
    if (savage && !(region_flags & interaction_region_savage_allowed))
        return false;
    if ((region_flags & interaction_region_evil_only) && !evil)
        return false;
    if ((region_flags & interaction_region_good_only) && !good)
        return false;
    if ((region_flags & interaction_region_savage_only) && !savage)
        return false;
    if (!evil && !good && !savage && !(region_flags & interaction_region_normal_allowed))
        return false;
    if (region.type < 0 || region.type >= static_cast<int16_t>(region_types.size()))
        return false;
    return region_types[static_cast<size_t>(region.type)] != 0;
}

// ---- Secret

bool interaction_source_secretst::write_save(compressed_filest &file) const {
    return interaction_sourcest::write_save(file) && file.write_value(secret_flags) &&
           file_write_vector(file, spheres) && file.write_string(recording_text_1) &&
           file.write_string(recording_text_2) && file.write_int32(recording_text_id_1) &&
           file.write_int32(recording_text_id_2);
}

bool interaction_source_secretst::read_save(compressed_filest &file) {
    return interaction_sourcest::read_save(file) && file.read_value(secret_flags) && file_read_vector(file, spheres) &&
           file.read_string(recording_text_1) && file.read_string(recording_text_2) &&
           file.read_int32(recording_text_id_1) && file.read_int32(recording_text_id_2);
}

bool interaction_source_secretst::read_raw_token(const std::string &token, int32_t &position, const std::string &line) {
    if (interaction_sourcest::read_raw_token(token, position, line))
        return true;
    std::string field;
    if (token == std::string_view("IS_SPHERE")) {
        if (interaction_source_field(field, line, position)) {
            const int32_t sphere = token_to_sphere(field);
            if (sphere != -1)
                sorted_vector_insert_int16(spheres, static_cast<int16_t>(sphere));
        }
        return true;
    }
    if (token == std::string_view("IS_SECRET_GOAL")) {
        if (interaction_source_field(field, line, position)) {
            const int32_t goal = token_to_goal(field);
            if (goal != -1)
                sorted_vector_insert_int(goals, goal);
        }
        return true;
    }
    if (token != std::string_view("IS_SECRET"))
        return false;
    if (!interaction_source_field(field, line, position))
        return true;
    if (field == "SUPERNATURAL_LEARNING_POSSIBLE") {
        secret_flags |= interaction_secret_supernatural_learning;
    } else if (field == "MUNDANE_RESEARCH_POSSIBLE") {
        secret_flags |= interaction_secret_mundane_research;
    } else if (field == "MUNDANE_TEACHING_POSSIBLE") {
        secret_flags |= interaction_secret_mundane_teaching;
    } else if (field == "MUNDANE_RECORDING_POSSIBLE") {
        secret_flags |= interaction_secret_mundane_recording;
        std::string first, second;
        if (interaction_source_field(first, line, position) && interaction_source_field(second, line, position)) {
            recording_text_1 = first;
            recording_text_2 = second;
        }
    } else {
        errorlog_string("Interaction Source IS_SECRET token not found " + field);
    }
    return true;
}

void interaction_source_secretst::finalize_raws(int32_t, const std::string &raw_folder) {
    interaction_source_register_text(recording_text_1, recording_text_id_1, raw_folder);
    interaction_source_register_text(recording_text_2, recording_text_id_2, raw_folder);
}

bool interaction_source_secretst::has_all_spheres(const std::vector<int16_t> &list) const {
    return std::all_of(spheres.begin(), spheres.end(),
                       [&](int16_t sphere) { return std::find(list.begin(), list.end(), sphere) != list.end(); });
}

// ---- Reserved-word kinds and the deity

template <int32_t Type> bool interaction_source_reservedt<Type>::write_save(compressed_filest &file) const {
    return interaction_sourcest::write_save(file) && file.write_int32(reserved);
}

template <int32_t Type> bool interaction_source_reservedt<Type>::read_save(compressed_filest &file) {
    return interaction_sourcest::read_save(file) && file.read_int32(reserved);
}

template struct interaction_source_reservedt<interaction_source_type_disturbance>;
template struct interaction_source_reservedt<interaction_source_type_attack>;
template struct interaction_source_reservedt<interaction_source_type_ingestion>;
template struct interaction_source_reservedt<interaction_source_type_creature_action>;

bool interaction_source_deityst::write_save(compressed_filest &file) const {
    return interaction_sourcest::write_save(file) && file.write_int32(reserved) && file_write_vector(file, usage_hints);
}

bool interaction_source_deityst::read_save(compressed_filest &file) {
    return interaction_sourcest::read_save(file) && file.read_int32(reserved) && file_read_vector(file, usage_hints);
}

bool interaction_source_deityst::read_raw_token(const std::string &token, int32_t &position, const std::string &line) {
    if (interaction_sourcest::read_raw_token(token, position, line))
        return true;
    if (token != std::string_view("IS_USAGE_HINT"))
        return false;
    std::string field;
    if (interaction_source_field(field, line, position)) {
        const int32_t hint = token_to_usage_hint(field);
        if (hint != -1)
            sorted_vector_insert_int(usage_hints, hint);
    }
    return true;
}

std::unique_ptr<interaction_sourcest> interaction_source_from_type(const std::string &type) {
    if (type == "REGION")
        return std::make_unique<interaction_source_regionst>();
    if (type == "UNDERGROUND_SPECIAL")
        return std::make_unique<interaction_source_underground_specialst>();
    if (type == "SECRET")
        return std::make_unique<interaction_source_secretst>();
    if (type == "DISTURBANCE")
        return std::make_unique<interaction_source_disturbancest>();
    if (type == "DEITY")
        return std::make_unique<interaction_source_deityst>();
    if (type == "ATTACK")
        return std::make_unique<interaction_source_attackst>();
    if (type == "INGESTION")
        return std::make_unique<interaction_source_ingestionst>();
    if (type == "CREATURE_ACTION")
        return std::make_unique<interaction_source_creature_actionst>();
    return nullptr;
}
