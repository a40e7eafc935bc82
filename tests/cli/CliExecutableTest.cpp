// The built frostline-cli as a user's script runs it: status, standard output and standard
// error, and no crash or hang on absurd numbers.
#include "../FaultyFolder.h"
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

double Number(const std::string& Word) {
    return std::strtod(Word.c_str(), nullptr);
}

TEST(CliExecutable, HelpAndNoArguments) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--help"}}) {
        const TCliRun run = RunExecutable(args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Out.starts_with("Usage: frostline-cli")) << run.Out;
        EXPECT_EQ(run.Err, "");
    }
}

TEST(CliExecutable, PropertyLookUps) {
    struct TCase {
        std::vector<std::string> Args;
        std::vector<double> Expected;
        double Tolerance;
    };
    const std::vector<TCase> cases{
        {{"prop", "R744", "PDewT", "273.15"}, {3485700}, 350},
        {{"prop", "r744", "HBubT", "273.15", "-1"}, {200000}, 1},
        {{"prop", "R744", "HDewT", "273.15", "-1"}, {431050}, 50},
        {{"prop", "R744", "VTP", "263.15", "2500000", "0", "-1"}, {0.0010176}, 2e-7},
        {{"prop", "R744", "VTP", "263.15", "2500000", "1", "-1"}, {0.015269}, 3e-6},
        {{"--units", "T=C,P=bar", "prop", "R744", "PDewT", "0"}, {34.857}, 0.0035},
    };
    for (const TCase& c : cases) {
        const TCliRun run = RunExecutable(c.Args);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const std::vector<std::string> words = Words(run.Out);
        ASSERT_EQ(words.size(), c.Expected.size()) << run.Out;
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_NEAR(Number(words[i]), c.Expected[i], c.Tolerance) << run.Out;
    }
}

TEST(CliExecutable, BadInputIsOneLineOnStandardError) {
    const TCliRun run = RunExecutable({"prop", "R9999", "PDewT", "300"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("frostline-cli: unknown fluid 'R9999'")) << run.Err;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1);
}

TEST(CliExecutable, AbsurdNumbersNeitherCrashNorHang) {
    const std::vector<std::vector<std::string>> cases{
        {"prop", "R744", "TVHS", "1e400", "1e-400", "1", "1e300", "-1"},
        {"prop", "R744", "TXPH", "-1e400", "1e300", "-0"},
        {"prop", "R744", "PHT", "1e300", "1e-300", "0", "1e300"},
        {"--units", "T=F,P=psia", "prop", "R744", "TVSP", "-1e300", "1e308", "1", "-1", "-1"},
        {"prop", "R744", "SoundVelocityTVP", "0", "0", "0"},
    };
    for (const auto& args : cases) {
        const TCliRun run = RunExecutable(args, 20);
        EXPECT_FALSE(run.TimedOut) << args[3];
        if (run.Status == 1) { // no value: one line on standard error
            EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << args[3];
            continue;
        }
        ASSERT_EQ(run.Status, 0) << args[3] << ": " << run.Err;
        for (const std::string& w : Words(run.Out))
            EXPECT_TRUE(std::isfinite(Number(w))) << run.Out;
    }
}

// The cycle and sweep commands as a script meets them: exit status, a key part of standard
// output, and for refusals one line on standard error with the gist of the problem and the
// allowed range.
struct TContract {
    std::vector<std::string> Args;
    int Status;
    const char* Out; ///< part of standard output (status 0) or of the error line
};

