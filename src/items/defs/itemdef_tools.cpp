#include "items/defs/itemdef_classes.h"
#include "items/defs/itemdef_tokens.h"

#include <algorithm>

#include "core/logs.h"
#include "raws/vocabulary/work_words.h"

namespace {

struct itemdef_tools_flag_rowst {
    const char *token;
    itemdef_tool_flag flag;
};

// The twenty flag tokens; the material ones are also the material classes.
constexpr itemdef_tools_flag_rowst itemdef_tools_flag_tokens[] = {
    {"HARD_MAT", itemdef_tool_hard_mat},
    {"METAL_MAT", itemdef_tool_metal_mat},
    {"METAL_WEAPON_MAT", itemdef_tool_metal_weapon_mat},
    {"UNIMPROVABLE", itemdef_tool_unimprovable},
    {"SOFT_MAT", itemdef_tool_soft_mat},
    {"WOOD_MAT", itemdef_tool_wood_mat},
    {"INVERTED_TILE", itemdef_tool_inverted_tile},
    {"FURNITURE", itemdef_tool_furniture},
    {"LEATHER_MAT", itemdef_tool_leather_mat},
    {"SILK_MAT", itemdef_tool_silk_mat},
    {"THREAD_PLANT_MAT", itemdef_tool_thread_plant_mat},
    {"GLASS_MAT", itemdef_tool_glass_mat},
    {"CERAMIC_MAT", itemdef_tool_ceramic_mat},
    {"STONE_MAT", itemdef_tool_stone_mat},
    {"SHELL_MAT", itemdef_tool_shell_mat},
    {"BONE_MAT", itemdef_tool_bone_mat},
    {"NO_DEFAULT_JOB", itemdef_tool_no_default_job},
    {"INCOMPLETE_ITEM", itemdef_tool_incomplete_item},
    {"SHEET_MAT", itemdef_tool_sheet_mat},
    {"NO_DEFAULT_IMPROVEMENTS", itemdef_tool_no_default_improvements},
};

bool itemdef_tools_is_material_flag(itemdef_tool_flag flag) {
    switch (flag) {
    case itemdef_tool_hard_mat:
    case itemdef_tool_metal_mat:
    case itemdef_tool_metal_weapon_mat:
    case itemdef_tool_soft_mat:
    case itemdef_tool_wood_mat:
    case itemdef_tool_leather_mat:
    case itemdef_tool_silk_mat:
    case itemdef_tool_thread_plant_mat:
    case itemdef_tool_glass_mat:
    case itemdef_tool_ceramic_mat:
    case itemdef_tool_stone_mat:
    case itemdef_tool_shell_mat:
    case itemdef_tool_bone_mat:
    case itemdef_tool_sheet_mat:
        return true;
    default:
        return false;
    }
}

// DEFAULT_IMPROVEMENT type word, then the type's arguments.
void itemdef_tools_read_default_improvement(itemdef_toolst &tool, const std::string &line, int32_t position) {
    std::string word;
    if (!itemdef_next_field(word, line, position))
        return;
    const int32_t type = token_to_item_improvement(word);
    itemdef_default_improvementst record;
    record.improvement_type = type;
    std::string field;
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
    case 12:
        break;
    case 5: {
        if (!itemdef_next_field(field, line, position))
            return;
        record.specific_type = token_to_specific_item_improvement(field);
        if (record.specific_type < 0)
            return;
        break;
    }
    case 11:
        if (!itemdef_next_field(record.piece, line, position))
            return;
        break;
    default:
        return;
    }
    if (!itemdef_next_field(field, line, position))
        return;
    record.material_class = itemdef_material_class_from_token(field);
    if (record.material_class < 0)
        return;
    tool.default_improvements.push_back(std::move(record));
}

} // namespace

int32_t itemdef_material_class_from_token(const std::string &token) {
    for (const itemdef_tools_flag_rowst &row : itemdef_tools_flag_tokens)
        if (itemdef_tools_is_material_flag(row.flag) && token == row.token)
            return row.flag;
    return -1;
}

// ---- tools

itemdef_toolst::itemdef_toolst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_tool);
}

itemdef_toolst::~itemdef_toolst() {
    if (registry) {
        for (int16_t use : tool_uses) {
            if (use < 0 || use >= itemdef_tool_use_count)
                continue;
            std::vector<itemdef_toolst *> &list = registry->tools_by_use[static_cast<size_t>(use)];
            auto it = std::lower_bound(list.begin(), list.end(), subtype,
                                       [](const itemdef_toolst *t, int16_t s) { return t->subtype < s; });
            if (it != list.end() && *it == this) {
                list.erase(it);
            } else {
                // After the kind list was renumbered the order may no longer hold.
                std::erase(list, this);
            }
        }
    }
    leave_kind_list(itemdef_kind_tool);
}

