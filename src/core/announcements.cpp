#include "core/announcements.h"

#include <algorithm>
#include <fstream>

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "interface/interface_key.h"
#include "interface/key_display.h"
#include "jobs/job.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/text_files.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/world.h"

std::array<int32_t, announcement_type_count> announcement_flags{};
uint8_t announcements_enabled = 0;

// ---------------------------------------------------------------- display flags

int32_t announcement_flag_from_word(const std::string &word) {
    struct flag_wordst {
        const char *word;
        int32_t bit;
    };
    static const flag_wordst words[] = {
        {"BOX", announcement_flag_box},
        {"DO_MEGA", announcement_flag_box},
        {"PAUSE", announcement_flag_pause},
        {"P", announcement_flag_pause},
        {"RECENTER", announcement_flag_recenter},
        {"R", announcement_flag_recenter},
        {"A_DISPLAY", announcement_flag_adventure},
        {"A_D", announcement_flag_adventure},
        {"D_DISPLAY", announcement_flag_colony},
        {"D_D", announcement_flag_colony},
        {"UNIT_COMBAT_REPORT", announcement_flag_unit_report},
        {"UCR", announcement_flag_unit_report},
        {"UNIT_COMBAT_REPORT_ALL_ACTIVE", announcement_flag_unit_report_active},
        {"UCR_A", announcement_flag_unit_report_active},
    };
    for (const flag_wordst &w : words)
        if (word == w.word)
            return w.bit;
    return 0;
}

namespace {

// The text from pos up to the next ':' or ']' (or the line's end).
std::string read_entry_field(const std::string &line, size_t pos) {
    size_t end = pos;
    while (end < line.size() && line[end] != ':' && line[end] != ']')
        ++end;
    return line.substr(pos, end - pos);
}

} // namespace

void announcement_flags_parse_line(std::array<int32_t, announcement_type_count> &flags, const std::string &line) {
    size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] != '[') {
            ++pos;
            continue;
        }
        const std::string token = read_entry_field(line, pos + 1);
        const int16_t type = token_to_announcement(token);
        // Past the token and its separator.
        size_t at = pos + token.size() + 2;
        if (type >= 0 && at - 1 < line.size() && line[at - 1] == ':') {
            while (at < line.size() && line[at] != ']') {
                const std::string word = read_entry_field(line, at);
                const int32_t bit = announcement_flag_from_word(word);
                if (bit == 0)
                    break; // an unknown flag ends the entry
                flags[type] |= bit;
                at += word.size();
                if (at < line.size() && line[at] == ':')
                    ++at;
            }
        }
        // The next entry can only start after the token.
        pos = std::max(pos + 1, std::min(at, line.size()));
    }
}

bool announcement_flags_read_file(std::array<int32_t, announcement_type_count> &flags, const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        announcement_flags_parse_line(flags, line);
    }
    return true;
}

void announcement_flags_load() {
    announcement_flags_read_file(announcement_flags, "data/init/announcements.txt");
}

bool announcement_type_enabled(const std::array<int32_t, announcement_type_count> &flags, int32_t type) {
    if (type < 0 || type >= announcement_type_count)
        return false;
    if (game_mode != 0)
        return (flags[type] & announcement_flag_adventure) != 0;
    return (flags[type] &
            (announcement_flag_colony | announcement_flag_unit_report | announcement_flag_unit_report_active)) != 0;
}

// ---------------------------------------------------------------- records

announcement_paramsst &announcement_params_init(announcement_paramsst &params) {
    params = announcement_paramsst{};
    return params;
}

bool reportst::write_save(compressed_filest &file) const {
    return file.write_int16(type) && file.write_string(text) && file.write_int16(color) && file.write_bool(bright) &&
           file.write_int32(display_time) && file.write_uint8(flags) && file.write_int32(repeat_count) &&
           file.write_int16(pos_x) && file.write_int16(pos_y) && file.write_int16(pos_z) && file.write_int32(year) &&
           file.write_int32(year_tick) && file.write_int32(id_pair[0]) && file.write_int32(id_pair[1]) &&
           file.write_int32(unit_id);
}

