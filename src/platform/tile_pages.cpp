#include "platform/tile_pages.h"

#include "core/folders.h"
#include "core/logs.h"
#include "core/string_helpers.h"
#include "platform/init_options.h"
#include "platform/texture_store.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_loader.h"
#include "raws/vocabulary/token_table.h"
#include "raws/vocabulary/culture_words.h"

std::vector<std::unique_ptr<tile_pagest>> tile_pages;
std::vector<int32_t> tile_page_textures;
graphics_raw_hooksst graphics_raw_hooks;

namespace {

bool graphics_on() {
    return init_txt_options.display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
}

// The next field of the token whose word was read, or false (position kept)
// once the token has ended.
bool read_token_field(std::string &out, const std::string &line, int32_t &position) {
    out.clear();
    if (position >= static_cast<int32_t>(line.size()) || line[static_cast<size_t>(position)] == ']')
        return false;
    return token_read_next_field(out, line, position, ':');
}

} // namespace

tile_pagest *tile_page_find(const std::string &name) {
    for (auto &page : tile_pages)
        if (page->name == name)
            return page.get();
    return nullptr;
}

void tile_pages_release() {
    tile_pages.clear();
    for (int32_t index : tile_page_textures) {
        bool held = false;
        {
            texture_store_guard guard(texture_store.lock);
            held = index >= 0 && static_cast<size_t>(index) < texture_store.surfaces.size() &&
                   texture_store.surfaces[static_cast<size_t>(index)] != nullptr;
        }
        if (held)
            texture_store_release(index);
    }
    tile_page_textures.clear();
}

bool tile_page_load(tile_pagest &page, const std::string &folder) {
    // Both dimensions come from the raws: a zero or negative one would divide
    // the image by zero, and a page larger than the index table would overrun it.
    const int32_t count = static_cast<int32_t>(page.columns) * page.rows;
    if (page.columns <= 0 || page.rows <= 0) {
        errorlog_string(page.name + ":Tile page has no tiles (PAGE_DIM " + int_to_string(page.columns) + ":" +
                        int_to_string(page.rows) + "), not loaded");
        return false;
    }
    if (count > tile_page_max_tiles) {
        errorlog_string(page.name + ":Tile page has " + int_to_string(count) + " tiles, more than " +
                        int_to_string(tile_page_max_tiles) + ", not loaded");
        return false;
    }
    const std::string path = folder + "graphics/" + page.file;
    page.textures.assign(static_cast<size_t>(count), -1);
    page.grey_textures.assign(static_cast<size_t>(count), -1);
    int32_t tile_width = 0;
    int32_t tile_height = 0;
    texture_store_load_tileset(path, page.textures.data(), page.columns, page.rows, tile_width, tile_height);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t grey = texture_store_clone(page.textures[static_cast<size_t>(i)]);
        texture_store_grayscale(grey);
        page.grey_textures[static_cast<size_t>(i)] = grey;
        tile_page_textures.push_back(page.textures[static_cast<size_t>(i)]);
        tile_page_textures.push_back(grey);
    }
    page.loaded = true;
    return true;
}

void tile_page_parse_token(const std::vector<std::string> &lines, const std::string &folder) {
    if (!graphics_on())
        return;
    tile_pagest *page = nullptr;
    std::string creature; // token of the current creature; empty for none
    for (size_t li = 1; li < lines.size(); ++li) {
        const std::string &line = lines[li];
        const int32_t length = static_cast<int32_t>(line.size());
        int32_t pos = 0;
        while (pos < length) {
            if (line[static_cast<size_t>(pos)] != '[') {
                ++pos;
                continue;
            }
            std::string word;
            if (!token_read_next_field(word, line, pos, ':'))
                continue; // an empty word; pos already moved on
            std::string field;
            if (word == "TILE_PAGE") {
                if (read_token_field(field, line, pos)) {
                    tile_pages.push_back(std::make_unique<tile_pagest>());
                    page = tile_pages.back().get();
                    page->name = field;
                    creature.clear();
                }
            } else if (word == "CREATURE_GRAPHICS") {
                if (read_token_field(field, line, pos)) {
                    const bool known = graphics_raw_hooks.creature_exists && graphics_raw_hooks.creature_exists(field);
                    creature = known ? field : std::string();
                    page = nullptr;
                }
            } else if (!creature.empty()) {
                const int32_t role_number = token_to_creature_texture(word, false);
                const int32_t field_count = role_number >= 0 ? 4 : 5;
                std::string fields[5];
                bool complete = true;
                for (int32_t f = 0; f < field_count && complete; ++f)
                    complete = read_token_field(fields[f], line, pos);
                if (complete) {
                    creature_graphics_entryst entry;
                    entry.page = fields[0];
                    entry.x = string_to_int(fields[1]);
                    entry.y = string_to_int(fields[2]);
                    entry.add_color = fields[3] == "ADD_COLOR";
                    entry.folder = folder;
                    bool keep = true;
                    if (role_number >= 0) {
                        entry.kind = creature_graphics_kind::role;
                        entry.number = role_number;
                    } else {
                        entry.role = token_to_creature_texture(fields[4], false);
                        if (entry.role < 0)
                            raw_errorlog(vocab_unrecognized_line("Creature Texture", fields[4]), li);
                        keep = entry.role >= 0;
                        const int32_t link = token_to_entity_link(word);
                        const int32_t profession = graphics_raw_hooks.profession_from_token
                                                       ? graphics_raw_hooks.profession_from_token(word)
                                                       : -1;
                        if (link >= 0) {
                            entry.kind = creature_graphics_kind::entity_link;
                            entry.number = link;
                        } else if (profession >= 0) {
                            entry.kind = creature_graphics_kind::profession;
                            entry.number = profession;
                        } else {
                            entry.kind = creature_graphics_kind::category;
                            entry.category = word;
                        }
                    }
                    if (keep && graphics_raw_hooks.add_creature_graphics)
                        graphics_raw_hooks.add_creature_graphics(creature, entry);
                }
            } else if (page != nullptr) {
                if (word == "FILE") {
                    if (read_token_field(field, line, pos))
                        page->file = field;
                } else if (word == "TILE_DIM" || word == "PAGE_DIM") {
                    std::string second;
                    if (read_token_field(field, line, pos) && read_token_field(second, line, pos)) {
                        const auto a = static_cast<int16_t>(string_to_int(field));
                        const auto b = static_cast<int16_t>(string_to_int(second));
                        if (word == "TILE_DIM") {
                            page->tile_width = a;
                            page->tile_height = b;
                        } else {
                            page->columns = a;
                            page->rows = b;
                        }
                    }
                } else {
                    raw_errorlog(page->name + ":" + "Unrecognized Tile Page Token: " + word, li);
                }
            }
        }
    }
}

void graphics_raws_load(const std::string &folder) {
    if (!graphics_on())
        return;
    tile_pages_release();
    std::vector<std::string> names;
    list_files_except_text(folder + "graphics/graphics_*.*", names);
    for (const std::string &name : names) {
        const std::string path = folder + "graphics/" + name;
        std::vector<std::string> lines;
        text_file_read_numbered_lines(lines, raw_current_line_numbers, path);
        errorlog_pending_header = "*** Error(s) found in the file \"" + path + "\"";
        raw_file_object_type(lines, "GRAPHICS", folder);
        errorlog_pending_header.clear();
        raw_current_line_numbers.clear();
    }
    // The renderer rebuilds its catalog once the main thread serves this.
    if (texture_store.on_change)
        texture_store.on_change();
}
