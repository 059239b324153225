#include "raws/creatures/body.h"

// Stand-in: reads nothing; the body parser replaces it.
void body_parse_object(const std::vector<std::string> &lines, body_raw_groupst &store) {}
