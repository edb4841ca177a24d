/*
 * Runs the built hosk program's audit command on drawings made on the spot and checks its exit
 * status, its report and the files it leaves. Each test saves a drawing from an in-memory
 * database, lets that database go, and then starts hosk as a separate process, so the file is all
 * they share. Across the tests, status 0 means no errors were found, 1 that some were, and 2 that
 * the drawing could not be read.
 */
#include "HoskRun.h"

#include "HoskTestModule/HoskFaultyObject.h"
#include "HoskTestModule/HoskWarningEntity.h"

#include "HoskUtf.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using HoskRunner::quoted;

namespace {

// The leading space lets the option follow a quoted path directly.
std::string withModule()
{
    return " --module " + quoted(HoskRunner::testModule());
}

// Reads in binary, so that comparing two results compares the files byte for byte. A file that
// cannot be opened gives an empty string.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(HoskAudit, ANewDrawingListsItsStandardRecords)
{
    // scratchFolder() empties a folder of the same name first, and run() takes "output" for
    // itself, so a test needs a name of its own.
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
    // Exactly one newline means one complete line of message.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());

    const std::filesystem::path garbage = folder / "garbage.pmf";
    // The temporary stream closes at the end of this statement, so the text is on disk before hosk
    // starts.
    std::ofstream(garbage) << "this is no drawing";
    // Asking for a repair makes no difference to a file that is no drawing: the status is 2 here
    // too.
    run = HoskRunner::run("audit " + quoted(garbage) + " --fix" + withModule());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(garbage.string()), std::string::npos) << run.err;
}

TEST(HoskAudit, ErrorsGiveStatusOneAndFixMendsAndSavesThem)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("errors");
    const std::filesystem::path file = folder / "faulty.pmf";
    std::string handle;
    {
        ZyDbDatabase database;
        auto faulty = std::make_unique<HoskFaultyObject>();
        // The negative count is the single error that the reports below must name.
        faulty->setCount(-3);
        ZyDbObjectId id;
        ASSERT_EQ(database.addZyDbObject(id, faulty), Hosk::eOk);
        // The report names an object by its handle, so it is noted here while the database still
        // exists.
        handle = Hosk::toUtf8(id.handle().toText());
        ASSERT_EQ(database.saveAs(file), Hosk::eOk);
    }
    const std::string before = contents(file);
    HoskRun run = HoskRunner::run("audit " + quoted(file) + withModule());
    EXPECT_EQ(run.status, 1) << run.err;
    // The blanks are part of the match: 16 letters and 10 blanks put the count 26 places after the
    // indent.
    EXPECT_NE(run.out.find("  HoskFaultyObject          1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Audit errors: 1 found, 0 fixed\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  HoskFaultyObject " + handle + ": Count: -3 (not negative), would be set to 0\n"),
              std::string::npos)
        << run.out;
    // Without --fix the drawing is left alone.
    EXPECT_EQ(contents(file), before);

    run = HoskRunner::run("audit " + quoted(file) + " --fix" + withModule());
    // The status tells what was found, not what is left, so a run that mends everything still ends
    // with 1.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("Audit errors: 1 found, 1 fixed\n"), std::string::npos) << run.out;
    // Starting at the colon and keeping the comma tells this from the dry run, whose text reads
    // "), would be set to 0".
    EXPECT_NE(run.out.find(": Count: -3 (not negative), set to 0\n"), std::string::npos) << run.out;
    // The repaired drawing audits clean.
    run = HoskRunner::run("audit " + quoted(file) + withModule());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Audit errors: 0 found, 0 fixed\n"), std::string::npos) << run.out;
}

// Warnings arise only when an entity is drawn, so the audit draws every entity of the base library once.
TEST(HoskAudit, TellsTheWarningsThatDrawingTheEntitiesRaises)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("warnings");
    const std::filesystem::path file = folder / "warning.pmf";
    std::string handle;
    // The drawing gets the representation's records only while it is registered.
    HoskWarningRep::registerInPlan();
    {
        ZyDbDatabase database;
        auto entity = std::make_unique<HoskWarningEntity>();
        ZyDbObjectId id;
        {
            // The inner block closes the model space record, open for writing, before the drawing
            // is saved.
            ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForWrite);
            ASSERT_EQ(space->appendObject(id, entity), Hosk::eOk);
        }
        handle = Hosk::toUtf8(id.handle().toText());
        ASSERT_EQ(database.saveAs(file), Hosk::eOk);
    }
    // Undoes the registration in this process only after the drawing is saved; hosk loads the
    // module for itself.
    HoskWarningRep::unregister();
    const std::string warn = "HOSK_TEST_MODULE_WARN=1";
    const HoskRun run = HoskRunner::run("audit " + quoted(file) + withModule(), warn);
    // A warning is no error.
    EXPECT_EQ(run.status, 0) << run.err;
    // The entry must follow the heading directly, as one string, so a count of 1 with another
    // entry first would fail.
    EXPECT_NE(run.out.find("Warnings: 1\n  HoskWarningEntity " + handle +
                           ": Too short: The entity is shorter than its ends.\n"),
              std::string::npos)
        << run.out;

    // The same environment with a drawing that lacks the entity gives no warning, so the variable
    // alone does not raise one.
    const std::filesystem::path clean = folder / "clean.pmf";
    {
        ZyDbDatabase database;
        ASSERT_EQ(database.saveAs(clean), Hosk::eOk);
    }
    EXPECT_NE(HoskRunner::run("audit " + quoted(clean) + withModule(), warn).out.find("Warnings: 0\n"),
              std::string::npos);
}

// The user's settings are read at the start and written back at the end; a file that does not read is kept.
TEST(HoskAudit, UserSettingsOutlastTheRun)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("settings");
    const std::filesystem::path file = folder / "new.pmf";
    {
        ZyDbDatabase database;
        ASSERT_EQ(database.saveAs(file), Hosk::eOk);
    }
    // The config folder is not created here, so the first run has to make it along with the file.
    const std::filesystem::path settings = folder / "config" / "registry.ini";
    // Naming this variable keeps run() from adding its own, which would point to a new settings
    // file in a folder emptied on each run.
    const std::string environment = "QUINTOR_REGISTRY=" + quoted(settings);
    HoskRun run = HoskRunner::run("audit " + quoted(file) + withModule(), environment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(settings));

    std::ofstream(settings) << "[Users\\Default\\Software\\Quintor]\nUnits=Millimeters\n";
    run = HoskRunner::run("audit " + quoted(file) + withModule(), environment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(contents(settings).find("Units=Millimeters"), std::string::npos) << contents(settings);

    // The section heading lacks its closing bracket, which makes the file unreadable as settings.
    const std::string damaged = "[Users\\Default\\Software\\Quintor\nUnits=Millimeters\n";
    std::ofstream(settings) << damaged;
    run = HoskRunner::run("audit " + quoted(file) + withModule(), environment);
    // Unreadable settings bring a message on standard error but leave the audit's status at 0.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("were not read"), std::string::npos) << run.err;
    EXPECT_EQ(contents(settings), damaged);
}
