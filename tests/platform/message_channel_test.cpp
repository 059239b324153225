#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/message_channel.h"

TEST(MessageChannel, KeepsOrderAndCountsWaitingMessages) {
    message_channelst<int> channel;
    int out = -1;
    EXPECT_FALSE(channel.try_pop(out));
    channel.push(1);
    channel.push(2);
    EXPECT_EQ(channel.size(), 2u);
    ASSERT_TRUE(channel.try_pop(out));
    EXPECT_EQ(out, 1);
    channel.wait_pop(out);
    EXPECT_EQ(out, 2);
    EXPECT_FALSE(channel.try_pop(out));
}

TEST(MessageChannel, WaitPopBlocksUntilAnotherThreadPushes) {
    message_channelst<int> channel;
    std::vector<int> received;
    std::thread reader([&] {
        for (int i = 0; i < 1000; ++i) {
            int value = 0;
            channel.wait_pop(value);
            received.push_back(value);
        }
    });
    for (int i = 0; i < 1000; ++i)
        channel.push(i);
    reader.join();
    ASSERT_EQ(received.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(received[i], i);
}
