// Rows computed on several threads: every row once, each thread with its own CO2 model, the
// same numbers as one thread gives, and a failure of one row reported to the caller.
#include "ParallelRows.h"
#include "CRefrigWrapper.h"
#include "CalcOneStage.h"
#include "CycleSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::size_t Rows = 601;

// One-stage cycles over the high pressure 70..130 bar in steps of 0.1 bar.
double HighPressure(std::size_t row) {
    return 70.0 + 0.1 * static_cast<double>(row);
}

std::vector<double> OneStageCOPs(int Threads) {
    std::vector<double> cop(Rows, 0.0);
    ParallelRows(
        Rows, Threads, [] { return std::make_unique<TRefrigerantWrapper>("R744", false, "", ""); },
        [&](std::unique_ptr<TRefrigerantWrapper>& refrig, std::size_t row) {
            TCycleSettings s = DefaultSettings(TCycleVariant::OneStage);
            s[coPg] = HighPressure(row);
            TOneStagePage page;
            ApplySettings(s, page);
            CalcOneStage(page, *refrig->Refrigerant);
            cop[row] = page.FCOPc;
        });
    return cop;
}

TEST(ParallelRows, ThreadsGiveTheNumbersOfOneThread) {
    const std::vector<double> one = OneStageCOPs(1);
    for (int threads : {2, 3, 8}) {
        const std::vector<double> many = OneStageCOPs(threads);
        for (std::size_t row = 0; row < Rows; ++row) {
            ASSERT_GT(one[row], 0.0) << row;
            ASSERT_EQ(many[row], one[row]) << threads << " threads, pg " << HighPressure(row);
        }
    }
}

TEST(ParallelRows, EveryRowOnceAndWorkersOnePerThread) {
    std::vector<int> visits(1000, 0);
    std::atomic<int> workers{0};
    ParallelRows(
        visits.size(), 4, [&] { return ++workers; }, [&](int&, std::size_t row) { ++visits[row]; });
    EXPECT_EQ(workers, 4);
    for (std::size_t row = 0; row < visits.size(); ++row)
        ASSERT_EQ(visits[row], 1) << row;
}

TEST(ParallelRows, AFailingRowReachesTheCaller) {
    EXPECT_THROW(ParallelRows(
                     10000, 3, [] { return 0; },
                     [](int&, std::size_t row) {
                         if (row == 5000) throw std::runtime_error("row 5000");
                     }),
                 std::runtime_error);
}

TEST(ParallelRows, ThreadCount) {
    EXPECT_EQ(RowThreads(4, 2), 2);   // no more threads than rows
    EXPECT_EQ(RowThreads(3, 100), 3); // as asked
    EXPECT_GE(RowThreads(0, 100), 1); // every core
    EXPECT_EQ(RowThreads(0, 0), 1);
}

} // namespace
