// External references: nesting, the way outward, iteration, reload and its shells, unload, detach, bind,
// and files that are missing or circular.
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDictionary.h"
#include "ZyDbIdMapping.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyDbXref.h"
#include "ZyRxEventReactor.h"
#include "ZyRxRegistration.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <type_traits>

namespace {

namespace fs = std::filesystem;

// A host object that keeps ids of entities in referenced drawings.
class IdHolder : public ZyDbObject {
public:
    // Pairs with ZYRX_DEFINE_MEMBERS below; the class needs its own description and a constructor
    // so that a holder can be read back from a file.
    ZYRX_DECLARE_MEMBERS(IdHolder);

    // Filed as a soft pointer, while the second id is filed as a hard one, so both kinds are
    // tested with ids from other drawings.
    ZyDbObjectId first;
    ZyDbObjectId second;

    // Reads the base class's fields, then the soft id, then the hard id, in the order pmfOutFields
    // writes them. An error from the base class is returned first; otherwise the filer's status
    // covers both reads.
    Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        const Hosk::ErrorStatus status = ZyDbObject::pmfInFields(filer);
        filer->readSoftPointerId(&first);
        filer->readHardPointerId(&second);
        return status != Hosk::eOk ? status : filer->filerStatus();
    }
    Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        // The base class's fields go first, as the reading side expects. Changing the order here
        // without changing pmfInFields would mix up the two ids.
        const Hosk::ErrorStatus status = ZyDbObject::pmfOutFields(filer);
        filer->writeSoftPointerId(first);
        filer->writeHardPointerId(second);
        return status != Hosk::eOk ? status : filer->filerStatus();
    }
};

ZYRX_DEFINE_MEMBERS(IdHolder, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"ID_HOLDER", L"TEST").withConstructor().withVersions(1, 1));

// A fresh folder per test, removed at the end.
class TempFolder {
public:
    TempFolder()
    {
        // The process id keeps test runs side by side apart, and the counter keeps folders within
        // one process apart, so the third folder of a process ends in -2.
        static std::atomic<int> counter{0};
        mPath = fs::path(testing::TempDir()) /
                ("xref-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(mPath);
    }
    ~TempFolder()
    {
        // The overload with an error code does not throw for a file system error, which matters
        // because an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    // Only joins the names; the file or subfolder need not exist.
    fs::path operator/(const char* name) const { return mPath / name; }

private:
    fs::path mPath;
};

// Adds a line from the origin along X. Each drawing in a scene gets its own length, so the end
// point tells which drawing a line came from: 3 for c, 2 for b.
ZyDbObjectId addLine(ZyDbDatabase& drawing, double length)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
    auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(length, 0, 0));
    line->setDatabaseDefaults(&drawing);
    ZyDbLine* raw = line.get();
    ZyDbObjectId id;
    EXPECT_EQ(space->appendObject(id, line), Hosk::eOk);
    EXPECT_EQ(raw->close(), Hosk::eOk);
    return id;
}

// Gives the null id when the table does not open or holds no such name, so callers can test for a
// missing block directly.
ZyDbObjectId blockNamed(ZyDbDatabase& drawing, const std::wstring& name)
{
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(drawing.blockTableId(), ZyDb::kForRead);
    ZyDbObjectId id;
    return blocks && blocks->getAt(name, id) == Hosk::eOk ? id : ZyDbObjectId::kNull;
}

// For a loaded reference the ids belong to the referenced drawing and not to the one that holds
// the block. For a block whose drawing is not loaded the list is empty.
std::vector<ZyDbObjectId> entitiesOf(ZyDbObjectId blockId)
{
    std::vector<ZyDbObjectId> ids;
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
    for (auto iterator = block->newIterator(); !iterator->done(); iterator->step())
        ids.push_back(iterator->getEntityId());
    return ids;
}

// Logs the activities of reference operations, and how many references the block has at "done".
class ActivityLog : public ZyRxEventReactor {
public:
    // Listens from here until it is destroyed, so a test creates the log after the steps it does
    // not want to see in it.
    ActivityLog() { zyrxEvent()->addReactor(this); }
    ~ActivityLog() override { zyrxEvent()->removeReactor(this); }

    std::vector<std::string> entries;

    void xrefSubcommandAttachItem(ZyDbDatabase* host, int activity, const std::wstring&,
                                  const std::vector<ZyDbDatabase*>&) override
    {
        std::string entry = "attach " + std::to_string(activity);
        if (activity == ZyDb::kXrefActivityDone) {
            // Looks the block up by the fixed name B, so the count appears only for a host whose
            // reference has that name. If the block does not open, the entry stays without a
            // count, and the comparison in the test fails.
            ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockNamed(*host, L"B"), ZyDb::kForRead);
            std::vector<ZyDbObjectId> references;
            if (block && block->getBlockReferenceIds(references) == Hosk::eOk)
                entry += " with " + std::to_string(references.size()) + " reference";
        }
        entries.push_back(entry);
    }
    void xrefSubcommandReloadItem(ZyDbDatabase*, int activity, ZyDbObjectId, const std::vector<ZyDbDatabase*>&) override
    {
        // Reloads are logged by activity number alone.
        entries.push_back("reload " + std::to_string(activity));
    }
};

