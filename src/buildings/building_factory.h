#pragma once
// Making buildings by type code: new ones, loaded ones and the allocators.

#include <cstdint>
#include <memory>

#include "buildings/buildings_fwd.h"

class compressed_filest;

// A building of type 0-52 with its class's start values; loading false takes
// the next building id, loading true leaves the id to the loader. Null for
// any other type, and then no id is taken.
std::unique_ptr<buildingst> building_allocate(int32_t type, bool loading);

// A new building of type 0-52, in the world's list of all buildings (which
// owns it); null for any other type. Nothing beyond the class's start values
// is set: subtype, geometry and material are the caller's.
buildingst *building_create_by_type(int16_t type);

// Reads an int32 type code and makes a building of it for loading (no id, in
// no list); null for a code outside 0-52 or a code that cannot be read.
std::unique_ptr<buildingst> building_read_by_type(compressed_filest &file);
