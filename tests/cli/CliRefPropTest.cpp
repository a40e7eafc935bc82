// frostline-cli --refprop DIR: the external property library found from DIR, here the tests'
// stand-in, which answers from the engine's own CO2 model; and one line with status 1 when
// there is no library to load.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Fails the test unless the run exited with 0, then reads the leading blank-separated word with
// strtod, so a word that is not a number comes back as 0 and fails the comparisons.
double First(const TCliRun& run) {
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> words = Words(run.Out);
    return words.empty() ? 0 : std::strtod(words.front().c_str(), nullptr);
}

// Counts '\n' characters only, so "exactly one line" below means one line end, and a last line
// without its line end is not counted.
int LineCount(const std::string& Text) {
    return static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
}

TEST(CliRefProp, PropertiesThroughTheLibrary) {
    // The reference value comes from the engine's own model. The relative tolerance of native *
    // 1e-12 leaves room for rounding and nothing more.
    const double native = First(RunInProcess({"prop", "R744", "PDewT", "273.15"}));
    // Three ways to ask for the same value: the option before the command, "--refprop=DIR" inside
    // prop with a lower-case name, and the fluid given by its number in the library's list.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--refprop", STANDIN_DIR, "prop", "R744", "PDewT", "273.15"},
          {"prop", "--refprop=" STANDIN_DIR, "r744", "PDewT", "273.15"},
          {"--refprop", STANDIN_DIR, "prop", "3", "PDewT", "273.15"}}) // entry 3 of its list
        EXPECT_NEAR(First(RunInProcess(args)), native, native * 1e-12) << args[2];

    const TCliRun bar = RunInProcess(
        {"--refprop", STANDIN_DIR, "--units", "T=C,P=bar", "prop", "R744", "PDewT", "0"});
    // With T=C and P=bar, the input 0 means 273.15 K, and the answer is the pascal value divided
    // by 1e5.
    EXPECT_NEAR(First(bar), native / 1e5, 1e-9);

    const TCliRun unknown = RunInProcess({"--refprop", STANDIN_DIR, "prop", "R11x", "PDewT", "1"});
    EXPECT_EQ(unknown.Status, 2);
    // An unknown name is refused with status 2. The message lists the library's catalogue, and
    // R134apro is one of its entries.
    EXPECT_NE(unknown.Err.find("R134apro"), std::string::npos) << unknown.Err; // its catalogue
}

TEST(CliRefProp, ListNeedsTheLibraryWhenGivenAFolder) {
    const TCliRun run = RunInProcess({"--refprop", STANDIN_DIR, "list"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // One tab-separated line per entry of the library's list.
    EXPECT_EQ(LineCount(run.Out), 65);
    EXPECT_NE(run.Out.find("3\tR744\tCO2\tCarbon dioxide\tPure,Natural\t64\n"), std::string::npos);
    // The order of --refprop and list does not change the output.
    EXPECT_EQ(RunInProcess({"list", "--refprop", STANDIN_DIR}).Out, run.Out);
}

TEST(CliRefProp, WithoutALibraryOneLineNamesWhereItLooked) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--refprop", "/no-such-folder", "prop", "R744", "PDewT", "273"},
          {"--refprop", "/no-such-folder", "list"}}) {
        const TCliRun run = RunInProcess(args);
        EXPECT_EQ(run.Status, 1) << args[2];
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(LineCount(run.Err), 1) << run.Err;
        EXPECT_TRUE(run.Err.starts_with("frostline-cli: Error loading Refprop DLL!")) << run.Err;
        // The message names the path it tried, DIR joined with librefprop.so, and also says that
        // the system library path was searched.
        EXPECT_NE(run.Err.find("/no-such-folder/librefprop.so"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("system library path"), std::string::npos) << run.Err;
    }
}

} // namespace
