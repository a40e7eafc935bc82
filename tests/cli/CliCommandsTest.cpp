// frostline-cli in process: outputs of list, ops and prop, the options, and one line with exit
// status 2 for every kind of bad input.
#include "CRefrigWrapper.h"
#include "CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Parses with strtod and checks that the parse stopped at the terminating null, so text left over,
// as in "300K", fails the expectation. The value read so far is still returned, so the calling
// test goes on and reports its own comparisons too.
double Number(const std::string& Word) {
    char* end = nullptr;
    const double value = std::strtod(Word.c_str(), &end);
    EXPECT_EQ(*end, '\0') << "not a number: '" << Word << "'";
    return value;
}

// The single number a successful run printed.
double Single(const TCliRun& run) {
    // Success means status 0 and nothing on standard error. Output is split into
    // whitespace-separated words, and exactly one word must come back.
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> words = Words(run.Out);
    EXPECT_EQ(words.size(), 1u) << run.Out;
    return Number(words.front());
}

// Splits on tabs and keeps empty fields. "a\t\tb" gives {"a", "", "b"}, and a line without a tab
// gives one field. On the last field, end is npos, so substr(start, npos - start) takes the rest
// of the line.
std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = Line.find('\t', start);
        fields.push_back(Line.substr(start, end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// No arguments, both help flags and help after a command must all print the same usage text on
// standard output, with status 0 and an empty standard error.
TEST(CliHelp, NoArgumentsOrHelpPrintTheUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--help"}, {"-h"}, {"prop", "--help"}}) {
        const TCliRun run = RunInProcess(args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_TRUE(run.Out.starts_with("Usage: frostline-cli")) << run.Out;
    }
    // The usage must name each command, each option, the unit symbols of the quantities, the
    // syntax of the reference states and a section on exit status.
    const std::string usage = RunInProcess({"--help"}).Out;
    for (const char* part :
         {"list [--refprop [DIR]]", "ops", "prop FLUID NAME [ARG...]", "--units", "--ref",
          "K, C, F, R", "Pa, kPa, bar, psia", "W/mK, BtuhftR", "SATLIQ:T:H:S", "Exit status"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

// One command line with its expected single output. Expected is in the units the command asks for,
// and Tolerance is an absolute bound in those units.
struct TKnownValue {
    const char* Name;
    std::vector<std::string> Args;
    double Expected;
    double Tolerance;
};

// Saturation and single-phase values of CO2 from independent tables.
const std::vector<TKnownValue>& KnownValues() {
    // The static local is built on first call and returned by reference, so every call shares one
    // table. The last row asks for the first row's pressure in other units: 0 C is 273.15 K, and
    // 3485700 Pa / 1e5 gives 34.857 bar, with 350 Pa / 1e5 giving a tolerance of 0.0035.
    static const std::vector<TKnownValue> values{
        {"VapourPressureAtFreezing", {"prop", "R744", "PDewT", "273.15"}, 3485700, 350},
        {"LiquidEnthalpyLowerCase", {"prop", "r744", "HBubT", "273.15", "-1"}, 200000, 1},
        {"VapourEnthalpy", {"prop", "R744", "HDewT", "273.15", "-1"}, 431050, 50},
        {"LiquidVolume", {"prop", "R744", "VTP", "263.15", "2500000", "0", "-1"}, 0.0010176, 2e-7},
        {"VapourVolume", {"prop", "R744", "VTP", "263.15", "2500000", "1", "-1"}, 0.015269, 3e-6},
        {"CelsiusAndBar", {"--units", "T=C,P=bar", "prop", "R744", "PDewT", "0"}, 34.857, 0.0035},
    };
    return values;
}

TEST(CliProp, KnownValuesOfCarbonDioxide) {
    // The row name labels any failure, since all rows run in one test.
    for (const TKnownValue& v : KnownValues())
        EXPECT_NEAR(Single(RunInProcess(v.Args)), v.Expected, v.Tolerance) << v.Name;
}

// Above the critical pressure there is no dew temperature: the tool says so in one line.
TEST(CliProp, NoValueIsAFailureOnOneLine) {
    // Status 1 marks a well-formed request with no result, apart from status 2 for bad input. The
    // pressure is echoed in default stream formatting, so 8000000 appears as "8e+06".
    const TCliRun run = RunInProcess({"prop", "R744", "TDewP", "8000000", "-1"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("frostline-cli: TDewP of R744 has no value at P = 8e+06"))
        << run.Err;
    // The message also states the pressure range the fluid covers.
    EXPECT_NE(run.Err.find("P up to 2e+07"), std::string::npos) << run.Err;
    // The first newline must be the last character: one line, ending in a newline.
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1);
}

// A value where the model misses its accuracy targets comes with one warning line on standard
// error, in the command's units, and status 0; inside its envelope there is none.
TEST(CliProp, WarnsOutsideTheAccuracyEnvelope) {
    // The envelope and the expected pressure come straight from the wrapper. The test thus follows
    // the model's own limits instead of fixed numbers.
    TRefrigerantWrapper w;
    w.SetRNumber("R22");
    TAccuracyEnvelope e;
    w.GetAccuracyEnvelope(e);
    // Without this, 130 K might lie inside the envelope and the warning checks below would test
    // nothing.
    ASSERT_GT(e.TSatLow, 130);
    const TCliRun below = RunInProcess({"prop", "R22", "PDewT", "130"});
    EXPECT_EQ(below.Status, 0);
    // Exact equality: the warning changes nothing about the printed value, which reads back to the
    // wrapper's double.
    EXPECT_EQ(Number(Words(below.Out).front()), w.PDewT(130));
    // to_string prints six decimals, and the first five characters are compared. A limit of 172.5
    // would give "172.500000" and the prefix "172.5".
    EXPECT_TRUE(
        below.Err.starts_with("warning: R22 below " + std::to_string(e.TSatLow).substr(0, 5)))
        << below.Err;
    EXPECT_NE(below.Err.find("vapour pressure is more than 1 %"), std::string::npos) << below.Err;
    EXPECT_EQ(below.Err.find('\n'), below.Err.size() - 1) << below.Err;
    // a pressure below the saturation pressure at that limit, in bar
    const TCliRun bar = RunInProcess({"--units", "P=bar", "prop", "R22", "TDewP", "0.05"});
    EXPECT_EQ(bar.Status, 0);
    EXPECT_NE(bar.Err.find(" bar: this model's vapour pressure"), std::string::npos) << bar.Err;
    // Inside the envelope, standard error stays empty.
    const TCliRun inside = RunInProcess({"prop", "R22", "PDewT", "273.15"});
    EXPECT_EQ(inside.Status, 0);
    EXPECT_EQ(inside.Err, "");
}

TEST(CliProp, EveryOutputOnOneLineReadsBackExactly) {
    // The wrapper call with the same arguments gives the reference. TVHP takes H = 400000, P =
    // 5e6, xLiqGas = 1 and two guesses of -1, and writes T and V through references.
    TRefrigerantWrapper w;
    w.SetRNumber("R744");
    double T = 0, V = 0;
    w.TVHP(400000, 5e6, T, V, 1, -1, -1);
    const TCliRun run = RunInProcess({"prop", "R744", "TVHP", "400000", "5e6", "1", "-1", "-1"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> words = Words(run.Out);
    ASSERT_EQ(words.size(), 2u) << run.Out;
    // Exact comparison: the printed text must read back to the very same double.
    EXPECT_EQ(Number(words[0]), T);
    EXPECT_EQ(Number(words[1]), V);
    // Only the length of the literal matters. One digit, a point, 16 digits and a two-digit
    // exponent make 22 characters, which is 17 significant digits, enough to reproduce any double.
    EXPECT_EQ(words[0].size(), std::string("2.8246648511487422e+02").size()); // 17 digits

    // An operation with three results prints all three on one line.
    const TCliRun three = RunInProcess({"prop", "R744", "TPVDewS", "1800", "-1"});
    EXPECT_EQ(Words(three.Out).size(), 3u) << three.Out;
}

TEST(CliProp, FluidByEntryNumberRNumberOrFullName) {
    // The output for the plain R-number is the reference. An entry number, a lower-case R-number
    // and the full name in either case must each give the same bytes.
    const std::string expected = RunInProcess({"prop", "R744", "PDewT", "250"}).Out;
    for (const char* fluid :
         {"11", "r744", "R744, CO2, Carbon dioxide", "r744, co2, carbon dioxide"}) {
        const TCliRun run = RunInProcess({"prop", fluid, "PDewT", "250"});
        EXPECT_EQ(run.Status, 0) << fluid;
        EXPECT_EQ(run.Out, expected) << fluid;
    }
}

TEST(CliProp, NamesAndPropertiesOfTheFluid) {
    // Text results are printed as they are, followed by a newline.
    EXPECT_EQ(RunInProcess({"prop", "R744", "FullName"}).Out, "R744, CO2, Carbon dioxide\n");
    EXPECT_EQ(RunInProcess({"prop", "R744", "InternalNumber"}).Out, "11\n");
    EXPECT_EQ(RunInProcess({"prop", "R744", "SortedNumber"}).Out, "48\n");
    EXPECT_EQ(RunInProcess({"prop", "R744", "Category"}).Out, "Pure,Natural\n");
    EXPECT_EQ(RunInProcess({"prop", "R744", "pdewt", "250"}).Out,
              RunInProcess({"prop", "R744", "PDewT", "250"}).Out); // names regardless of case
    // Unit conversion also reaches properties that take no argument: the critical temperature in C
    // is its value in K minus 273.15.
    EXPECT_NEAR(Single(RunInProcess({"--units", "T=C", "prop", "R744", "TCK"})),
                Single(RunInProcess({"prop", "R744", "TCK"})) - 273.15, 1e-9);
}

TEST(CliOptions, UnitsAndReferenceBeforeOrAfterProp) {
    // The reference puts --units before the command. Each variant places it inside prop, joins its
    // value with '=', or writes quantity and unit in lower case.
    const std::string expected = RunInProcess({"--units", "T=C", "prop", "R744", "PDewT", "0"}).Out;
    const std::vector<std::vector<std::string>> variants{
        {"prop", "--units", "T=C", "R744", "PDewT", "0"},
        {"--units=T=C", "prop", "R744", "PDewT", "0"},
        {"prop", "--units=t=c", "R744", "PDewT", "0"},
    };
    for (const auto& args : variants)
        EXPECT_EQ(RunInProcess(args).Out, expected);
    // Both places at once add up.
    EXPECT_NEAR(
        Single(RunInProcess({"--units", "T=C", "prop", "--units", "P=bar", "R744", "PDewT", "0"})),
        34.857, 0.0035);
}

TEST(CliOptions, EveryUnitSymbolReachesItsQuantity) {
    // One unit symbol with an operation whose result is of that quantity.
    struct TCase {
        std::string Units;
        std::vector<std::string> Operation;
        double Factor; ///< result in the unit per SI result
    };
    const std::vector<TCase> cases{
        {"P=kPa", {"PCK"}, 1e-3},
        {"P=bar", {"PCK"}, 1e-5},
        {"P=psia", {"PCK"}, 1 / 6894.76},
        {"V=L/kg", {"VCK"}, 1000},
        {"V=ft3/lb", {"VCK"}, 16.0185},
        {"H=kJ/kg", {"HCK"}, 1e-3},
        {"H=Btu/lb", {"HCK"}, 1 / 2326.009},
        {"S=kJ/kgK", {"SCK"}, 1e-3},
        {"S=Btu/lbR", {"SCK"}, 1 / 4186.816},
        {"CP=kJ/kgK", {"CpGasTP", "300", "1000000", "-1"}, 1e-3},
        {"CP=Btu/lbR", {"CpGasTP", "300", "1000000", "-1"}, 1 / 4186.816},
        {"MU=cP", {"MuGasTP", "300", "1000000"}, 1000},
        {"MU=lb/fts", {"MuGasTP", "300", "1000000"}, 1 / 1.48816},
        {"MU=lb/fth", {"MuGasTP", "300", "1000000"}, 2419.0947},
        {"K=BtuhftR", {"CondGasTP", "300", "1000000"}, 1 / 1.730742},
        {"W=ft/s", {"SoundVelocityTVP", "300", "0.05", "1000000"}, 3.28084},
        {"T=R", {"TCK"}, 1.8},
    };
    // Each case runs the operation twice, once without options and once with --units prefixed. The
    // converted result must equal the SI result times Factor, to a relative 1e-9. For P=bar, a
    // critical pressure in Pa times 1e-5 gives bar, and T=R multiplies kelvin by 1.8. Arguments
    // such as the 300 and 1000000 are given only in quantities left at SI, so just the result
    // changes.
    for (const TCase& c : cases) {
        std::vector<std::string> si{"prop", "R744"};
        si.insert(si.end(), c.Operation.begin(), c.Operation.end());
        std::vector<std::string> converted{"--units", c.Units};
        converted.insert(converted.end(), si.begin(), si.end());
        const double base = Single(RunInProcess(si));
        EXPECT_NEAR(Single(RunInProcess(converted)), base * c.Factor,
                    1e-9 * std::fabs(base * c.Factor))
            << c.Units;
    }
    // SI symbols are accepted too.
    EXPECT_EQ(
        RunInProcess({"--units", "T=K,P=Pa,V=m3/kg,H=J/kg,S=J/kgK,CP=J/kgK,MU=Pas,K=W/mK,W=m/s",
                      "prop", "R744", "PCK"})
            .Out,
        RunInProcess({"prop", "R744", "PCK"}).Out);
}

TEST(CliOptions, ReferenceStatesInTheChosenUnits) {
    // --ref stands first, yet its values are read in the units of --units.
    const std::vector<std::string> satLiq{
        "prop", "--ref", "SATLIQ:0:100:0.5", "--units", "T=C,H=kJ/kg,S=kJ/kgK", "R744"};
    // The vector is taken by value and the tail appended to the copy, so satLiq stays unchanged
    // for the next call.
    auto with = [](std::vector<std::string> args, std::initializer_list<std::string> tail) {
        args.insert(args.end(), tail);
        return args;
    };
    EXPECT_NEAR(Single(RunInProcess(with(satLiq, {"HBubT", "0", "-1"}))), 100.0, 1e-6);
    EXPECT_NEAR(Single(RunInProcess(with(satLiq, {"SBubT", "0", "-1"}))), 0.5, 1e-9);
    // TP fixes H = 400000 J/kg and S = 1800 J/kgK at 300 K and 1 MPa. HTP at that same state with
    // xLiqGas = 1 must return the H of the reference.
    EXPECT_NEAR(Single(RunInProcess({"--ref", "TP:300:1000000:400000:1800", "prop", "R744", "HTP",
                                     "300", "1000000", "1", "-1"})),
                400000, 1e-6);
    // Named references are matched regardless of case, as "ashrae" here and "ASHRAE" in the bad
    // inputs show. The expected values are those the command must produce at 233.15 K and 273.15
    // K.
    EXPECT_NEAR(Single(RunInProcess({"--ref", "ashrae", "prop", "R744", "HBubT", "233.15", "-1"})),
                0.0, 1e-6);
    EXPECT_NEAR(Single(RunInProcess({"--ref", "IIR", "prop", "R744", "SBubT", "273.15", "-1"})),
                1000, 1e-6);
}

// Mentions are substrings the one-line message must contain, in any order.
struct TBadInput {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::string> Mentions; ///< the problem and the valid choices
};

const std::vector<TBadInput>& BadInputs() {
    // Each group below must end with status 2. The groups cover fluid and operation names,
    // argument counts, number syntax, units, references, commands, options given twice, and the
    // cycle and sweep options. Entry 50 lies one past the 49 entries the list test counts. Range
    // messages are matched only up to the first digits after the point, such as "216.", so the
    // decimals printed are free. In the Celsius case the reference temperature is checked after
    // conversion, so -100 is reported as 173.15 K.
    static const std::vector<TBadInput> cases{
        {"UnknownFluid",
         {"prop", "R9999", "PDewT", "300"},
         {"unknown fluid 'R9999'", "R744", "RC318"}},
        {"EntryZero", {"prop", "0", "PDewT", "300"}, {"unknown fluid '0'", "1-49"}},
        {"EntryBeyond", {"prop", "50", "PDewT", "300"}, {"unknown fluid '50'"}},
        {"UnknownOperation",
         {"prop", "R744", "PDewX", "300"},
         {"unknown operation 'PDewX'", "PDewT", "TVHP"}},
        {"MissingArgument", {"prop", "R744", "PDewT"}, {"PDewT takes 1 argument (T), got 0"}},
        {"TooFewArguments",
         {"prop", "R744", "VTP", "1", "2"},
         {"VTP takes 4 arguments (T P xLiqGas VGuess), got 2"}},
        {"ArgumentToProperty", {"prop", "R744", "TCK", "1"}, {"TCK takes no arguments, got 1"}},
        {"TextForNumber",
         {"prop", "R744", "PDewT", "abc"},
         {"argument T of PDewT is not a number: 'abc'"}},
        {"DecimalComma", {"prop", "R744", "PDewT", "273,15"}, {"is not a number: '273,15'"}},
        {"EmptyNumber", {"prop", "R744", "HBubT", "273.15", ""}, {"argument VGuess of HBubT"}},
        {"TrailingText", {"prop", "R744", "PDewT", "300K"}, {"not a number: '300K'"}},
        {"UnknownUnit",
         {"--units", "T=Q", "prop", "R744", "PDewT", "0"},
         {"unknown unit 'Q' for T", "K, C, F, R"}},
        {"UnknownQuantity",
         {"--units", "Z=C", "prop", "R744", "PDewT", "0"},
         {"unknown quantity 'Z'", "T, P, V, H, S, CP, MU, K, W"}},
        {"MalformedUnits",
         {"prop", "--units", "T", "R744", "PDewT", "0"},
         {"malformed --units item 'T'"}},
        {"UnitsWithoutValue", {"prop", "--units"}, {"option --units needs a value"}},
        {"RefPropWithoutValue", {"prop", "--refprop"}, {"option --refprop needs a value"}},
        {"UnknownReference",
         {"--ref", "XYZ", "prop", "R744", "HBubT", "273.15", "-1"},
         {"unknown reference 'XYZ'", "SATLIQ:T:H:S", "TP:T:P:H:S"}},
        {"ReferenceValueCount",
         {"--ref", "SATLIQ:1:2", "prop", "R744", "HBubT", "273.15", "-1"},
         {"takes 3 values, got 2"}},
        {"ReferenceText",
         {"--ref", "TP:a:1:2:3", "prop", "R744", "HBubT", "273.15", "-1"},
         {"value 'a' of --ref TP is not a number"}},
        // A reference state the fluid cannot take is refused, not silently left at default.
        {"ReferenceNotANumber",
         {"--ref", "SATLIQ:nan:0:0", "prop", "R744", "HBubT", "273.15", "-1"},
         {"value 'nan' of --ref SATLIQ is not a number"}},
        {"ReferenceInfinitePressure",
         {"--ref", "TP:300:1e400:0:0", "prop", "R744", "HBubT", "273.15", "-1"},
         {"value '1e400' of --ref TP is not a finite number"}},
        {"ReferenceNegativePressure",
         {"--ref", "TP:300:-1:0:0", "prop", "R744", "HBubT", "273.15", "-1"},
         {"--ref TP: P = -1 Pa must lie above 0"}},
        {"ReferenceAboveCriticalPoint", // CO2: triple point 216.6 K, critical point 304.1 K
         {"prop", "--ref", "SATLIQ:310:0:0", "R744", "HBubT", "273.15", "-1"},
         {"--ref SATLIQ: T = 310 K lies outside the saturation range 216.", "304."}},
        {"ReferenceBelowTriplePoint",
         {"--units", "T=C", "--ref", "TP:-100:1e5:0:0", "prop", "R744", "HBubT", "0", "-1"},
         {"--ref TP: T = 173.15 K lies outside the range 216."}},
        {"NoNormalBoilingPoint", // CO2 sublimes at one atmosphere
         {"--ref", "NBP", "prop", "R744", "HBubT", "273.15", "-1"},
         {"--ref NBP: cannot be applied to R744: it has no normal boiling point", "5.18 bar"}},
        {"UnknownCommand",
         {"frobnicate"},
         {"unknown command 'frobnicate'", "list", "ops", "prop", "cycle", "sweep"}},
        {"OptionsOnly", {"--units", "T=C"}, {"no command given", "prop"}},
        {"UnknownOption",
         {"--verbose", "list"},
         {"unknown option '--verbose'", "--units", "--ref", "--refprop"}},
        {"ListArgument", {"list", "extra"}, {"unknown argument 'extra' for list", "--refprop"}},
        {"ListUnits", {"--units", "T=C", "list"}, {"unknown argument '--units' for list"}},
        {"OpsArgument", {"ops", "x"}, {"ops takes no arguments"}},
        {"PropWithoutName", {"prop", "R744"}, {"prop needs FLUID and NAME"}},
        {"PropAlone", {"prop"}, {"prop needs FLUID and NAME"}},
        // Numbers are decimal numbers, nothing else: no hexadecimal, no words, no blanks.
        {"Hexadecimal", {"prop", "R744", "PDewT", "0x111"}, {"not a number: '0x111'"}},
        {"HexadecimalFloat", {"prop", "R744", "PDewT", "0x1p8"}, {"not a number: '0x1p8'"}},
        {"NotANumberWord", {"prop", "R744", "PDewT", "nan"}, {"not a number: 'nan'"}},
        {"InfinityWord", {"prop", "R744", "PDewT", "infinity"}, {"not a number: 'infinity'"}},
        {"LeadingBlank", {"prop", "R744", "PDewT", " 273"}, {"not a number: ' 273'"}},
        {"TrailingBlank", {"prop", "R744", "PDewT", "273 "}, {"not a number: '273 '"}},
        {"BarePoint", {"prop", "R744", "PDewT", "."}, {"not a number: '.'"}},
        {"ExponentWithoutDigits", {"prop", "R744", "PDewT", "2e"}, {"not a number: '2e'"}},
        {"TwoSigns", {"prop", "R744", "PDewT", "--273"}, {"not a number: '--273'"}},
        // An option once: a second value would silently overrule the first.
        {"ReferenceTwice",
         {"--ref", "IIR", "prop", "--ref", "ASHRAE", "R744", "HBubT", "273.15"},
         {"option --ref given twice"}},
        {"RefPropTwice", {"--refprop", "a", "--refprop", "b", "list"}, {"--refprop given twice"}},
        {"ListRefPropTwice", {"list", "--refprop", "--refprop=x"}, {"--refprop given twice"}},
        {"QuantityTwice",
         {"--units", "T=C", "prop", "--units", "P=bar,T=K", "R744", "PDewT", "0"},
         {"quantity T given twice in --units"}},
        {"CycleOptionTwice",
         {"cycle", "one-stage", "--pg", "90", "--pg", "100"},
         {"--pg given twice"}},
        {"CycleAliasAndOption",
         {"cycle", "ejector", "epsej=20", "--ejector-eff=30"},
         {"--ejector-eff given twice"}},
        {"CycleSwitchTwice", {"cycle", "one-stage", "--json", "--json"}, {"--json given twice"}},
        {"SweepVaryTwice",
         {"sweep", "one-stage", "--vary", "pg=70:80:1", "--vary", "te=-10:0:1"},
         {"--vary given twice"}},
        {"CycleHexadecimal",
         {"cycle", "one-stage", "--pg", "0x64"},
         {"--pg: '0x64' is not a number"}},
        {"CycleTrailingText", {"cycle", "one-stage", "--te", "5abc"}, {"'5abc' is not a number"}},
        {"SweepHexadecimal",
         {"sweep", "one-stage", "--vary", "pg=70:0x80:1"},
         {"TO of --vary pg: '0x80' is not a number"}},
        {"DecimalDigit", {"cycle", "one-stage", "--decimal", "5"}, {"--decimal takes '.' or ','"}},
        {"DecimalWord", {"cycle", "one-stage", "--decimal", ",,"}, {"got ',,'"}},
        {"DecimalEmpty", {"cycle", "one-stage", "--decimal="}, {"--decimal takes '.' or ','"}},
    };
    return cases;
}

// Every bad input must give status 2 with nothing on standard output. Standard error must hold the
// tool's prefix, exactly one newline, and every expected mention. The case name labels each
// failure.
TEST(CliErrors, BadInputGivesOneLineAndStatusTwo) {
    for (const TBadInput& c : BadInputs()) {
        const TCliRun run = RunInProcess(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Name;
        EXPECT_EQ(run.Out, "") << c.Name;
        EXPECT_TRUE(run.Err.starts_with("frostline-cli: ")) << c.Name << ": " << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << c.Name << ": " << run.Err;
        for (const std::string& m : c.Mentions)
            EXPECT_NE(run.Err.find(m), std::string::npos)
                << c.Name << " lacks '" << m << "': " << run.Err;
    }
}

// What the strictness must not refuse: the usual ways of writing a decimal number, --units
// repeated with different quantities, and both decimal separators.
TEST(CliOptions, DecimalNumbersInEveryUsualFormAreTaken) {
    // Every usual spelling of 273.15 must give a result within a few units in the last place of
    // the plain one.
    const double kelvin = Single(RunInProcess({"prop", "R744", "PDewT", "273.15"}));
    for (const char* t : {"273.15", "+273.15", "2.7315e2", "2.7315E+2", "27315e-2", "273.150"})
        EXPECT_DOUBLE_EQ(Single(RunInProcess({"prop", "R744", "PDewT", t})), kelvin) << t;
    // These two spellings are other temperatures, so only their acceptance is checked.
    EXPECT_EQ(RunInProcess({"prop", "R744", "PDewT", ".28e3"}).Status, 0);
    EXPECT_EQ(RunInProcess({"prop", "R744", "PDewT", "300."}).Status, 0);
    // Repeating --units is refused only when a quantity repeats, as the bad inputs show; different
    // quantities are taken.
    EXPECT_EQ(
        RunInProcess({"--units", "T=C", "prop", "--units", "P=bar", "R744", "PDewT", "0"}).Status,
        0);
    // The same cycle result must appear with whichever separator --decimal chose.
    for (const char* sep : {".", ","}) {
        const TCliRun run = RunInProcess({"cycle", "one-stage", "--decimal", sep});
        EXPECT_EQ(run.Status, 0) << sep << run.Err;
        EXPECT_NE(run.Out.find(std::string("COPc = 3") + sep + "008"), std::string::npos) << sep;
    }
}

// The first catalogue entry whose class the engine does not hold yet, by R-number and by number.
TEST(CliErrors, FluidWithoutAModelIsAFailureNotBadInput) {
    // Every entry has a model: take one away for the test, and give it back.
    const int entry = 22;
    const TRefrigerantCreator own = NativeRefrigerantCreator(entry);
    ASSERT_NE(own, nullptr);
    // Registering a null creator leaves the entry with no model, for the rest of this test.
    RegisterNativeRefrigerant(entry, nullptr);
    // Restoring in a destructor also runs when an ASSERT returns early, so later tests still find
    // the model of entry 22.
    struct TGiveBack {
        TRefrigerantCreator Creator;
        ~TGiveBack() { RegisterNativeRefrigerant(entry, Creator); }
    } giveBack{own};
    // Entries count from 1 and the catalogue vector from 0, so entry 22 sits at index 21.
    const std::string rNumber(NativeCatalogue()[static_cast<std::size_t>(entry - 1)].RNumber);
    // By R-number and by entry number alike, a missing model is a failure with status 1, not bad
    // input with status 2. The message must also name R744.
    for (const std::string& fluid : {rNumber, std::to_string(entry)}) {
        const TCliRun run = RunInProcess({"prop", fluid, "PDewT", "300"});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("no property model"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("R744"), std::string::npos) << run.Err;
    }
}

TEST(CliList, NativeCatalogue) {
    // Each line is tab-separated: entry, R-number, formula, name, category, a sorted position, and
    // whether a model exists.
    const TCliRun run = RunInProcess({"list"});
    ASSERT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[10], "11\tR744\tCO2\tCarbon dioxide\tPure,Natural\t48\tmodel");
    EXPECT_EQ(lines[1], "2\tR22\tCHClF2\tChlorodifluoromethane\tPure,Synthetic\t15\tmodel");
    // Only the prefix is fixed here, so the model column of entry 47 may be either value.
    EXPECT_TRUE(lines[46].starts_with(
        "47\tCAS_554_12_1\t??\tMethylester propanoic acid\tPure,Synthetic\t1\t"));
    // The sixth fields must form a permutation of 1 to 49: 49 distinct values, the smallest 1 and
    // the largest 49.
    std::set<int> positions;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> f = Fields(lines[i]);
        ASSERT_EQ(f.size(), 7u) << lines[i];
        EXPECT_EQ(f[0], std::to_string(i + 1));
        positions.insert(std::stoi(f[5]));
        // The last column must agree with whether a model can be created for that entry at the
        // time of the run.
        EXPECT_EQ(f[6], CreateNativeRefrigerant(static_cast<int>(i + 1)) ? "model" : "no model")
            << lines[i];
    }
    EXPECT_EQ(positions.size(), 49u);
    EXPECT_EQ(*positions.begin(), 1);
    EXPECT_EQ(*positions.rbegin(), 49);
}

TEST(CliList, ExternalLibraryCatalogue) {
    // With --refprop and no directory, the list has 65 lines of six fields and no model column. An
    // empty formula field still keeps its tab.
    const TCliRun run = RunInProcess({"list", "--refprop"});
    ASSERT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[2], "3\tR744\tCO2\tCarbon dioxide\tPure,Natural\t64");
    EXPECT_EQ(lines[26], "27\tR236ea\t\t1,1,1,2,3,3-hexafluoropropane\tPure,Synthetic\t23");
    EXPECT_EQ(lines[64], "65\tR407F\tR32/125/134a "
                         "(30/30/40)\tR407F\tSynthetic,Mixture,Zeotropic,CalcAsAzeotropic\t41");
}

TEST(CliOps, EveryOperationWithItsArguments) {
    // Each line reads "NAME ARGUMENTS -> RESULTS", and "text" as result marks a text output.
    const TCliRun run = RunInProcess({"ops"});
    ASSERT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    for (const char* line : {"PDewT T -> P", "HBubT T VGuess -> H", "VTP T P xLiqGas VGuess -> V",
                             "TVHP H P xLiqGas TGuess VGuess -> T V", "TPVDewS S TGuess -> T P V",
                             "PXTH T H -> P X", "TCK -> T", "FullName -> text"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // Since prop takes names regardless of case, names are compared in lower case. Two names
    // differing only in case would collide.
    std::set<std::string> names;
    for (const std::string& line : lines) {
        std::string name = Words(line).front();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    }
}

// Arguments outside a fluid's range: one line naming the operation, the fluid and its range.
TEST(CliProp, ArgumentsOutsideTheRangeOfAFluid) {
    // Each case lies outside the range of R22: below its lowest temperature, at or above its
    // critical temperature, or above its highest temperature or pressure.
    const std::vector<std::vector<std::string>> cases{
        {"prop", "R22", "PDewT", "100"},                   // below TMIN
        {"prop", "R22", "PDewT", "369.15"},                // at TCK
        {"prop", "R22", "VBubT", "400", "-1"},             // above TCK
        {"prop", "R22", "HTP", "1300", "1e5", "1", "-1"},  // above TMax
        {"prop", "R22", "HTP", "300", "3.1e7", "1", "-1"}, // above PMax
    };
    for (const auto& args : cases) {
        const TCliRun run = RunInProcess(args);
        EXPECT_EQ(run.Status, 1) << args[2] << ' ' << args[3];
        EXPECT_EQ(run.Out, "") << args[2];
        EXPECT_TRUE(run.Err.starts_with("frostline-cli: " + args[2] + " of R22 has no value"))
            << run.Err;
        // The message must state the fluid's temperature range.
        EXPECT_NE(run.Err.find("T 123.15 to 1273.15"), std::string::npos) << run.Err;
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    }
}

// Every operation the tool lists, with every argument set to one special value: the tool
// answers with finite numbers and status 0, or with one line and status 1.
TEST(CliProp, SpecialNumbersReachTheWrapper) {
    // The operations come from the tool's own list, so a newly listed operation is covered without
    // changing the test.
    const std::vector<std::string> lines = Lines(RunInProcess({"ops"}).Out);
    for (const char* special : {"0", "-0", "-1", "1e300", "-1e300", "1e-300", "1e400", "-1e400"}) {
        for (const std::string& line : lines) {
            const std::vector<std::string> words = Words(line);
            const auto arrow = std::find(words.begin(), words.end(), "->");
            std::vector<std::string> args{"prop", "R744", words.front()};
            // The number of arguments is the position of "->" minus one for the name. "PDewT T ->
            // P" has "->" at index 2, so it gets one argument.
            args.insert(args.end(), static_cast<std::size_t>(arrow - words.begin() - 1), special);
            const TCliRun run = RunInProcess(args);
            if (run.Status == 1) {
                EXPECT_EQ(run.Out, "") << line << " with " << special;
                EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << line << " with " << special;
                continue;
            }
            // Any status other than 0 or 1, such as 2, stops the test: every special value must be
            // taken as a number.
            ASSERT_EQ(run.Status, 0) << line << " with " << special << ": " << run.Err;
            // Text results have no numbers to check.
            if (*(arrow + 1) == "text") continue;
            for (const std::string& w : Words(run.Out))
                EXPECT_TRUE(std::isfinite(Number(w))) << line << " with " << special;
        }
    }
}

// Left-off guesses are guesses of -1; a phase flag is no guess and stays required.
TEST(CliProp, TrailingGuessesMayBeLeftOff) {
    // The full form gives both guesses as -1, and its output is the reference for the shorter
    // forms.
    const TCliRun full = RunInProcess({"prop", "R744", "HBubP", "3000000", "-1", "-1"});
    ASSERT_EQ(full.Status, 0) << full.Err;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"prop", "R744", "HBubP", "3000000"},
          {"prop", "R744", "HBubP", "3000000", "-1"}}) {
        const TCliRun run = RunInProcess(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, full.Out);
    }
    // TVHP without xLiqGas lacks a required argument, which is bad input with status 2.
    EXPECT_EQ(RunInProcess({"prop", "R744", "TVHP", "400000", "3000000"}).Status, 2);
}

} // namespace
