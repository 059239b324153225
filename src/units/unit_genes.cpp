#include "units/unit_genes.h"

#include <algorithm>

#include "core/compressed_file.h"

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

bool unit_genesst::write_save(compressed_filest &file) const {
    if (!file.write_bool(appearance != nullptr))
        return false;
    if (appearance) {
        const int16_t n = std::max<int16_t>(appearance_length, 0);
        if (!file.write_int16(n) || !file.write_bytes(appearance.get(), n))
            return false;
    }
    if (!file.write_bool(colors != nullptr))
        return false;
    if (colors) {
        const int16_t n = std::max<int16_t>(color_count, 0);
        if (!file.write_int16(n))
            return false;
        for (int16_t i = 0; i < n; ++i)
            if (!file.write_int16(colors[static_cast<size_t>(i)]))
                return false;
    }
    return true;
}

namespace {

// The stored length of a gene array whose elements take `each` bytes; -1 after damage.
int32_t unit_genes_read_length(compressed_filest &file, int64_t each) {
    int16_t n = 0;
    if (!file.read_int16(n))
        return -1;
    if (n < 0 || n > file.remaining_bound() / each) {
        file.report_damage();
        return -1;
    }
    return n;
}

} // namespace

bool unit_genesst::read_save(compressed_filest &file) {
    unit_genes_clear(*this);
    bool present = false;
    if (!file.read_bool(present))
        return false;
    if (present) {
        const int32_t n = unit_genes_read_length(file, 1);
        if (n < 0)
            return false;
        auto bytes = std::make_unique<uint8_t[]>(static_cast<size_t>(n));
        if (!file.read_bytes(bytes.get(), n))
            return false;
        appearance = std::move(bytes);
        appearance_length = static_cast<int16_t>(n);
    }
    if (!file.read_bool(present))
        return false;
    if (present) {
        const int32_t n = unit_genes_read_length(file, 2);
        if (n < 0)
            return false;
        auto values = std::make_unique<int16_t[]>(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i)
            if (!file.read_int16(values[static_cast<size_t>(i)]))
                return false;
        colors = std::move(values);
        color_count = static_cast<int16_t>(n);
    }
    return true;
}
