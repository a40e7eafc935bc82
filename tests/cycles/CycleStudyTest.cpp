// A study computes every row as a lone runner does: whichever thread and runner takes the row,
// whatever that runner computed before (another variant, a refused cycle, an earlier study).
#include "CycleStudy.h"
#include "CycleCsv.h"
#include "CycleJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t PressureSteps = 301; // 50..200 bar in steps of 0.5 bar
constexpr TCycleVariant Variants[] = {TCycleVariant::OneStage, TCycleVariant::GasBypass,
                                      TCycleVariant::Ejector};

// The three variants in turn over the high pressure, every fifth row controlled at 35 degC.
TCycleSettings RowSettings(std::size_t Row) {
    TCycleSettings s = DefaultSettings(Variants[Row % 3]);
    s[coPg] = 50.0 + 0.5 * static_cast<double>(Row / 3 % PressureSteps);
    s[coTgo] = 20.0 + static_cast<double>(Row % 7) * 3.0;
    if (Row % 5 == 0) {
        s.Controlled = true;
        s[coTgo] = 35;
    }
    return s;
}

/// All that the outputs show of an outcome: its CSV cells (results or reason) and, for a valid
/// cycle, its JSON (settings as used, points, results, warnings).
std::string Shown(const TCycleOutcome& o) {
    return CsvResultCells(o) + (o.Status == TCycleStatus::Valid ? CycleJson(o) : "");
}

TEST(CycleStudy, EveryRowAsALoneRunnerComputesIt) {
    const std::size_t rows = 3 * PressureSteps;
    std::vector<std::string> expected(rows);
    std::size_t valid = 0;
    TCycleRunner lone;
    for (std::size_t row = 0; row < rows; ++row) {
        const TCycleOutcome o = lone.Run(RowSettings(row));
        expected[row] = Shown(o);
        valid += o.Status == TCycleStatus::Valid ? 1 : 0;
    }
    ASSERT_GT(valid, rows / 2);
    ASSERT_LT(valid, rows) << "the rows include refused cycles";

    for (const int threads : {1, 3}) {
        TCycleStudy study(threads);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::string> got(rows);
            study.Run(rows, RowSettings,
                      [&](std::size_t row, const TCycleOutcome& o) { got[row] = Shown(o); });
            for (std::size_t row = 0; row < rows; ++row)
                ASSERT_EQ(got[row], expected[row])
                    << threads << " threads, pass " << pass << ", row " << row;
        }
        // The calling thread's runner, used between studies, leaves the next study alone.
        EXPECT_EQ(Shown(study.Runner().Run(RowSettings(7))), expected[7]);
    }
}

} // namespace
