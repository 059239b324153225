#include "interface/macro.h"

#include "interface/input_messages.h"
#include "interface/input_timeline.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "platform/init_options.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

macrost recorded_macro;
bool macro_recording_on = false;
std::map<std::string, macrost> macro_table;
uint32_t macro_end_time = 0;
uint32_t (*input_tick_reader)() = nullptr;

namespace {

// A damaged count must not fill memory: one group per repetition.
constexpr long macro_repeat_max = 10000;

void macro_say(const std::string &line) {
    std::cout << line << '\n' << std::flush;
}

// Line reader with the limits of the macro format: a line of more than
// macro_line_max bytes, or a last line without its line break, fails the stream.
class macro_line_reader {
public:
    explicit macro_line_reader(const std::string &path) : in_(path, std::ios::binary), failed_(!in_) {}

    bool next(std::string &line) {
        line.clear();
        if (failed_)
            return false;
        if (!std::getline(in_, line) || in_.eof()) {
            failed_ = true;
            return false;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > macro_line_max) {
            failed_ = true;
            return false;
        }
        return true;
    }

private:
    std::ifstream in_;
    bool failed_;
};

void add_token(interface_key_set &group, const std::string &token) {
    interface_key key;
    if (interface_key_from_token(token, key))
        group.insert(key);
    else
        macro_say("Binding name unknown while loading macro: " + token);
}

} // namespace

uint32_t input_ticks() {
    if (input_tick_reader)
        return input_tick_reader();
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

void macro_play() {
    macro_play(input_ticks());
}

void macro_play(uint32_t now) {
    uint32_t t = now;
    if (!input_timeline.empty())
        t = std::max(t, static_cast<uint32_t>(input_timeline.rbegin()->time));
    for (const interface_key_set &group : recorded_macro) {
        int32_t serial = ++input_event_serial;
        const uint32_t group_time = t;
        for (interface_key key : group) {
            input_timeline.insert({REPEAT_NOT, key, 0, serial, static_cast<int32_t>(group_time), 0, true});
            t += static_cast<uint32_t>(init_txt_options.macro_ms);
        }
    }
    macro_end_time = std::max(macro_end_time, t);
}

std::string sanitize_file_name(const std::string &name, char replacement) {
    std::string out = name;
    for (char &c : out) {
        if (static_cast<signed char>(c) <= 31 || std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
            c = replacement;
    }
    return out;
}

std::string macro_storable_name(const std::string &name) {
    std::string out;
    for (char c : name)
        if (c != '\n' && c != '\r')
            out += c;
    if (out.size() > macro_line_max)
        out.resize(macro_line_max);
    return out;
}

std::string macro_file_path(const std::string &name) {
    return std::string(macro_folder) + "/" + sanitize_file_name(name, '_') + ".mak";
}

void macro_load(const std::string &path) {
    macro_line_reader reader(path);
    std::string name;
    reader.next(name);
    if (macro_table.count(name))
        return;

    macrost macro;
    interface_key_set group;
    // False, with nothing added, when the macro already holds macro_group_max groups.
    auto close_group = [&]() {
        if (group.empty())
            return true;
        if (macro.size() >= macro_group_max)
            return false;
        macro.push_back(group);
        group.clear();
        return true;
    };
    auto refuse = [] { input_message_box("I/O error while loading macro"); };
    std::string line;
    for (;;) {
        if (!reader.next(line)) {
            refuse();
            return;
        }
        if (line == "End of macro") {
            if (!close_group()) {
                refuse();
                return;
            }
            // A nameless macro could be neither listed nor chosen.
            if (name.empty())
                macro_say("Macro without a name, not loaded: " + path);
            else
                macro_table[name] = macro;
            return;
        }
        if (line == "\tEnd of group") {
            if (!close_group()) {
                refuse();
                return;
            }
        } else if (line.size() >= 2 && line[0] == '\t' && line[1] == '\t') {
            add_token(group, line.substr(2));
        } else if (!line.empty()) {
            const std::string rest = line.substr(1);
            if (rest.find('\t') == std::string::npos) {
                add_token(group, rest);
                if (!close_group()) {
                    refuse();
                    return;
                }
                continue;
            }
            std::istringstream fields(rest);
            long count;
            std::string word;
            if (!(fields >> count)) {
                macro_say("Quantity not numeric or Unexpected tab(s) while loading macro: " + rest);
                continue;
            }
            fields >> word;
            if (word.empty()) {
                macro_say("Binding missing while loading macro: " + rest);
                continue;
            }
            if (count > macro_repeat_max) {
                macro_say("Quantity too large while loading macro: " + rest);
                continue;
            }
            interface_key key;
            const bool known = interface_key_from_token(word, key);
            // Each repetition is a group of its own: the whole macro is bounded
            // before any of them is made, so many lines of large counts cannot
            // fill memory.
            if (known && count > 0 && static_cast<long>(macro.size()) + count > static_cast<long>(macro_group_max)) {
                refuse();
                return;
            }
            for (long n = 0; n < count; ++n) {
                if (known) {
                    group.insert(key);
                    close_group();
                } else {
                    macro_say("Binding name unknown while loading macro: " + rest);
                }
            }
        }
        // An empty line means nothing and is passed over.
    }
}

bool macro_save(const std::string &path, const std::string &name, const macrost &macro) {
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::string text = name + "\n";
    for (const interface_key_set &group : macro) {
        for (interface_key key : group)
            text += "\t\t" + interface_key_token_or_none(static_cast<int32_t>(key)) + "\n";
        text += "\tEnd of group\n";
    }
    text += "End of macro\n";
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    return ok;
}

std::vector<std::string> macro_list_files() {
    std::vector<std::string> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(macro_folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        std::string file = it->path().filename().string();
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".mak") == 0)
            files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    for (const std::string &file : files)
        macro_load(std::string(macro_folder) + "/" + file);

    std::vector<std::string> names;
    for (const auto &entry : macro_table)
        names.push_back(entry.first);
    return names;
}

void macro_activate(const std::string &name) {
    auto it = macro_table.find(name);
    if (it == macro_table.end()) {
        macro_table.clear();
        return;
    }
    recorded_macro = it->second;
}

bool macro_store(const std::string &typed_name) {
    const std::string name = macro_storable_name(typed_name);
    if (name.empty())
        return false;
    macro_table[name] = recorded_macro;
    std::error_code ec;
    std::filesystem::create_directories(macro_folder, ec);
    const std::string path = macro_file_path(name);
    if (!macro_save(path, name, recorded_macro)) {
        input_message_box("Could not write the macro file " + path + "; the macro is kept until the program ends");
        return false;
    }
    return true;
}

void macro_delete(const std::string &name) {
    macro_table.erase(name);
    std::remove(macro_file_path(name).c_str());
}
