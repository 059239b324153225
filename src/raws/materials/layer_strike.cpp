#include "raws/materials/layer_strike.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "raws/materials/material.h"

namespace {

constexpr int64_t layer_strike_bend_strain = 50000;
constexpr int64_t layer_strike_ratio_cap = 100000000;

int64_t layer_strike_saturate(__int128 v) {
    constexpr int64_t hi = std::numeric_limits<int64_t>::max();
    // Symmetric bounds, so a later negation cannot overflow.
    if (v > hi)
        return hi;
    if (v < -hi)
        return -hi;
    return static_cast<int64_t>(v);
}

// a x b / d with the product held exactly; the quotient truncates toward zero
// and saturates. Inputs reach from the caller unchecked, so products of two
// 64-bit values must not wrap.
int64_t layer_strike_mul_div(int64_t a, int64_t b, int64_t d) {
    return layer_strike_saturate(static_cast<__int128>(a) * b / d);
}

int64_t layer_strike_sub(int64_t a, int64_t b) {
    return layer_strike_saturate(static_cast<__int128>(a) - b);
}

// Strain-proportional share of an unpaid cost: value x ratio / max(1, cost),
// at least 1 while the ratio is positive.
int64_t layer_strike_partial(int64_t value, int64_t ratio, int64_t cost) {
    int64_t r = layer_strike_mul_div(value, ratio, std::max<int64_t>(1, cost));
    if (r <= 0 && ratio > 0)
        r = 1;
    return r;
}

struct layer_strike_scalest {
    int64_t c;
    int64_t operator()(int64_t v) const { return layer_strike_mul_div(v, c, 1000); }
};

layer_strike_scalest layer_strike_cost_scale(const layer_strikest &s) {
    // Clamping the adjustment first keeps the sum from wrapping without
    // changing the limited result.
    const int64_t adjust = std::clamp<int64_t>(s.power_adjust, -1000, 1000);
    __int128 c = std::clamp<int64_t>((adjust + 500) * 2, 1, 2000);
    if (s.cost_multiplier != 1)
        c *= s.cost_multiplier;
    if (s.cost_divisor != 1 && s.cost_divisor != 0)
        c /= s.cost_divisor;
    c = std::clamp<__int128>(c, 1, 100000);
    return {static_cast<int64_t>(c)};
}

// Yield or fracture cost of an edge of strength x against a layer of strength
// l. The strength margin is a 32-bit quantity; a margin beyond it saturates
// rather than wrapping into a negative (free) cost.
int64_t layer_strike_edge_cost(int64_t x, int64_t l, int64_t edge, const layer_strike_scalest &scaled) {
    int64_t cost;
    if (x >= l) {
        const int64_t margin = std::min<int64_t>(x - l, std::numeric_limits<int32_t>::max());
        cost = scaled(static_cast<int32_t>(margin) / 10 + 1000);
    } else if (l <= 0) {
        cost = 0;
    } else {
        const int64_t q = x >= 1 ? std::max<int64_t>(1, x * 1000 / l) : 1000;
        cost = scaled(std::max<int64_t>(1, layer_strike_mul_div(q, 5, edge)));
    }
    return std::max<int64_t>(0, cost);
}

// Cost of cutting through, which grows with the size of the striking object.
int64_t layer_strike_cut_cost(int64_t f, int64_t lf, int64_t measure, int64_t edge,
                              const layer_strike_scalest &scaled) {
    int64_t cost;
    if (f >= lf) {
        const int64_t size = measure > 0 ? layer_strike_mul_div(measure, 1000, 1) : 1000;
        cost = scaled(layer_strike_saturate(static_cast<__int128>((f - lf) / 10) + size));
    } else if (lf <= 0) {
        cost = 0;
    } else {
        int64_t q = measure > 0 ? layer_strike_mul_div(measure, 1000, 1) : 1;
        if (f >= 1)
            q = layer_strike_mul_div(q, f, lf);
        q = std::max<int64_t>(1, q);
        cost = scaled(std::max<int64_t>(1, layer_strike_mul_div(q, 5, edge)));
    }
    return std::max<int64_t>(0, cost);
}

void layer_strike_keep_lowest(std::optional<int64_t> &lowest, int64_t cost) {
    if (!lowest || *lowest > cost)
        lowest = cost;
}

} // namespace

