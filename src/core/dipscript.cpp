#include "core/dipscript.h"

#include <algorithm>

#include "core/folders.h"
#include "core/logs.h"
#include "core/string_helpers.h"

std::vector<std::unique_ptr<dipscript_infost>> dipscript_registry;

void dipscript_parse(dipscript_infost &info, const std::vector<std::string> &lines) {
    static const std::string head = "[DIPSCRIPT:";
    for (const std::string &line : lines) {
        const size_t at = line.find(head);
        if (at == std::string::npos)
            continue;
        string_read_field_at(info.name, line, static_cast<int32_t>(at + head.size()), ':');
        return;
    }
}

dipscript_infost *dipscript_info_construct(const std::vector<std::string> &lines, const std::string &file_name) {
    auto info = std::make_unique<dipscript_infost>();
    info->file_name = file_name;
    dipscript_parse(*info, lines);
    dipscript_registry.push_back(std::move(info));
    return dipscript_registry.back().get();
}

void dipscript_info_delete(dipscript_infost *info) {
    for (size_t i = dipscript_registry.size(); i-- > 0;) {
        if (dipscript_registry[i].get() == info) {
            dipscript_registry.erase(dipscript_registry.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

dipscript_infost *dipscript_find(const std::string &name) {
    for (size_t i = dipscript_registry.size(); i-- > 0;)
        if (dipscript_registry[i]->name == name)
            return dipscript_registry[i].get();
    return nullptr;
}

void dipscript_registry_clear() {
    while (!dipscript_registry.empty())
        dipscript_registry.pop_back();
}

int32_t dipscript_registry_load(const std::string &folder, const dipscript_line_reader &read) {
    std::vector<std::string> names;
    list_files_except_text(folder + "*.*", names);
    std::sort(names.begin(), names.end()); // byte order, so saved script positions stay valid
    int32_t count = 0;
    for (const std::string &name : names) {
        std::vector<std::string> lines;
        const std::string path = folder + name;
        if (!read || !read(lines, path))
            continue;
        dipscript_info_construct(lines, path);
        ++count;
    }
    return count;
}

bool active_dipscript_attach(active_dipscriptst &active, const std::string &name) {
    dipscript_infost *info = dipscript_find(name);
    if (info == nullptr)
        return false;
    active.script = info;
    active.current_step = 0;
    active.variables.clear();
    for (const auto &declaration : info->variables)
        active.variables.push_back(declaration->instantiate());
    return true;
}

namespace {

void mark_script_done(meeting_contextst &context) {
    if (context.meeting_flags != nullptr)
        *context.meeting_flags = static_cast<int16_t>(*context.meeting_flags | meeting_flag_script_done);
}

bool step_inside(const active_dipscriptst &active, int32_t index) {
    return active.script != nullptr && index >= 0 && static_cast<size_t>(index) < active.script->steps.size();
}

} // namespace

bool dipscript_run_steps(active_dipscriptst &active, meeting_contextst &context) {
    context.flags &= ~meeting_context_waiting;
    if (active.current_step == -1) {
        mark_script_done(context);
        return true;
    }
    int32_t executed = 0;
    for (;;) {
        int32_t index = active.current_step;
        if (step_inside(active, index)) {
            if (executed == dipscript_max_steps_per_call) {
                errorlog_string("Diplomacy script " + active.script->name + " does not wait at step " +
                                int_to_string(index) + ", ended");
                index = -1;
            } else {
                ++executed;
                const int32_t next = active.script->steps[static_cast<size_t>(index)]->execute(active, context);
                if (next != dipscript_step_stay)
                    index = step_inside(active, next) ? next : -1;
            }
        } else {
            index = -1;
        }
        active.current_step = index;
        if ((context.flags & (meeting_context_over | meeting_context_waiting)) != 0 || index == -1)
            break;
    }
    if (active.current_step == -1) {
        mark_script_done(context);
        return true;
    }
    return (context.flags & meeting_context_over) != 0;
}
