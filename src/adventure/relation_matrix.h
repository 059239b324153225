#pragma once
// The 500 x 500 relation table of the conversation code.

#include <array>
#include <cstdint>
#include <memory>

inline constexpr int32_t relation_matrix_size = 500;

struct relation_matrixst {
    std::array<uint8_t, relation_matrix_size> row_flags{};
    // Heap-held: a quarter of a million words.
    std::unique_ptr<std::array<int32_t, relation_matrix_size * relation_matrix_size>> table =
        std::make_unique<std::array<int32_t, relation_matrix_size * relation_matrix_size>>();
    int32_t count = 0;
};

// Every row flag 0, every entry -1, count 0.
void relation_matrix_clear_all(relation_matrixst &matrix);