void layer_strikest::clear_results() {
    edge_strain = {};
    edge_fracture = {};
    edge_percent = {};
    blunt_strain = {};
    blunt_fracture = {};
    blunt_percent = {};
}

void layer_strikest::resolve() {
    clear_results();
    if (!layer_material || !striking_material || strike_power <= 0)
        return;
    const int64_t p0 = strike_power;
    const int64_t e0 = edge;
    const int32_t k0 = contact;
    const layer_strike_scalest scaled = layer_strike_cost_scale(*this);
    const materialst &layer = *layer_material;
    const materialst &striker = *striking_material;

    // The lowest yield cost met; a tenth of it is taken from the power.
    std::optional<int64_t> lowest_cost;

    if (edge > 0 && contact > 0) {
        int64_t e = striker.yield[material_shear];
        int64_t f = striker.fracture[material_shear];
        if (cap_striker_shear) {
            e = std::min<int64_t>(e, 20000);
            f = std::min<int64_t>(f, 30000);
        }
        int64_t s = striker.strain_at_yield[material_shear];
        if (strain_floor[1] && s < layer_strike_bend_strain)
            s = layer_strike_bend_strain;
        const int64_t ly = layer.yield[material_shear];
        const int64_t lf = layer.fracture[material_shear];

        const int64_t d1 = layer_strike_edge_cost(e, ly, edge, scaled);
        const int64_t d2 = layer_strike_edge_cost(f, lf, edge, scaled);
        const int64_t d3 = layer_strike_cut_cost(f, lf, striker_measure, edge, scaled);
        lowest_cost = d1;

        int64_t p = p0;
        bool stopped = true;
        if (p < d1) {
            edge_strain[1] = layer_strike_partial(p, s, d1);
        } else {
            p -= d1;
            edge_strain[1] = s;
            const int64_t x = std::min(layer_strike_mul_div(f, s, std::max<int64_t>(1, e)), layer_strike_ratio_cap);
            if (p < d2) {
                edge_fracture[1] = layer_strike_partial(p, x, d2);
            } else {
                p -= d2;
                edge_fracture[1] = x;
                if (p >= d3) {
                    edge_percent[1] = 100;
                    stopped = false;
                } else {
                    edge_percent[1] = std::max<int64_t>(0, layer_strike_mul_div(p, 100, std::max<int64_t>(1, d3)));
                }
            }
        }
        if (stopped)
            edge = 0;

        if (edge_percent[1] > 0 && contact_cost > 0) {
            if (contact >= contact_cost) {
                contact = static_cast<int32_t>(contact - contact_cost);
            } else {
                const int64_t share = std::max<int64_t>(1, int64_t{contact} * 100 / contact_cost);
                edge_percent[1] = std::min(edge_percent[1], share);
                contact = 0;
            }
        }
        if (edge_percent[1] == 0 || contact_cost <= 0)
            contact = 0;
    }

    if (edge_percent[1] < 100) {
        std::array<int64_t, 2> power{layer_blunt_power, p0};
        const std::array<const materialst *, 2> material{&layer, &striker};
        const std::array<int64_t, 2> measure{layer_measure, striker_measure};
        bool striker_bends = false;
        for (size_t i = 0; i < 2; ++i) {
            const materialst &m = *material[i];
            const int64_t impact_yield = m.yield[material_impact];
            const int64_t impact_fracture = m.fracture[material_impact];
            int64_t y = std::max<int64_t>(0, impact_yield);
            int64_t g = std::max<int64_t>(0, impact_fracture - y);
            if (i == 1) {
                y = scaled(y);
                g = scaled(g);
            }
            int64_t yc = 0, gc = 0;
            if (measure[i] > 0) {
                yc = layer_strike_mul_div(measure[i], y, 100) / 500;
                gc = layer_strike_mul_div(measure[i], g, 100) / 500;
            }
            if (i == 1)
                layer_strike_keep_lowest(lowest_cost, yc);
            int64_t u = m.strain_at_yield[material_impact];
            if (strain_floor[i] && u < layer_strike_bend_strain)
                u = layer_strike_bend_strain;
            const bool bends = u >= layer_strike_bend_strain;
            if (i == 1)
                striker_bends = bends;

            if (power[i] < yc) {
                blunt_strain[i] = layer_strike_partial(power[i], u, yc);
                power[i] = 0;
                continue;
            }
            power[i] -= yc;
            blunt_strain[i] = u;
            if (bends)
                continue;
            const int64_t z = std::min(layer_strike_mul_div(u, impact_fracture, std::max<int64_t>(1, impact_yield)),
                                       layer_strike_ratio_cap);
            if (power[i] < gc) {
                blunt_fracture[i] = layer_strike_partial(power[i], z, gc);
                power[i] = 0;
                continue;
            }
            power[i] -= gc;
            blunt_fracture[i] = z;
            if (power[i] >= gc) {
                power[i] -= gc;
                blunt_percent[i] = 100;
                // A striker broken through frees the edge it lost on this layer.
                if (i == 1 && edge == 0 && e0 > 0) {
                    edge = e0;
                    const int64_t left = int64_t{k0} - contact_cost;
                    contact = static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
                }
            } else {
                blunt_percent[i] = std::max<int64_t>(1, layer_strike_mul_div(power[i], 100, std::max<int64_t>(1, gc)));
                power[i] = 0;
            }
        }

        // A striker larger than the layer also takes stress over the layer's
        // share of its size.
        const int64_t m0 = layer_measure;
        const int64_t m1 = striker_measure;
        if (blunt_percent[1] < 100 && m0 < m1) {
            // m1 can only be 0 here when the layer's measure is negative;
            // the shares by m1 are then none rather than a division by zero.
            auto share = [m0, m1](int64_t v) { return m1 == 0 ? 0 : layer_strike_mul_div(v, m0, m1); };
            const int64_t impact_yield = striker.yield[material_impact];
            const int64_t impact_fracture = striker.fracture[material_impact];
            const int64_t y = scaled(std::max<int64_t>(0, impact_yield));
            const int64_t g = scaled(std::max<int64_t>(0, impact_fracture - std::max<int64_t>(0, impact_yield)));
            int64_t yw = 0, gw = 0;
            if (m1 > 0) {
                yw = layer_strike_mul_div(m0, y, 100) / 500;
                gw = layer_strike_mul_div(m0, g, 100) / 500;
            }
            layer_strike_keep_lowest(lowest_cost, yw);
            int64_t uw = share(striker.strain_at_yield[material_impact]);
            if (strain_floor[1])
                uw = std::max(uw, layer_strike_bend_strain);

            if (p0 < yw) {
                blunt_strain[1] = layer_strike_partial(p0, uw, yw);
            } else {
                int64_t r = layer_strike_sub(p0, yw);
                blunt_strain[1] = std::max(blunt_strain[1], uw);
                if (!striker_bends) {
                    const int64_t zw =
                        std::min(share(layer_strike_mul_div(uw, impact_fracture, std::max<int64_t>(1, impact_yield))),
                                 layer_strike_ratio_cap);
                    if (r < gw) {
                        blunt_fracture[1] = layer_strike_partial(r, zw, gw);
                    } else {
                        r = layer_strike_sub(r, gw);
                        blunt_fracture[1] = std::max(blunt_fracture[1], zw);
                        const int64_t pct = std::min<int64_t>(share(100), 99);
                        if (r >= gw)
                            blunt_percent[1] = std::max(blunt_percent[1], pct);
                        else
                            blunt_percent[1] =
                                std::max(blunt_percent[1], layer_strike_mul_div(r, pct, std::max<int64_t>(1, gw)));
                        if (blunt_percent[1] <= 0)
                            blunt_percent[1] = 1;
                    }
                }
            }
        }
    }

    strike_power = p0;
    if (lowest_cost && *lowest_cost > 0)
        strike_power = std::max<int64_t>(0, p0 - *lowest_cost / 10);

    const int64_t strain = std::max(edge_strain[1], blunt_strain[1]);
    if (edge_percent[1] >= 100 || blunt_percent[1] >= 100 || strain >= layer_strike_bend_strain)
        return;
    if (strain <= 0)
        strike_power = 0;
    else
        strike_power = layer_strike_mul_div(strike_power, strain, layer_strike_bend_strain);
}
