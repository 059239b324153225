#include "buildings/machine_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/next_ids.h"

namespace {

// Counts its deletions and checks it has left the list by then.
struct machine_witnesst : machinest {
    machine_witnesst(int32_t id, const machine_handlerst *handler, std::vector<int32_t> *deleted)
        : machinest(true), handler(handler), deleted(deleted) {
        this->id = id;
    }
    ~machine_witnesst() override {
        EXPECT_NE(handler->find(id), this);
        deleted->push_back(id);
    }
    const machine_handlerst *handler;
    std::vector<int32_t> *deleted;
};

TEST(MachineHandler, KeepsMachinesSortedByIdOnceEach) {
    machine_handlerst handler;
    std::vector<int32_t> deleted;
    for (int32_t id : {5, 2, 9})
        ASSERT_NE(handler.add_machine(std::make_unique<machine_witnesst>(id, &handler, &deleted)), nullptr);
    auto twin = std::make_unique<machine_witnesst>(2, &handler, &deleted);
    EXPECT_EQ(handler.add_machine(std::move(twin)), nullptr);
    ASSERT_NE(twin, nullptr); // refused: still the caller's
    twin.reset();
    EXPECT_EQ(handler.add_machine(std::make_unique<machinest>(true)), nullptr); // no id yet
    EXPECT_EQ(handler.add_machine(std::unique_ptr<machinest>()), nullptr);

    std::vector<int32_t> ids;
    for (const auto &m : handler.all)
        ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 9}));
    EXPECT_EQ(handler.find(9)->id, 9);
    EXPECT_EQ(handler.find(-1), nullptr);
    EXPECT_EQ(handler.find(3), nullptr);
    handler.destroy();
}

TEST(MachineHandler, DeleteTakesAMachineOutOfBothLists) {
    machine_handlerst handler;
    std::vector<int32_t> deleted;
    machinest *a = handler.add_machine(std::make_unique<machine_witnesst>(1, &handler, &deleted));
    machinest *b = handler.add_machine(std::make_unique<machine_witnesst>(2, &handler, &deleted));
    handler.save = {a, b};
    machinest stranger(true);
    stranger.id = 1;
    handler.delete_machine(&stranger); // same id, not the handler's
    handler.delete_machine(nullptr);
    EXPECT_EQ(handler.all.size(), 2u);

    handler.delete_machine(a);
    EXPECT_EQ(deleted, std::vector<int32_t>{1});
    EXPECT_EQ(handler.save, std::vector<machinest *>{b});
    EXPECT_EQ(handler.find(2), b);
    handler.destroy();
}

TEST(MachineHandler, DestroyDeletesFromTheLastAndFreesBothLists) {
    std::vector<int32_t> deleted;
    {
        machine_handlerst handler;
        for (int32_t id : {1, 2, 3})
            handler.add_machine(std::make_unique<machine_witnesst>(id, &handler, &deleted));
        handler.save.push_back(handler.all[0].get());
        handler.destroy();
        EXPECT_EQ(deleted, (std::vector<int32_t>{3, 2, 1}));
        EXPECT_TRUE(handler.all.empty());
        EXPECT_EQ(handler.all.capacity(), 0u);
        EXPECT_EQ(handler.save.capacity(), 0u);

        handler.add_machine(std::make_unique<machine_witnesst>(4, &handler, &deleted));
    } // the handler going away deletes what it still holds
    EXPECT_EQ(deleted.back(), 4);
}

TEST(MachineHandler, NewMachinesTakeConsecutiveIds) {
    next_id_table_reset();
    machinest first;
    machinest second(false);
    machinest loaded(true);
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(second.id, 1);
    EXPECT_EQ(loaded.id, -1);
    next_id_table_reset();
}

} // namespace
