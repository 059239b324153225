#pragma once
// Folder listings, the save folders and small text files.
//
// Every path is relative to the working folder and uses "/" as separator.
// The working save folder is data/save/current; each world keeps a folder of
// its own under data/save (`worldst::save_folder`).
//
// Listings take a pattern: a folder part without wildcards, "/", then a name
// pattern with `*` and `?` matched as Windows matches them, case-insensitively
// (see `wildcard_match`). Names come back sorted case-insensitively, so a
// folder lists in the same order whatever order the file system hands out.
// Listings append to the given list; they never empty it first.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char *working_save_folder = "data/save/current";

// Case-insensitive wildcard match of one name. `*` is any run of characters,
// `?` exactly one. A pattern ending in ".*" also matches names without a dot
// ("*.*" matches "raw"); a pattern ending in a lone "." matches only names
// without a dot ("*." matches "raw" but not "world.dat").
bool wildcard_match(std::string_view pattern, std::string_view name);

// Case-insensitive order (ASCII letters folded), ties broken byte by byte so
// names that differ only in case still come in a fixed order.
bool folder_name_less(const std::string &a, const std::string &b);
void sort_folder_names(std::vector<std::string> &names);

// A single folder or file name that stays inside the folder it is joined to:
// not empty, not "." or "..", no "/" or "\", no ":" and no control characters.
bool is_plain_name(std::string_view name);

// Plain files only.
void list_files(const std::string &pattern, std::vector<std::string> &out);
// Plain files only, skipping an entry named exactly "text".
void list_files_except_text(const std::string &pattern, std::vector<std::string> &out);
// Plain files only (the string-object form of the callers that used it).
void list_file_names(const std::string &pattern, std::vector<std::string> &out);
// Folders only. A symbolic link to a folder is not listed: copying follows
// listings, and a link could lead out of the save tree or into a loop.
void list_folder_names(const std::string &pattern, std::vector<std::string> &out);
// The worlds and saved games: folders matched by "data/save/*.*" except
// one named exactly "current".
void list_saved_regions(std::vector<std::string> &out);

// Creates one folder (parents are not made); true when it exists as a folder
// afterwards. The platform layer does the work.
bool make_folder(const std::string &path);

// Deletes every plain file matched by folder + "/*.*"; sub-folders stay.
// False when some file could not be deleted (callers may ignore it).
bool delete_folder_files(const std::string &folder);

// Whole-file binary copy. The bytes go to a temporary file beside the
// destination that replaces it only once complete, so a failed copy (missing
// source, full disk) leaves the old destination as it was. False on failure.
bool copy_save_file(const std::string &source, const std::string &destination);

// Copies a folder tree breadth first. Every file and folder is attempted;
// false when any of them failed.
bool copy_folder_recursive(const std::string &source, const std::string &destination);

// What the move of a finished save into its world folder reads from the world.
struct region_save_targetst {
    std::string save_folder;            // `worldst::save_folder`
    int32_t game_mode = 0;              // 3: a world is being exported, no game in play
    int32_t game_kind = 0;              // 4 and 5 need the raw folder in the world folder
    std::vector<int32_t> dropped_sites; // ids of sites whose first flag byte has its top bit set
    // The calendar date of the save, for the dated backup.
    int32_t calendar_year = 0;
    int32_t calendar_season = 0;
    int32_t calendar_season_step = 0;
};

// Moves the working folder's save into "data/save/" + save_folder. game_save
// is true for a saved game (world.sav kept, world.dat dropped), false for an
// exported world (the reverse). Nothing in the world folder is deleted unless
// every copy succeeded and the file being kept arrived, so the last good save
// survives any failure. False on failure, with a line in the error log.
bool save_current_to_region(const region_save_targetst &target, bool game_save);

// "<save_folder cut to 20>-YYYYY-MM-DD" for the calendar date.
std::string backup_folder_name(const std::string &save_folder, int32_t year, int32_t season, int32_t season_step);

// Picks the backup folder under data/save: the dated name, or when a plain
// file already holds that name, the name followed by "-1", "-2", ... (the
// first that no plain file holds). An existing backup folder of the same day
// is reused and overwritten.
std::string choose_backup_folder_name(const std::string &dated_name);

// Copies the world folder's saves and raw tree into its dated backup folder.
// False on failure, with a line in the error log.
bool save_region_backup(const region_save_targetst &target);

// Writes data/save/current/world.sav (through write_world_sav, which returns
// false when the save could not be written), moves it into the world folder,
// empties the working folder and, with autobackup on, makes the dated
// backup. The working folder is emptied only after a complete move, so a
// failed save keeps every file it still has. False on any failure.
bool save_game_to_region(const region_save_targetst &target,
                         const std::function<bool(const std::string &path)> &write_world_sav, bool autobackup);
// The same with autobackup taken from the AUTOBACKUP option of d_init.txt.
bool save_game_to_region(const region_save_targetst &target,
                         const std::function<bool(const std::string &path)> &write_world_sav);

// Empties `lines`, then appends each line of the file with its trailing white
// space removed, skipping lines that are then empty. A file that does not open
// leaves the list empty.
void text_file_read_lines(std::vector<std::string> &lines, const std::string &path);

// The same lines as text_file_read_lines, with each kept line's number in the
// file beside it in `numbers` (from 1, blank lines counted), so a reader can
// say where a problem stands. False, with both lists empty, when the file does
// not open.
bool text_file_read_numbered_lines(std::vector<std::string> &lines, std::vector<int32_t> &numbers,
                                   const std::string &path);
