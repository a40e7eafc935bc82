// The "cycle" command of the command-line tool.
#include "CycleCommand.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CycleCaptions.h"
#include "CycleLog.h"
#include "CycleTestSupport.h"

#include <algorithm>
#include <sstream>

namespace {

// Exit code and the two text streams captured from one run.
struct TRun {
    int Code;
    std::string Out;
    std::string Err;
};

// The command writes to the streams it is given, so the test reads them without touching the
// console.
TRun RunCycle(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCycleCommand(args, out, err);
    return {code, out.str(), err.str()};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Printed labels must equal the captions the window builds from a page computed with the same
// start values. Labels use scheme numbers, so slot 12 prints as label 11 and slot 10 as label 9.
// The page can be chosen by name or by number ("3"), and --decimal picks the separator.
TEST(CycleCommand, PrintsTheCaptionsOfTheWindow) {
    TGasBypassPage bypass;
    CalcGasBypass(bypass, CO2());
    const TPageCaptions c2 = GasBypassCaptions(bypass, ".");
    const TRun r2 = RunCycle({"gasbypass"});
    ASSERT_EQ(r2.Code, 0) << r2.Err;
    EXPECT_TRUE(r2.Err.empty());
    EXPECT_TRUE(Contains(r2.Out, "One stage gas bypass"));
    EXPECT_TRUE(Contains(r2.Out, "label 5: " + c2.Point[5] + "\n"));
    EXPECT_TRUE(Contains(r2.Out, "label 11: " + c2.Point[12] + "\n")) << "scheme number of slot 12";
    EXPECT_TRUE(Contains(r2.Out, "Qe = " + c2.Qe + " kJ/kg"));
    EXPECT_TRUE(Contains(r2.Out, "Massflow fraction in evaporator = " + c2.MassFlowFraction));

    TEjectorPage ejector;
    CalcEjector(ejector, CO2());
    const TPageCaptions c3 = EjectorCaptions(ejector, ",");
    const TRun r3 = RunCycle({"3", "--decimal=,"});
    ASSERT_EQ(r3.Code, 0) << r3.Err;
    EXPECT_TRUE(Contains(r3.Out, "label 9: " + c3.Point[10] + "\n"));
    EXPECT_TRUE(Contains(r3.Out, "Pressure lift by the ejector = " + c3.PressureLift));
    EXPECT_TRUE(Contains(r3.Out, "COPc = " + FormatFixed(ejector.FCOPEjectorC, 2, ",")));
    EXPECT_FALSE(Contains(r3.Out, "label 10:")) << "slots 11 and 12 repeat slot 10";
}

// Arguments use slider units: epst=50 becomes FepsT 0.5, etais=70 becomes 0.7, te and tgo are in
// °C, pg in bar, and fq in percent as stored.
TEST(CycleCommand, ParametersInSliderUnits) {
    TOneStagePage page;
    page.FTe = -10 + ZeroCelsius;
    page.FEo = -5;
    page.FepsT = 0.5;
    page.FPg = 100e5;
    page.FTgO = 35 + ZeroCelsius;
    page.FEtaIs = 0.7;
    page.FfQ = 10;
    CalcOneStage(page, CO2());
    const TPageCaptions c = OneStageCaptions(page, ".");

    const TRun r = RunCycle(
        {"onestage", "te=-10", "eo=-5", "epst=50", "pg=100", "tgo=35", "etais=70", "fq=10"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_TRUE(Contains(r.Out, "label 2: " + c.Point[2] + "\n"));
    EXPECT_TRUE(Contains(r.Out, "W = " + c.W + " kJ/kg"));
    EXPECT_TRUE(Contains(r.Out, "COPh = " + FormatFixed(page.FCOPh, 2, ".")));
    // The two-line caption of point 4 is printed on one line.
    EXPECT_TRUE(Contains(r.Out, "label 4: " + FormatFixed(page.T[4] - ZeroCelsius, 1, ".")));

    // "1" selects the one-stage page. --controlled replaces pg with the optimal pressure, 65.400
    // bar, the same value the controlled computation gives.
    const TRun controlled = RunCycle({"1", "tgo=25", "--controlled"});
    ASSERT_EQ(controlled.Code, 0);
    EXPECT_TRUE(Contains(controlled.Out, "  65.400 ")) << controlled.Out;
}

// Without --trace stderr stays empty. With it, lines from the ejector solver appear there, and the
// log channel is switched off again before the command returns.
TEST(CycleCommand, TraceGoesToStderrOnRequest) {
    const TRun quiet = RunCycle({"ejector"});
    EXPECT_TRUE(quiet.Err.empty());
    const TRun traced = RunCycle({"ejector", "--trace"});
    ASSERT_EQ(traced.Code, 0);
    EXPECT_TRUE(Contains(traced.Err, "ejector pressure change "));
    EXPECT_TRUE(Contains(traced.Err, "ejector energy residual "));
    EXPECT_FALSE(CycleLogEnabled()) << "the channel is silent again afterwards";
}

// Covers a missing page, an unknown page, bad or out-of-range values, parameters that belong to
// another page, unknown flags, a missing '=' and an empty separator.
TEST(CycleCommand, BadInputGivesOneLineAndCode2) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"twostage"},
        {"onestage", "te=abc"},
        {"onestage", "te=30"},   // beyond the slider range
        {"onestage", "etais=0"}, // would divide by zero
        {"onestage", "tim=5"},   // receiver only on the gas bypass page
        {"ejector", "tim=5"},
        {"gasbypass", "te=5", "tim=0"}, // receiver below the evaporator
        {"onestage", "--fast"},
        {"onestage", "superheat=5"},
        {"onestage", "te"},
        {"onestage", "--decimal="},
    };
    // Each case must exit with code 2, print nothing to stdout, and write exactly one stderr line
    // that starts with "cycle: ". The joined arguments only label a failing case.
    for (const auto& args : cases) {
        const TRun r = RunCycle(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(r.Code, 2) << joined;
        EXPECT_TRUE(r.Out.empty()) << joined;
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << joined << r.Err;
        EXPECT_EQ(r.Err.rfind("cycle: ", 0), 0u) << joined;
    }
}

// Help counts as success: code 0 and the usage text on stdout.
TEST(CycleCommand, Help) {
    const TRun r = RunCycle({"--help"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out.rfind("usage: cycle", 0), 0u);
    EXPECT_TRUE(r.Err.empty());
}

} // namespace
