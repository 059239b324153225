#include "raws/language/language_raws.h"

// Stand-in: reads nothing; the language raws parser replaces it.
void language_parse_object(const std::vector<std::string> &lines, bool generated) {}
