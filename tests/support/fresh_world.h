#pragma once
// A fixture for tests of records filed in the world: an empty world and id counters from zero,
// before and after each test.

#include <gtest/gtest.h>

#include "world/next_ids.h"
#include "world/world.h"

class FreshWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        next_id_table_reset();
    }
    void TearDown() override {
        world.clear();
        next_id_table_reset();
    }
};
