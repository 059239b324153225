#include "raws/creatures/creature_graphics.h"

#include <memory>

#include "core/random.h"
#include "platform/screen_state.h"
#include "platform/tile_pages.h"
#include "raws/creatures/creature_raw.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

static_assert(named_graphics_kind_count == creature_graphics_kind_count);

namespace {

struct creature_graphics_texturest {
    int32_t texture = 0;
    int32_t texture_alt = 0;
};

// The page's two textures of the entry's tile; false when there is no such tile.
bool creature_graphics_lookup(const creature_graphics_tilest &tile, creature_graphics_texturest &out) {
    tile_pagest *page = tile_page_find(tile.page);
    if (page == nullptr)
        return false;
    if (!page->loaded)
        tile_page_load(*page, tile.load_value);
    // A column past the page's width would land on the next row's tile.
    if (tile.x < 0 || tile.y < 0 || tile.x >= page->columns)
        return false;
    const int64_t index = static_cast<int64_t>(page->columns) * tile.y + tile.x;
    if (index >= static_cast<int64_t>(page->textures.size()) ||
        index >= static_cast<int64_t>(page->grey_textures.size()))
        return false;
    out.texture = page->textures[static_cast<size_t>(index)];
    out.texture_alt = page->grey_textures[static_cast<size_t>(index)];
    return true;
}

bool creature_graphics_kind_valid(int32_t kind) {
    return kind >= 0 && kind < creature_graphics_kind_count;
}

void creature_graphics_store(const creature_graphics_tilest &tile, const creature_graphics_texturest &found,
                             int32_t &texture, int32_t &texture_alt, uint8_t &add_color) {
    texture = found.texture;
    texture_alt = found.texture_alt;
    if (tile.option == "ADD_COLOR")
        add_color = 1;
}

named_graphicst *creature_graphics_find_named(const creature_rawst &creature, const std::string &name) {
    for (auto it = creature.named_graphics.rbegin(); it != creature.named_graphics.rend(); ++it)
        if ((*it)->name == name)
            return it->get();
    return nullptr;
}

// The first texture of one kind, looked for by name, relation, profession,
// then the default; false when the kind has none of them.
bool creature_graphics_pick_in_kind(const creature_rawst &creature, int32_t kind, const std::string &name,
                                    int16_t relation, int16_t profession, bool coloured, int32_t &texture,
                                    uint8_t &add_color) {
    auto take = [&](int32_t first, int32_t second, uint8_t add) {
        texture = coloured ? second : first;
        add_color = add;
        return texture != 0;
    };
    if (!name.empty()) {
        if (const named_graphicst *named = creature_graphics_find_named(creature, name))
            if (take(named->texture[kind], named->texture_alt[kind], named->add_color[kind]))
                return true;
    }
    if (relation >= 0 && relation < creature_graphics_relation_count &&
        take(creature.relation_graphics_texture[kind][relation], creature.relation_graphics_texture_alt[kind][relation],
             creature.relation_graphics_add_color[kind][relation]))
        return true;
    if (profession >= 0 && profession < raw_profession_count &&
        take(creature.profession_graphics_texture[kind][profession],
             creature.profession_graphics_texture_alt[kind][profession],
             creature.profession_graphics_add_color[kind][profession]))
        return true;
    return take(creature.default_graphics_texture[kind], creature.default_graphics_texture_alt[kind],
                creature.default_graphics_add_color[kind]);
}

// Silent: the reader asks about every word of an entry.
int32_t creature_graphics_profession_number(const std::string &token) {
    std::string written;
    for (int16_t profession = 0; profession < raw_profession_count; ++profession) {
        profession_token(profession, written);
        if (written == token)
            return profession;
    }
    return -1;
}

void creature_graphics_add_from_reader(const std::string &token, const creature_graphics_entryst &entry) {
    int16_t race = -1;
    creature_rawst *creature = creature_raws_get_by_token(world.raws.creatures, token, race);
    if (creature == nullptr)
        return;
    creature_graphics_tilest tile;
    tile.page = entry.page;
    tile.x = entry.x;
    tile.y = entry.y;
    tile.option = entry.add_color ? "ADD_COLOR" : "";
    tile.load_value = entry.folder;
    switch (entry.kind) {
    case creature_graphics_kind::role:
        tile.kind = entry.number;
        creature_graphics_set_default(*creature, tile);
        break;
    case creature_graphics_kind::entity_link:
        tile.kind = entry.role;
        creature_graphics_set_relation(*creature, tile, entry.number);
        break;
    case creature_graphics_kind::profession:
        tile.kind = entry.role;
        creature_graphics_set_profession(*creature, tile, entry.number);
        break;
    case creature_graphics_kind::category:
        tile.kind = entry.role;
        creature_graphics_set_named(*creature, tile, entry.category);
        break;
    }
}

} // namespace