// c.pmf holds a line; b.pmf a line and a reference to c.pmf; the host a reference to b.pmf, all by paths
// relative to the drawing that refers to them.
struct NestedReferences {
    // Declared before the host so that it is destroyed after it: the folder is removed once the
    // host drawing is gone.
    TempFolder folder;
    ZyDbDatabase host;
    ZyDbObjectId bBlock;
    ZyDbObjectId bReference;

    // Builds the files from the innermost outward, because each attach needs the file it names to
    // exist.
    NestedReferences()
    {
        ZyDbDatabase c;
        addLine(c, 3.0);
        EXPECT_EQ(c.saveAs(folder / "c.pmf"), Hosk::eOk);
        ZyDbDatabase b;
        addLine(b, 2.0);
        // Saved before the attach, so that b has a folder from which the relative path to c.pmf
        // can start, and saved again afterwards to put the reference in the file.
        EXPECT_EQ(b.saveAs(folder / "b.pmf"), Hosk::eOk);
        ZyDbObjectId cBlock;
        ZyDbObjectId cReference;
        EXPECT_EQ(ZyDbXref::attach(b, "c.pmf", L"C", {5, 0, 0}, cBlock, cReference), Hosk::eOk);
        EXPECT_EQ(b.saveAs(folder / "b.pmf"), Hosk::eOk);
        // The host also needs its place on disk before attachB uses a relative path.
        EXPECT_EQ(host.saveAs(folder / "host.pmf"), Hosk::eOk);
    }
    // Kept out of the constructor so that a test can start a log between building the files and
    // attaching.
    void attachB() { EXPECT_EQ(ZyDbXref::attach(host, "b.pmf", L"B", {0, 0, 0}, bBlock, bReference), Hosk::eOk); }
};

TEST(ExternalReferences, NestedDrawingsLeadOutwardAndTheirIdsOpenFromTheHost)
{
    NestedReferences scene;
    ActivityLog log;
    scene.attachB();
    // The last entry already counts one reference, so the reference is in the block's index by the
    // time the done activity is sent.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"attach 0", "attach 2", "attach 4 with 1 reference"}));

    ZyDbDatabase* b = ZyDbXref::xrefDatabase(scene.bBlock);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->drawingType(), ZyDb::kAttachedReference);
    // The way outward: b names the block that shows it, and that block's id names the host.
    EXPECT_EQ(b->xrefBlockId(), scene.bBlock);
    EXPECT_EQ(scene.bBlock.database(), &scene.host);
    const ZyDbObjectId cBlock = blockNamed(*b, L"C");
    ZyDbDatabase* c = ZyDbXref::xrefDatabase(cBlock);
    ASSERT_NE(c, nullptr);
    // One level further in, the same link leads from c to a block that belongs to b, not to the
    // host.
    EXPECT_EQ(c->xrefBlockId().database(), b);
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(scene.bBlock, ZyDb::kForRead);
        EXPECT_TRUE(block->isFromExternalReference());
        EXPECT_EQ(block->xrefDatabase(), b);
    }

    // Iterating the host's block gives the reference's model space: its line and its reference to c.
    const std::vector<ZyDbObjectId> placed = entitiesOf(scene.bBlock);
    // The line was added to b before the reference to c, and the iteration keeps that order.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].database(), b);
    EXPECT_EQ(placed[1].objectClass(), ZyDbBlockReference::desc());
    const std::vector<ZyDbObjectId> inner = entitiesOf(cBlock);
    ASSERT_EQ(inner.size(), 1u);
    ZyDbObjectPointer<ZyDbLine> innerLine(inner[0], ZyDb::kForRead);
    ASSERT_TRUE(innerLine);
    EXPECT_EQ(innerLine->endPoint(), ZyGePoint3d(3, 0, 0));

    // The host's reference covers c's line, placed at c's insertion point.
    ZyDbObjectPointer<ZyDbBlockReference> reference(scene.bReference, ZyDb::kForRead);
    ZyDbExtents extents;
    ASSERT_EQ(reference->getGeomExtents(extents), Hosk::eOk);
    // c is inserted at x = 5 and its line is 3 long, which gives 8; b's own line would reach only
    // to 2.
    EXPECT_EQ(extents.maxPoint(), ZyGePoint3d(8, 0, 0));
}

