#pragma once
// Scheduling priority of the whole process, by the class names init.txt uses.

#include <string>

enum class process_priority_class { realtime, high, above_normal, normal, below_normal, idle };

// REALTIME, HIGH, ABOVE_NORMAL, NORMAL, BELOW_NORMAL, IDLE (exact case); false for anything else.
bool process_priority_from_name(const std::string &name, process_priority_class &out);

// The nice value a class stands for (-20 highest ... 19 lowest).
int process_priority_nice(process_priority_class cls);

// Applies the class to every thread of the process. Failures (no permission to
// raise the priority, a thread that ended meanwhile) are ignored.
void set_process_priority(process_priority_class cls);
