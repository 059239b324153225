#include "platform/game_startup.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "colony/status_line.h"
#include "core/announcements.h"
#include "core/compressed_file.h"
#include "core/dipscript.h"
#include "core/folders.h"
#include "core/logs.h"
#include "core/random.h"
#include "frontend/viewscreen_new_region.h"
#include "frontend/viewscreen_title.h"
#include "interface/text_pages.h"
#include "platform/command_line_options.h"
#include "platform/dinit_options.h"
#include "platform/entry.h"
#include "platform/init_options.h"
#include "platform/lookup_tables.h"
#include "platform/movie.h"
#include "platform/platform_host.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/sound.h"
#include "platform/text_files.h"
#include "platform/texture_store.h"
#include "platform/viewscreen_movieplayer.h"
#include "raws/creatures/creature_graphics.h"
#include "raws/vocabulary/profession_tables.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

void open_first_screen() {
    const int32_t world = command_line_options.world_number;
    if (world == -1) {
        screen_stack_add(new viewscreen_titlest(), SCREEN_ADD_TOP);
        return;
    }
    const std::string folder = "region" + std::to_string(world);
    std::vector<std::string> regions;
    list_saved_regions(regions);
    if (std::find(regions.begin(), regions.end(), folder) != regions.end()) {
        // Nothing is opened: the first frame finds the stack empty and ends the program.
        gamelog_string("Command Line: World generation aborted because folder exists.");
        return;
    }
    screen_stack_add(new viewscreen_new_regionst(0), SCREEN_ADD_TOP);
    gamelog_string("Command Line: World generation initiated.");
}

} // namespace

bool game_startup() {
    current_save_version = 1555;
    oldest_save_version = 1443;
    movie_format_version = 10001;

    gamelog_string("*** STARTING NEW GAME ***");

    const std::string &line = platform_host.command_line;
    if (!line.empty()) {
        gamelog_string("Command Line: " + line);
        command_line_parse(command_line_options, line);
    }

    // Already read by the program entry; this call returns at once.
    platform_read_init_txt(!line.empty());

    announcement_flags_load();

    if (command_line_options.world_number != -1)
        init_txt_options.media_flags |= INIT_MEDIA_FLAG_SOUND_OFF | INIT_MEDIA_FLAG_INTRO_OFF;

    if (!(init_txt_options.media_flags & INIT_MEDIA_FLAG_SOUND_OFF)) {
        sound_init();
        sound_load_song("data/sound/song_title.ogg", sound_song_title);
        sound_load_song("data/sound/song_game.ogg", sound_song_game);
    }

    dinit_read();

    const uint32_t ticks = random_tick_source();
    std::srand(ticks);
    fast_random_state = ticks;
    random_seed_from_clock();

    screen_state.mouse_cursor_texture = texture_store_load_image("data/art/mouse.png");

    for (const char *folder : {"data", "data/movies", "data/save", "data/save/current"})
        make_folder(folder);
    delete_folder_files(working_save_folder);

    // Start-up runs once; a second run reads the scripts afresh instead of twice.
    dipscript_registry_clear();
    dipscript_registry_load("data/dipscript/", [](std::vector<std::string> &lines, const std::string &path) {
        return packed_text_file_read(lines, path, true, false);
    });

    next_id_table_reset();

    std::string status_text;
    text_page_load(status_text, 42);
    status_line_texts_set(status_text);

    profession_skill_tables_fill(world.profession_skill_tables);
    creature_graphics_hooks_install();
    lookup_tables_build();

    open_first_screen();

    // The last added plays first; each closes when its movie ends.
    if (!(init_txt_options.media_flags & INIT_MEDIA_FLAG_INTRO_OFF)) {
        for (int32_t page : {36, 35, 34}) {
            auto *player = new viewscreen_movieplayerst();
            screen_stack_add(player, SCREEN_ADD_TOP);
            text_page_load(player->autoplay_file, page);
            player->autoplay = true;
        }
    }

    platform_host.text_files.clear();
    register_speech_files(platform_host.text_files);
    return true;
}
