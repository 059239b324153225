#include "raws/vocabulary/kinship_terms.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<const char *, 65> kinship_term_words = {
    "mother",                  // 0
    "father",                  // 1
    "parent",                  // 2
    "husband",                 // 3
    "wife",                    // 4
    "spouse",                  // 5
    "eldest son",              // 6
    "second eldest son",       // 7
    "third eldest son",        // 8
    "fourth eldest son",       // 9
    "fifth eldest son",        // 10
    "sixth eldest son",        // 11
    "seventh eldest son",      // 12
    "eighth eldest son",       // 13
    "ninth eldest son",        // 14
    "tenth eldest son",        // 15
    "son",                     // 16
    "youngest son",            // 17
    "only son",                // 18
    "eldest daughter",         // 19
    "second eldest daughter",  // 20
    "third eldest daughter",   // 21
    "fourth eldest daughter",  // 22
    "fifth eldest daughter",   // 23
    "sixth eldest daughter",   // 24
    "seventh eldest daughter", // 25
    "eighth eldest daughter",  // 26
    "ninth eldest daughter",   // 27
    "tenth eldest daughter",   // 28
    "daughter",                // 29
    "only daughter",           // 30
    "youngest daughter",       // 31
    "eldest child",            // 32
    "second eldest child",     // 33
    "third eldest child",      // 34
    "fourth eldest child",     // 35
    "fifth eldest child",      // 36
    "sixth eldest child",      // 37
    "seventh eldest child",    // 38
    "eighth eldest child",     // 39
    "ninth eldest child",      // 40
    "tenth eldest child",      // 41
    "child",                   // 42
    "youngest child",          // 43
    "only child",              // 44
    "paternal grandmother",    // 45
    "paternal grandfather",    // 46
    "maternal grandmother",    // 47
    "maternal grandfather",    // 48
    "grandmother",             // 49
    "grandfather",             // 50
    "grandparent",             // 51
    "older brother",           // 52
    "older sister",            // 53
    "older sibling",           // 54
    "younger brother",         // 55
    "younger sister",          // 56
    "younger sibling",         // 57
    "cousin",                  // 58
    "aunt",                    // 59
    "uncle",                   // 60
    "niece",                   // 61
    "nephew",                  // 62
    "sibling",                 // 63
    "grandchild",              // 64
};

// The terms that begin with a vowel sound: eldest, only, older, aunt, uncle.
bool kinship_takes_an(int16_t code) {
    switch (code) {
    case 6:
    case 18:
    case 19:
    case 30:
    case 32:
    case 44:
    case 52:
    case 53:
    case 54:
    case 59:
    case 60:
        return true;
    default:
        return false;
    }
}

} // namespace

void kinship_term(int16_t code, std::string &out, bool article, bool plural) {
    out.clear();
    if (article)
        out += kinship_takes_an(code) ? "an " : "a ";
    const bool known = code >= 0 && static_cast<size_t>(code) < kinship_term_words.size();
    if (plural && code == 4) {
        out += "wives";
        return;
    }
    out += known ? kinship_term_words[static_cast<size_t>(code)] : "no relationship";
    if (!plural)
        return;
    // The child terms (32-44) and grandchild take "ren".
    out += (code >= 32 && code <= 44) || code == 64 ? "ren" : "s";
}
