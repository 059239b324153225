#include "core/folders.h"

#include "core/logs.h"
#include "platform/dinit_options.h"
#include "platform/platform_os.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Plain `*` and `?` matching, case-insensitive, with backtracking to the last star.
bool glob_match(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t star = std::string_view::npos, star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_n = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Splits "dir/namepattern" into the folder and the name pattern.
void split_pattern(const std::string &pattern, std::string &folder, std::string &name_pattern) {
    size_t slash = pattern.find_last_of('/');
    if (slash == std::string::npos) {
        folder = ".";
        name_pattern = pattern;
    } else {
        folder = slash == 0 ? "/" : pattern.substr(0, slash);
        name_pattern = pattern.substr(slash + 1);
    }
}

enum class entry_kind { file, folder };

// Appends the sorted names of the matching entries of one kind.
void list_matching(const std::string &pattern, entry_kind kind, std::vector<std::string> &out,
                   std::string_view also_skip = {}) {
    std::string folder, name_pattern;
    split_pattern(pattern, folder, name_pattern);
    std::vector<std::string> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return;
    for (const fs::directory_entry &entry : it) {
        std::string name = entry.path().filename().string();
        if (name == "." || name == ".." || (!also_skip.empty() && name == also_skip))
            continue;
        std::error_code sec;
        bool keep;
        if (kind == entry_kind::file) {
            keep = entry.is_regular_file(sec);
        } else {
            fs::file_status st = entry.symlink_status(sec);
            keep = !sec && fs::is_directory(st);
        }
        if (keep && !sec && wildcard_match(name_pattern, name))
            found.push_back(std::move(name));
    }
    sort_folder_names(found);
    out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

bool is_folder(const std::string &path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

void log_failure(const std::string &text) {
    errorlog_string(text);
}

} // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) {
    if (name.empty())
        return false; // no folder entry has an empty name
    if (glob_match(pattern, name))
        return true;
    bool has_dot = name.find('.') != std::string_view::npos;
    if (has_dot)
        return false;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        return glob_match(pattern.substr(0, pattern.size() - 2), name);
    if (!pattern.empty() && pattern.back() == '.')
        return glob_match(pattern.substr(0, pattern.size() - 1), name);
    return false;
}

bool folder_name_less(const std::string &a, const std::string &b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = (unsigned char)fold(a[i]), cb = (unsigned char)fold(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

void sort_folder_names(std::vector<std::string> &names) {
    std::sort(names.begin(), names.end(), folder_name_less);
}

bool is_plain_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        unsigned char u = (unsigned char)c;
        if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127)
            return false;
    }
    return true;
}

void list_files(const std::string &pattern, std::vector<std::string> &out) {
    list_matching(pattern, entry_kind::file, out);
}

void list_files_except_text(const std::string &pattern, std::vector<std::string> &out) {
    list_matching(pattern, entry_kind::file, out, "text");
}

void list_file_names(const std::string &pattern, std::vector<std::string> &out) {
    list_matching(pattern, entry_kind::file, out);
}

void list_folder_names(const std::string &pattern, std::vector<std::string> &out) {
    list_matching(pattern, entry_kind::folder, out);
}

void list_saved_regions(std::vector<std::string> &out) {
    list_matching("data/save/*.*", entry_kind::folder, out, "current");
}

bool make_folder(const std::string &path) {
    return platform_create_folder(path.c_str());
}

bool delete_folder_files(const std::string &folder) {
    std::vector<std::string> files;
    list_files(folder + "/*.*", files);
    bool all = true;
    for (const std::string &name : files) {
        std::error_code ec;
        if (!fs::remove(folder + "/" + name, ec) || ec)
            all = false;
    }
    return all;
}

bool copy_save_file(const std::string &source, const std::string &destination) {
    std::FILE *in = std::fopen(source.c_str(), "rb");
    if (!in)
        return false;
    // The destination itself is touched only by the final rename.
    const std::string partial = destination + ".partial";
    std::FILE *out = std::fopen(partial.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        size_t got = std::fread(buffer, 1, sizeof buffer, in);
        if (got > 0 && std::fwrite(buffer, 1, got, out) != got) {
            ok = false;
            break;
        }
        if (got < sizeof buffer) {
            if (std::ferror(in))
                ok = false;
            break;
        }
    }
    std::fclose(in);
    if (std::fflush(out) != 0)
        ok = false;
    if (std::fclose(out) != 0)
        ok = false;
    if (ok) {
        std::error_code ec;
        fs::rename(partial, destination, ec);
        ok = !ec;
    }
    if (!ok) {
        std::error_code ec;
        fs::remove(partial, ec);
    }
    return ok;
}

bool copy_folder_recursive(const std::string &source, const std::string &destination) {
    bool all = true;
    std::vector<std::pair<std::string, std::string>> pairs{{source, destination}};
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::string src = pairs[i].first, dst = pairs[i].second;
        if (!make_folder(dst)) {
            log_failure("Could not create folder " + dst);
            all = false;
            continue;
        }
        std::vector<std::string> files;
        list_files(src + "/*.*", files);
        for (const std::string &name : files) {
            if (!copy_save_file(src + "/" + name, dst + "/" + name)) {
                log_failure("Could not copy " + src + "/" + name + " to " + dst + "/" + name);
                all = false;
            }
        }
        std::vector<std::string> folders;
        list_folder_names(src + "/*", folders);
        for (const std::string &name : folders)
            pairs.emplace_back(src + "/" + name, dst + "/" + name);
    }
    return all;
}

