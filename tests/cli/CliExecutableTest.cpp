// The built frostline-cli as a user's script runs it: status, standard output and standard
// error, and no crash or hang on absurd numbers.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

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
        {"prop", "R744", "TVHS", "nan", "inf", "1", "1e300", "-1"},
        {"prop", "R744", "TXPH", "-inf", "1e300", "nan"},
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

} // namespace