bool itemdef_toolst::has_use(int16_t use) const {
    return std::binary_search(tool_uses.begin(), tool_uses.end(), use);
}

bool itemdef_toolst::read_raw_token(itemdef_parse_contextst &context, const std::string &line,
                                    const std::string &token, int32_t position, bool) {
    for (const itemdef_tools_flag_rowst &row : itemdef_tools_flag_tokens) {
        if (token == row.token) {
            flags |= 1u << row.flag;
            return true;
        }
    }
    std::string field;
    if (token == "NAME") {
        const int32_t read = itemdef_read_name(name, name_plural, line, position);
        if (read == 0)
            errorlog_string(id + ": Did not find token following NAME");
        else if (read == 1)
            errorlog_string(id + ": Did not find plural token following NAME");
    } else if (token == "VALUE") {
        if (!itemdef_read_int(value, line, position))
            errorlog_string(id + ": Did not find token following VALUE");
    } else if (token == "TILE") {
        if (!itemdef_next_field(field, line, position))
            errorlog_string(id + ": Did not find token following TILE");
        else
            token_tile_value(tile, field);
    } else if (token == "TOOL_USE") {
        if (!itemdef_next_field(field, line, position)) {
            errorlog_string(id + ": Did not find token following TOOL_USE");
        } else if (const int32_t use = token_to_tool_use(field); use >= 0) {
            const auto value16 = static_cast<int16_t>(use);
            auto at = std::lower_bound(tool_uses.begin(), tool_uses.end(), value16);
            if (at == tool_uses.end() || *at != value16)
                tool_uses.insert(at, value16);
        }
    } else if (token == "ADJECTIVE") {
        itemdef_read_text(adjective, line, position);
    } else if (token == "CONTAINER_CAPACITY") {
        int32_t n = 0;
        if (itemdef_read_int(n, line, position))
            container_capacity = n > 1 ? itemdef_size_from_raw(n) : n;
    } else if (token == "DESCRIPTION") {
        itemdef_read_text(description, line, position);
    } else if (token == "DEFAULT_IMPROVEMENT") {
        itemdef_tools_read_default_improvement(*this, line, position);
    } else {
        return itemdef_read_weapon_like_token(*this, 1u << itemdef_tool_edged, context, line, token, position);
    }
    return true;
}

void itemdef_toolst::finalize_raws() {
    if (!registry)
        return;
    for (int16_t use : tool_uses) {
        if (use < 0 || use >= itemdef_tool_use_count)
            continue;
        std::vector<itemdef_toolst *> &list = registry->tools_by_use[static_cast<size_t>(use)];
        auto it = std::lower_bound(list.begin(), list.end(), subtype,
                                   [](const itemdef_toolst *t, int16_t s) { return t->subtype < s; });
        if (it == list.end() || (*it)->subtype != subtype)
            list.insert(it, this);
    }
}

// ---- toys

itemdef_toyst::itemdef_toyst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_toy);
}

itemdef_toyst::~itemdef_toyst() {
    leave_kind_list(itemdef_kind_toy);
}

bool itemdef_toyst::read_raw_token(itemdef_parse_contextst &, const std::string &line, const std::string &token,
                                   int32_t position, bool) {
    if (token == "NAME") {
        itemdef_read_name(name, name_plural, line, position);
        return true;
    }
    if (token == "HARD_MAT") {
        flags |= itemdef_toy_flag_hard_mat;
        return true;
    }
    return false;
}

// ---- prepared food

itemdef_foodst::itemdef_foodst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_food);
}

itemdef_foodst::~itemdef_foodst() {
    leave_kind_list(itemdef_kind_food);
}

itemdef_foodst *itemdef_foodst_new(itemdef_registryst *registry) {
    if (!registry)
        return nullptr;
    return static_cast<itemdef_foodst *>(registry->create(itemdef_kind_food));
}

bool itemdef_foodst::read_raw_token(itemdef_parse_contextst &, const std::string &line, const std::string &token,
                                    int32_t position, bool) {
    if (token == "NAME") {
        itemdef_read_text(name, line, position);
        return true;
    }
    if (token == "LEVEL") {
        int32_t n = 0;
        if (itemdef_read_int(n, line, position))
            level = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(n)));
        return true;
    }
    return false;
}