bool reportst::read_save(compressed_filest &file) {
    return file.read_int16(type) && file.read_string(text) && file.read_int16(color) && file.read_bool(bright) &&
           file.read_int32(display_time) && file.read_uint8(flags) && file.read_int32(repeat_count) &&
           file.read_int16(pos_x) && file.read_int16(pos_y) && file.read_int16(pos_z) && file.read_int32(year) &&
           file.read_int32(year_tick) && file.read_int32(id_pair[0]) && file.read_int32(id_pair[1]) &&
           file.read_int32(unit_id);
}

bool popup_announcementst::write_save(compressed_filest &file) const {
    return file.write_string(text) && file.write_int16(color) && file.write_bool(bright);
}

bool popup_announcementst::read_save(compressed_filest &file) {
    return file.read_string(text) && file.read_int16(color) && file.read_bool(bright);
}

namespace {

// Smallest stored sizes, for checking counts before anything is allocated.
constexpr int64_t report_min_bytes = 2 + 2 + 2 + 1 + 4 + 1 + 4 + 6 + 4 + 4 + 8 + 4;
constexpr int64_t popup_min_bytes = 2 + 2 + 1;

bool report_id_less(const reportst *r, int32_t id) {
    return r->id < id;
}

// Where id sits (or would sit) in the id-sorted announcement list.
std::vector<reportst *>::iterator announcement_position(std::vector<reportst *> &list, int32_t id) {
    return std::lower_bound(list.begin(), list.end(), id, report_id_less);
}

void announcement_list_insert(announcement_storest &store, reportst *report) {
    auto it = announcement_position(store.announcements, report->id);
    if (it != store.announcements.end() && (*it)->id == report->id)
        return;
    store.announcements.insert(it, report);
    report->flags |= report_flag_announcement;
}

} // namespace

reportst *announcement_storest::new_report() {
    auto report = std::make_unique<reportst>();
    report->id = next_report_id;
    // The loader leaves room below the limit; stop there rather than overflow.
    if (next_report_id < announcement_report_id_limit)
        ++next_report_id;
    reports.push_back(std::move(report));
    return reports.back().get();
}

void announcement_storest::delete_report(size_t index) {
    if (index >= reports.size())
        return;
    reportst *report = reports[index].get();
    if (report->flags & report_flag_announcement) {
        auto it = announcement_position(announcements, report->id);
        if (it != announcements.end() && *it == report)
            announcements.erase(it);
    }
    // A damaged save could have left a second entry with the same id: take off
    // every pointer to this report so none dangles.
    std::erase(announcements, report);
    reports.erase(reports.begin() + static_cast<std::ptrdiff_t>(index));
}

void announcement_storest::trim() {
    if (reports.size() > static_cast<size_t>(announcement_report_cap)) {
        const size_t excess = reports.size() - announcement_report_cap;
        for (size_t i = 0; i < excess; ++i)
            delete_report(0);
    }
    if (popups.size() > static_cast<size_t>(announcement_popup_cap))
        popups.erase(popups.begin(),
                     popups.begin() + static_cast<std::ptrdiff_t>(popups.size() - announcement_popup_cap));
}

void announcement_storest::clear() {
    announcements.clear();
    reports.clear();
    popups.clear();
    next_report_id = 0;
    new_report_flags = 0;
    adventure_display.fill(-1);
    display_countdown = 0;
}

bool announcement_storest::write_save(compressed_filest &file) const {
    if (!file.write_int32(static_cast<int32_t>(reports.size())))
        return false;
    for (const auto &r : reports)
        if (!file.write_int32(r->id))
            return false;
    if (!file.write_int32(static_cast<int32_t>(announcements.size())))
        return false;
    for (const reportst *r : announcements)
        if (!file.write_int32(r->id))
            return false;
    for (const auto &r : reports)
        if (!r->write_save(file))
            return false;
    if (!file_write_owned_list(file, popups))
        return false;
    if (!file.write_int32(next_report_id) || !file.write_int32(new_report_flags))
        return false;
    for (int32_t w : adventure_display)
        if (!file.write_int32(w))
            return false;
    return true;
}

