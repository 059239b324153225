#include "raws/creatures/body_detail_plan.h"

// Stand-in: reads nothing; the body detail plan parser replaces it.
void body_detail_plan_parse_object(const std::vector<std::string> &lines, std::vector<std::unique_ptr<body_detail_planst>> &store) {}
