#include "platform/lookup_tables.h"

#include <cmath>

std::array<std::array<int16_t, centre_distance_size>, centre_distance_size> centre_distance_table{};
std::array<circle_offsetst, circle_offset_count> circle_offset_table{};
std::array<double, 181> degree_cosine_table{};
std::array<std::array<double, 11>, 11> hypotenuse_table{};

namespace {

float pushed_out(int32_t v) {
    if (v < centre_distance_mid)
        return static_cast<float>(v) - 0.25f;
    if (v > centre_distance_mid)
        return static_cast<float>(v) + 0.25f;
    return static_cast<float>(centre_distance_mid);
}

} // namespace

void lookup_tables_build() {
    // Single precision on purpose: the truncated values depend on it.
    for (int32_t a = 0; a < centre_distance_size; ++a) {
        const float da = pushed_out(a) - static_cast<float>(centre_distance_mid);
        for (int32_t b = 0; b < centre_distance_size; ++b) {
            const float db = pushed_out(b) - static_cast<float>(centre_distance_mid);
            centre_distance_table[a][b] = static_cast<int16_t>(std::sqrt(da * da + db * db));
        }
    }
    for (int32_t i = 0; i < circle_offset_count; ++i) {
        const double angle = static_cast<double>(i) * 157.0 / 1000.0;
        circle_offset_table[i].x = static_cast<int32_t>(std::cos(angle) * 10.0);
        circle_offset_table[i].y = static_cast<int32_t>(std::sin(angle) * 10.0);
    }
    for (int32_t j = 0; j <= 180; ++j)
        degree_cosine_table[j] = std::cos(static_cast<double>(j) * 3.14159 / 180.0) * 100.0;
    for (int32_t a = 0; a <= 10; ++a)
        for (int32_t b = 0; b <= 10; ++b)
            hypotenuse_table[a][b] = std::sqrt(static_cast<double>(a * a + b * b));
}