bool announcement_storest::read_save(compressed_filest &file) {
    clear();
    int32_t count = 0;
    // Each id stands for a report record further on.
    if (!file_read_count(file, count, 4 + report_min_bytes))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto report = std::make_unique<reportst>();
        if (!file.read_int32(report->id))
            return false;
        reports.push_back(std::move(report));
    }
    std::vector<int32_t> listed;
    if (!file_read_vector_int32(file, listed))
        return false;
    for (auto &r : reports)
        if (!r->read_save(file))
            return false;
    if (!file_read_owned_list(file, popups, popup_min_bytes))
        return false;
    if (!file.read_int32(next_report_id) || !file.read_int32(new_report_flags))
        return false;
    for (int32_t &w : adventure_display)
        if (!file.read_int32(w))
            return false;

    // The list bit is rebuilt from the stored list, which alone says what is shown.
    for (auto &r : reports)
        r->flags &= static_cast<uint8_t>(~report_flag_announcement);
    for (int32_t id : listed) {
        auto it = std::find_if(reports.begin(), reports.end(), [id](const auto &r) { return r->id == id; });
        if (it == reports.end()) {
            errorlog_string("NULL displayed announcement");
            continue;
        }
        announcement_list_insert(*this, it->get());
    }
    // New reports must never take an id that a loaded one has, and the next id
    // must leave room for another report: ids at the top of the range, or
    // negative ones (never written), mean a damaged file, not a value to wrap.
    if (next_report_id < 0 || next_report_id >= announcement_report_id_limit)
        return file.report_damage();
    for (const auto &r : reports) {
        if (r->id < 0 || r->id >= announcement_report_id_limit - 1)
            return file.report_damage();
        if (r->id >= next_report_id)
            next_report_id = r->id + 1;
    }
    return true;
}

void announcement_display_reset(announcement_storest &store) {
    for (auto &r : store.reports)
        r->display_time = 0;
    store.display_countdown = 0;
}

// ---------------------------------------------------------------- wrapping

void wrap_text_escaped(std::vector<std::string> &out, const std::string &text, int32_t width) {
    if (width < 1)
        width = 1;
    const size_t w = static_cast<size_t>(width);
    std::string line;
    bool after_break = false; // the blanks that ended a wrapped line are dropped
    auto emit = [&out](std::string &l) {
        if (!l.empty())
            out.push_back(l);
        l.clear();
    };
    auto add = [&](char c) {
        if (c == ' ' && line.empty() && after_break)
            return;
        after_break = false;
        line.push_back(c);
        if (line.size() <= w)
            return;
        // Too long: break after the last blank of the first width characters,
        // or cut a word that has no blank to break at.
        const size_t cut = line.find_last_of(' ', w - 1);
        std::string rest;
        if (cut == std::string::npos) {
            rest = line.substr(w);
            line.resize(w);
        } else {
            rest = line.substr(cut + 1);
            line.resize(cut + 1);
        }
        emit(line);
        const size_t keep = rest.find_first_not_of(' ');
        line = keep == std::string::npos ? std::string() : rest.substr(keep);
        after_break = line.empty();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&') {
            add(c);
            continue;
        }
        if (i + 1 >= text.size())
            break; // a lone "&" at the end is dropped
        const char next = text[++i];
        if (next == '&') {
            add('&');
        } else if (next == 'r') {
            if (!line.empty() && line.size() < w)
                line.push_back(' ');
            emit(line);
            after_break = false;
        }
    }
    emit(line);
}

// ---------------------------------------------------------------- posting

void (*announcement_pause_recenter_handler)(int16_t x, int16_t y, int16_t z, bool pause) = nullptr;

void announcement_pause_recenter(int16_t x, int16_t y, int16_t z, bool pause) {
    if (game_mode != 0 || announcement_pause_recenter_handler == nullptr)
        return;
    announcement_pause_recenter_handler(x, y, z, pause);
}

