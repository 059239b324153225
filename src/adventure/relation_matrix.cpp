#include "adventure/relation_matrix.h"

void relation_matrix_clear_all(relation_matrixst &matrix) {
    matrix.row_flags.fill(0);
    if (!matrix.table)
        matrix.table = std::make_unique<std::array<int32_t, relation_matrix_size * relation_matrix_size>>();
    matrix.table->fill(-1);
    matrix.count = 0;
}
