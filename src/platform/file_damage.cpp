#include "platform/file_damage.h"

#include <cstdlib>

#include "core/compressed_file.h"
#include "platform/message_box.h"

void file_damage_message_box(const char *message) {
    show_message_box(message != nullptr ? message : "", "", message_box_buttons::ok);
    // No file is repaired or removed; the player restores from a backup.
    std::exit(1);
}

void install_file_damage_handler() {
    set_compressed_file_damage_handler(file_damage_message_box);
}
