#pragma once
// The two plain-text logs in the working folder: errorlog.txt and gamelog.txt.
// Every call opens the file, appends one line and closes it again, so the logs
// are complete on disk even after a crash.

#include <cstdio>
#include <string>

// Set by a caller about to check a group of things; written once, above the
// first error line of the group, and emptied by the writer. Callers empty it
// when their group is done.
extern std::string errorlog_pending_header;

// A null pointer writes nothing; an empty string writes an empty line.
void errorlog(const char *text);
// An empty string writes nothing and leaves a pending header pending.
void errorlog_string(const std::string &text);
// An empty string writes nothing.
void gamelog_string(const std::string &text);

// Appends text to an open C stream with Windows line ends: every line feed goes
// to disk as carriage return + line feed, so the logs read the same everywhere.
void write_text_mode(std::FILE *file, const std::string &text);
