#include "history/abstract_building.h"

abstract_buildingst::abstract_buildingst() {
    flagarray_allocate(flags, 1);
}

std::unique_ptr<abstract_building_mead_hallst> abstract_building_mead_hall_new() {
    return std::make_unique<abstract_building_mead_hallst>();
}
std::unique_ptr<abstract_building_inn_tavernst> abstract_building_inn_tavern_new() {
    return std::make_unique<abstract_building_inn_tavernst>();
}
std::unique_ptr<abstract_building_templest> abstract_building_temple_new() {
    return std::make_unique<abstract_building_templest>();
}
std::unique_ptr<abstract_building_libraryst> abstract_building_library_new() {
    return std::make_unique<abstract_building_libraryst>();
}
