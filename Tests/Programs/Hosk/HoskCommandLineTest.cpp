/*
 * Checks how hosk answers its command line: the help text, wrong usage, and modules that do not
 * load. Failures here share one form, status 2 and a single line on standard error that starts
 * with "hosk: ". No drawing is ever created, so the cases rest on the arguments and the module
 * alone.
 */
#include "HoskRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using HoskRunner::quoted;

namespace {

// Counts newlines, so a last line without one is not counted.
std::size_t lineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string withModule()
{
    return " --module " + quoted(HoskRunner::testModule());
}

} // namespace

TEST(HoskCommandLine, HelpExplainsBothCommands)
{
    const HoskRun run = HoskRunner::run("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("hosk draw FILE [--view plan|reflected|elevation|model] [--cut HEIGHT] -o OUT.svg"),
              std::string::npos);
    EXPECT_NE(run.out.find("hosk audit FILE [--fix]"), std::string::npos);
    EXPECT_NE(run.out.find("Exit status"), std::string::npos);
}

TEST(HoskCommandLine, WrongUsageIsOneLineAndStatusTwo)
{
    // The empty string runs hosk with no arguments. "inf" stands beside "high" because common
    // number parsers accept it, yet it is no usable height.
    const char* const mistakes[] = {
        "",
        "paint drawing.pmf",
        "draw drawing.pmf",
        "draw drawing.pmf --view sideways -o out.svg",
        "draw drawing.pmf --cut high -o out.svg",
        "draw drawing.pmf --cut inf -o out.svg",
        "audit",
    };
    for (const char* mistake : mistakes) {
        const HoskRun run = HoskRunner::run(mistake);
        EXPECT_EQ(run.status, 2) << mistake;
        EXPECT_EQ(lineCount(run.err), 1u) << mistake << ": " << run.err;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(run.err.rfind("hosk: ", 0), 0u) << mistake;
        EXPECT_TRUE(run.out.empty()) << mistake;
    }
}

TEST(HoskCommandLine, AModuleThatIsMissingOrRefusesNamesItself)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("module");
    const std::filesystem::path missing = folder / "Missing.mvk";
    const std::filesystem::path output = folder / "out.svg";
    // drawing.pmf does not exist either, yet the message names the module: it is loaded before the
    // drawing is read.
    HoskRun run = HoskRunner::run("draw drawing.pmf -o " + quoted(output) + " --module " + quoted(missing));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "hosk: " + missing.string() + ": cannot load the module: no such file\n");

    // Not a shared library at all: the system loader's reason follows.
    const std::filesystem::path notALibrary = folder / "Text.mvk";
    std::ofstream(notALibrary) << "not a module";
    run = HoskRunner::run("audit drawing.pmf --module " + quoted(notALibrary));
    EXPECT_EQ(run.status, 2);
    // Only the beginning is compared, since the wording after it comes from the system.
    EXPECT_EQ(run.err.rfind("hosk: " + notALibrary.string() + ": cannot load the module: ", 0), 0u) << run.err;
    EXPECT_EQ(lineCount(run.err), 1u);

    // The variable reaches the module through hosk's environment and makes it refuse.
    run = HoskRunner::run("audit drawing.pmf" + withModule(), "HOSK_TEST_MODULE_REFUSE=1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "hosk: " + HoskRunner::testModule().string() + ": cannot load the module: it refused to initialise\n");
    EXPECT_FALSE(std::filesystem::exists(output));
}
