// cycle and sweep in process: the JSON, CSV and text outputs against the cycle computations
// and the physics they must obey, the option forms, and --best against a fine scan.
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CliRun.h"
#include "CycleCaptions.h"
#include "CycleLog.h"
#include "JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

// The options take °C, while the page fields and the JSON hold kelvin: -12.5 °C is stored as
// 260.65.
constexpr double ZeroCelsius = 273.15;

// One R744 wrapper is built on first use and kept for the whole test run. The direct page
// computations below use it to get the values the CLI's output is compared against.
const TRefrigerant& CO2() {
    static const TRefrigerantWrapper refrig("R744", false, "", "");
    return *refrig.Refrigerant;
}

// Runs the tool in process, expects status 0 and an empty standard error, and parses standard
// output.
TJsonValue JsonOf(const std::vector<std::string>& Args) {
    const TCliRun run = RunInProcess(Args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    return ParseJson(run.Out);
}

/// Cells of a CSV line; a quoted cell may hold commas and doubled quotes.
std::vector<std::string> Cells(const std::string& Line) {
    // Starts with one empty cell, so an empty line gives one cell and each unquoted comma adds
    // one. The line a,"b,c","x""y" gives a, b,c and x"y, with the enclosing quotes dropped.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < Line.size(); ++i) {
        const char c = Line[i];
        // Inside quotes, two quotes in a row stand for one literal quote, and the index skips the
        // second of them.
        if (quoted && c == '"' && i + 1 < Line.size() && Line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The whole cell must be a number: strtod has to stop at the terminator, so "" or "3 kW" fail the
// test, while the parsed leading part is still returned.
double Number(const std::string& Cell) {
    char* end = nullptr;
    const double value = std::strtod(Cell.c_str(), &end);
    EXPECT_TRUE(!Cell.empty() && *end == '\0') << "not a number: '" << Cell << "'";
    return value;
}

bool Contains(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
}

// Qe + W (1 - fQ/100) = Qc: the heat lost by the compressor leaves the cycle there, the rest
// reaches the gas cooler with the evaporator's heat.
TEST(CycleJson, EnergyBalanceOfEveryVariant) {
    // Each case is wrapped as "cycle" + case + "--json". The defaults of every variant are
    // covered, along with fq at both ends, 0 and 100.
    const std::vector<std::vector<std::string>> cases{
        {"one-stage"},
        {"one-stage", "--te", "-30", "--pg", "120", "--tgo", "40", "--fq", "0"},
        {"one-stage", "--eo", "-20", "--ihx", "5", "--etais", "55", "--fq", "100"},
        {"gas-bypass"},
        {"gas-bypass", "--te=-20", "--tim=0", "--pg=95", "--tgo=30"},
        {"ejector"},
        {"ejector", "--te", "-10", "--pg", "100", "--tgo", "35", "--ejector-eff", "40"},
        {"ejector", "--controlled", "--tgo", "32", "--eo", "5", "--fq", "30"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> command{"cycle"};
        command.insert(command.end(), args.begin(), args.end());
        command.push_back("--json");
        const TJsonValue j = JsonOf(command);
        const TJsonValue& r = j["results"];
        // fq is the compressor's heat loss in percent. With fq 15, W 30000 and Qe 90000, Qc must
        // be 90000 + 30000 * 0.85 = 115500.
        const double fq = j["parameters"]["fq"].Num();
        const double balance = r["Qe"].Num() + r["W"].Num() * (1 - fq / 100) - r["Qc"].Num();
        // The tolerance is relative to Qc.
        EXPECT_NEAR(balance, 0, 1e-6 * r["Qc"].Num()) << command[1] << " " << command.size();
        EXPECT_GT(r["Qe"].Num(), 0);
        if (j["variant"].String == "ejector") { // the separator returns 1 kg of vapour
            // X5 must equal 1 / (1 + m): for example, m = 0.5 needs X5 = 2/3.
            EXPECT_NEAR(r["X5"].Num() * (1 + r["m"].Num()), 1.0, 1e-12);
        }
    }
}

// Start values of the window's first page (K, Pa, fractions, fQ in %) and its known COP.
TEST(CycleJson, StartValuesOfTheOneStagePage) {
    const TJsonValue j = JsonOf({"cycle", "one-stage", "--json"});
    EXPECT_EQ(j["variant"].String, "one-stage");
    const TJsonValue& p = j["parameters"];
    // The comparisons are exact: the JSON carries the stored kelvin, pascal and fraction values,
    // so pg 90 bar reads 9e6 and ihx 30 % reads 0.3, while fq stays in percent.
    EXPECT_EQ(p["te"].Num(), 273.15);
    EXPECT_EQ(p["eo"].Num(), 0);
    EXPECT_EQ(p["ihx"].Num(), 0.3);
    EXPECT_EQ(p["pg"].Num(), 9e6);
    EXPECT_EQ(p["tgo"].Num(), 298.15);
    EXPECT_EQ(p["etais"].Num(), 0.67);
    EXPECT_EQ(p["fq"].Num(), 15);
    EXPECT_FALSE(p["controlled"].Bool);
    // tim and ejector-eff belong to the other variants and must be absent here.
    EXPECT_FALSE(p.Has("tim"));
    EXPECT_FALSE(p.Has("ejector-eff"));
    EXPECT_NEAR(j["results"]["COPc"].Num(), 3.008, 0.002);
    // Evaporator outlet 0 degC, gas cooler outlet 25 degC: 273.15 / 25.
    EXPECT_NEAR(j["results"]["COP_Carnot"].Num(), 10.926, 1e-12);
    // COPc divided by the Carnot COP, checked loosely because COPc is only pinned to 0.002.
    EXPECT_NEAR(j["results"]["second_law_efficiency"].Num(), 3.008 / 10.926, 0.0002);
    EXPECT_TRUE(j["results"]["warnings"].Array.empty());
    EXPECT_FALSE(j["results"]["liquid_warning"].Bool);
    EXPECT_FALSE(j["results"].Has("m")) << "extras only where the variant has them";
}

// A compressor outlet above 150 degC and a wet compressor inlet leave the cycle valid and are
// said in every output.
TEST(CycleJson, WarningsInEveryOutput) {
    // An isentropic efficiency of 20 % at 120 bar gives a hot compressor outlet. An evaporator
    // outlet of -30 with no internal heat exchange lets liquid reach the compressor.
    const std::vector<std::string> args{"cycle", "one-stage", "--te",  "-30",     "--pg",
                                        "120",   "--tgo",     "30",    "--etais", "20",
                                        "--eo",  "-30",       "--ihx", "0"};
    // Copies the base arguments and adds the format flag; an empty format selects the text output.
    auto with = [&](const char* format) {
        std::vector<std::string> a = args;
        if (*format) a.push_back(format);
        return a;
    };
    const TJsonValue warnings = JsonOf(with("--json"))["results"]["warnings"];
    // The JSON's warning texts become the expected strings for the text and CSV outputs, so only
    // their order and the start of the first one are fixed here.
    ASSERT_EQ(warnings.Array.size(), 2u);
    EXPECT_TRUE(warnings[0].String.starts_with("Compressor outlet 174.3 \u00b0C: above the usual "
                                               "limit of CO2 compressors, 150 \u00b0C"))
        << warnings[0].String;
    EXPECT_EQ(warnings[1].String, "Wet compressor inlet: liquid enters the compressor");
    const TCliRun text = RunInProcess(with(""));
    ASSERT_EQ(text.Status, 0) << text.Err;
    // In the text output, each warning is a line of its own after "warning: ".
    EXPECT_TRUE(Contains(text.Out, "\nwarning: " + warnings[0].String + "\n")) << text.Out;
    EXPECT_TRUE(Contains(text.Out, "\nwarning: " + warnings[1].String + "\n")) << text.Out;
    const std::vector<std::string> csv = Lines(RunInProcess(with("--csv")).Out);
    ASSERT_EQ(csv.size(), 2u);
    // In the CSV, both warnings share one cell, joined by "; ".
    EXPECT_TRUE(Contains(csv[1], warnings[0].String + "; " + warnings[1].String)) << csv[1];
}

// The JSON carries the computation's own doubles: every state and result reads back exactly.
TEST(CycleJson, NumbersReadBackExactly) {
    // The same ejector cycle computed directly on a page in SI units, so the JSON doubles can be
    // compared exactly: -12.5 °C, 97.25 bar, 33 °C and 35 %.
    TEjectorPage page;
    page.FTeEjector = -12.5 + ZeroCelsius;
    page.FPgEjector = 97.25e5;
    page.FTgOEjector = 33 + ZeroCelsius;
    page.FEpsEjector = 0.35;
    CalcEjector(page, CO2());
    const TJsonValue j = JsonOf({"cycle", "ejector", "--te", "-12.5", "--pg", "97.25", "--tgo",
                                 "33", "--ejector-eff", "35", "--json"});
    const TJsonValue& points = j["points"];
    ASSERT_EQ(points.Array.size(), 12u);
    // JSON points 0..11 are slots 1..12, and the page arrays are indexed by slot number.
    for (int slot = 1; slot <= 12; ++slot) {
        const TJsonValue& p = points[static_cast<std::size_t>(slot - 1)];
        EXPECT_EQ(p["slot"].Num(), slot);
        EXPECT_EQ(p["T"].Num(), page.ET[slot]) << slot;
        EXPECT_EQ(p["P"].Num(), page.EP[slot]) << slot;
        EXPECT_EQ(p["V"].Num(), page.EV[slot]) << slot;
        EXPECT_EQ(p["H"].Num(), page.EH[slot]) << slot;
        EXPECT_EQ(p["S"].Num(), page.ES[slot]) << slot;
    }
    const TJsonValue& r = j["results"];
    EXPECT_EQ(r["COPc"].Num(), page.FCOPEjectorC);
    EXPECT_EQ(r["COPh"].Num(), page.FCOPEjectorH);
    EXPECT_EQ(r["h2w"].Num(), page.h2wEjector);
    EXPECT_EQ(r["P_interm"].Num(), page.P_interm);
    // lift is slot 5's pressure minus slot 8's.
    EXPECT_EQ(r["lift"].Num(), page.EP[5] - page.EP[8]);
    EXPECT_EQ(r["m"].Num(), page.FmEjector);
    // The evaporator's share of the ejector outflow: m / (1 + m).
    EXPECT_NEAR(r["m/(1+m)"].Num(), page.FmEjector / (1 + page.FmEjector), 1e-14);
    EXPECT_FALSE(r.Has("evaporator_fraction"));
}

// Scheme numbers as the plant pictures print them; repeated slots have none.
TEST(CycleJson, PointsCarryTheSchemeNumbers) {
    const TJsonValue bypass = JsonOf({"cycle", "gas-bypass", "--json"})["points"];
    // 0 marks a slot without a scheme number, whose "scheme" must be JSON null. The gas bypass has
    // one such slot (9), the ejector has three (9, 11 and 12).
    const int bypassSchemes[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11};
    const TJsonValue ejector = JsonOf({"cycle", "ejector", "--json"})["points"];
    const int ejectorSchemes[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0, 0};
    for (std::size_t i = 0; i < 12; ++i) {
        // Each slot index is checked in both variants in the same pass.
        for (const auto& [points, schemes] :
             {std::pair{&bypass, bypassSchemes}, std::pair{&ejector, ejectorSchemes}}) {
            const TJsonValue& scheme = (*points)[i]["scheme"];
            if (schemes[i] == 0)
                EXPECT_TRUE(scheme.IsNull()) << "slot " << i + 1;
            else
                EXPECT_EQ(scheme.Num(), schemes[i]) << "slot " << i + 1;
        }
    }
    // The one-stage cycle lists six points, not twelve.
    EXPECT_EQ(JsonOf({"cycle", "one-stage", "--json"})["points"].Array.size(), 6u);
}

// The optimal-pressure correlation's published values; below the slider's 50 bar (a gas
// cooler outlet of 12 degC or less) the cycle is refused rather than computed at a pressure the
// window cannot show.
TEST(CycleJson, ControlledTakesTheOptimalHighPressure) {
    const struct {
        const char* Tgo;
        double Bar;
    } cases[] = {{"25", 65.400487641}, {"27", 68.85699176066666}};
    for (const auto& c : cases) {
        const TJsonValue p =
            JsonOf({"cycle", "one-stage", "--controlled", "--tgo", c.Tgo, "--json"})["parameters"];
        EXPECT_NEAR(p["pg"].Num(), c.Bar * 1e5, 1e-4) << c.Tgo;
        EXPECT_TRUE(p["controlled"].Bool);
    }
    // At a gas cooler outlet of 0 °C the correlation gives 36.2 bar, below the 50 bar lower end,
    // so the run exits with status 2.
    const TCliRun below = RunInProcess({"cycle", "one-stage", "--controlled", "--tgo", "0"});
    EXPECT_EQ(below.Status, 2);
    EXPECT_NE(below.Err.find("the high pressure of 36.2 bar lies outside the slider's range of "
                             "50 to 200 bar"),
              std::string::npos)
        << below.Err;
}

TEST(CycleOptions, EveryFormGivesTheSameCycle) {
    // The reference output. Each form below must give exactly the same bytes.
    const std::string expected = RunInProcess({"cycle", "gas-bypass", "--te", "-10", "--ihx", "50",
                                               "--tim", "2.5", "--json"})
                                     .Out;
    // The forms are: values glued with "="; options before the variant with flags in between; the
    // variant by its number 2 with bare NAME=VALUE words, where epst gives the same cycle as ihx;
    // and the spelling gasbypass.
    const std::vector<std::vector<std::string>> forms{
        {"cycle", "gas-bypass", "--te=-10", "--ihx=50", "--tim=2.5", "--json"},
        {"cycle", "--te", "-10", "gas-bypass", "--json", "--ihx", "50", "--tim", "2.5"},
        {"cycle", "2", "te=-10", "epst=50", "tim=2.5", "--json"},
        {"cycle", "gasbypass", "--ihx", "50", "te=-10", "--tim=2.5", "--json"},
    };
    for (const auto& args : forms)
        EXPECT_EQ(RunInProcess(args).Out, expected) << args[1] << " " << args[2];
    // tim given in °C comes back in kelvin: 2.5 becomes 275.65.
    EXPECT_EQ(ParseJson(expected)["parameters"]["tim"].Num(), 2.5 + ZeroCelsius);
}

// The point labels as the window writes them, with the decimal separator asked for.
TEST(CycleText, TheWindowsLabelsAndResults) {
    TGasBypassPage page;
    page.FTeGasBypass = -5 + ZeroCelsius;
    CalcGasBypass(page, CO2());
    // The captions of the same page, built with "," as the decimal separator, are the expected
    // text.
    const TPageCaptions captions = GasBypassCaptions(page, ",");
    const TCliRun run = RunInProcess({"cycle", "gas-bypass", "--te", "-5", "--decimal", ","});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("One stage gas bypass (gas-bypass)\n")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "te -5 \u00b0C, eo 0, ihx 30 %, pg 90 bar")) << run.Out;
    // A spread of slots. Each label line is indented by two blanks and ends at the label.
    for (int slot : {1, 2, 5, 8, 11, 12})
        EXPECT_TRUE(Contains(run.Out, "  " + captions.Point[slot] + "\n")) << slot;
    EXPECT_TRUE(Contains(run.Out, "Qe = " + captions.Qe + " kJ/kg\n")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "COPc = " + FormatFixed(page.FCOPGasBypassC, 3, ",")));
    // For the gas bypass, the text's m is 1 - X5, printed with three decimals and the comma.
    EXPECT_TRUE(Contains(run.Out, "m, evaporator mass flow per kg of compressor flow = " +
                                      FormatFixed(1 - page.X5, 3, ",")));
    // Evaporator outlet -5 degC, gas cooler outlet 25 degC: 268.15 / 30.
    EXPECT_TRUE(Contains(run.Out, "Carnot COP (evaporator outlet to gas cooler outlet) = " +
                                      FormatFixed(268.15 / 30, 3, ",") + "\n"))
        << run.Out;
    // COPc * 30 / 268.15 is COPc divided by the Carnot COP of 268.15 / 30 ≈ 8.938.
    EXPECT_TRUE(Contains(run.Out, "second-law efficiency COPc / Carnot COP = " +
                                      FormatFixed(page.FCOPGasBypassC * 30 / 268.15, 3, ",")));
    EXPECT_FALSE(Contains(run.Out, "warning:"));
    EXPECT_TRUE(Contains(run.Out, "receiver pressure = "));
    EXPECT_TRUE(Contains(run.Out, "liquid warning (wet compressor inlet) = no"));
    // Points by scheme number, right-aligned in the first five columns: slot 9 repeats slot 8
    // and is not listed.
    std::vector<int> schemes;
    for (const std::string& line : Lines(run.Out)) {
        // A point line starts with its scheme number right-aligned in five columns, as in "   11
        // ...". A line counts only if it is longer than five characters and its first five are
        // blanks followed by digits only; stoi skips the leading blanks.
        const std::string first = line.substr(0, 5);
        const std::size_t digits = first.find_first_not_of(' ');
        if (line.size() > 5 && digits != std::string::npos &&
            first.find_first_not_of("0123456789", digits) == std::string::npos)
            schemes.push_back(std::stoi(first));
    }
    EXPECT_EQ(schemes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // A wet evaporator outlet without heat exchange leaves the compressor inlet wet.
    const TCliRun wet = RunInProcess({"cycle", "one-stage", "--eo", "-30", "--ihx", "0"});
    EXPECT_TRUE(Contains(wet.Out, "liquid warning (wet compressor inlet) = yes")) << wet.Out;
}

TEST(CycleCsv, OneRowThatAgreesWithTheJson) {
    // The same ejector settings are run once with --csv and once with --json.
    const std::vector<std::string> args{"cycle", "ejector", "--tgo", "30", "--pg", "85"};
    std::vector<std::string> csvArgs = args;
    csvArgs.push_back("--csv");
    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--json");
    const std::vector<std::string> lines = Lines(RunInProcess(csvArgs).Out);
    // One header line and one data row.
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> header = Cells(lines[0]);
    const std::vector<std::string> row = Cells(lines[1]);
    ASSERT_EQ(header.size(), row.size());
    const TJsonValue r = JsonOf(jsonArgs)["results"];
    // Looks the column up by its header name, so the order of columns does not matter. A missing
    // column fails the test and yields "", which Number then flags as well.
    auto cell = [&](const std::string& name) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return row[i];
        ADD_FAILURE() << "no column " << name;
        return std::string();
    };
    // Exact equality after converting units (J/kg to kJ/kg by 1000, Pa to bar by 1e5), so the CSV
    // must print each number with enough digits to read back as the same double.
    EXPECT_EQ(Number(cell("pg [bar]")), 85);
    EXPECT_EQ(Number(cell("tgo [degC]")), 30);
    EXPECT_EQ(Number(cell("Qe [kJ/kg]")), r["Qe"].Num() / 1000);
    EXPECT_EQ(Number(cell("COPc")), r["COPc"].Num());
    EXPECT_EQ(Number(cell("lift [bar]")), r["lift"].Num() / 1e5);
    EXPECT_EQ(Number(cell("COP_Carnot")), r["COP_Carnot"].Num());
    EXPECT_EQ(Number(cell("second_law_efficiency")), r["second_law_efficiency"].Num());
    EXPECT_EQ(Number(cell("m")), r["m"].Num());
    EXPECT_EQ(Number(cell("m/(1+m)")), r["m/(1+m)"].Num());
    EXPECT_EQ(cell("liquid_warning"), "no");
    EXPECT_EQ(cell("warnings"), "");
    EXPECT_EQ(cell("problem"), "");
}

TEST(Sweep, OneRowPerStepWithTheDecimalValuesOfTheSteps) {
    // Vary is NAME=FROM:TO:STEP. Rows counts the data rows, and First and Fourth are the first
    // cells of rows 1 and 4.
    const struct {
        const char* Vary;
        std::size_t Rows;
        const char* First;
        const char* Fourth;
    } cases[] = {
        {"pg=70:130:1", 61, "70", "73"},         {"pg=70:71:0.1", 11, "70", "70.3"},
        {"pg=130:70:-10", 7, "130", "100"},      {"pg=90:95:10", 1, "90", ""},
        {"tgo=20:21.05:0.35", 4, "20", "21.05"},
    };
    // Steps include both ends: 70:130:1 gives 61 rows. 90:95:10 gives only 90, because the next
    // step, 100, passes the end. 20:21.05:0.35 gives 20, 20.35, 20.7 and 21.05, and the last must
    // print as 21.05.
    for (const auto& c : cases) {
        const TCliRun run = RunInProcess({"sweep", "one-stage", "--vary", c.Vary});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        // One header line plus one row per step.
        ASSERT_EQ(lines.size(), c.Rows + 1) << c.Vary;
        EXPECT_EQ(Cells(lines[1])[0], c.First) << c.Vary;
        if (c.Rows >= 4) {
            EXPECT_EQ(Cells(lines[4])[0], c.Fourth) << c.Vary;
        }
        // Every line, the header included, has as many cells as the header.
        for (const std::string& line : lines)
            EXPECT_EQ(Cells(line).size(), Cells(lines[0]).size()) << line;
    }
}

// A receiver at or below the evaporator, or too warm to flash, gives no valid cycle: its row
// names the reason and the steps after it are computed.
TEST(Sweep, StepsWithoutAValidCycleKeepTheirCellsEmpty) {
    // tim goes from -5 to 25 °C in steps of 5, which makes seven steps.
    const TCliRun run = RunInProcess({"sweep", "gas-bypass", "--vary", "tim=-5:25:5"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "tim [degC],Qe [kJ/kg],W [kJ/kg],Qc [kJ/kg],COPc,COPh,COP_Carnot,"
                        "second_law_efficiency,liquid_warning,m,P_interm [bar],warnings,problem");
    // The expected reason for each step: -5 and 0 are refused, 5 to 15 are valid, and 20 and 25
    // have no flash gas. An empty reason is contained in any text, so for valid steps only the
    // COPc cell is checked.
    const char* problems[] = {"below the evaporation temperature",
                              "intermediate pressure not between",
                              "",
                              "",
                              "",
                              "no flash gas",
                              "no flash gas"};
    for (std::size_t i = 0; i < 7; ++i) {
        const std::vector<std::string> cells = Cells(lines[i + 1]);
        ASSERT_EQ(cells.size(), 13u) << lines[i + 1];
        const bool valid = *problems[i] == '\0';
        // cells[4] is COPc, which must be empty exactly when the step has a problem.
        EXPECT_EQ(cells[4].empty(), !valid) << lines[i + 1];
        EXPECT_TRUE(Contains(cells[12], problems[i])) << lines[i + 1];
        if (valid) {
            EXPECT_GT(Number(cells[4]), 2.5);
        }
    }
}

// The rows of a sweep on several threads are those of one thread, byte for byte: in order,
// with the same numbers and reasons, across the blocks in which the rows are written (the
// first case is longer than a block) and with --best refining on the calling thread.
TEST(Sweep, ThreadsGiveTheOutputOfOneThread) {
    // The first sweep has 30001 steps (50 to 200 bar by 0.005), more than one block of written
    // rows. The last sweep also compares the --trace log on standard error.
    const std::vector<std::vector<std::string>> sweeps{
        {"sweep", "one-stage", "--vary", "pg=50:200:0.005", "--tgo", "35"},
        {"sweep", "gas-bypass", "--vary", "tim=-40:25:0.25", "--te", "-20", "--best"},
        {"sweep", "ejector", "--vary", "pg=50:200:0.25", "--tgo", "30", "--best"},
        {"sweep", "ejector", "--vary", "tgo=0:50:0.5", "--controlled", "--trace"},
    };
    for (const auto& args : sweeps) {
        std::vector<std::string> alone = args;
        // The run on one thread is the reference.
        alone.insert(alone.end(), {"--threads", "1"});
        const TCliRun one = RunInProcess(alone);
        ASSERT_EQ(one.Status, 0) << one.Err;
        for (const char* threads : {"2", "3", "7"}) {
            std::vector<std::string> many = args;
            many.insert(many.end(), {"--threads", threads});
            const TCliRun run = RunInProcess(many);
            EXPECT_EQ(run.Status, 0) << args[3];
            // The comparison is wrapped in EXPECT_TRUE, so a mismatch prints the short message and
            // not both outputs.
            EXPECT_TRUE(run.Out == one.Out) << args[3] << " on " << threads << " threads";
            EXPECT_TRUE(run.Err == one.Err) << args[3] << " on " << threads << " threads";
        }
    }
}

// One "# best" line of a sweep: the value of the swept option, its COPc and the whole line.
struct TBestLine {
    double Value = 0;
    double COPc = 0;
    std::string Text;
};

// Reads "# best NAME = VALUE ..., COPc = X". If there are several such lines the last one wins,
// and if there is none the test fails and zeros are returned.
TBestLine BestOf(const std::string& Out, const std::string& Name) {
    TBestLine best;
    const std::string head = "# best " + Name + " = ";
    for (const std::string& line : Lines(Out))
        if (line.starts_with(head)) {
            best.Text = line;
            // strtod stops at the first character that is not part of a number, so the unit after
            // the value is ignored.
            best.Value = std::strtod(line.c_str() + head.size(), nullptr);
            best.COPc = std::strtod(line.c_str() + line.find("COPc = ") + 7, nullptr);
        }
    EXPECT_FALSE(best.Text.empty()) << Out;
    return best;
}

// The refined optimum of a coarse sweep against a 0.1-bar scan of the computation itself. At
// 25 degC the optimum is the jump where the gas cooler outlet turns liquid (64.3 bar).
TEST(SweepBest, HighPressureAgreesWithAFineScan) {
    const struct {
        double Tgo;
        const char* Vary;
        double From, To; ///< bar, of the scan
    } cases[] = {
        {35, "pg=70:130:1", 70, 130},
        {35, "pg=70:130:7.5", 70, 130},
        {25, "pg=50:200:2", 50, 200},
    };
    for (const auto& c : cases) {
        TOneStagePage page;
        page.FTgO = c.Tgo + ZeroCelsius;
        double scanBest = 0;
        double scanCOP = -1;
        // Scans From..To in steps of 0.1 bar. The 1e-9 slack lets the last step pass despite
        // rounding in From + 0.1 * i.
        for (int i = 0; c.From + 0.1 * i <= c.To + 1e-9; ++i) {
            page.FPg = (c.From + 0.1 * i) * 1e5;
            CalcOneStage(page, CO2());
            // The strict > keeps the lowest pressure among equal COPs.
            if (page.FCOPc > scanCOP) {
                scanCOP = page.FCOPc;
                scanBest = c.From + 0.1 * i;
            }
        }
        const TCliRun run = RunInProcess({"sweep", "one-stage", "--tgo", FormatFixed(c.Tgo, 0, "."),
                                          "--vary", c.Vary, "--best"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const TBestLine best = BestOf(run.Out, "pg");
        // The optimum must lie within 0.5 bar of the scan's best, and its COPc may not fall more
        // than 1e-4 below it, so a refined point between scan steps may be better.
        EXPECT_NEAR(best.Value, scanBest, 0.5) << c.Vary;
        EXPECT_GE(best.COPc, scanCOP - 1e-4) << c.Vary;
        EXPECT_EQ(best.Text.find("end of the sweep"), std::string::npos);
        // At 35 °C the optimum lies inside the sweep, between 80 and 100 bar, not at an end.
        if (c.Tgo == 35) {
            EXPECT_GT(best.Value, 80);
            EXPECT_LT(best.Value, 100);
        }
    }
}

TEST(SweepBest, PressureSweepsShowTheCorrelationBesideTheOptimum) {
    const TCliRun run =
        RunInProcess({"sweep", "ejector", "--tgo", "30", "--vary", "pg=75:110:5", "--best"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The correlation's pressure for a gas cooler outlet of 30 °C is 76.37 bar.
    EXPECT_TRUE(Contains(run.Out, "# OptimalHighPressure pg = 76.37 bar at tgo = 30 degC, COPc = "))
        << run.Out;
    // Other options have no correlation line.
    const TCliRun te = RunInProcess({"sweep", "one-stage", "--vary", "ihx=0:100:25", "--best"});
    EXPECT_FALSE(Contains(te.Out, "OptimalHighPressure"));
    // The best ihx is printed in percent.
    EXPECT_TRUE(Contains(BestOf(te.Out, "ihx").Text, "%, COPc = ")) << te.Out;
}

// At the start values (gas cooler outlet 25 degC) the cooling COP falls with the high pressure
// over the whole sweep: the best step is its first, and the line says so.
TEST(SweepBest, AnOptimumAtAnEndOfTheSweepIsMarked) {
    const TCliRun run = RunInProcess({"sweep", "one-stage", "--vary", "pg=70:130:1", "--best"});
    const TBestLine best = BestOf(run.Out, "pg");
    // 70 bar is the first step of the sweep.
    EXPECT_EQ(best.Value, 70);
    EXPECT_TRUE(Contains(best.Text, "at an end of the sweep")) << best.Text;

    // At a gas cooler outlet of 40 °C and 50 to 60 bar, every step is refused.
    const TCliRun none =
        RunInProcess({"sweep", "ejector", "--tgo", "40", "--vary", "pg=50:60:5", "--best"});
    EXPECT_TRUE(Contains(none.Out, "# best: none, no step gave a valid cycle")) << none.Out;

    // COPc counts the work before the compressor's heat loss: the loss does not change it.
    const TCliRun flat = RunInProcess({"sweep", "one-stage", "--vary", "fq=0:100:10", "--best"});
    // When COPc is the same at every step, no best is named and the line gives that constant
    // value.
    EXPECT_TRUE(Contains(flat.Out, "# best: none, COPc is 3.008")) << flat.Out;
}

// 10 kW over the cycle's own Qe gives the compressor flow; power, duty and volume follow from
// it, and the plant's energy balance closes with the heat the compressor loses.
TEST(CycleCapacity, TheFlowsAndPowersOfTheSizedPlantInEveryOutput) {
    for (const char* variant : {"one-stage", "gas-bypass", "ejector"}) {
        const TJsonValue j = JsonOf({"cycle", variant, "--capacity", "10", "--json"});
        const TJsonValue& r = j["results"];
        const double flow = r["mass_flow"].Num();
        // mass_flow = 10000 W / Qe in J/kg: a Qe of 150000 would give 0.0667 kg/s.
        EXPECT_NEAR(flow * r["Qe"].Num(), 10000, 1e-9) << variant;
        EXPECT_NEAR(r["compressor_power"].Num(), flow * r["W"].Num(), 1e-9) << variant;
        const double fq = j["parameters"]["fq"].Num() / 100;
        EXPECT_NEAR(r["cooling_capacity"].Num() + r["compressor_power"].Num() * (1 - fq),
                    r["gas_cooler_duty"].Num(), 1e-6)
            << variant;
        // The suction volume flow is the mass flow times the specific volume of the first point.
        EXPECT_NEAR(r["suction_volume_flow"].Num(), flow * j["points"][0]["V"].Num(), 1e-15);
        // The JSON holds the capacity in W: 10 kW reads 10000.
        EXPECT_EQ(j["parameters"]["capacity"].Num(), 10000);
        EXPECT_FALSE(j["parameters"]["heating"].Bool);
    }
    const TJsonValue heating =
        JsonOf({"cycle", "one-stage", "--capacity", "10", "--heating", "--json"});
    // With --heating, the 10 kW is the gas cooler duty instead of the cooling capacity.
    EXPECT_NEAR(heating["results"]["gas_cooler_duty"].Num(), 10000, 1e-9);
    EXPECT_FALSE(JsonOf({"cycle", "one-stage", "--json"})["results"].Has("mass_flow"));

    const TCliRun text = RunInProcess({"cycle", "one-stage", "--capacity", "10"});
    EXPECT_TRUE(Contains(text.Out, "capacity 10 kW cooling")) << text.Out;
    EXPECT_TRUE(Contains(text.Out, "compressor mass flow = ")) << text.Out;
    EXPECT_TRUE(Contains(text.Out, "suction volume flow = ")) << text.Out;
    const std::vector<std::string> csv =
        Lines(RunInProcess({"cycle", "one-stage", "--capacity", "10", "--csv"}).Out);
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(Cells(csv[0]).size(), Cells(csv[1]).size());
    EXPECT_TRUE(Contains(csv[0], "mass_flow [kg/s]"));
    // A refused sweep step keeps as many cells as the header has.
    const std::vector<std::string> sweep =
        Lines(RunInProcess(
                  {"sweep", "one-stage", "--te", "15", "--vary", "pg=50:90:40", "--capacity", "10"})
                  .Out);
    // pg=50:90:40 gives the steps 50 and 90. At te 15 the 50 bar step is refused, yet its row
    // still has the full number of cells.
    ASSERT_EQ(sweep.size(), 3u);
    for (const std::string& line : sweep)
        EXPECT_EQ(Cells(line).size(), Cells(sweep[0]).size()) << line;
}

TEST(CycleCapacity, RefusedValues) {
    // Each is refused: a negative, a zero and a non-numeric capacity, and --heating without
    // --capacity.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"cycle", "one-stage", "--capacity", "-5"},
             {"cycle", "one-stage", "--capacity", "0"},
             {"cycle", "one-stage", "--capacity", "ten"},
             {"cycle", "one-stage", "--heating"},
         }) {
        const TCliRun run = RunInProcess(args);
        EXPECT_EQ(run.Status, 2) << args.back();
        EXPECT_EQ(run.Out, "");
    }
}

// A --json output is a case: read back, it gives the same numbers, and options beside it
// override its settings.
TEST(CycleCase, TheJsonOutputReadBackGivesTheSameCycle) {
    const std::string dir = testing::TempDir();
    const std::vector<std::vector<std::string>> cases{
        {"one-stage", "--te", "-7.5", "--pg", "92.5", "--tgo", "31.2", "--capacity", "12.5"},
        {"gas-bypass", "--te", "-20", "--tim", "2.5", "--pg", "95", "--ihx", "42.5"},
        {"ejector", "--controlled", "--tgo", "33.3", "--ejector-eff", "42.5", "--capacity", "8",
         "--heating"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> command{"cycle"};
        command.insert(command.end(), args.begin(), args.end());
        command.push_back("--json");
        const TCliRun first = RunInProcess(command);
        ASSERT_EQ(first.Status, 0) << first.Err;
        const std::string file = dir + "/case-" + args[0] + ".json";
        // The --json output is saved as a case file, named by its variant.
        std::ofstream(file) << first.Out;
        // Read back on its own, the case must reproduce the output byte for byte.
        const TCliRun again = RunInProcess({"cycle", "--case", file, "--json"});
        EXPECT_EQ(again.Out, first.Out) << args[0];
    }
    const std::string file = dir + "/case-one-stage.json";
    // The one-stage case has te -7.5 °C (265.65 K). --pg 100 overrides its pressure to 1e7 Pa,
    // while te stays as it was.
    const TJsonValue changed = JsonOf({"cycle", "--case", file, "--pg", "100", "--json"});
    EXPECT_EQ(changed["parameters"]["pg"].Num(), 1e7);
    EXPECT_EQ(changed["parameters"]["te"].Num(), 265.65);
    // Asking for a variant other than the case's is refused, and the message names the case's
    // variant.
    const TCliRun other = RunInProcess({"cycle", "ejector", "--case", file});
    EXPECT_EQ(other.Status, 2);
    EXPECT_TRUE(Contains(other.Err, "one-stage")) << other.Err;
    const TCliRun missing = RunInProcess({"cycle", "--case", dir + "/none.json"});
    EXPECT_EQ(missing.Status, 2);
}

TEST(CycleTrace, TheEjectorIterationOnStandardErrorOnRequest) {
    // Without --trace, standard error stays empty.
    EXPECT_EQ(RunInProcess({"cycle", "ejector"}).Err, "");
    const TCliRun traced = RunInProcess({"cycle", "ejector", "--trace"});
    ASSERT_EQ(traced.Status, 0);
    EXPECT_TRUE(Contains(traced.Err, "ejector pressure change "));
    EXPECT_TRUE(Contains(traced.Err, "ejector energy residual "));
    // Tracing was switched on for the in-process run, so the logging channel must be off again
    // afterwards, or later runs would write to standard error.
    EXPECT_FALSE(CycleLogEnabled()) << "the channel is silent again afterwards";
}

TEST(CycleHelp, EachCommandHasItsOwnUsage) {
    const struct {
        std::vector<std::string> Args;
        const char* Head;
        const char* Mentions;
    } cases[] = {
        {{"cycle", "--help"}, "Usage: frostline-cli cycle VARIANT", "--ejector-eff VALUE"},
        {{"cycle", "ejector", "-h"}, "Usage: frostline-cli cycle VARIANT", "-50..15 \u00b0C [0]"},
        {{"sweep", "--help"}, "Usage: frostline-cli sweep VARIANT", "--vary NAME=FROM:TO:STEP"},
        {{"--help", "cycle"}, "Usage: frostline-cli [--units", "sweep VARIANT"},
    };
    // Head is the start of standard output and Mentions some text within it. --help before the
    // command prints the general usage.
    for (const auto& c : cases) {
        const TCliRun run = RunInProcess(c.Args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Out.starts_with(c.Head)) << run.Out;
        EXPECT_TRUE(Contains(run.Out, c.Mentions)) << c.Mentions;
    }
}

} // namespace