namespace {

constexpr int32_t game_mode_colony = 0;
constexpr int32_t game_mode_adventure = 1;
constexpr int32_t tile_designation_visible = 0x10;

// Index of a unit's report lists and the new-report bit each one raises.
constexpr size_t report_list_combat = 0;
constexpr size_t report_list_sparring = 1;
constexpr size_t report_list_hunting = 2;
constexpr int32_t report_list_bit[3] = {new_report_combat, new_report_sparring, new_report_hunting};

bool report_list_recent(const unit_report_listst &list) {
    return !list.report_ids.empty() && list.last_year == calendar_year &&
           static_cast<int64_t>(calendar_year_tick) - list.last_tick <= unit_report_recent_ticks;
}

bool unit_has_recent_report_list(const unitst *unit) {
    if (unit == nullptr)
        return false;
    for (const unit_report_listst &list : unit->reports)
        if (report_list_recent(list))
            return true;
    return false;
}

void file_in_report_list(announcement_storest &store, unitst &unit, size_t which, int32_t report_id) {
    unit_report_listst &list = unit.reports[which];
    // The same line reaches a list once, even when it is filed both as a unit
    // report and as an active one, or names one unit twice.
    if (list.report_ids.empty() || list.report_ids.back() != report_id)
        list.report_ids.push_back(report_id);
    list.last_year = calendar_year;
    list.last_tick = calendar_year_tick;
    store.new_report_flags |= report_list_bit[which];
}

// Whether the player may learn of the announcement at all.
bool announcement_perceived(const announcement_paramsst &p, int32_t flags, const unitst *adventurer) {
    if (game_mode == game_mode_adventure) {
        if (p.pos_x == -30000)
            return true;
        switch (static_cast<announcement_type>(p.type)) {
        case announcement_type::CREATURE_SOUND:
        case announcement_type::REGULAR_CONVERSATION:
        case announcement_type::CONFLICT_CONVERSATION:
        case announcement_type::MECHANISM_SOUND:
            return true;
        default:
            break;
        }
        if (adventurer != nullptr && (adventurer == p.unit1 || adventurer == p.unit2))
            return true;
        return (get_tile_designation(p.pos_x, p.pos_y, p.pos_z) & tile_designation_visible) != 0;
    }
    const bool any_unit = p.unit1 != nullptr || p.unit2 != nullptr;
    if (any_unit && (p.unit1 == nullptr || p.unit1->is_hidden_from_player()) &&
        (p.unit2 == nullptr || p.unit2->is_hidden_from_player()))
        return false;
    if (flags & announcement_flag_colony)
        return true;
    if (flags & announcement_flag_unit_report)
        return any_unit;
    if (flags & announcement_flag_unit_report_active)
        return unit_has_recent_report_list(p.unit1) || unit_has_recent_report_list(p.unit2);
    return false;
}

// The last n reports hold exactly these lines. No lines are never a repeat.
bool is_repeat(const announcement_storest &store, const std::vector<std::string> &lines) {
    const size_t n = lines.size();
    if (n == 0 || store.reports.size() < n)
        return false;
    const size_t first = store.reports.size() - n;
    for (size_t i = 0; i < n; ++i)
        if (store.reports[first + i]->text != lines[i])
            return false;
    return true;
}

} // namespace

