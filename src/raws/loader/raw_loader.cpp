#include "raws/loader/raw_loader.h"

#include <algorithm>
#include <cstdlib>

#include "buildings/building_def.h"
#include "core/folders.h"
#include "core/logs.h"
#include "core/string_helpers.h"
#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "jobs/reaction_raw.h"
#include "platform/message_box.h"
#include "platform/tile_pages.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/descriptor.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/language/language_raws.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/materials/material_template.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

// No line of the file to point at.
constexpr size_t raw_loader_no_line = static_cast<size_t>(-1);

// Lint lines quote at most this much of a token, so a runaway line stays readable.
constexpr size_t raw_loader_quote_length = 80;

raw_fatal_error_handler raw_loader_fatal_handler = raw_fatal_error_message_box;

std::string raw_loader_quote(const std::string &text) {
    if (text.size() <= raw_loader_quote_length)
        return text;
    std::string quoted(text, 0, raw_loader_quote_length);
    quoted += "...";
    return quoted;
}

// Hands the lines to the parser of kind; false for a kind no parser reads.
bool raw_loader_call_parser(const std::vector<std::string> &lines, const std::string &kind, const std::string &root) {
    raw_storest &raws = world.raws;
    if (kind == "LANGUAGE")
        language_parse_object(lines, false);
    else if (kind == "INORGANIC")
        inorganic_parse_object(lines, false);
    else if (kind == "PLANT")
        plant_parse_object(lines, false);
    else if (kind == "CREATURE")
        creature_parse_object(lines, false, raws.creatures);
    else if (kind == "BODY")
        body_parse_object(lines, raws.bodies);
    else if (kind == "MATERIAL_TEMPLATE")
        material_template_parse_object(lines, raws.material_templates);
    else if (kind == "TISSUE_TEMPLATE")
        tissue_template_parse_object(lines, raws.tissue_templates);
    else if (kind == "ITEM")
        itemdef_read_raws(lines, false);
    else if (kind == "BODY_DETAIL_PLAN")
        body_detail_plan_parse_object(lines, raws.body_detail_plans);
    else if (kind == "CREATURE_VARIATION")
        creature_variation_parse_object(lines, raws.creature_variations);
    else if (kind == "ENTITY")
        entity_raw_read(lines, false);
    else if (kind == "BUILDING")
        read_building_definitions(lines);
    else if (kind == "DESCRIPTOR_SHAPE" || kind == "DESCRIPTOR_PATTERN" || kind == "DESCRIPTOR_COLOR")
        descriptor_parse_object(lines);
    else if (kind == "GRAPHICS")
        tile_page_parse_token(lines, root);
    else if (kind == "REACTION")
        reaction_read_object(raws.reactions, lines, false);
    else if (kind == "INTERACTION")
        interaction_read_raws(lines, false);
    else
        return false;
    return true;
}

// Scans one line for "[OBJECT:" expected "]" the way the dispatcher does: the
// word after each "[", and after OBJECT the field after its separator. Notes
// the first header of another kind.
bool raw_loader_line_has_header(const std::string &line, const std::string &expected, std::string &other_kind) {
    const int32_t length = static_cast<int32_t>(std::min<size_t>(line.size(), INT32_MAX));
    int32_t at = 0;
    while (at < length) {
        if (line[static_cast<size_t>(at)] != '[') {
            ++at;
            continue;
        }
        std::string word;
        string_read_field_at(word, line, at + 1, ':');
        const int32_t separator = at + 1 + static_cast<int32_t>(word.size());
        if (word != "OBJECT") {
            at = separator;
            continue;
        }
        if (separator >= length)
            return false;
        std::string kind;
        string_read_field_at(kind, line, separator + 1, ':');
        if (kind == expected)
            return true;
        if (other_kind.empty())
            other_kind = kind;
        at = separator + 1 + static_cast<int32_t>(kind.size());
    }
    return false;
}