TEST(ExternalReferences, ReloadLeavesAShellWhoseIdsStillAnswer)
{
    NestedReferences scene;
    scene.attachB();
    // The old drawing and line id are taken before the reload, since the block leads to the new
    // drawing afterwards.
    ZyDbDatabase* oldB = ZyDbXref::xrefDatabase(scene.bBlock);
    const ZyDbObjectId oldLine = entitiesOf(scene.bBlock).at(0);
    ActivityLog log;
    ASSERT_EQ(ZyDbXref::reload(scene.bBlock), Hosk::eOk);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"reload 0", "reload 2", "reload 3", "reload 4"}));

    ZyDbDatabase* newB = ZyDbXref::xrefDatabase(scene.bBlock);
    ASSERT_NE(newB, nullptr);
    // The old drawing still exists as a shell, so the new one cannot have its address.
    EXPECT_NE(newB, oldB);
    // The old id keeps its handle, drawing and block, but no longer opens.
    EXPECT_EQ(oldLine.database(), oldB);
    EXPECT_EQ(oldLine.database()->xrefBlockId(), scene.bBlock);
    ZyDbObject* object = nullptr;
    // Any failure will do here; the test does not fix which error a shell's id gives.
    EXPECT_NE(zydbOpenZyDbObject(object, oldLine, ZyDb::kForRead), Hosk::eOk);
    // The handle finds the new object.
    ZyDbObjectId renewed;
    // Both drawings were read from the same file, so the handle is the same in each.
    ASSERT_EQ(newB->getZyDbObjectId(renewed, oldLine.handle()), Hosk::eOk);
    {
        // The braces close the line before its drawing is unloaded.
        ZyDbObjectPointer<ZyDbLine> line(renewed, ZyDb::kForRead);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->endPoint(), ZyGePoint3d(2, 0, 0));
    }

    // Unloaded, the block places nothing and says so; a reload brings it back.
    ASSERT_EQ(ZyDbXref::unload(scene.bBlock), Hosk::eOk);
    EXPECT_EQ(ZyDbXref::xrefDatabase(scene.bBlock), nullptr);
    EXPECT_TRUE(entitiesOf(scene.bBlock).empty());
    // The unload turned the second drawing into a shell as well, and its ids still lead to the
    // host's block.
    EXPECT_EQ(renewed.database()->xrefBlockId(), scene.bBlock);
    ASSERT_EQ(ZyDbXref::reload(scene.bBlock), Hosk::eOk);
    EXPECT_EQ(entitiesOf(scene.bBlock).size(), 2u);
    // Reloading a block that is no reference is reported as an error.
    EXPECT_EQ(ZyDbXref::reload(scene.host.modelSpaceId()), Hosk::eNotAnXref);
}

// Every operation that leaves a shell keeps the objects of the old drawing, and of the drawings nested in it,
// at their addresses: one held open across it still reads and closes, a closed one still answers its id and
// drawing, while the ids no longer open.
TEST(ExternalReferences, ObjectsOfAShellKeepTheirAddress)
{
    using Operation = Hosk::ErrorStatus (*)(ZyDbObjectId);
    // The four operations share one signature, so one loop can hold them all to the same rules.
    const std::vector<std::pair<const char*, Operation>> operations{
        {"reload", &ZyDbXref::reload},
        {"unload", &ZyDbXref::unload},
        {"detach", &ZyDbXref::detach},
        {"bind", &ZyDbXref::bind},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // A new scene for each operation, since detach and bind use up the reference.
        NestedReferences scene;
        scene.attachB();
        ZyDbDatabase* oldB = ZyDbXref::xrefDatabase(scene.bBlock);
        ASSERT_NE(oldB, nullptr);
        // The pointers and ids are gathered before the operation, because afterwards the block no
        // longer leads to the old drawings.
        ZyDbDatabase* oldC = ZyDbXref::xrefDatabase(blockNamed(*oldB, L"C"));
        const ZyDbObjectId bLineId = entitiesOf(scene.bBlock).at(0);
        const ZyDbObjectId cLineId = entitiesOf(blockNamed(*oldB, L"C")).at(0);
        // Stays open for read across the operation and covers the case of an object in use.
        ZyDbObjectPointer<ZyDbLine> bLine(bLineId, ZyDb::kForRead);
        ASSERT_TRUE(bLine);
        const ZyDbLine* cLine = nullptr;
        {
            // Opened and closed again, leaving just the address: the case of an object that nobody
            // has open, one level further in.
            ZyDbObjectPointer<ZyDbLine> opened(cLineId, ZyDb::kForRead);
            ASSERT_TRUE(opened);
            cLine = opened.object();
        }

        ASSERT_EQ(operation(scene.bBlock), Hosk::eOk);
        EXPECT_EQ(bLine->endPoint(), ZyGePoint3d(2, 0, 0));
        EXPECT_EQ(bLine->objectId(), bLineId);
        EXPECT_EQ(bLine->database(), oldB);
        // Closing has to work although the drawing has become a shell in the meantime.
        EXPECT_EQ(bLine->close(), Hosk::eOk);
        // Goes through a plain pointer to a closed object, which is valid only because the shell
        // keeps its objects in memory.
        EXPECT_EQ(cLine->objectId(), cLineId);
        EXPECT_EQ(cLine->database(), oldC);
        // Holds after detach and bind too, not just while the block is still a reference.
        EXPECT_EQ(bLineId.database()->xrefBlockId(), scene.bBlock);
        ZyDbObject* object = nullptr;
        EXPECT_NE(zydbOpenZyDbObject(object, bLineId, ZyDb::kForRead), Hosk::eOk);
        EXPECT_NE(zydbOpenZyDbObject(object, cLineId, ZyDb::kForRead), Hosk::eOk);
    }
}