const std::vector<TContract>& CycleContracts() {
    static const std::vector<TContract> contracts{
        {{"cycle", "one-stage", "--json"}, 0, "\"COPc\": 3.00"},
        {{"cycle", "ejector", "--te", "-10", "--pg", "100", "--tgo", "35", "--ejector-eff", "40"},
         0,
         "pressure lift by the ejector = "},
        {{"cycle", "gas-bypass", "--csv"}, 0, "tim [degC],controlled,Qe [kJ/kg]"},
        {{"cycle", "ejector", "--pg", "50", "--tgo", "14"}, 0, "14 \u00b0C"},
        // Bad input: the option, its value, the allowed range.
        {{"cycle", "one-stage", "--te", "nan"}, 2, "--te: 'nan' is not a number; allowed: -50..15"},
        {{"cycle", "one-stage", "--te=-inf"}, 2, "'-inf' is not a number"},
        {{"cycle", "one-stage", "--te", "-1e400"}, 2, "--te: -1e400 is not a finite number"},
        {{"cycle", "one-stage", "--te", "abc"}, 2, "'abc' is not a number"},
        {{"cycle", "one-stage", "--te", "31.1"}, 2, "outside the allowed range -50..15"},
        {{"cycle", "one-stage", "--etais", "0"}, 2, "outside the allowed range 10..100 %"},
        {{"cycle", "one-stage", "--etais", "100.5"}, 2, "10..100 %"},
        {{"cycle", "one-stage", "--fq", "-1"}, 2, "0..100 %"},
        {{"cycle", "one-stage", "--fq", "101"}, 2, "0..100 %"},
        {{"cycle", "one-stage", "--pg", "49.9"}, 2, "50..200 bar"},
        {{"cycle", "one-stage", "--bogus", "1"}, 2, "unknown option '--bogus'"},
        {{"cycle", "one-stage", "--te"}, 2, "option --te needs a value"},
        {{"cycle", "two-stage"},
         2,
         "unknown variant 'two-stage'; valid: one-stage, gas-bypass, ejector"},
        {{"cycle"}, 2, "missing variant"},
        {{"cycle", "one-stage", "--tim", "5"}, 2, "applies to gas-bypass only"},
        {{"cycle", "one-stage", "--json", "--csv"}, 2, "exclude each other"},
        // Settings that give no valid cycle or leave the page's limits.
        {{"cycle", "one-stage", "--te", "15", "--pg", "50"},
         2,
         "high pressure not above evaporation"},
        {{"cycle", "one-stage", "--te", "10", "--pg", "50", "--tgo", "45"}, 2, "Qe not positive"},
        {{"cycle", "gas-bypass", "--te", "5", "--tim", "0"},
         2,
         "below the evaporation temperature"},
        {{"cycle", "gas-bypass", "--tim", "20", "--pg", "100", "--tgo", "10"}, 2, "no flash gas"},
        {{"cycle", "ejector", "--pg", "50"}, 2, "allowed: 0..14 \u00b0C"},
        {{"cycle", "ejector", "--te", "-10", "--pg", "75", "--tgo", "37"},
         2,
         "above the ejector page's limit at 75 bar"},
        // The ejector works at its efficiency at 55.75 bar, where 35 degC is too warm.
        {{"cycle", "ejector", "--te", "-10", "--ejector-eff", "60", "--pg", "75", "--tgo", "35"},
         2,
         "separator pressure 55.75 bar; allowed at that separator pressure: 0..34 \u00b0C"},
        // The gas cooler outlet colder than the evaporator: no cycle, said in its own words.
        {{"cycle", "one-stage", "--te", "15", "--tgo", "0"},
         2,
         "heat would be rejected at 0.0 \u00b0C, below the evaporator outlet at 15.0 \u00b0C"},
        // The ejector's hot-day design point: no separator pressure gives the efficiency.
        {{"cycle", "ejector", "--tgo", "50", "--pg", "92"},
         2,
         "the ejector cannot reach its efficiency between 34.9 and 67.2 bar"},
        // Sweeps.
        {{"sweep", "one-stage", "--vary", "pg=70:130:1", "--best"}, 0, "\n130,"},
        {{"sweep", "one-stage", "--vary", "pg=70:130:0"}, 2, "the step must not be zero"},
        {{"sweep", "one-stage", "--vary", "pg=70:130:-1"}, 2, "leads away from 130"},
        {{"sweep", "one-stage", "--vary", "pg=50:200:0.001"}, 0, "\n200,"},
        {{"sweep", "one-stage", "--vary", "pg=50:200:0.0001"},
         2,
         "1500001 steps, more than the 1000000 allowed"},
        {{"sweep", "one-stage", "--vary", "pg=70:130:1", "--threads", "0"},
         2,
         "--threads takes a whole number from 1 to 256, got '0'"},
        {{"sweep", "one-stage", "--vary", "pg=70:130:1", "--threads", "257"}, 2, "got '257'"},
        {{"sweep", "one-stage", "--vary", "pg=70:130:1", "--threads", "1.5"}, 2, "got '1.5'"},
        {{"sweep", "one-stage", "--vary", "pg=70:130:1", "--threads"},
         2,
         "--threads needs a value"},
        {{"cycle", "one-stage", "--threads", "2"}, 2, "unknown option '--threads'"},
        {{"sweep", "one-stage", "--vary", "te=-60:0:1"}, 2, "-50..15"},
        {{"sweep", "one-stage", "--vary", "pg=70:nan:1"}, 2, "'nan' is not a number"},
        {{"sweep", "one-stage", "--vary", "pg=70:1e999:1"}, 2, "not a finite number"},
        {{"sweep", "one-stage", "--pg", "90"}, 2, "missing --vary"},
        {{"sweep", "one-stage", "--vary", "pg=70:130:1", "--controlled"}, 2, "--controlled"},
        {{"prop", "--ref", "SATLIQ:1e400:0:0", "R744", "HBubT", "273.15", "-1"}, 2, "not a finite"},
        {{"prop", "--ref", "NBP", "R744", "HBubT", "273.15", "-1"}, 2, "no normal boiling point"},
    };
    return contracts;
}

