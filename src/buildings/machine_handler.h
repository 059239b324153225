#pragma once
// The world's machines: the power networks that machine parts join.

#include <cstdint>
#include <memory>
#include <vector>

// A power network.
// Stand-in: only its id; the machine code replaces it with the network record
// (position, components, power totals, phase) and its subclasses.
struct machinest {
    // Takes the next machine id unless loading.
    explicit machinest(bool loading = false);
    virtual ~machinest() = default;
    machinest(const machinest &) = delete;
    machinest &operator=(const machinest &) = delete;

    int32_t id = -1;

    // needed by h27b: the parts joined to the network, each by building id
    // (the support check after a map change).
    std::vector<int32_t> component_building_ids;
};

struct machine_handlerst {
    machine_handlerst() = default;
    ~machine_handlerst();
    machine_handlerst(const machine_handlerst &) = delete;
    machine_handlerst &operator=(const machine_handlerst &) = delete;

    std::vector<std::unique_ptr<machinest>> all; // owning, sorted by id
    std::vector<machinest *> save;               // borrowed; filled only while saving and loading

    // Takes ownership. Returns the machine, or null when it is null, has no id
    // yet or its id is taken; a refused machine stays with the caller.
    template <class T> T *add_machine(std::unique_ptr<T> &&machine) {
        if (!accepts(machine.get()))
            return nullptr;
        T *raw = machine.get();
        adopt(std::unique_ptr<machinest>(machine.release()));
        return raw;
    }
    // Whether add_machine would take it.
    bool accepts(const machinest *machine) const;
    // The machine with this id; null for -1 or an empty list.
    machinest *find(int32_t id) const;
    // Takes the machine out of both lists and deletes it; a machine that is
    // not in the list is left alone.
    void delete_machine(machinest *machine);

    // Deletes every machine from the last to the first and empties the save list.
    void clear();
    // Clear, then free the storage of the save list and the machine list.
    void destroy();

private:
    void adopt(std::unique_ptr<machinest> &&machine);
};