void creature_graphics_set_default(creature_rawst &creature, const creature_graphics_tilest &tile) {
    creature_graphics_texturest found;
    if (!creature_graphics_lookup(tile, found) || !creature_graphics_kind_valid(tile.kind))
        return;
    creature_graphics_store(tile, found, creature.default_graphics_texture[tile.kind],
                            creature.default_graphics_texture_alt[tile.kind],
                            creature.default_graphics_add_color[tile.kind]);
}

void creature_graphics_set_relation(creature_rawst &creature, const creature_graphics_tilest &tile, int32_t relation) {
    creature_graphics_texturest found;
    if (!creature_graphics_lookup(tile, found) || !creature_graphics_kind_valid(tile.kind) || relation < 0 ||
        relation >= creature_graphics_relation_count)
        return;
    creature_graphics_store(tile, found, creature.relation_graphics_texture[tile.kind][relation],
                            creature.relation_graphics_texture_alt[tile.kind][relation],
                            creature.relation_graphics_add_color[tile.kind][relation]);
}

void creature_graphics_set_profession(creature_rawst &creature, const creature_graphics_tilest &tile,
                                      int32_t profession) {
    creature_graphics_texturest found;
    if (!creature_graphics_lookup(tile, found) || !creature_graphics_kind_valid(tile.kind) || profession < 0 ||
        profession >= raw_profession_count)
        return;
    creature_graphics_store(tile, found, creature.profession_graphics_texture[tile.kind][profession],
                            creature.profession_graphics_texture_alt[tile.kind][profession],
                            creature.profession_graphics_add_color[tile.kind][profession]);
}

void creature_graphics_set_named(creature_rawst &creature, const creature_graphics_tilest &tile,
                                 const std::string &name) {
    creature_graphics_texturest found;
    // The reader only passes kinds 0-5; anything else would write past the entry.
    if (!creature_graphics_lookup(tile, found) || !creature_graphics_kind_valid(tile.kind))
        return;
    named_graphicst *named = creature_graphics_find_named(creature, name);
    if (named == nullptr) {
        creature.named_graphics.push_back(std::make_unique<named_graphicst>());
        named = creature.named_graphics.back().get();
        named->name = name;
    }
    creature_graphics_store(tile, found, named->texture[tile.kind], named->texture_alt[tile.kind],
                            named->add_color[tile.kind]);
}

void creature_graphics_choose_tile(const creature_rawst &creature, const std::string &name, int16_t relation,
                                   int16_t profession, uint32_t flags) {
    bool coloured = false;
    uint8_t colour = 0;
    uint8_t bright = 0;
    if (flags & CREATURE_GRAPHICS_FLAG_BLUE) {
        coloured = true;
        colour = 1;
        bright = 1;
    }
    if (flags & CREATURE_GRAPHICS_FLAG_WHITE) {
        coloured = true;
        colour = 7;
        bright = 1;
    }
    if (flags & CREATURE_GRAPHICS_FLAG_GREY) {
        coloured = true;
        colour = 7;
        bright = 0;
    }
    if (flags & CREATURE_GRAPHICS_FLAG_RED_OR_BROWN) {
        coloured = true;
        const uint32_t draw = random_next() % 2147483647u;
        colour = (draw & (1u << 30)) != 0 ? 6 : 4;
        bright = 1;
    }

    struct kind_by_flagst {
        int32_t kind;
        uint32_t flag;
    };
    constexpr kind_by_flagst kinds[] = {
        {4, CREATURE_GRAPHICS_FLAG_ADVENTURER},  {3, CREATURE_GRAPHICS_FLAG_ANIMATED},
        {5, CREATURE_GRAPHICS_FLAG_GHOST},       {2, CREATURE_GRAPHICS_FLAG_TAX_ESCORT},
        {1, CREATURE_GRAPHICS_FLAG_LAW_ENFORCE}, {0, 0},
    };
    int32_t texture = 0;
    uint8_t add_color = 0;
    bool found = false;
    for (const kind_by_flagst &k : kinds) {
        if (k.flag != 0 && (flags & k.flag) == 0)
            continue;
        if (creature_graphics_pick_in_kind(creature, k.kind, name, relation, profession, coloured, texture,
                                           add_color)) {
            found = true;
            break;
        }
    }
    if (!found)
        return;
    if ((flags & CREATURE_GRAPHICS_FLAG_GREY) != 0 && add_color == 0) {
        coloured = true;
        colour = 7;
        bright = 1;
    }
    if (coloured)
        screen_set_tile_texture_recoloured(texture, colour, bright);
    else
        screen_set_tile_texture(texture, add_color);
}

void creature_graphics_hooks_install() {
    graphics_raw_hooks.creature_exists = [](const std::string &token) {
        return creature_raws_find_by_token(world.raws.creatures, token) >= 0;
    };
    graphics_raw_hooks.add_creature_graphics = creature_graphics_add_from_reader;
    graphics_raw_hooks.profession_from_token = creature_graphics_profession_number;
}
