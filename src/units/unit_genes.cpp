#include "units/unit_genes.h"

#include <algorithm>

void unit_genes_clear(unit_genesst &genes) {
    genes.appearance.reset();
    genes.appearance_length = 0;
    genes.colors.reset();
    genes.color_count = 0;
}

void unit_genes_free(unit_genesst &genes) { unit_genes_clear(genes); }

void genes_copy(unit_genesst &target, const unit_genesst &source) {
    if (&target == &source)
        return;
    target.appearance.reset();
    target.colors.reset();
    target.appearance_length = source.appearance_length;
    if (source.appearance) {
        size_t n = static_cast<size_t>(std::max<int16_t>(source.appearance_length, 0));
        target.appearance = std::make_unique<uint8_t[]>(n);
        std::copy_n(source.appearance.get(), n, target.appearance.get());
    }
    target.color_count = source.color_count;
    if (source.colors) {
        size_t n = static_cast<size_t>(std::max<int16_t>(source.color_count, 0));
        target.colors = std::make_unique<int16_t[]>(n);
        std::copy_n(source.colors.get(), n, target.colors.get());
    }
}