TEST(ExternalReferences, SavedHostReloadsItsReferencesAndKeepsMissingOnes)
{
    NestedReferences scene;
    scene.attachB();
    // The host's file was first written before the attach, so it is saved again to hold the
    // reference.
    ASSERT_EQ(scene.host.saveAs(scene.folder / "host.pmf"), Hosk::eOk);
    {
        ZyDbDatabase reopened(false);
        // Reading the host also loads its references; no separate reload is needed.
        ASSERT_EQ(reopened.readPmfFile(scene.folder / "host.pmf"), Hosk::eOk);
        const ZyDbObjectId block = blockNamed(reopened, L"B");
        ASSERT_NE(ZyDbXref::xrefDatabase(block), nullptr);
        EXPECT_EQ(entitiesOf(block).size(), 2u);
    }
    // With b.pmf gone, reading the host still succeeds and just the reference stays empty.
    fs::remove(scene.folder / "b.pmf");
    ZyDbDatabase withoutB(false);
    ASSERT_EQ(withoutB.readPmfFile(scene.folder / "host.pmf"), Hosk::eOk);
    const ZyDbObjectId block = blockNamed(withoutB, L"B");
    ASSERT_FALSE(block.isNull()); // kept, unresolved
    EXPECT_EQ(ZyDbXref::xrefDatabase(block), nullptr);
    EXPECT_TRUE(entitiesOf(block).empty());
    ZyDbObjectId blockId;
    ZyDbObjectId referenceId;
    EXPECT_EQ(ZyDbXref::attach(withoutB, "b.pmf", L"B again", {0, 0, 0}, blockId, referenceId), Hosk::eFileNotFound);
    // A failed attach may leave no block at all or an erased one; both count as not added.
    EXPECT_TRUE(blockNamed(withoutB, L"B again").isNull() || blockNamed(withoutB, L"B again").isErased());
}

// Finds the holder in the drawing's named dictionary, or gives the null id when there is none.
ZyDbObjectId holderIn(ZyDbDatabase& drawing)
{
    ZyDbObjectPointer<ZyDbDictionary> root(drawing.namedObjectsDictionaryId(), ZyDb::kForRead);
    ZyDbObjectId id;
    return root && root->getAt(L"HOLDER", id) == Hosk::eOk ? id : ZyDbObjectId::kNull;
}

// Takes ids that point into referenced drawings through a save and reopen twice: once with the
// files in place, and once with a save made while b.pmf was away.
TEST(ExternalReferences, StoredIdsOfReferencedDrawingsSurviveSaveAndReopen)
{
    NestedReferences scene;
    scene.attachB();
    const ZyDbObjectId bLine = entitiesOf(scene.bBlock).at(0);
    const ZyDbObjectId cLine = entitiesOf(blockNamed(*ZyDbXref::xrefDatabase(scene.bBlock), L"C")).at(0);
    {
        ZyDbObjectPointer<ZyDbDictionary> root(scene.host.namedObjectsDictionaryId(), ZyDb::kForWrite);
        auto holder = std::make_unique<IdHolder>();
        // Both ids belong to other drawings than the one that files the holder.
        holder->first = bLine;
        holder->second = cLine; // two levels in
        IdHolder* raw = holder.get();
        ZyDbObjectId id;
        ASSERT_EQ(root->setAt(L"HOLDER", holder, id), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    ASSERT_EQ(scene.host.saveAs(scene.folder / "host.pmf"), Hosk::eOk);
    // Shared by the plain reopen and the one after the missing file. The ids have to lead into the
    // drawings that this reopened host loaded itself, not into those of the scene, which are still
    // in memory.
    const auto expectResolved = [&](ZyDbDatabase& reopened) {
        ZyDbObjectPointer<IdHolder> holder(holderIn(reopened), ZyDb::kForRead);
        ASSERT_TRUE(holder);
        ZyDbDatabase* b = ZyDbXref::xrefDatabase(blockNamed(reopened, L"B"));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(holder->first.database(), b);
        // The id is a new one, so the handle is what shows that it names the same line.
        EXPECT_EQ(holder->first.handle(), bLine.handle());
        ZyDbObjectPointer<ZyDbLine> inner(holder->second, ZyDb::kForRead);
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner->endPoint(), ZyGePoint3d(3, 0, 0));
        // Leads from the line's drawing c out to its block, which has to belong to the b found
        // above.
        EXPECT_EQ(holder->second.database()->xrefBlockId().database(), b);
    };
    {
        ZyDbDatabase reopened(false);
        ASSERT_EQ(reopened.readPmfFile(scene.folder / "host.pmf"), Hosk::eOk);
        expectResolved(reopened);
    }
    // Saved while its reference is missing, the id is kept as it was read and comes back with the file.
    fs::rename(scene.folder / "b.pmf", scene.folder / "b.away");
    {
        ZyDbDatabase withoutB(false);
        ASSERT_EQ(withoutB.readPmfFile(scene.folder / "host.pmf"), Hosk::eOk);
        ZyDbObjectPointer<IdHolder> holder(holderIn(withoutB), ZyDb::kForRead);
        ASSERT_TRUE(holder);
        // The id is not turned into null when its target cannot be found, although it does not
        // open.
        EXPECT_FALSE(holder->first.isNull());
        ZyDbObject* object = nullptr;
        EXPECT_NE(zydbOpenZyDbObject(object, holder->first, ZyDb::kForRead), Hosk::eOk);
        // Closes the holder so that it is no longer open when the drawing is saved.
        holder.close();
        // Overwrites the file while the id is unresolved; if saving dropped such ids, the last
        // check below would find nothing to resolve.
        ASSERT_EQ(withoutB.saveAs(scene.folder / "host.pmf"), Hosk::eOk);
    }
    fs::rename(scene.folder / "b.away", scene.folder / "b.pmf");
    ZyDbDatabase restored(false);
    ASSERT_EQ(restored.readPmfFile(scene.folder / "host.pmf"), Hosk::eOk);
    expectResolved(restored);
}

// Reading x loads y, and y asks for x again; loading has to end there instead of going round
// without end.
TEST(ExternalReferences, CircularReferencesStopAndTheDrawingOpens)
{
    TempFolder folder;
    {
        ZyDbDatabase x;
        // Both files have to exist before either can refer to the other, so they are first saved
        // empty.
        ASSERT_EQ(x.saveAs(folder / "x.pmf"), Hosk::eOk);
        ZyDbDatabase y;
        ASSERT_EQ(y.saveAs(folder / "y.pmf"), Hosk::eOk);
        ZyDbObjectId blockId;
        ZyDbObjectId referenceId;
        // At this point x.pmf holds no reference yet, so this attach is not circular; the next one
        // closes the circle.
        ASSERT_EQ(ZyDbXref::attach(y, "x.pmf", L"X", {0, 0, 0}, blockId, referenceId), Hosk::eOk);
        ASSERT_EQ(y.saveAs(folder / "y.pmf"), Hosk::eOk);
        // x now refers to y, which refers back to x.
        ASSERT_EQ(ZyDbXref::attach(x, "y.pmf", L"Y", {0, 0, 0}, blockId, referenceId), Hosk::eOk);
        ASSERT_EQ(x.saveAs(folder / "x.pmf"), Hosk::eOk);
    }
    ZyDbDatabase x(false);
    ASSERT_EQ(x.readPmfFile(folder / "x.pmf"), Hosk::eOk);
    ZyDbDatabase* y = ZyDbXref::xrefDatabase(blockNamed(x, L"Y"));
    ASSERT_NE(y, nullptr);
    // y's reference back to x stays unresolved.
    EXPECT_EQ(ZyDbXref::xrefDatabase(blockNamed(*y, L"X")), nullptr);
}

TEST(ExternalReferences, BindCopiesTheContentsAndDetachErases)
{
    NestedReferences scene;
    scene.attachB();
    ASSERT_EQ(ZyDbXref::bind(scene.bBlock), Hosk::eOk);
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(scene.bBlock, ZyDb::kForRead);
        // The block keeps its id through the bind and becomes an ordinary block.
        EXPECT_FALSE(block->isFromExternalReference());
        // The two entities are copies of b's line and of its reference to c, now owned by the
        // host.
        ASSERT_EQ(block->entityIds().size(), 2u);
        EXPECT_EQ(block->entityIds()[0].database(), &scene.host);
    }
    ZyDbObjectId blockId;
    ZyDbObjectId referenceId;
    // Attaches c directly, to have a reference that can be detached after B has been bound.
    ASSERT_EQ(ZyDbXref::attach(scene.host, "c.pmf", L"C here", {0, 0, 0}, blockId, referenceId), Hosk::eOk);
    ASSERT_EQ(ZyDbXref::detach(blockId), Hosk::eOk);
    EXPECT_TRUE(blockId.isErased());
    // Detaching erases the block and also the reference that places it.
    EXPECT_TRUE(referenceId.isErased());
}