bool save_current_to_region(const region_save_targetst &target, bool game_save) {
    if (!is_plain_name(target.save_folder)) {
        log_failure("Save refused: unusable world folder name \"" + target.save_folder + "\"");
        return false;
    }
    make_folder("data");
    make_folder("data/save");
    const std::string world = "data/save/" + target.save_folder;
    if (!make_folder(world)) {
        log_failure("Save failed: could not create folder " + world);
        return false;
    }
    const std::string current = working_save_folder;
    bool ok = true;
    if (target.game_mode == 3 && is_folder(current + "/raw"))
        ok = copy_folder_recursive(current + "/raw", world + "/raw") && ok;

    std::vector<std::string> files;
    list_files(current + "/*.dat", files);
    list_files(current + "/*.sav", files);
    const char *kept = game_save ? "world.sav" : "world.dat";
    bool kept_arrived = false;
    for (const std::string &name : files) {
        if (copy_save_file(current + "/" + name, world + "/" + name)) {
            if (name == kept)
                kept_arrived = true;
        } else {
            log_failure("Save failed: could not copy " + current + "/" + name + " to " + world + "/" + name);
            ok = false;
        }
    }
    if (!kept_arrived) {
        log_failure(std::string("Save failed: no ") + kept + " in " + current);
        ok = false;
    }
    if (!ok) {
        // Keep the world folder's previous save whole; the working folder still has what it had.
        log_failure("Save failed: nothing deleted from " + world);
        return false;
    }

    std::error_code ec;
    fs::remove(world + (game_save ? "/world.dat" : "/world.sav"), ec);
    for (int32_t site_id : target.dropped_sites)
        fs::remove(world + "/site-" + std::to_string(site_id) + ".dat", ec);

    if ((target.game_kind == 4 || target.game_kind == 5) && !is_folder(world + "/raw") && is_folder(current + "/raw")) {
        if (!copy_folder_recursive(current + "/raw", world + "/raw"))
            return false;
    }
    return true;
}

std::string backup_folder_name(const std::string &save_folder, int32_t year, int32_t season, int32_t season_step) {
    int32_t month = 1, day = 1;
    if (season_step >= 0) {
        month = season * 3 + season_step / 3360 + 1;
        day = (season_step / 120) % 28 + 1;
    }
    char date[48];
    std::snprintf(date, sizeof date, "-%05d-%02d-%02d", year, month, day);
    return save_folder.substr(0, 20) + date;
}

std::string choose_backup_folder_name(const std::string &dated_name) {
    std::vector<std::string> plain_files;
    list_files("data/save/*", plain_files);
    auto taken = [&](const std::string &name) {
        return std::find(plain_files.begin(), plain_files.end(), name) != plain_files.end();
    };
    if (!taken(dated_name))
        return dated_name;
    for (int n = 1;; ++n) {
        std::string numbered = dated_name + "-" + std::to_string(n);
        if (!taken(numbered))
            return numbered;
    }
}

bool save_region_backup(const region_save_targetst &target) {
    if (!is_plain_name(target.save_folder)) {
        log_failure("Backup refused: unusable world folder name \"" + target.save_folder + "\"");
        return false;
    }
    make_folder("data");
    make_folder("data/save");
    const std::string name = choose_backup_folder_name(backup_folder_name(
        target.save_folder, target.calendar_year, target.calendar_season, target.calendar_season_step));
    const std::string backup = "data/save/" + name;
    if (!make_folder(backup)) {
        log_failure("Backup failed: could not create folder " + backup);
        return false;
    }
    const std::string world = "data/save/" + target.save_folder;
    std::vector<std::string> files;
    list_files(world + "/*.dat", files);
    list_files(world + "/*.sav", files);
    bool ok = true;
    for (const std::string &file : files) {
        if (!copy_save_file(world + "/" + file, backup + "/" + file)) {
            log_failure("Backup failed: could not copy " + world + "/" + file + " to " + backup + "/" + file);
            ok = false;
        }
    }
    if (is_folder(world + "/raw"))
        ok = copy_folder_recursive(world + "/raw", backup + "/raw") && ok;
    return ok;
}

bool save_game_to_region(const region_save_targetst &target,
                         const std::function<bool(const std::string &path)> &write_world_sav, bool autobackup) {
    const std::string path = std::string(working_save_folder) + "/world.sav";
    if (!write_world_sav || !write_world_sav(path)) {
        log_failure("Save failed: could not write " + path);
        return false;
    }
    if (!save_current_to_region(target, true))
        return false;
    delete_folder_files(working_save_folder);
    if (autobackup)
        return save_region_backup(target);
    return true;
}

bool save_game_to_region(const region_save_targetst &target,
                         const std::function<bool(const std::string &path)> &write_world_sav) {
    return save_game_to_region(target, write_world_sav, dinit_options.has_game_flag(DINIT_GAME_FLAG_AUTOBACKUP));
}

void text_file_read_lines(std::vector<std::string> &lines, const std::string &path) {
    lines.clear();
    std::ifstream in(path);
    if (!in)
        return;
    std::string line;
    while (std::getline(in, line)) {
        size_t end = line.find_last_not_of(" \t\r\n\v\f");
        if (end == std::string::npos)
            continue;
        line.erase(end + 1);
        lines.push_back(line);
    }
}

bool text_file_read_numbered_lines(std::vector<std::string> &lines, std::vector<int32_t> &numbers,
                                   const std::string &path) {
    lines.clear();
    numbers.clear();
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    int32_t number = 0;
    while (std::getline(in, line)) {
        // Counted past the int32 range only by a file of billions of lines;
        // the number then stays at its top rather than wrapping.
        if (number < INT32_MAX)
            ++number;
        size_t end = line.find_last_not_of(" \t\r\n\v\f");
        if (end == std::string::npos)
            continue;
        line.erase(end + 1);
        lines.push_back(line);
        numbers.push_back(number);
    }
    return true;
}
