#include "simulation/army.h"

#include "core/save_helpers.h"
#include "core/vector_helpers.h"
#include "history/entity.h"
#include "simulation/army_controller.h"
#include "world/world.h"
#include "world/next_ids.h"

bool army_memberst::write_save(compressed_filest &file) const {
    return file.write_int32(nemesis_id) && file_write_array(file, counters) && file.write_int32(blood_thirst) &&
           file.write_int32(flags) && file_write_array(file, coords) && file.write_int32(score) &&
           file_write_array(file, levels) && file_write_vector_strings(notes, file) && file.write_int32(last_word);
}

bool army_memberst::read_save(compressed_filest &file, int32_t version) {
    if (!(file.read_int32(nemesis_id) && file_read_array(file, counters) && file.read_int32(blood_thirst) &&
          file.read_int32(flags) && file_read_array(file, coords) && file.read_int32(score) &&
          file_read_array(file, levels) && file_read_vector_strings(notes, file)))
        return false;
    if (version >= army_member_last_word_version)
        return file.read_int32(last_word);
    return true;
}

void army_member_init(army_memberst &member) { member = army_memberst{}; }

armyst::armyst(bool loading) {
    if (loading)
        return;
    id = take_next_id(id_kind::army);
    flagarray_allocate(flags, army_flag_bytes);
}

std::unique_ptr<armyst> armyst::destroy() {
    // Stand-in: the world map's army index comes with the army simulation;
    // set_position files the army nowhere yet, so there is nothing to take it out of.
    members.clear();
    troops.clear();
    const army_controllerst *owner = controller != nullptr ? controller : world.army_controllers.find(controller_id);
    if (owner != nullptr)
        if (entityst *entity = world.entities.find(owner->entity_id))
            std::erase(entity->armies, this);
    std::unique_ptr<armyst> record;
    for (auto it = world.armies.begin(); it != world.armies.end(); ++it)
        if (it->get() == this) {
            record = std::move(*it);
            world.armies.erase(it);
            break;
        }
    std::erase(world.armies.save, this);
    path_x.clear();
    path_y.clear();
    route_x.clear();
    route_y.clear();
    return record;
}

std::unique_ptr<armyst> army_new() { return std::make_unique<armyst>(false); }
