#pragma once
// The check of a raw folder for data authors and the test suite: loads the
// folder through the loader and every finisher into the world, and lists each
// error-log line and each problem the game would pass over in silence (a
// missing name that generation looks up, a word, colour or template that no
// definition has, a zero frequency, a duplicate, a layer class or looked-up
// inorganic that no stone provides, an empty beast list, an ammunition class
// that no weapon fires, a CREATURE_MAT or PLANT_MAT naming no object).

#include <cstdint>
#include <string>
#include <vector>

struct raw_check_problemst {
    std::string file; // path of the file, or what the problem concerns when no file is known
    int32_t line = 0; // from 1; 0 when not known
    std::string text; // names the token
};

// root ends in "/" (as "raw/"). The world's raws stay loaded afterwards. The
// game's error log (errorlog.txt in the working folder) gets the lines as
// usual; only those written during the check are read back.
std::vector<raw_check_problemst> raw_check_folder(const std::string &root);

// "file:line: text", "file: text" when the line is not known, the text alone
// when neither is.
std::string raw_check_format(const raw_check_problemst &problem);

// The symbols that word selectors and sphere names look up, and the colours
// that built-in and generated materials name.
extern const std::vector<std::string> raw_check_required_symbols;
extern const std::vector<std::string> raw_check_required_colors;
