// The results of the three cycles and of the isotherms are bit for bit those of the golden
// table, recorded before any change for speed: a faster path must not move a last digit.
#include "CycleTestSupport.h"
#include "GoldenCases.h"
#include "Isotherms.h"

#include <functional>
#include <sstream>

namespace {

#include "GoldenTable.inc"

// Exact equality of every value; the first few differences are named.
::testing::AssertionResult SameBits(const TGoldenRecord& rec, const std::vector<double>& golden) {
    if (rec.size() != golden.size())
        return ::testing::AssertionFailure()
               << rec.size() << " values recorded, " << golden.size() << " in the table";
    std::ostringstream diff;
    diff.precision(17);
    int count = 0;
    for (std::size_t i = 0; i < rec.size(); ++i) {
        if (rec[i].Value == golden[i]) continue;
        if (++count <= 5)
            diff << "\n  " << rec[i].Name << " = " << rec[i].Value << ", table " << golden[i];
    }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " values differ:" << diff.str();
}

using TRecorder = std::function<TGoldenRecord(const TGoldenParameters&)>;

void ExpectTable(const TRecorder& record, const std::vector<std::vector<double>>& table) {
    ASSERT_EQ(table.size(), GoldenParameterSets.size());
    for (std::size_t c = 0; c < table.size(); ++c) {
        SCOPED_TRACE("parameter set " + std::to_string(c));
        TGoldenRecord rec;
        ASSERT_NO_THROW(rec = record(GoldenParameterSets[c]));
        EXPECT_TRUE(SameBits(rec, table[c]));
    }
}

TEST(GoldenResults, OneStage) {
    ExpectTable(RecordOneStage, GoldenOneStage);
}

TEST(GoldenResults, GasBypass) {
    ExpectTable(RecordGasBypass, GoldenGasBypass);
}

TEST(GoldenResults, Ejector) {
    ExpectTable(RecordEjector, GoldenEjector);
}

// Computed, and handed out again by the cache.
TEST(GoldenResults, Isotherms) {
    ASSERT_EQ(GoldenIsotherms.size(), GoldenIsothermTemperatures.size());
    TIsothermCache cache;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < GoldenIsotherms.size(); ++i) {
            SCOPED_TRACE(std::to_string(GoldenIsothermTemperatures[i]) + " degC");
            const double T = GoldenIsothermTemperatures[i] + ZeroCelsius;
            TIsothermCurve curve;
            ComputeIsotherm(Refrig(), T, curve);
            EXPECT_TRUE(SameBits(RecordIsotherm(curve), GoldenIsotherms[i]));
            EXPECT_TRUE(SameBits(RecordIsotherm(cache.Curve(Refrig(), T)), GoldenIsotherms[i]));
        }
}

} // namespace
