#pragma once
// Macros: recordings of the interface keys that reached the screens, one group
// per delivered event, played back through the input timeline. Each is kept in
// memory by name and on disk as data/init/macros/<name>.mak.

#include "interface/interface_key_set.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One macro: key groups in the order they arrived; an empty group is never stored.
using macrost = std::vector<interface_key_set>;

extern macrost recorded_macro;
extern bool macro_recording_on;
extern std::map<std::string, macrost> macro_table;
extern uint32_t macro_end_time;

// The repeat-prefix digits typed so far (kept by the simulation frame).
std::string repeat_prefix_text();

inline constexpr const char *macro_folder = "data/init/macros";
// Longest line the macro reader takes, name line included.
inline constexpr size_t macro_line_max = 99;
// Most key groups one macro file may expand to, far above any real recording;
// a file that would pass it is refused whole, like a damaged one.
inline constexpr size_t macro_group_max = 100000;

// SDL tick counter in milliseconds; the platform layer installs the real one.
extern uint32_t (*input_tick_reader)();
uint32_t input_ticks();

// Queues one playback of recorded_macro after everything already queued.
void macro_play();
void macro_play(uint32_t now);

// Replaces file-name-unsafe bytes (path separators included) with the replacement.
std::string sanitize_file_name(const std::string &name, char replacement);
// The name a macro is stored under: what the reader can read back (one line of
// at most macro_line_max bytes).
std::string macro_storable_name(const std::string &name);
std::string macro_file_path(const std::string &name);

void macro_load(const std::string &path);
// False when the file could not be written completely.
bool macro_save(const std::string &path, const std::string &name, const macrost &macro);
std::vector<std::string> macro_list_files();
void macro_activate(const std::string &name);
// Stores recorded_macro under the name (cut to what the reader accepts) and
// writes its file; a failed write is reported. Returns false then.
bool macro_store(const std::string &name);
void macro_delete(const std::string &name);