// The reference blocks inside a bound reference become the host's: their paths start at the host's folder,
// and each is loaded, an overlay too, which showed nothing while its drawing was itself a reference.
TEST(ExternalReferences, BindTakesInTheReferencesNestedInTheBoundDrawing)
{
    // Runs once with c attached to b and once with c overlaid; the outcome after the bind has to
    // be the same.
    for (const bool overlaid : {false, true}) {
        TempFolder folder;
        // b and c are in a subfolder and the host is above it, so the path c.pmf would lead
        // nowhere from the host unless bind adjusts it.
        fs::create_directories(folder / "sub");
        {
            ZyDbDatabase c;
            addLine(c, 3.0);
            ASSERT_EQ(c.saveAs(folder / "sub/c.pmf"), Hosk::eOk);
            ZyDbDatabase b;
            ASSERT_EQ(b.saveAs(folder / "sub/b.pmf"), Hosk::eOk);
            ZyDbObjectId cBlock;
            ZyDbObjectId cReference;
            // Both functions take the same arguments, so the choice is made once through a
            // pointer.
            const auto attachC = overlaid ? &ZyDbXref::overlay : &ZyDbXref::attach;
            ASSERT_EQ(attachC(b, "c.pmf", L"C", {5, 0, 0}, cBlock, cReference), Hosk::eOk);
            ASSERT_EQ(b.saveAs(folder / "sub/b.pmf"), Hosk::eOk);
        }
        ZyDbDatabase host;
        ASSERT_EQ(host.saveAs(folder / "host.pmf"), Hosk::eOk);
        ZyDbObjectId bBlock;
        ZyDbObjectId bReference;
        ASSERT_EQ(ZyDbXref::attach(host, "sub/b.pmf", L"B", {0, 0, 0}, bBlock, bReference), Hosk::eOk);
        // Before the bind, an overlaid c is not loaded and an attached c is, so the null test has
        // to equal the flag.
        EXPECT_EQ(ZyDbXref::xrefDatabase(blockNamed(*ZyDbXref::xrefDatabase(bBlock), L"C")) == nullptr, overlaid);
        ASSERT_EQ(ZyDbXref::bind(bBlock), Hosk::eOk);

        // The name is made of the block's name, the number 0 and the record's own name.
        const ZyDbObjectId nested = blockNamed(host, L"B$0$C");
        ASSERT_FALSE(nested.isNull()) << overlaid;
        ZyDbDatabase* c = ZyDbXref::xrefDatabase(nested);
        ASSERT_NE(c, nullptr) << overlaid;
        // c now leads outward to the host's own block and no longer to a block in b.
        EXPECT_EQ(c->xrefBlockId(), nested);
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> block(nested, ZyDb::kForRead);
            // Compared as paths, so the kind of separator stored does not matter.
            EXPECT_EQ(fs::path(block->pathName()), fs::path("sub") / "c.pmf");
            EXPECT_EQ(block->xrefDatabase(), c);
        }
        // The bound reference now shows c's line through the host's own block.
        ZyDbObjectPointer<ZyDbBlockReference> reference(bReference, ZyDb::kForRead);
        ZyDbExtents extents;
        ASSERT_EQ(reference->getGeomExtents(extents), Hosk::eOk);
        // The insertion at x = 5 plus the line's length of 3, the same extents as an unbound
        // reference gives.
        EXPECT_EQ(extents.maxPoint(), ZyGePoint3d(8, 0, 0)) << overlaid;
        static_cast<void>(reference.close());

        // Saved and opened again, the host finds the file by the adjusted path.
        ASSERT_EQ(host.saveAs(folder / "host.pmf"), Hosk::eOk);
        ZyDbDatabase reopened(false);
        ASSERT_EQ(reopened.readPmfFile(folder / "host.pmf"), Hosk::eOk);
        // Loading through the saved path shows that the adjusted path was filed, not just held in
        // memory.
        EXPECT_NE(ZyDbXref::xrefDatabase(blockNamed(reopened, L"B$0$C")), nullptr) << overlaid;
    }
}

