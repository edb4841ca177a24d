#include "HoskRun.h"

#include "ZyDbDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using HoskRunner::quoted;

namespace {

std::string withModule()
{
    return " --module " + quoted(HoskRunner::testModule());
}

} // namespace

TEST(HoskAudit, ANewDrawingListsItsStandardRecords)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("audit");
    const std::filesystem::path file = folder / "new.pmf";
    {
        ZyDbDatabase database;
        ASSERT_EQ(database.saveAs(file), Hosk::eOk);
    }
    const HoskRun run = HoskRunner::run("audit " + quoted(file) + withModule());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_NE(run.out.find("ZyDbBlockTableRecord"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ZyDbLayerTableRecord"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Proxies: 0\n"), std::string::npos) << run.out;
}

TEST(HoskAudit, AMissingOrDamagedDrawingIsOneLineAndStatusTwo)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("damaged");
    const std::filesystem::path missing = folder / "missing.pmf";
    HoskRun run = HoskRunner::run("audit " + quoted(missing) + withModule());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());

    const std::filesystem::path garbage = folder / "garbage.pmf";
    std::ofstream(garbage) << "this is no drawing";
    run = HoskRunner::run("audit " + quoted(garbage) + " --fix" + withModule());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(garbage.string()), std::string::npos) << run.err;
}
