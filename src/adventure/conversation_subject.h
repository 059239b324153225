#pragma once
// What a conversation is about when a speaker names creatures by number.
// Stand-in: only the members the creature name writer reads; the conversation
// code replaces it with its subject record.

#include <cstdint>

inline constexpr uint32_t conversation_subject_zombie = 0x1;
inline constexpr uint32_t conversation_subject_ghostly = 0x2;

struct conversation_subjectst {
    uint32_t flags = 0; // conversation_subject_zombie, conversation_subject_ghostly
    int32_t count = 0;  // how many creatures are meant
};
