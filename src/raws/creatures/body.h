#pragma once
// Bodies: the body templates and glosses of the raws, and the body a caste is
// built from them.
// Stand-in: only the members that the shared flag lookups read so far; the
// body raws fill in the rest.

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

struct body_part_rawst {
    flagarrayst flags; // flag 10: STANCE
};

struct caste_bodyst {
    std::vector<std::unique_ptr<body_part_rawst>> body_parts;
};

struct body_templatest {
    std::string id; // the object's token
};

struct body_glossst {
    std::string id; // the object's token
};

struct body_raw_groupst;

// Reads the BODY and BODYGLOSS objects of one file.
void body_parse_object(const std::vector<std::string> &lines, body_raw_groupst &store);
