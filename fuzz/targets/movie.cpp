// Screen movies: the active movie is the input; the movie screen plays it on a
// grid of the size the movie asks for until it ends or a few hundred frames
// have run.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "interface/interface_key.h"
#include "platform/movie.h"
#include "platform/screen_grid.h"
#include "platform/screen_stack.h"
#include "platform/viewscreen_movieplayer.h"

namespace {

std::unique_ptr<test_screen_grid> movie_fuzz_grid;
bool movie_fuzz_play_sent = false;

void movie_fuzz_set_grid(int32_t columns, int32_t rows) {
    movie_fuzz_grid.reset(); // unpublishes the old arrays first
    movie_fuzz_grid = std::make_unique<test_screen_grid>(columns, rows);
}

interface_key_set movie_fuzz_keys(uint32_t) {
    if (movie_fuzz_play_sent)
        return {};
    movie_fuzz_play_sent = true;
    return {interface_key::MOVIE_PLAY};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input(movie_active_record, data, size);
    movie_fuzz_set_grid(80, 25);
    movie_host_hooks.override_grid = movie_fuzz_set_grid;
    movie_host_hooks.release_grid = [] { movie_fuzz_set_grid(80, 25); };
    movie_host_hooks.set_fps = [](int32_t) {};
    movie_host_hooks.fps_cap = [] { return 30; };
    screen_stack.clear();
    screen_stack_set_key_fetch(movie_fuzz_keys);
    movie_fuzz_play_sent = false;

    viewscreen_movieplayerst *player = movie_open_player();
    run_simulation_frame(); // takes the play key
    for (int32_t frame = 0; frame < 300 && screen_stack.top() == player && player->is_playing; ++frame) {
        run_simulation_frame();
        if (screen_stack.top() == player)
            player->render_screen();
    }
    screen_stack.clear();
    screen_stack_set_key_fetch(nullptr);
    screen_stack.movie_saved_fps = 0;
    movie_fuzz_grid.reset();
    fuzz_support::clean_logs();
    return 0;
}
