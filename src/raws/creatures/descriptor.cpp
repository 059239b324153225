#include "raws/creatures/descriptor.h"

// Stand-in: reads nothing; the descriptor parser replaces it.
void descriptor_parse_object(const std::vector<std::string> &lines) {}