// Adds a record of `kind` named `name` to the drawing, and gives a layer the line type `linetype`.
template <class Record>
ZyDbObjectId addRecord(ZyDbDatabase& drawing, ZyDb::SymbolTableKind kind, const std::wstring& name,
                       ZyDbObjectId linetype = {})
{
    // Opens the table that belongs to the kind, so Record and kind have to match.
    ZyDbObjectPointer<ZyDbSymbolTable> table(drawing.symbolTableId(kind), ZyDb::kForWrite);
    auto record = std::make_unique<Record>();
    EXPECT_EQ(record->setName(name), Hosk::eOk);
    // Only layers have this setter; if constexpr leaves the call out for other record types, which
    // would not compile with it.
    if constexpr (std::is_same_v<Record, ZyDbLayerTableRecord>) {
        // A null line type leaves the layer with the one it was created with.
        if (!linetype.isNull())
            record->setLinetypeObjectId(linetype);
    }
    Record* raw = record.get();
    ZyDbObjectId id;
    EXPECT_EQ(table->add(id, record), Hosk::eOk);
    EXPECT_EQ(raw->close(), Hosk::eOk);
    return id;
}

std::wstring recordName(ZyDbObjectId id)
{
    ZyDbObjectPointer<ZyDbSymbolTableRecord> record(id, ZyDb::kForRead);
    // The fallback text equals no name used in the tests, so an id that does not open fails the
    // comparison with a readable message.
    return record ? record->getName() : std::wstring(L"(does not open)");
}

// Binding gives the reference's records the block's name and the lowest free number as a prefix, so that they
// never merge with the host's records of the same name, and the bound entities point at the renamed records.
// Layer "0" and the standard line types stay shared.
TEST(ExternalReferences, BindPrefixesTheReferencesRecords)
{
    TempFolder folder;
    {
        ZyDbDatabase b;
        const ZyDbObjectId dashed = addRecord<ZyDbLinetypeTableRecord>(b, ZyDb::kLinetypeTable, L"Dashed");
        // Nothing drawn uses Dashed directly; it reaches the host only because the layer Walls
        // refers to it.
        const ZyDbObjectId walls = addRecord<ZyDbLayerTableRecord>(b, ZyDb::kLayerTable, L"Walls", dashed);
        addRecord<ZyDbLayerTableRecord>(b, ZyDb::kLayerTable, L"Unused");
        const ZyDbObjectId onWalls = addLine(b, 1.0);
        {
            ZyDbObjectPointer<ZyDbLine> line(onWalls, ZyDb::kForWrite);
            ASSERT_EQ(line->setLayer(walls), Hosk::eOk);
        }
        addLine(b, 2.0); // on layer 0
        ASSERT_EQ(b.saveAs(folder / "b.pmf"), Hosk::eOk);
    }
    ZyDbDatabase host;
    const ZyDbObjectId hostWalls = addRecord<ZyDbLayerTableRecord>(host, ZyDb::kLayerTable, L"Walls");
    // An earlier bind of a reference of the same name took number 0 for the layer, but not for the line type.
    const ZyDbObjectId taken = addRecord<ZyDbLayerTableRecord>(host, ZyDb::kLayerTable, L"B$0$Walls");
    ZyDbObjectId blockId;
    ZyDbObjectId referenceId;
    // The host has not been saved, so the reference is given by its full path and not by a
    // relative one.
    ASSERT_EQ(ZyDbXref::attach(host, folder / "b.pmf", L"B", {0, 0, 0}, blockId, referenceId), Hosk::eOk);
    ASSERT_EQ(ZyDbXref::bind(blockId), Hosk::eOk);

    const std::vector<ZyDbObjectId> bound = entitiesOf(blockId);
    // The copies keep the order in which the lines were added: first the one on Walls, then the
    // one on layer 0.
    ASSERT_EQ(bound.size(), 2u);
    ZyDbObjectPointer<ZyDbLine> wallLine(bound[0], ZyDb::kForRead);
    ZyDbObjectPointer<ZyDbLine> zeroLine(bound[1], ZyDb::kForRead);
    ASSERT_TRUE(wallLine && zeroLine);
    const ZyDbObjectId boundWalls = wallLine->layerId();
    EXPECT_EQ(boundWalls.database(), &host);
    EXPECT_NE(boundWalls, hostWalls);
    EXPECT_NE(boundWalls, taken);
    // B$0$Walls is taken, so the layer gets number 1.
    EXPECT_EQ(recordName(boundWalls), L"B$1$Walls");
    EXPECT_EQ(zeroLine->layerId(), host.layerZero());
    // The line follows its layer, and that setting maps to the host's own by-layer line type and
    // not to a prefixed copy.
    EXPECT_EQ(wallLine->linetypeId(), host.byLayerLinetype());
    {
        ZyDbObjectPointer<ZyDbLayerTableRecord> layer(boundWalls, ZyDb::kForRead);
        ASSERT_TRUE(layer);
        // The number is chosen for each record by itself: no B$0$Dashed existed, so the line type
        // gets 0 although its layer got 1.
        EXPECT_EQ(recordName(layer->linetypeObjectId()), L"B$0$Dashed");
        EXPECT_EQ(layer->linetypeObjectId().database(), &host);
    }
    // The host's own records keep their names, and a record that nothing bound uses stays behind.
    EXPECT_EQ(recordName(hostWalls), L"Walls");
    EXPECT_EQ(recordName(taken), L"B$0$Walls");
    ZyDbObjectPointer<ZyDbSymbolTable> layers(host.layerTableId(), ZyDb::kForRead);
    EXPECT_FALSE(layers->has(L"B$0$Unused"));
    EXPECT_FALSE(layers->has(L"B$1$0"));
}

