#pragma once
// What the program does when a save file turns out to be damaged: the message
// in a box with no caption and an OK button, then the ordinary exit with code 1.

// The box, then exit(1). Never returns.
[[noreturn]] void file_damage_message_box(const char *message);
// Makes the box the save-file stream's damage handler. The program entry calls
// it before the simulation thread starts, so both threads see it.
void install_file_damage_handler();
