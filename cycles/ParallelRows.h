#pragma once
// Rows of a study computed on several threads. Each thread makes its own worker (a cycle runner
// with its own fluid model), so threads share nothing but the row counter; a row is computed
// by one thread only and its results go to the row's own place.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

/// Rows handed to a thread at a time: small enough to balance the threads' loads, large enough
/// that the shared counter is seldom touched.
inline constexpr std::size_t RowsPerGrab = 64;

/// More threads than this are refused: far more than any machine's cores, each with a model.
inline constexpr int MaxRowThreads = 256;

/// Threads for Count rows when Requested are asked for; 0 asks for every core. At least 1,
/// at most one per row.
inline int RowThreads(int Requested, std::size_t Count) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t wanted = Requested > 0 ? static_cast<std::size_t>(Requested) : cores;
    return static_cast<int>(std::max<std::size_t>(1, std::min(wanted, Count)));
}

/// Work(worker, row) for every row 0..Count-1 on RowThreads(Threads, Count) threads, each with
/// its own worker from MakeWorker(). The first exception of any thread stops the others and is
/// rethrown here.
template <class TMakeWorker, class TWork>
void ParallelRows(std::size_t Count, int Threads, TMakeWorker&& MakeWorker, TWork&& Work) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto run = [&] {
        try {
            auto worker = MakeWorker();
            while (!stop.load(std::memory_order_relaxed)) {
                const std::size_t begin = next.fetch_add(RowsPerGrab, std::memory_order_relaxed);
                if (begin >= Count) return;
                const std::size_t end = std::min(Count, begin + RowsPerGrab);
                for (std::size_t row = begin; row < end; ++row)
                    Work(worker, row);
            }
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
            stop = true;
        }
    };
    const int threads = RowThreads(Threads, Count);
    if (threads == 1) {
        run();
    } else {
        std::vector<std::jthread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(run);
    }
    if (failure) std::rethrow_exception(failure);
}