// Adds a block holding one entity: a line when no block is given, otherwise a reference to the
// given block. Calling it with the result of an earlier call nests the blocks.
ZyDbObjectId addBlockWith(ZyDbDatabase& drawing, const std::wstring& name, ZyDbObjectId referenced)
{
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(drawing.blockTableId(), ZyDb::kForWrite);
    auto block = std::make_unique<ZyDbBlockTableRecord>();
    EXPECT_EQ(block->setName(name), Hosk::eOk);
    // The block and its entity are both used after their owning pointers have been handed over, so
    // plain pointers are kept for appending and closing.
    ZyDbBlockTableRecord* raw = block.get();
    ZyDbObjectId blockId;
    EXPECT_EQ(blocks->add(blockId, block), Hosk::eOk);
    std::unique_ptr<ZyDbEntity> entity;
    if (referenced.isNull())
        entity = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    else
        entity = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 0, 0), referenced);
    entity->setDatabaseDefaults(&drawing);
    ZyDbEntity* placed = entity.get();
    ZyDbObjectId entityId;
    EXPECT_EQ(raw->appendObject(entityId, entity), Hosk::eOk);
    EXPECT_EQ(placed->close(), Hosk::eOk);
    EXPECT_EQ(raw->close(), Hosk::eOk);
    return blockId;
}

TEST(BlockReferences, DirectAndNestedReferencesOfABlock)
{
    ZyDbDatabase drawing;
    const ZyDbObjectId inner = addBlockWith(drawing, L"Inner", {});
    const ZyDbObjectId outer = addBlockWith(drawing, L"Outer", inner);
    // Places Outer twice in model space; Inner itself is placed only inside Outer.
    for (const double x : {0.0, 10.0}) {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
        auto reference = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(x, 0, 0), outer);
        ZyDbBlockReference* raw = reference.get();
        ZyDbObjectId id;
        ASSERT_EQ(space->appendObject(id, reference), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(inner, ZyDb::kForRead);
    std::vector<ZyDbObjectId> ids;
    ASSERT_EQ(block->getBlockReferenceIds(ids), Hosk::eOk);
    // Direct references: just the one inside Outer.
    EXPECT_EQ(ids.size(), 1u);
    ASSERT_EQ(block->getBlockReferenceIds(ids, true), Hosk::eOk);
    // With nesting, the one inside Outer and the two that place Outer make 3. The vector still
    // held an id from the call before, so the call replaces its contents rather than adding to
    // them.
    EXPECT_EQ(ids.size(), 3u);
}

// Opens the block for read just for the query, so it can be asked while a reference is open for
// write.
std::vector<ZyDbObjectId> referencesOf(ZyDbObjectId blockId)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
    std::vector<ZyDbObjectId> ids;
    EXPECT_EQ(block->getBlockReferenceIds(ids), Hosk::eOk);
    return ids;
}

