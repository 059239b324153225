#pragma once
// The root of the typed references between objects. The reference classes
// join it with the world records.

struct general_refst {
    virtual ~general_refst() = default;
};
