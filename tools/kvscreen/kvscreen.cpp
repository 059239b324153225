// Headless driver: starts the game in a working folder without a window, sends
// interface keys, runs simulation frames and prints the top screen's grid as
// UTF-8 text.
//
//   kvscreen [--dir FOLDER] [--keys TOKEN,TOKEN,...] [--frames N] [--colour]
//            [--grid COLUMNSxROWS] [--bmp FILE]
//
// The keys go in before the frames run, each as its own input event. The
// folder defaults to the current one (a copy of the game folder). With --bmp
// the grid is also drawn with the folder's tile sheet into a BMP picture (a
// relative FILE is taken from where kvscreen was started).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/headless.h"

namespace {

std::vector<std::string> split_commas(const std::string &text) {
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos)
            comma = text.size();
        if (comma > pos)
            parts.push_back(text.substr(pos, comma - pos));
        pos = comma + 1;
    }
    return parts;
}

int usage() {
    std::fprintf(stderr, "usage: kvscreen [--dir FOLDER] [--keys TOKEN,...] [--frames N] [--colour] "
                         "[--grid COLUMNSxROWS] [--bmp FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::string dir;
    std::vector<std::string> keys;
    int frames = 1;
    bool colour = false;
    int columns = 80, rows = 25;
    std::string bmp;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        if (arg == "--dir" && has_value) {
            dir = argv[++i];
        } else if (arg == "--keys" && has_value) {
            keys = split_commas(argv[++i]);
        } else if (arg == "--frames" && has_value) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--grid" && has_value) {
            if (std::sscanf(argv[++i], "%dx%d", &columns, &rows) != 2)
                return usage();
        } else if (arg == "--bmp" && has_value) {
            bmp = argv[++i];
        } else if (arg == "--colour" || arg == "--color") {
            colour = true;
        } else {
            return usage();
        }
    }
    if (columns < 80 || columns > 256 || rows < 25 || rows > 256) {
        std::fprintf(stderr, "kvscreen: the grid must be 80-256 columns by 25-256 rows\n");
        return 2;
    }

    // The session changes into the folder; the picture's name is meant from here.
    if (!bmp.empty() && bmp[0] != '/') {
        char here[4096];
        if (getcwd(here, sizeof here) != nullptr)
            bmp = std::string(here) + "/" + bmp;
    }

    // Start-up messages go to standard error, so standard output holds the grid only.
    std::fflush(stdout);
    int saved_stdout = dup(1);
    dup2(2, 1);
    headless_sessionst session;
    bool started = session.start(dir, columns, rows);
    std::fflush(stdout);
    dup2(saved_stdout, 1);
    close(saved_stdout);
    if (!started) {
        std::fprintf(stderr, "kvscreen: cannot enter %s\n", dir.c_str());
        return 1;
    }
    if (!session.send_keys(keys))
        std::fprintf(stderr, "kvscreen: unknown key token skipped\n");
    // The first frame runs the first screen's logic; keys are taken after it.
    session.run_frames(frames);
    bool pictured = true;
    if (!bmp.empty()) {
        std::fflush(stdout);
        saved_stdout = dup(1);
        dup2(2, 1);
        pictured = session.write_bmp(bmp);
        std::fflush(stdout);
        dup2(saved_stdout, 1);
        close(saved_stdout);
    }
    std::fputs(session.grid_text(colour).c_str(), stdout);
    if (session.ended())
        std::fprintf(stderr, "kvscreen: the program ended\n");
    if (!pictured) {
        std::fprintf(stderr, "kvscreen: no picture written to %s\n", bmp.c_str());
        return 1;
    }
    return 0;
}