// The back index of a block follows its references through append, erase, a change of block (seen while the
// reference is still open), undo and redo of each, and a save and reopen.
TEST(BlockReferences, TheBackIndexFollowsEveryChangeOfAReference)
{
    TempFolder folder;
    ZyDbDatabase drawing;
    const ZyDbObjectId first = addBlockWith(drawing, L"First", {});
    const ZyDbObjectId second = addBlockWith(drawing, L"Second", {});
    using Ids = std::vector<ZyDbObjectId>;
    ZyDbObjectId reference;
    // Makes one change to the reference as one undo step. It captures the id by reference, because
    // the id is still null here and is filled by the append below.
    const auto step = [&](const std::function<void(ZyDbBlockReference&)>& change) {
        drawing.beginUndoStep();
        ZyDbObjectPointer<ZyDbBlockReference> opened(reference, ZyDb::kForWrite);
        ASSERT_TRUE(opened);
        change(*opened.object());
        // Closed by hand, so that the change is finished before the undo step ends.
        ASSERT_EQ(opened->close(), Hosk::eOk);
        drawing.endUndoStep();
    };
    // The append cannot go through step, which opens a reference that already exists.
    drawing.beginUndoStep();
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
        auto placed = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 0, 0), first);
        ZyDbBlockReference* raw = placed.get();
        ASSERT_EQ(space->appendObject(reference, placed), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    drawing.endUndoStep();
    EXPECT_EQ(referencesOf(first), Ids{reference});

    step([](ZyDbBlockReference& placed) { ASSERT_EQ(placed.erase(true), Hosk::eOk); });
    EXPECT_EQ(referencesOf(first), Ids{});
    // Undoing the erase has to put the reference back into the index, not just bring back the
    // object.
    ASSERT_EQ(drawing.undo(), Hosk::eOk);
    EXPECT_EQ(referencesOf(first), Ids{reference});

    step([&](ZyDbBlockReference& placed) {
        ASSERT_EQ(placed.setBlockTableRecord(second), Hosk::eOk);
        // Asked inside the change, before the reference is closed, so the index has to be updated
        // by the setter and not by the close.
        EXPECT_EQ(referencesOf(second), Ids{reference});
    });
    EXPECT_EQ(referencesOf(first), Ids{});
    EXPECT_EQ(referencesOf(second), Ids{reference});
    // Undo has to repair two indexes at once: First gets the reference back and Second loses it.
    ASSERT_EQ(drawing.undo(), Hosk::eOk);
    EXPECT_EQ(referencesOf(first), Ids{reference});
    EXPECT_EQ(referencesOf(second), Ids{});
    ASSERT_EQ(drawing.redo(), Hosk::eOk);
    EXPECT_EQ(referencesOf(first), Ids{});
    EXPECT_EQ(referencesOf(second), Ids{reference});

    ASSERT_EQ(drawing.saveAs(folder / "blocks.pmf"), Hosk::eOk);
    ZyDbDatabase reopened(false);
    ASSERT_EQ(reopened.readPmfFile(folder / "blocks.pmf"), Hosk::eOk);
    EXPECT_EQ(referencesOf(blockNamed(reopened, L"First")), Ids{});
    const Ids loaded = referencesOf(blockNamed(reopened, L"Second"));
    ASSERT_EQ(loaded.size(), 1u);
    // The ids belong to two different drawings, so the handles are compared.
    EXPECT_EQ(loaded[0].handle(), reference.handle());
}

// Logs the insert stages.
class InsertLog : public ZyRxEventReactor {
public:
    // Registered for the life of the log; the destructor takes it off again, so later tests do not
    // call into a destroyed object.
    InsertLog() { zyrxEvent()->addReactor(this); }
    ~InsertLog() override { zyrxEvent()->removeReactor(this); }

    std::vector<std::wstring> entries;

    void beginInsert(ZyDbDatabase*, const std::wstring& blockName, ZyDbDatabase*) override
    {
        entries.push_back(L"begin " + blockName);
    }
    void endInsert(ZyDbDatabase*) override { entries.push_back(L"end"); }
    void postEndDeepClone(ZyDbIdMapping& mapping) override
    {
        // Logs the number of the clone's context, which shows which kind of copy was made.
        entries.push_back(L"clone " + std::to_wstring(mapping.deepCloneContext()));
    }
};

TEST(BlockReferences, InsertCopiesAModelSpaceIntoABlockWithItsLayers)
{
    ZyDbDatabase source;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(source.layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        ASSERT_EQ(layer->setName(L"Doors"), Hosk::eOk);
        ZyDbObjectId layerId;
        ASSERT_EQ(layers->add(layerId, layer), Hosk::eOk);
        // The line starts on the default layer and is moved to Doors below, so the copy has a
        // layer to bring along.
        const ZyDbObjectId lineId = addLine(source, 4.0);
        ZyDbObjectPointer<ZyDbLine> line(lineId, ZyDb::kForWrite);
        ASSERT_EQ(line->setLayer(layerId), Hosk::eOk);
    }
    ZyDbDatabase host;
    // Created after the source is filled, so it records the insert alone.
    InsertLog log;
    ZyDbObjectId blockId;
    ASSERT_EQ(ZyDbXref::insert(host, L"Door", source, blockId), Hosk::eOk);
    // The contents are cloned once, between the begin and end notices.
    EXPECT_EQ(log.entries, (std::vector<std::wstring>{L"begin Door", L"clone 6", L"end"}));
    const std::vector<ZyDbObjectId> contents = entitiesOf(blockId);
    ASSERT_EQ(contents.size(), 1u);
    ZyDbObjectPointer<ZyDbLine> line(contents[0], ZyDb::kForRead);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->database(), &host);
    EXPECT_EQ(line->blockId(), blockId);
    // The host had no layer Doors, so it came with the line, and under its plain name: insert adds
    // no prefix here, unlike bind.
    EXPECT_EQ(line->layer(), L"Doors");
}

} // namespace