// Every command that writes: its output cannot be written, so the caller must hear of it.
const std::vector<std::vector<std::string>>& WritingCommands() {
    static const std::vector<std::vector<std::string>> commands{
        {"cycle", "one-stage"},
        {"cycle", "ejector", "--json"},
        {"prop", "R744", "PDewT", "273.15"},
        {"list"},
        {"ops"},
        {"--help"},
        {"sweep", "one-stage", "--vary", "te=-50:15:0.01"},
    };
    return commands;
}

std::string Joined(const std::vector<std::string>& Args) {
    std::string line;
    for (const std::string& a : Args)
        line += a + " ";
    return line;
}

// A device that takes no byte: one line naming the reason and status 3, for every command.
TEST(CliExecutable, OutputIntoAFullDeviceEndsWithStatusThree) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const auto& args : WritingCommands()) {
        const TCliRun run = RunExecutableInto(args, "/dev/full");
        EXPECT_FALSE(run.TimedOut) << Joined(args);
        EXPECT_EQ(run.Status, 3) << Joined(args) << run.Err;
        EXPECT_EQ(run.Err,
                  "frostline-cli: cannot write to standard output: No space left on device\n")
            << Joined(args);
    }
}

// A disk that fills up while the sweep writes: the file ends where the disk did, and the
// status says the output is incomplete rather than that the sweep ran.
TEST(CliExecutable, ASweepOntoAFillingDiskIsNotCutSilently) {
    TFaultyFolder disk(TDiskFault::NearlyFull);
    if (!disk.Skip().empty()) GTEST_SKIP() << disk.Skip();
    const std::string file = disk.Folder() + "/sweep.csv";
    disk.Arm();
    const TCliRun run =
        RunExecutableInto({"sweep", "one-stage", "--vary", "te=-50:15:0.01"}, file, 120);
    disk.Disarm();
    EXPECT_EQ(run.Status, 3) << run.Err;
    EXPECT_TRUE(run.Err.starts_with("frostline-cli: cannot write to standard output: ")) << run.Err;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    EXPECT_LE(std::filesystem::file_size(file), std::uintmax_t(NearlyFullRoom));
    EXPECT_TRUE(TFaultyFolder::ReadFile(file).starts_with("te [degC],"));
}

// A reader that has all it wants and closes the pipe, as `| head` does: no error, no word.
TEST(CliExecutable, AReaderThatStopsEarlyEndsTheOutputQuietly) {
    for (const auto& args : WritingCommands()) {
        const TCliRun run = RunIntoClosedPipe(args, 20);
        EXPECT_FALSE(run.TimedOut) << Joined(args);
        EXPECT_EQ(run.Status, 0) << Joined(args) << run.Err;
        EXPECT_EQ(run.Err, "") << Joined(args);
        EXPECT_EQ(run.Out.size(), 20u) << Joined(args);
    }
}

TEST(CliExecutable, CycleContract) {
    for (const TContract& c : CycleContracts()) {
        std::string line;
        for (const std::string& a : c.Args)
            line += a + " ";
        const TCliRun run = RunExecutable(c.Args);
        EXPECT_EQ(run.Status, c.Status) << line << run.Err;
        if (c.Status == 0) {
            EXPECT_NE(run.Out.find(c.Out), std::string::npos) << line << run.Out;
            EXPECT_EQ(run.Err, "") << line;
            continue;
        }
        EXPECT_EQ(run.Out, "") << line;
        EXPECT_TRUE(run.Err.starts_with("frostline-cli: ")) << line << run.Err;
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << line << "one line: " << run.Err;
        EXPECT_NE(run.Err.find(c.Out), std::string::npos) << line << run.Err;
    }
}

} // namespace
