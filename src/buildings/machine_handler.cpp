#include "buildings/machine_handler.h"

#include <algorithm>
#include <utility>

#include "core/sorted_vector.h"
#include "world/next_ids.h"

machinest::machinest(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::machine);
}

machine_handlerst::~machine_handlerst() {
    destroy();
}

bool machine_handlerst::accepts(const machinest *machine) const {
    return machine != nullptr && machine->id >= 0 && find(machine->id) == nullptr;
}

void machine_handlerst::adopt(std::unique_ptr<machinest> &&machine) {
    sorted_insert(all, std::move(machine));
}

machinest *machine_handlerst::find(int32_t id) const {
    return sorted_find_checked(all, id);
}

void machine_handlerst::delete_machine(machinest *machine) {
    if (machine == nullptr)
        return;
    int32_t index = sorted_index_of(all, machine->id);
    if (index < 0 || all[static_cast<size_t>(index)].get() != machine)
        return;
    std::unique_ptr<machinest> owned = std::move(all[static_cast<size_t>(index)]);
    all.erase(all.begin() + index);
    std::erase(save, machine); // never a dangling entry in the save list
    owned.reset();
}

void machine_handlerst::clear() {
    save.clear();
    // Out of the list before it is deleted, so a destructor never sees itself listed.
    while (!all.empty()) {
        std::unique_ptr<machinest> machine = std::move(all.back());
        all.pop_back();
        machine.reset();
    }
}

void machine_handlerst::destroy() {
    clear();
    std::vector<machinest *>().swap(save);
    std::vector<std::unique_ptr<machinest>>().swap(all);
}
