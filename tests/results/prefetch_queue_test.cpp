#include "results/prefetch_queue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A producer of the numbers below a limit, each in an item that may hold an earlier one.
struct Counter {
    int next = 0;
    int limit;
    bool operator()(std::string& item) {
        if (next == limit)
            return false;
        item = std::to_string(next++);
        return true;
    }
};

std::vector<std::string> Drain(CPrefetchQueue<std::string>& queue) {
    std::vector<std::string> items;
    while (const std::string* item = queue.Next())
        items.push_back(*item);
    return items;
}

TEST(PrefetchQueue, GivesEveryItemInOrderAcrossBatchBoundaries) {
    // Fewer items than a batch, exactly a batch, and many batches through few recycled ones.
    for (const int count : {0, 1, 4, 8, 1001}) {
        CPrefetchQueue<std::string> queue(Counter{.limit = count}, 4, 2);
        const std::vector<std::string> items = Drain(queue);
        ASSERT_EQ(items.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(items[static_cast<size_t>(i)], std::to_string(i));
        EXPECT_EQ(queue.Next(), nullptr);
    }
}

TEST(PrefetchQueue, AProducerFailureComesAfterTheItemsBeforeIt) {
    // At a batch boundary, in the middle of a batch, and at the first item.
    for (const int failAt : {10, 7, 0}) {
        SCOPED_TRACE(failAt);
        int produced = 0;
        CPrefetchQueue<std::string> queue(
            [&](std::string& item) {
                if (produced == failAt)
                    throw std::runtime_error("disk gone");
                item = std::to_string(produced++);
                return true;
            },
            5, 2);
        std::vector<std::string> items;
        try {
            while (const std::string* item = queue.Next())
                items.push_back(*item);
            FAIL() << "the failure was not reported";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "disk gone");
        }
        EXPECT_EQ(items.size(), static_cast<size_t>(failAt));
    }
}

TEST(PrefetchQueue, LeavingEarlyStopsAnEndlessProducer) {
    CPrefetchQueue<std::string> queue([](std::string& item) {
        item = "more";
        return true;
    });
    ASSERT_NE(queue.Next(), nullptr);
    // The queue's end must stop the reading thread rather than wait for the items' end.
}

} // namespace
