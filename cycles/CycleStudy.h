#pragma once
// Many cycles on several threads, as the tool's sweep and the Python module's sweeps compute
// them. Each thread computes with a runner of its own (its own CO2 model and pages), so the
// threads share nothing but the row counter, and a row gives the same numbers on any thread.
#include "CycleRunner.h"
#include "ParallelRows.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class TCycleStudy {
public:
    /// Threads: how many to use at most; 0 for one per core.
    explicit TCycleStudy(int Threads = 0) : FThreads(Threads) {}

    /// Computes the cycle at SettingsOf(row) for every row 0..Count-1 and hands it to
    /// Take(row, outcome). Both are called on the thread that computes the row, for each row
    /// once: they must touch nothing but the row's own places. The runners stay for the next
    /// call.
    template <class TSettingsOf, class TTake>
    void Run(std::size_t Count, TSettingsOf&& SettingsOf, TTake&& Take) {
        const int threads = RowThreads(FThreads, Count);
        if (FRunners.size() < static_cast<std::size_t>(threads))
            FRunners.resize(static_cast<std::size_t>(threads));
        std::atomic<std::size_t> nextRunner{0};
        ParallelRows(
            Count, threads, [&] { return &RunnerAt(nextRunner++); },
            [&](TCycleRunner* runner, std::size_t row) {
                Take(row, runner->Run(SettingsOf(row)));
            });
    }

    /// A runner for the calling thread between calls of Run, as the refinement of a best value
    /// needs.
    TCycleRunner& Runner() {
        if (FRunners.empty()) FRunners.resize(1);
        return RunnerAt(0);
    }

private:
    /// Made by the thread that first uses it; each place is used by one thread at a time.
    TCycleRunner& RunnerAt(std::size_t Index) {
        std::unique_ptr<TCycleRunner>& runner = FRunners[Index];
        if (!runner) runner = std::make_unique<TCycleRunner>();
        return *runner;
    }

    int FThreads;
    std::vector<std::unique_ptr<TCycleRunner>> FRunners;
};
