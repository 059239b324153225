#pragma once
// Tile pages: images cut into a grid of tiles that creatures can be drawn with
// when graphics are on, declared in the graphics raw files of a raw folder
// ("graphics/graphics_*" with [OBJECT:GRAPHICS]). The same files say which
// tile each creature uses for its roles, entity links, professions and other
// named categories; those entries are handed to the creature raws.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct tile_pagest {
    std::string name;       // the page's token
    std::string file;       // image path below the raw folder's graphics/ folder
    int16_t tile_width = 0; // kept; the tile size comes from the image
    int16_t tile_height = 0;
    int16_t columns = 0;
    int16_t rows = 0;
    std::vector<int32_t> textures;      // texture index of tile (x, y) at y * columns + x
    std::vector<int32_t> grey_textures; // the grey copy of each tile, same order
    bool loaded = false;
};

// A page's index table has room for this many tiles.
inline constexpr int32_t tile_page_max_tiles = 1000;

// Owned, in the order the raws declared them.
extern std::vector<std::unique_ptr<tile_pagest>> tile_pages;
// Every texture index that loading pages put into the store (colour, then grey,
// per tile), so that they can all be freed again.
extern std::vector<int32_t> tile_page_textures;

// What an entry of a CREATURE_GRAPHICS section names.
enum class creature_graphics_kind : int32_t { role = 0, entity_link = 1, profession = 2, category = 3 };

// One picture entry handed to the creature raws.
struct creature_graphics_entryst {
    creature_graphics_kind kind = creature_graphics_kind::role;
    int32_t number = -1;  // role, entity link or profession number
    std::string category; // the word, for a category entry
    std::string page;
    int32_t x = 0;
    int32_t y = 0;
    bool add_color = false; // "ADD_COLOR": tinted with the creature's own colours
    int32_t role = -1;      // -1 for a role entry, else the role word's number
    std::string folder;
};

// How the parser reaches the creature raws and the profession tokens. Until
// they are set, no creature is known (sections are skipped) and no word is a
// profession.
struct graphics_raw_hooksst {
    // Whether a creature raw has this token.
    std::function<bool(const std::string &token)> creature_exists;
    // Receives an entry for the creature of that token.
    std::function<void(const std::string &creature, const creature_graphics_entryst &entry)> add_creature_graphics;
    // Profession number of a token, -1 (silently) when it names none.
    std::function<int32_t(const std::string &token)> profession_from_token;
};
extern graphics_raw_hooksst graphics_raw_hooks;


// Reloads every tile page and creature picture of a raw folder (ending in "/").
// Nothing happens unless graphics are on.
void graphics_raws_load(const std::string &folder);
// Parses one graphics raw file (its lines; the first is never parsed).
void tile_page_parse_token(const std::vector<std::string> &lines, const std::string &folder);
// Loads the page's image into the texture store, each tile in colour and in
// grey. A page of no tiles or of more than tile_page_max_tiles is refused with
// an error-log line and stays unloaded: false.
bool tile_page_load(tile_pagest &page, const std::string &folder);
// The first page with exactly this name, or null.
tile_pagest *tile_page_find(const std::string &name);
inline tile_pagest *tile_page_find_by_token(const std::string &token) {
    return tile_page_find(token);
}
// Deletes every page and frees the textures they loaded.
void tile_pages_release();
