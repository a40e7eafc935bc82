// Rows computed on several threads: every row once, each thread with its own CO2 model, the
// same numbers as one thread gives for all three cycles, and a failure of one row reported to
// the caller.
#include "ParallelRows.h"
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CycleSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Row 0 is 70 bar and row 600 is 70 + 0.1 * 600 = 130 bar.
constexpr std::size_t Rows = 601;

// The three cycles over the high pressure 70..130 bar in steps of 0.1 bar.
double HighPressure(std::size_t row) {
    return 70.0 + 0.1 * static_cast<double>(row);
}

// Starts from the variant's default settings and changes only the high pressure. The page type
// picks the computation and its cooling COP at compile time.
template <class TPage> double COPc(TCycleVariant Variant, std::size_t Row, const TRefrigerant& r) {
    TCycleSettings s = DefaultSettings(Variant);
    s[coPg] = HighPressure(Row);
    TPage page;
    ApplySettings(s, page);
    if constexpr (std::is_same_v<TPage, TOneStagePage>) {
        CalcOneStage(page, r);
        return page.FCOPc;
    } else if constexpr (std::is_same_v<TPage, TGasBypassPage>) {
        CalcGasBypass(page, r);
        return page.FCOPGasBypassC;
    } else {
        CalcEjector(page, r);
        return page.FCOPEjectorC;
    }
}

struct TCOPs {
    std::vector<double> OneStage, GasBypass, Ejector;
};

TCOPs AllCOPs(int Threads) {
    TCOPs cop{std::vector<double>(Rows), std::vector<double>(Rows), std::vector<double>(Rows)};
    // The factory builds a separate R744 wrapper for each worker, so no model is shared between
    // threads. Each row writes only its own element of the three vectors.
    ParallelRows(
        Rows, Threads, [] { return std::make_unique<TRefrigerantWrapper>("R744", false, "", ""); },
        [&](std::unique_ptr<TRefrigerantWrapper>& refrig, std::size_t row) {
            const TRefrigerant& r = *refrig->Refrigerant;
            cop.OneStage[row] = COPc<TOneStagePage>(TCycleVariant::OneStage, row, r);
            cop.GasBypass[row] = COPc<TGasBypassPage>(TCycleVariant::GasBypass, row, r);
            cop.Ejector[row] = COPc<TEjectorPage>(TCycleVariant::Ejector, row, r);
        });
    return cop;
}

TEST(ParallelRows, ThreadsGiveTheNumbersOfOneThread) {
    const TCOPs one = AllCOPs(1);
    for (int threads : {2, 3, 8}) {
        const TCOPs many = AllCOPs(threads);
        for (std::size_t row = 0; row < Rows; ++row) {
            SCOPED_TRACE(std::to_string(threads) + " threads, pg " +
                         std::to_string(HighPressure(row)));
            // A positive one-stage COP shows the row was actually computed and not left at its
            // zero start.
            ASSERT_GT(one.OneStage[row], 0.0);
            // ASSERT_EQ compares doubles exactly, so no thread count may change any bit of a
            // result.
            ASSERT_EQ(many.OneStage[row], one.OneStage[row]);
            ASSERT_EQ(many.GasBypass[row], one.GasBypass[row]);
            ASSERT_EQ(many.Ejector[row], one.Ejector[row]);
        }
    }
}

TEST(ParallelRows, EveryRowOnceAndWorkersOnePerThread) {
    std::vector<int> visits(1000, 0);
    std::atomic<int> workers{0};
    // The factory counts the workers: four threads over 1000 rows must create exactly four, and
    // each row index must be visited exactly once.
    ParallelRows(
        visits.size(), 4, [&] { return ++workers; }, [&](int&, std::size_t row) { ++visits[row]; });
    EXPECT_EQ(workers, 4);
    for (std::size_t row = 0; row < visits.size(); ++row)
        ASSERT_EQ(visits[row], 1) << row;
}

TEST(ParallelRows, AFailingRowReachesTheCaller) {
    // The exception thrown by a worker for row 5000 must come out of ParallelRows in the calling
    // thread.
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
    // Zero rows with every core asked for still gives one thread.
    EXPECT_EQ(RowThreads(0, 0), 1);
}

} // namespace
