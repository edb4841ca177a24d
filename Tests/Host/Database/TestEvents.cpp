// The event reactor's stages of creating, opening, saving and destroying a drawing.
#include "DatabaseTestObjects.h"

#include "ZyRxEventReactor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Hosk::eOk;

// Records the stages of drawings in the order they are reported. It registers itself on
// construction and hears about any drawing, so it has to exist before the drawing under test, and
// the tests clear the list between steps.
class StageLog : public ZyRxEventReactor {
public:
    StageLog() { zyrxEvent()->addReactor(this); }
    std::vector<std::string> stages;
    ZyDbObjectId watched;
    ZyDbObjectId madeWhileSaving;
    bool watchedOpenedWhenDestroyed = false;

    void databaseConstructed(ZyDbDatabase*) override { stages.push_back("constructed"); }
    void initialPmfFileOpenComplete(ZyDbDatabase*) override { stages.push_back("read"); }
    void databaseOpened(ZyDbDatabase*, const std::wstring&) override { stages.push_back("opened"); }
    void buildingModelComplete(ZyDbDatabase*) override { stages.push_back("complete"); }
    void beginSave(ZyDbDatabase* database, const std::wstring&) override
    {
        stages.push_back("beginSave");
        madeWhileSaving = addTestObject(*database, "made while saving", 9); // goes into this save
    }
    void saveComplete(ZyDbDatabase*, const std::wstring&) override { stages.push_back("saved"); }
    void databaseToBeDestroyed(ZyDbDatabase*) override
    {
        stages.push_back("destroyed");
        // Tries a real open while the drawing is being destroyed. The pointer closes the object
        // again before the callback returns, and a null watched id simply gives false.
        ZyDbObjectPointer<DbTestObject> object(watched, ZyDb::kForRead);
        watchedOpenedWhenDestroyed = static_cast<bool>(object);
    }
};

TEST(Events, StagesOfADrawingsLife)
{
    StageLog log;
    std::vector<std::uint8_t> bytes;
    {
        ZyDbDatabase database;
        // All four stages are reported before the constructor returns, the reading and opening
        // ones included, although no file is involved.
        EXPECT_EQ(log.stages, (std::vector<std::string>{"constructed", "read", "opened", "complete"}));
        log.stages.clear();
        log.watched = addTestObject(database, "W", 1);
        // The process id in the name keeps test programs that run at the same time from writing to
        // one file.
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("quintor-events-" + std::to_string(::getpid()) + ".pmf");
        ASSERT_EQ(database.saveAs(path), eOk);
        EXPECT_EQ(log.stages, (std::vector<std::string>{"beginSave", "saved"}));
        {
            ZyDbDatabase saved(false);
            ASSERT_EQ(saved.readPmfFile(path), eOk);
            ZyDbObjectId inFile;
            // The object was added during beginSave; finding its handle in the file shows that the
            // contents are gathered after that call.
            EXPECT_EQ(saved.getZyDbObjectId(inFile, log.madeWhileSaving.handle()), eOk);
        }
        std::filesystem::remove(path);
        ASSERT_EQ(database.writeToBytes(bytes), eOk);
        // Drops the stages that the second drawing logged, its destruction among them, so that the
        // check after the block sees only the end of the first one.
        log.stages.clear();
    }
    EXPECT_EQ(log.stages, std::vector<std::string>{"destroyed"});
    EXPECT_TRUE(log.watchedOpenedWhenDestroyed); // the objects are still there

    log.stages.clear();
    // The watched object went with its drawing. The reopened drawing will also be destroyed while
    // the log listens, and its callback should then have no old id to open.
    log.watched = ZyDbObjectId::kNull;
    ZyDbDatabase reopened(false);
    EXPECT_EQ(log.stages, std::vector<std::string>{"constructed"});
    ASSERT_EQ(reopened.readFromBytes(bytes, L"events"), eOk);
    // The list was not cleared after "constructed", so the last three stages are the ones that
    // reading adds.
    EXPECT_EQ(log.stages, (std::vector<std::string>{"constructed", "read", "opened", "complete"}));
}

} // namespace