void add_announcement(announcement_storest &store, const std::string &text, const announcement_paramsst &p) {
    if (announcements_enabled == 0)
        return;
    if (p.type < 0 || p.type >= announcement_type_count)
        return;
    if (text.empty()) {
        errorlog_string("Empty announcement " + int_to_string(p.type));
        return;
    }
    const int32_t flags = announcement_flags[static_cast<size_t>(p.type)];
    const bool adventure = game_mode == game_mode_adventure;
    const bool colony = game_mode == game_mode_colony;
    unitst *adventurer = adventure && !world.active_units.empty() ? world.active_units.front() : nullptr;
    const bool adventurer_out = adventurer != nullptr && adventurer->unconscious > 0;

    if (!announcement_perceived(p, flags, adventurer))
        return;

    if (flags & announcement_flag_recenter)
        announcement_pause_recenter(p.pos_x, p.pos_y, p.pos_z, (flags & announcement_flag_pause) != 0);
    else if (flags & announcement_flag_pause)
        announcement_pause_recenter(-30000, -30000, -30000, true);

    if ((flags & announcement_flag_box) && !(adventure && adventurer_out)) {
        auto box = std::make_unique<popup_announcementst>();
        box->text = text;
        box->color = p.color;
        box->bright = p.bright;
        store.popups.push_back(std::move(box));
        store.trim();
    }

    std::vector<std::string> lines;
    wrap_text_escaped(lines, text, p.unit_id != -1 ? announcement_wrap_width_glyph : announcement_wrap_width);

    if (colony && is_repeat(store, lines)) {
        reportst &last = *store.reports.back();
        last.display_time = report_display_time;
        ++last.repeat_count;
        if (flags & announcement_flag_colony) {
            store.display_countdown = p.duration;
            gamelog_string("x" + int_to_string(last.repeat_count + 1));
        }
        return;
    }

    bool logged = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        reportst &r = *store.new_report();
        r.type = p.type;
        r.text = lines[i];
        r.color = p.color;
        r.bright = p.bright;
        r.display_time = report_display_time;
        r.pos_x = p.pos_x;
        r.pos_y = p.pos_y;
        r.pos_z = p.pos_z;
        r.id_pair = p.id_pair;
        r.unit_id = p.unit_id;
        r.year = calendar_year;
        r.year_tick = calendar_year_tick;
        if (i >= 1)
            r.flags |= report_flag_continuation;
        if (adventure && adventurer_out)
            r.flags |= report_flag_unconscious;

        if (colony && (flags & announcement_flag_unit_report)) {
            for (unitst *unit : {p.unit1, p.unit2}) {
                if (unit == nullptr)
                    continue;
                size_t which = report_list_combat;
                if (p.flags & announcement_param_sparring)
                    which = report_list_sparring;
                else if (unit->job != nullptr && unit->job->job_type == job_type_hunt)
                    which = report_list_hunting;
                file_in_report_list(store, *unit, which, r.id);
                logged = true;
            }
        }
        if (colony && (flags & announcement_flag_unit_report_active)) {
            for (unitst *unit : {p.unit1, p.unit2}) {
                if (unit == nullptr)
                    continue;
                for (size_t which : {report_list_sparring, report_list_hunting, report_list_combat}) {
                    if (!report_list_recent(unit->reports[which]))
                        continue;
                    file_in_report_list(store, *unit, which, r.id);
                    logged = true;
                }
            }
        }
        if ((adventure && (flags & announcement_flag_adventure)) || (colony && (flags & announcement_flag_colony))) {
            announcement_list_insert(store, &r);
            store.display_countdown = p.duration;
            logged = true;
        }
    }
    if (logged)
        gamelog_string(text);
    store.trim();
}

// ---------------------------------------------------------------- the box

void announcement_window_prompt(const announcement_storest &store) {
    if (store.popups.empty())
        return;
    const popup_announcementst &box = *store.popups.front();
    const int32_t columns = screen_state.columns;
    std::vector<std::string> lines;
    word_wrap_string(lines, box.text, columns - 30);
    const int32_t n = static_cast<int32_t>(lines.size());

    screen_state.fg = 0;
    screen_state.bg = 0;
    screen_state.bright = 1;
    screen_draw_frame(13, columns - 14, 4, n + 7, true, true);

    screen_state.fg = static_cast<uint8_t>(box.color & 7);
    screen_state.bg = 0;
    screen_state.bright = box.bright ? 1 : 0;
    for (int32_t i = 0; i < n; ++i) {
        screen_state.cursor_x = 15;
        screen_state.cursor_y = 6 + i;
        screen_add_string(lines[static_cast<size_t>(i)]);
    }

    screen_state.fg = 7;
    screen_state.bg = 0;
    screen_state.bright = 1;
    screen_state.cursor_x = 15;
    screen_state.cursor_y = n + 7;
    screen_add_string("Press ", TEXT_APPEND);
    screen_print_key_binding(interface_key::CLOSE_MEGA_ANNOUNCEMENT, TEXT_APPEND);
    screen_add_string(store.popups.size() > 1 ? " for more" : " to close window");
}

void announcement_close_oldest_popup(announcement_storest &store) {
    if (!store.popups.empty())
        store.popups.erase(store.popups.begin());
}