// The dispatcher; true when a parser read the file.
bool raw_loader_dispatch(const std::vector<std::string> &lines, const std::string &expected, const std::string &root) {
    std::string other_kind;
    size_t other_line = raw_loader_no_line;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string other;
        if (raw_loader_line_has_header(lines[i], expected, other)) {
            if (raw_loader_call_parser(lines, expected, root))
                return true;
            // A kind no parser reads passes like a mismatch.
            continue;
        }
        if (other_line == raw_loader_no_line && !other.empty()) {
            other_line = i;
            other_kind = other;
        }
    }
    const std::string missing = "No [OBJECT:" + expected + "] header";
    std::string unused;
    if (!lines.empty() && raw_loader_line_has_header(lines[0], expected, unused))
        raw_errorlog(missing + " after the first line, which is not read for tokens", 0);
    else if (other_line != raw_loader_no_line)
        raw_errorlog(missing + ", only [OBJECT:" + other_kind + "]", other_line);
    else
        raw_errorlog(missing, raw_loader_no_line);
    return false;
}

} // namespace

const std::vector<raw_file_groupst> &raw_file_groups() {
    static const std::vector<raw_file_groupst> groups = {
        {"objects/language_*.txt", "LANGUAGE", {"WORD", "SYMBOL", "TRANSLATION"}},
        {"objects/descriptor_shape_*.txt", "DESCRIPTOR_SHAPE", {"SHAPE"}},
        {"objects/descriptor_color_*.txt", "DESCRIPTOR_COLOR", {"COLOR"}},
        {"objects/descriptor_pattern_*.txt", "DESCRIPTOR_PATTERN", {"COLOR_PATTERN"}},
        {"objects/material_template_*.txt", "MATERIAL_TEMPLATE", {"MATERIAL_TEMPLATE"}},
        {"objects/inorganic_*.txt", "INORGANIC", {"INORGANIC"}},
        {"objects/plant_*.txt", "PLANT", {"PLANT"}},
        {"objects/tissue_template_*.txt", "TISSUE_TEMPLATE", {"TISSUE_TEMPLATE"}},
        {"objects/item_*.txt",
         "ITEM",
         {"ITEM_AMMO", "ITEM_ARMOR", "ITEM_FOOD", "ITEM_GLOVES", "ITEM_HELM", "ITEM_INSTRUMENT", "ITEM_PANTS",
          "ITEM_SHIELD", "ITEM_SHOES", "ITEM_SIEGEAMMO", "ITEM_TOOL", "ITEM_TOY", "ITEM_TRAPCOMP", "ITEM_WEAPON"}},
        {"objects/building_*.txt", "BUILDING", {"BUILDING_WORKSHOP", "BUILDING_FURNACE"}},
        {"objects/b_detail_plan_*.txt", "BODY_DETAIL_PLAN", {"BODY_DETAIL_PLAN"}},
        {"objects/body_*.txt", "BODY", {"BODY", "BODYGLOSS"}},
        {"objects/c_variation_*.txt", "CREATURE_VARIATION", {"CREATURE_VARIATION"}},
        {"objects/creature_*.txt", "CREATURE", {"CREATURE"}},
        {"objects/entity_*.txt", "ENTITY", {"ENTITY"}},
        {"objects/reaction_*.txt", "REACTION", {"REACTION"}},
        {"objects/interaction_*.txt", "INTERACTION", {"INTERACTION"}},
    };
    return groups;
}

void raw_loader_fatal_error(const std::string &text) {
    errorlog_string(text);
    raw_loader_fatal_handler(text);
}

raw_fatal_error_handler set_raw_fatal_error_handler(raw_fatal_error_handler handler) {
    raw_fatal_error_handler old = raw_loader_fatal_handler;
    raw_loader_fatal_handler = handler != nullptr ? handler : raw_fatal_error_message_box;
    return old;
}

void raw_fatal_error_message_box(const std::string &text) {
    show_message_box(text, "FATAL ERROR", message_box_buttons::ok, message_box_icon::warning);
    std::exit(1);
}

