#include "platform/text_files.h"

#include "core/logs.h"
#include "core/random.h"

#include <climits>
#include <cstdlib>
#include <fstream>

int32_t speech_file_count = builtin_speech_file_count;

const speech_file_namest speech_file_names[builtin_speech_file_count] = {
    {"general.txt", 0},
    {"slayer.txt", 1},
    {"threat.txt", 2},
    {"greet.txt", 3},
    {"greet_reply.txt", 4},
    {"greet_reply_diff_language.txt", 5},
    {"greet_reply_unusual_first.txt", 6},
    {"greet_reply_after_hero.txt", 59},
    {"greet_worship.txt", 7},
    {"greet_baby.txt", 8},
    {"goodbye_worship_1.txt", 9},
    {"goodbye_worship_2.txt", 10},
    {"goodbye_worship_3.txt", 11},
    {"temple_already_member.txt", 12},
    {"temple_become_member.txt", 13},
    {"positive.txt", 14},
    {"task_recommendation.txt", 15},
    {"unknown_hf_seeker.txt", 16},
    {"ab_specific_hf_seeker.txt", 17},
    {"site_specific_hf_seeker.txt", 18},
    {"same_site_ab_specific_hf_seeker.txt", 19},
    {"same_site_specific_hf_seeker.txt", 20},
    {"arch_info_justification.txt", 21},
    {"justification_representation.txt", 22},
    {"justification_proximity.txt", 23},
    {"justification_experience.txt", 24},
    {"justification_reminder.txt", 25},
    {"justification_antithetical.txt", 26},
    {"no_family.txt", 27},
    {"family_relationship_spec.txt", 28},
    {"family_relationship_no_spec.txt", 29},
    {"family_relationship_additional.txt", 30},
    {"family_relationship_spec_dead.txt", 31},
    {"family_relationship_no_spec_dead.txt", 32},
    {"family_relationship_additional_dead.txt", 33},
    {"child_age_proclamation.txt", 34},
    {"wandering_profession.txt", 35},
    {"scouting_profession.txt", 36},
    {"hunting_profession.txt", 37},
    {"snatcher_profession.txt", 39},
    {"thief_profession.txt", 38},
    {"wandering_profession_year.txt", 49},
    {"scouting_profession_year.txt", 50},
    {"hunting_profession_year.txt", 51},
    {"snatcher_profession_year.txt", 52},
    {"thief_profession_year.txt", 53},
    {"past_wandering_profession.txt", 54},
    {"past_scouting_profession.txt", 55},
    {"past_hunting_profession.txt", 56},
    {"past_snatcher_profession.txt", 57},
    {"past_thief_profession.txt", 58},
    {"guard_profession.txt", 40},
    {"guard_warning.txt", 41},
    {"soldier_profession.txt", 42},
    {"past_profession_no_year.txt", 43},
    {"past_profession_year.txt", 44},
    {"current_profession_no_year.txt", 45},
    {"current_profession_year.txt", 46},
    {"hist_fig_slayer.txt", 47},
    {"animal_slayer.txt", 48},
    {"mercenary_profession.txt", 60},
    {"mercenary_profession_year.txt", 61},
    {"past_mercenary_profession.txt", 62},
};

namespace {

void trim_trailing_space(std::string &line) {
    size_t end = line.find_last_not_of(" \t\n\v\f\r");
    line.erase(end == std::string::npos ? 0 : end + 1);
}

int32_t parse_number(const std::string &field) {
    long long value = std::strtoll(field.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

} // namespace

void text_file_count_lines(text_filest &file) {
    std::ifstream in(file.path, std::ios::binary);
    if (!in) {
        errorlog_string("Error Initializing Text: " + file.path);
        return;
    }
    // Counted the way picks choose: a line with nothing but white space is
    // not a line, so the count and the pick agree.
    std::string line;
    while (std::getline(in, line)) {
        trim_trailing_space(line);
        if (!line.empty())
            ++file.line_count;
    }
}

void text_file_pick_line(const text_filest &file, text_info_element_list &out) {
    out.clear();
    if (file.line_count <= 0)
        return;
    std::ifstream in(file.path, std::ios::binary);
    if (!in)
        return;
    uint32_t skip = random_below(uint32_t(file.line_count));
    std::string line;
    while (std::getline(in, line)) {
        trim_trailing_space(line);
        if (line.empty())
            continue;
        if (skip == 0) {
            text_line_split(line, file.separator, out);
            return;
        }
        --skip;
    }
    // The file lost lines since it was counted: nothing to say.
}

void text_line_split(const std::string &line, char separator, text_info_element_list &out) {
    std::string field;
    bool number_next = false;
    for (size_t j = 0; j < line.size(); ++j) {
        char c = line[j];
        if (c == separator || j + 1 == line.size()) {
            if (c != separator)
                field += c;
            if (!field.empty()) {
                if (number_next) {
                    out.push_back(std::make_unique<text_info_element_longst>(parse_number(field)));
                    number_next = false;
                } else {
                    out.push_back(std::make_unique<text_info_element_stringst>(field));
                }
                field.clear();
            } else {
                number_next = true;
            }
        } else {
            field += c;
        }
    }
}

void register_speech_files(text_file_list &text_files, const std::string &folder) {
    size_t first = text_files.size();
    for (const speech_file_namest &entry : speech_file_names) {
        auto file = std::make_unique<text_filest>();
        file->id = entry.id;
        file->path = folder + entry.name;
        text_files.push_back(std::move(file));
    }
    for (size_t i = text_files.size(); i > first; --i)
        text_file_count_lines(*text_files[i - 1]);
    speech_file_count = builtin_speech_file_count;
}

void word_wrap_lines(std::vector<std::string> &out, const std::vector<std::string> &texts, int32_t width) {
    std::string work;
    for (const std::string &text : texts)
        work += text;

    if (width < 2) {
        // Splitting a word after width - 1 characters would never move on.
        for (char c : work)
            if (c != ' ')
                out.emplace_back(1, c);
        return;
    }

    std::string line;
    bool skip = false;
    size_t line_start = 0; // position in work of the first character of line
    size_t j = 0;
    while (j < work.size()) {
        char c = work[j];
        if (skip && c == ' ') {
            ++j;
            continue;
        }
        skip = false;
        if (line.empty())
            line_start = j;
        line += c;
        if (line.size() > size_t(width)) {
            size_t blank = line.find_last_of(' ', line.size() - 2);
            if (blank != std::string::npos) {
                out.push_back(line.substr(0, blank + 1));
                line.clear();
                skip = true;
                j = line_start + blank + 1;
            } else {
                work.insert(j - 1, 1, ' ');
                line.clear();
                j = line_start;
            }
            continue;
        }
        ++j;
    }
    if (!line.empty())
        out.push_back(line);
}

void word_wrap_string(std::vector<std::string> &out, const std::string &text, int32_t width) {
    word_wrap_lines(out, std::vector<std::string>{text}, width);
}
