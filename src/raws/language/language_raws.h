#pragma once
// Words, symbols and translations of the language raws.
// Stand-in: only the token; the language raws fill them in.

#include <string>
#include <vector>

struct word_defst {
    std::string id; // the object's token
};

struct symbol_defst {
    std::string id; // the object's token
};

struct translation_defst {
    std::string id; // the object's token
};

// Reads the WORD, SYMBOL and TRANSLATION objects of one file (its first line
// is never read). generated: the text came from world generation.
void language_parse_object(const std::vector<std::string> &lines, bool generated);
