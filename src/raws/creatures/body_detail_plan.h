#pragma once
// Body detail plans of the raws.
// Stand-in: only the token; the body detail plan parser fills it in.

#include <string>
#include <vector>
#include <memory>

struct body_detail_planst {
    std::string id; // the object's token
};

// Reads the BODY_DETAIL_PLAN objects of one file.
void body_detail_plan_parse_object(const std::vector<std::string> &lines, std::vector<std::unique_ptr<body_detail_planst>> &store);
