// Wind over the world: the prevailing wind of a row by its latitude and the
// local breezes of a square by the time of day.

#include <array>

#include "world/region.h"

namespace {

struct region_wind_band {
    int16_t last_latitude;
    int8_t wind;
};

// Latitude bands (0 at the pole) and their wind; past the last band, 0.
constexpr std::array<region_wind_band, 49> region_wind_bands{{
    {15, -15},  {27, -14},  {38, -13},  {45, -12},  {50, -11},  {52, 11},   {54, 12},   {56, 13},   {59, 14},
    {62, 15},   {65, 16},   {69, 17},   {73, 18},   {77, 19},   {82, 20},   {87, 21},   {92, 22},   {98, 23},
    {104, 24},  {116, 25},  {122, 24},  {128, 23},  {133, 22},  {138, 21},  {143, 20},  {147, 19},  {151, 18},
    {155, 17},  {158, 16},  {161, 15},  {164, 14},  {166, 13},  {168, 12},  {170, 11},  {172, -13}, {175, -14},
    {178, -15}, {181, -16}, {184, -17}, {188, -18}, {192, -19}, {198, -20}, {202, -19}, {206, -18}, {209, -17},
    {212, -16}, {215, -15}, {218, -14}, {220, -13},
}};

int32_t region_row_latitude(int32_t row, int32_t height, int32_t pole) {
    int32_t r = row;
    if (pole == 1) {
        r = height - 1 - row;
    } else if (pole != 0) {
        // Both poles, or none: mirrored at the middle.
        if (row < height / 2) {
            r = 2 * row;
        } else {
            r = height + (height / 2) * 2 - 2 * row - 1;
            if (r < 0)
                r = 0;
            if (r >= height)
                r = height - 1;
        }
    }
    switch (height) {
    case 17: r *= 16; break;
    case 33: r *= 8; break;
    case 65: r *= 4; break;
    case 129: r *= 2; break;
    default: break;
    }
    return static_cast<int16_t>(r);
}

} // namespace

int32_t regionst::latitude_of_row(int32_t row, int32_t *latitude) const {
    const int32_t l = region_row_latitude(row, height, pole);
    if (latitude)
        *latitude = l;
    int32_t wind = 0;
    for (const region_wind_band &band : region_wind_bands)
        if (l <= band.last_latitude) {
            wind = band.wind;
            break;
        }
    return reverse_sun == 1 ? -wind : wind;
}

void regionst::square_climate_offsets(int32_t x, int32_t y, int16_t &bx, int16_t &by, uint16_t time) const {
    bx = 0;
    by = 0;
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    const size_t at = static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
    if (at >= squares.size())
        return;
    const world_squarest &square = squares[at];
    const int32_t cumulus = (square.sky >> 2) & 3;
    const int32_t stratus = (square.sky >> 5) & 3;
    if (cumulus == 3 || stratus > 0)
        return;
    const auto bit = [&](int32_t n) { return (square.breezes >> n) & 1; };
    const bool dusk = time >= 1500 && time <= 1799;
    if (time >= 600 && time <= 899) {
        bx = static_cast<int16_t>(bx - 10 * bit(7) + 10 * bit(6));
        by = static_cast<int16_t>(by - 10 * bit(4) + 10 * bit(5));
    }
    if (dusk) {
        bx = static_cast<int16_t>(bx + 10 * bit(7) - 10 * bit(6));
        by = static_cast<int16_t>(by + 10 * bit(4) - 10 * bit(5));
    }
    if (time >= 300 && time <= 699) {
        bx = static_cast<int16_t>(bx + 10 * bit(3) - 10 * bit(2));
        by = static_cast<int16_t>(by + 10 * bit(0) - 10 * bit(1));
    }
    if (dusk) {
        bx = static_cast<int16_t>(bx - 10 * bit(3) + 10 * bit(2));
        by = static_cast<int16_t>(by - 10 * bit(0) + 10 * bit(1));
    }
}
