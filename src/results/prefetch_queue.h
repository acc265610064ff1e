#pragma once

// Reads items on a second thread while the calling thread uses them: a long list's rows come
// from the database there, in batches, while here they are formatted into the grid.
//     CPrefetchQueue<StoredHouseResults> queue([&](StoredHouseResults& house) {
//         return reader.Next(house);      // false: no items left
//     });
//     while (StoredHouseResults* house = queue.Next()) ...
// The reading thread alone runs the producer, from the first item to the last, so that what it
// uses (a database connection) must not be used elsewhere until Next has answered null or the
// queue is gone. Items are used again for later batches: the producer fills an item that may
// hold an earlier one's contents. An exception in the producer ends the items and is thrown
// again by Next.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

template <class Item> class CPrefetchQueue {
public:
    using Producer = std::function<bool(Item&)>;

    explicit CPrefetchQueue(Producer produce, std::size_t batchSize = 256,
                            std::size_t batchCount = 4)
        : produce(std::move(produce)), batches(batchCount) {
        for (Batch& batch : batches) {
            batch.items.resize(batchSize);
            free.push_back(&batch);
        }
        reader = std::thread([this] { Read(); });
    }

    ~CPrefetchQueue() {
        {
            const std::lock_guard lock(mutex);
            stopped = true;
        }
        changed.notify_all();
        reader.join();
    }

    CPrefetchQueue(const CPrefetchQueue&) = delete;
    CPrefetchQueue& operator=(const CPrefetchQueue&) = delete;

    // The next item, or null after the last one.
    Item* Next() {
        if (current && position < current->count)
            return &current->items[position++];
        std::unique_lock lock(mutex);
        if (current) {
            free.push_back(current);
            current = nullptr;
            changed.notify_all();
        }
        changed.wait(lock, [this] { return !full.empty() || ended; });
        if (full.empty()) {
            if (failure)
                std::rethrow_exception(failure);
            return nullptr;
        }
        current = full.front();
        full.pop_front();
        lock.unlock();
        position = 0;
        return Next();
    }

private:
    struct Batch {
        std::vector<Item> items;
        std::size_t count = 0;
    };

    void Read() {
        Batch* batch = nullptr;
        try {
            for (bool more = true; more;) {
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [this] { return !free.empty() || stopped; });
                    if (stopped)
                        break;
                    batch = free.front();
                    free.pop_front();
                }
                batch->count = 0;
                while (batch->count < batch->items.size() &&
                       (more = produce(batch->items[batch->count])))
                    ++batch->count;
                const std::lock_guard lock(mutex);
                full.push_back(std::exchange(batch, nullptr));
                changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            // The items read before the failure are handed over first.
            if (batch)
                full.push_back(batch);
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        ended = true;
        changed.notify_all();
    }

    Producer produce;
    std::vector<Batch> batches;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Batch*> free;
    std::deque<Batch*> full;
    bool stopped = false;
    bool ended = false;
    std::exception_ptr failure;
    Batch* current = nullptr; // the batch Next is giving out, with its next position
    std::size_t position = 0;
    std::thread reader;
};
