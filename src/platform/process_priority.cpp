#include "platform/process_priority.h"

#include <cstdlib>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/types.h>

bool process_priority_from_name(const std::string &name, process_priority_class &out) {
    static const struct {
        const char *name;
        process_priority_class cls;
    } names[] = {
        {"REALTIME", process_priority_class::realtime},         {"HIGH", process_priority_class::high},
        {"ABOVE_NORMAL", process_priority_class::above_normal}, {"NORMAL", process_priority_class::normal},
        {"BELOW_NORMAL", process_priority_class::below_normal}, {"IDLE", process_priority_class::idle},
    };
    for (const auto &n : names) {
        if (name == n.name) {
            out = n.cls;
            return true;
        }
    }
    return false;
}

int process_priority_nice(process_priority_class cls) {
    switch (cls) {
    case process_priority_class::realtime:
        return -20;
    case process_priority_class::high:
        return -10;
    case process_priority_class::above_normal:
        return -5;
    case process_priority_class::normal:
        return 0;
    case process_priority_class::below_normal:
        return 5;
    case process_priority_class::idle:
        return 19;
    }
    return 0;
}

void set_process_priority(process_priority_class cls) {
    int nice_value = process_priority_nice(cls);
    // On Linux a nice value belongs to one thread, and the simulation thread
    // already runs when the options are read: set every thread we can find.
    bool any = false;
    if (DIR *tasks = opendir("/proc/self/task")) {
        while (dirent *entry = readdir(tasks)) {
            char *end = nullptr;
            long tid = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end != '\0' || tid <= 0)
                continue;
            setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice_value);
            any = true;
        }
        closedir(tasks);
    }
    if (!any)
        setpriority(PRIO_PROCESS, 0, nice_value);
}
