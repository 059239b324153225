#pragma once
// Diplomacy scripts: the registry of parsed scripts (read at start-up from
// data/dipscript/) and the loop that runs an active script's steps until it
// must wait for the player or ends. The step and variable classes themselves
// belong to the diplomacy screens.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct active_dipscriptst;
struct meeting_contextst;

// One step of a script; steps are addressed by their index in the script.
class script_stepst {
public:
    virtual ~script_stepst() = default;
    // Runs the step; returns the next step's index, or dipscript_step_stay to
    // stay on this step (it waits for something). An index outside the script ends it.
    virtual int32_t execute(active_dipscriptst &script, meeting_contextst &context) = 0;
};
inline constexpr int32_t dipscript_step_stay = -2;

// A variable of a running script, made from its declaration.
class active_script_varst {
public:
    virtual ~active_script_varst() = default;
};

// A variable declaration of a script.
class script_varst {
public:
    virtual ~script_varst() = default;
    // The running variable for a script being attached.
    virtual std::unique_ptr<active_script_varst> instantiate() const = 0;
};

// One parsed script, owned by the registry.
struct dipscript_infost {
    std::string file_name; // the path it was read from
    std::vector<std::unique_ptr<script_stepst>> steps;
    std::vector<std::unique_ptr<script_varst>> variables;
    std::string name; // from the script's [DIPSCRIPT:name]
};

// Every parsed script, in the order read; owning.
extern std::vector<std::unique_ptr<dipscript_infost>> dipscript_registry;

// Fills steps, variables and name from the script's lines. The name comes from
// the first "[DIPSCRIPT:name]"; steps and variables come with the diplomacy
// screens' parser.
void dipscript_parse(dipscript_infost &info, const std::vector<std::string> &lines);
// Makes an info from a script's lines, parses it and appends it to the registry.
dipscript_infost *dipscript_info_construct(const std::vector<std::string> &lines, const std::string &file_name);
// Deletes one info and takes it off the registry.
void dipscript_info_delete(dipscript_infost *info);
// The last registered script whose name is exactly `name`, or null.
dipscript_infost *dipscript_find(const std::string &name);
// Deletes every script, from the last to the first.
void dipscript_registry_clear();

// Reads every file of folder (ending in "/") in ascending byte order of their
// names with `read` (false for a file that cannot be read, which is skipped)
// and registers each. Returns the number registered.
using dipscript_line_reader = std::function<bool(std::vector<std::string> &lines, const std::string &path)>;
int32_t dipscript_registry_load(const std::string &folder, const dipscript_line_reader &read);

// A running script of a diplomacy event or meeting.
struct active_dipscriptst {
    dipscript_infost *script = nullptr; // borrowed from the registry
    int32_t current_step = -1;          // -1 when finished
    std::vector<std::unique_ptr<active_script_varst>> variables;
};

// Attaches the script of that name at its first step, with a running variable
// for each declaration. False (and nothing attached) when no script has the name.
bool active_dipscript_attach(active_dipscriptst &active, const std::string &name);

// Bits of meeting_contextst::flags.
inline constexpr int32_t meeting_context_over = 0x1;    // the meeting is over
inline constexpr int32_t meeting_context_waiting = 0x2; // the script waits for the player
// Bit of the meeting record's flag word: its script has finished.
inline constexpr int16_t meeting_flag_script_done = 0x10;

// What the stepping loop works on.
struct meeting_contextst {
    int32_t flags = 0;
    int16_t *meeting_flags = nullptr; // the meeting record's flag word; null when none
};

// Steps one script forward this frame: true when the meeting screen may close
// (the script finished or the meeting is over), false when it waits. A script
// that runs this many steps in one call without waiting is taken as looping
// forever: it is ended with a line in the error log.
inline constexpr int32_t dipscript_max_steps_per_call = 100000;
bool dipscript_run_steps(active_dipscriptst &active, meeting_contextst &context);