void raw_file_object_type(const std::vector<std::string> &lines, const std::string &expected_kind,
                          const std::string &root) {
    raw_loader_dispatch(lines, expected_kind, root);
}

void raw_lint_check_file(const std::vector<std::string> &lines, const raw_file_groupst &group) {
    bool object_seen = false;
    raw_lines_for_each_token(lines, [&](size_t line_index, const raw_line_tokenst &token) {
        if (!token.closed) {
            // The text without the "]" the reader supplied.
            const std::string written = token.text.substr(0, token.text.size() - 1);
            raw_errorlog("Token not closed by \"]\": " + raw_loader_quote(written), line_index);
        }
        if (object_seen)
            return;
        for (std::string_view header : group.object_headers) {
            if (token.name == header) {
                object_seen = true;
                return;
            }
        }
        if (token.name != "OBJECT")
            raw_errorlog("Token before the first object: " + raw_loader_quote(token.name), line_index);
    });
}

void load_raw_file(const std::string &root, const raw_file_groupst &group) {
    if (world.raw_file_cursor < 0 || static_cast<size_t>(world.raw_file_cursor) >= world.raw_file_names.size())
        return;
    const std::string path = root + "objects/" + world.raw_file_names[static_cast<size_t>(world.raw_file_cursor)];
    errorlog_pending_header = "*** Error(s) found in the file \"" + path + "\"";
    if (path.size() > raw_file_path_max_length) {
        raw_errorlog("Path longer than " + std::to_string(raw_file_path_max_length) + " characters, file not read",
                     raw_loader_no_line);
    } else {
        std::vector<std::string> lines;
        if (!text_file_read_numbered_lines(lines, raw_current_line_numbers, path)) {
            raw_errorlog("The file could not be read", raw_loader_no_line);
        } else if (raw_loader_dispatch(lines, group.kind, root) && raw_lint_line_numbers) {
            raw_lint_check_file(lines, group);
        }
    }
    // Lines parsed later (generated layers, graphics) have no file lines.
    raw_current_line_numbers.clear();
    errorlog_pending_header.clear();
    world.raw_file_names[static_cast<size_t>(world.raw_file_cursor)].clear();
    ++world.raw_file_cursor;
}

void worldst::list_raw_files(const std::string &pattern) {
    raw_file_names.clear();
    raw_file_cursor = 0;
    list_files_except_text(pattern, raw_file_names);
}

void worldst::clear_world_and_raws() {
    clear();
    raws.clear();
    tile_pages_release();
}

void worldst::load_raw_files(const std::string &root) {
    const std::vector<raw_file_groupst> &groups = raw_file_groups();
    if (raw_load_stage == 0) {
        clear_world_and_raws();
        for (const char *text_file : raw_book_text_files) {
            std::vector<std::string> found;
            list_file_names(root + text_file, found);
            if (found.empty()) {
                const std::string missing = root + text_file + " NOT FOUND";
                errorlog_string(missing);
                raw_loader_fatal_handler(missing);
                // Only a test's handler comes back: the load ends empty.
                raw_file_names.clear();
                raw_file_cursor = 0;
                raw_load_stage = raw_load_stage_done;
                return;
            }
        }
        raw_load_stage = 1;
        list_raw_files(root + groups[0].pattern);
        ++raw_load_lists_done;
        return;
    }
    if (raw_load_stage < 1 || raw_load_stage > raw_file_group_count)
        return;
    if (raw_file_cursor >= 0 && static_cast<size_t>(raw_file_cursor) < raw_file_names.size()) {
        load_raw_file(root, groups[static_cast<size_t>(raw_load_stage - 1)]);
        return;
    }
    if (raw_load_stage < raw_file_group_count) {
        ++raw_load_stage;
        list_raw_files(root + groups[static_cast<size_t>(raw_load_stage - 1)].pattern);
        ++raw_load_lists_done;
        return;
    }
    ++raw_load_lists_done;
    raw_file_names.clear();
    raw_file_cursor = 0;
    raw_load_stage = raw_load_stage_done;
}
