// Deep clone within a drawing and into another: what is copied, how ids are translated, and when the clones
// are first committed.
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDeepClone.h"
#include "ZyDbDictionary.h"
#include "ZyDbEditor.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTable.h"
#include "ZyRxEventReactor.h"
#include "ZyRxRegistration.h"

#include <gtest/gtest.h>

namespace {

// An object with two soft pointers that records what its clones go through.
class CloneProbe : public ZyDbObject {
public:
    // Everything recorded here lives on the object itself and is not filed, so a clone starts with
    // empty lists and zero counters and shows only what happened to it.
    ZYRX_DECLARE_MEMBERS(CloneProbe);

    // Both ids are null unless the test sets them, and they are the only data a probe files beyond
    // its base class.
    ZyDbObjectId first;
    ZyDbObjectId second;
    // The filer types of every read, with the address that read them.
    std::vector<std::pair<int, const void*>> reads;
    // For each really closing subClose: whether the object was new, and how many reads it had seen.
    std::vector<std::pair<bool, std::size_t>> commits;
    // How often the class's own clone hooks were asked, within a drawing and into another.
    mutable int deepCloneCalls = 0;
    // The hooks are const and run on the source object, so the counters must be mutable and are
    // read from the original, not from the clone.
    mutable int wblockCloneCalls = 0;

    // Counts the call and leaves the cloning to the base class, so the probe goes through the
    // ordinary clone path unchanged.
    Hosk::ErrorStatus subDeepClone(ZyDbObject* owner, ZyDbObject*& clone, ZyDbIdMapping& mapping,
                                   bool isPrimary) const override
    {
        ++deepCloneCalls;
        return ZyDbObject::subDeepClone(owner, clone, mapping, isPrimary);
    }
    Hosk::ErrorStatus subWblockClone(ZyDbObject* owner, ZyDbObject*& clone, ZyDbIdMapping& mapping,
                                     bool isPrimary) const override
    {
        ++wblockCloneCalls;
        return ZyDbObject::subWblockClone(owner, clone, mapping, isPrimary);
    }

    // The base class reads first and the two ids follow in the order pmfOutFields writes them.
    // Swapping any of these steps on one side only would mix up the fields.
    Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        const Hosk::ErrorStatus status = ZyDbObject::pmfInFields(filer);
        // The address is kept with the filer type so that a test can tell one object read twice
        // from two objects read once each.
        reads.emplace_back(filer->filerType(), this);
        filer->readSoftPointerId(&first);
        filer->readSoftPointerId(&second);
        // An error from the base class wins; otherwise the filer's own status reports whether the
        // two id reads went well.
        return status != Hosk::eOk ? status : filer->filerStatus();
    }
    Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        const Hosk::ErrorStatus status = ZyDbObject::pmfOutFields(filer);
        filer->writeSoftPointerId(first);
        filer->writeSoftPointerId(second);
        return status != Hosk::eOk ? status : filer->filerStatus();
    }

protected:
    void subClose() override
    {
        // A close that does not really close the object is not counted. The entry is made before
        // the base class does its part, so it shows the state the object brings to the close.
        if (isReallyClosing())
            commits.emplace_back(isNewObject(), reads.size());
        ZyDbObject::subClose();
    }
};

ZYRX_DEFINE_MEMBERS(CloneProbe, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"CLONE_PROBE", L"TEST").withConstructor().withVersions(1, 1));

// Counts the clone stages and may add an id to the clone set when a clone begins.
class CloneStageReactor : public ZyRxEventReactor {
public:
    // Listens for as long as the object lives: a test declares it before the clone call, and the
    // destructor takes it off the event source again.
    CloneStageReactor() { zyrxEvent()->addReactor(this); }
    ~CloneStageReactor() override { zyrxEvent()->removeReactor(this); }

    // While this is null the reactor only records the stages and leaves the clone set alone.
    ZyDbObjectId extra;
    std::vector<std::string> stages;

    void beginDeepClone(ZyDbDatabase*, ZyDbIdMapping& mapping) override
    {
        stages.push_back("begin");
        // The mapping passed in must also be the current one during the clone; the first test
        // checks that none is current afterwards.
        EXPECT_EQ(ZyDbIdMapping::current(), &mapping);
        if (!extra.isNull())
            mapping.cloneSet().push_back(extra);
    }
    void beginDeepCloneXlation(ZyDbIdMapping&) override { stages.push_back("translate"); }
    void endDeepClone(ZyDbIdMapping&) override { stages.push_back("end"); }
    void postEndDeepClone(ZyDbIdMapping&) override { stages.push_back("post"); }
};

struct ProbeDrawing {
    ZyDbDatabase drawing;
    ZyDbObjectId dictionary;

    // Adds a probe to the drawing's own dictionary under the key. Probes that are pointed to must
    // be added first, because their ids are arguments here.
    ZyDbObjectId addProbe(const std::wstring& key, ZyDbObjectId first = {}, ZyDbObjectId second = {})
    {
        ZyDbObjectPointer<ZyDbDictionary> probes(dictionary, ZyDb::kForWrite);
        auto probe = std::make_unique<CloneProbe>();
        probe->first = first;
        probe->second = second;
        // The plain pointer is taken before setAt, which receives the unique_ptr by reference and
        // may empty it. The object is still open after setAt and has to be closed through this
        // pointer.
        CloneProbe* raw = probe.get();
        ZyDbObjectId id;
        EXPECT_EQ(probes->setAt(key, probe, id), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        return id;
    }

    ProbeDrawing()
    {
        ZyDbObjectPointer<ZyDbDictionary> root(drawing.namedObjectsDictionaryId(), ZyDb::kForWrite);
        auto made = std::make_unique<ZyDbDictionary>();
        ZyDbDictionary* raw = made.get();
        EXPECT_EQ(root->setAt(L"PROBES", made, dictionary), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
    }
};

// Looks the source up as the key of a pair and returns the mapped value. A null result means that
// the mapping holds no clone for that object.
ZyDbObjectId cloneOf(const ZyDbIdMapping& mapping, ZyDbObjectId source)
{
    ZyDbIdPair pair(source, ZyDbObjectId::kNull, false);
    return mapping.compute(pair) ? pair.value : ZyDbObjectId::kNull;
}

CloneProbe* probeAt(ZyDbObjectId id)
{
    ZyDbObjectPointer<CloneProbe> probe(id, ZyDb::kForRead);
    return probe.object();
}

TEST(DeepClone, WithinADrawingPointersFollowTheClonesAndCommitComesLast)
{
    ProbeDrawing scene;
    const ZyDbObjectId c = scene.addProbe(L"C");
    const ZyDbObjectId b = scene.addProbe(L"B");
    const ZyDbObjectId a = scene.addProbe(L"A", b, c);
    CloneStageReactor stages;

    ZyDbIdMapping mapping(ZyDb::kDcCopy, nullptr, nullptr);
    // A is cloned before B although it points to B, so its pointer can only be settled once both
    // clones exist. C is left out on purpose, to show a pointer that leaves the clone set.
    ASSERT_EQ(ZyDbDeepClone::deepCloneObjects({a, b}, scene.dictionary, mapping), Hosk::eOk);
    EXPECT_EQ(ZyDbIdMapping::current(), nullptr);
    const ZyDbObjectId aClone = cloneOf(mapping, a);
    const ZyDbObjectId bClone = cloneOf(mapping, b);
    ASSERT_FALSE(aClone.isNull());
    ASSERT_FALSE(bClone.isNull());
    EXPECT_TRUE(cloneOf(mapping, c).isNull());

    CloneProbe* copy = probeAt(aClone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->first, bClone);
    EXPECT_EQ(copy->second, c); // not cloned: stays on the original
    EXPECT_EQ(copy->ownerId(), scene.dictionary);
    // Read through the deep-clone filer, then the translation filer, by the same object.
    ASSERT_EQ(copy->reads.size(), 2u);
    EXPECT_EQ(copy->reads[0].first, ZyDb::kDeepCloneFiler);
    EXPECT_EQ(copy->reads[1].first, ZyDb::kIdXlateFiler);
    EXPECT_EQ(copy->reads[0].second, copy->reads[1].second);
    // First committed after the translation, as a new object.
    ASSERT_FALSE(copy->commits.empty());
    EXPECT_TRUE(copy->commits.front().first);
    // Two reads seen at the first commit means that both the copying read and the translating read
    // were over by then.
    EXPECT_EQ(copy->commits.front().second, 2u);
    EXPECT_EQ(stages.stages, (std::vector<std::string>{"begin", "translate", "end", "post"}));
    EXPECT_EQ(probeAt(a)->deepCloneCalls, 1);
    EXPECT_EQ(probeAt(a)->wblockCloneCalls, 0);

    ZyDbObjectPointer<ZyDbDictionary> probes(scene.dictionary, ZyDb::kForRead);
    // Three originals and two clones: both clones were entered in the dictionary that owns them.
    EXPECT_EQ(probes->numEntries(), 5u);
    EXPECT_TRUE(probes->has(aClone) && probes->has(bClone));
}

TEST(DeepClone, AReactorMayAddToTheCloneSet)
{
    ProbeDrawing scene;
    const ZyDbObjectId a = scene.addProbe(L"A");
    const ZyDbObjectId b = scene.addProbe(L"B", a);
    CloneStageReactor stages;
    stages.extra = b;
    ZyDbIdMapping mapping(ZyDb::kDcCopy, nullptr, nullptr);
    // Only A is asked for. The reactor adds B at the begin stage, so B must be cloned too and its
    // pointer must lead to A's clone.
    ASSERT_EQ(scene.drawing.deepCloneObjects({a}, scene.dictionary, mapping), Hosk::eOk);
    const ZyDbObjectId bClone = cloneOf(mapping, b);
    ASSERT_FALSE(bClone.isNull());
    EXPECT_EQ(probeAt(bClone)->first, cloneOf(mapping, a));
}

ZyDbObjectId addLayer(ZyDbDatabase& drawing, const std::wstring& name)
{
    ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing.layerTableId(), ZyDb::kForWrite);
    auto layer = std::make_unique<ZyDbLayerTableRecord>();
    EXPECT_EQ(layer->setName(name), Hosk::eOk);
    // A colour set by hand, so that the test can tell a layer copied with its contents from a
    // fresh one of the same name.
    layer->setColorIndex(5);
    ZyDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Hosk::eOk);
    return id;
}

ZyDbObjectId addLine(ZyDbDatabase& drawing, ZyDbObjectId layer)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
    auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(5, 0, 0));
    // The defaults go in before the layer, so that the layer set explicitly is the one that stays.
    line->setDatabaseDefaults(&drawing);
    EXPECT_EQ(line->setLayer(layer), Hosk::eOk);
    ZyDbLine* raw = line.get();
    ZyDbObjectId id;
    EXPECT_EQ(space->appendObject(id, line), Hosk::eOk);
    EXPECT_EQ(raw->close(), Hosk::eOk);
    return id;
}

TEST(DeepClone, IntoAnotherDrawingHardPointersBringOrFindRecordsAndSoftOnesBecomeNull)
{
    ProbeDrawing source;
    const ZyDbObjectId walls = addLayer(source.drawing, L"Walls");
    const ZyDbObjectId onWalls = addLine(source.drawing, walls);
    const ZyDbObjectId onZero = addLine(source.drawing, source.drawing.layerZero());
    const ZyDbObjectId target = source.addProbe(L"Target");
    const ZyDbObjectId pointing = source.addProbe(L"Pointing", target);

    ZyDbDatabase destination;
    ZyDbIdMapping lines(ZyDb::kDcWblock, nullptr, nullptr);
    ASSERT_EQ(ZyDbDeepClone::wblockCloneObjects({onWalls, onZero}, destination.modelSpaceId(), lines), Hosk::eOk);
    // The mapping was built with two null drawings; the clone call filled in both, from the
    // sources and from the new owner.
    EXPECT_EQ(lines.origDb(), &source.drawing);
    EXPECT_EQ(lines.destDb(), &destination);

    ZyDbObjectPointer<ZyDbLine> wallLine(cloneOf(lines, onWalls), ZyDb::kForRead);
    ZyDbObjectPointer<ZyDbLine> zeroLine(cloneOf(lines, onZero), ZyDb::kForRead);
    ASSERT_TRUE(wallLine && zeroLine);
    EXPECT_EQ(wallLine->database(), &destination);
    EXPECT_EQ(wallLine->blockId(), destination.modelSpaceId());
    EXPECT_EQ(zeroLine->layerId(), destination.layerZero()); // found by name
    // A hard pointer that was never set by hand is translated as well, to the destination's own
    // record.
    EXPECT_EQ(wallLine->linetypeId(), destination.byLayerLinetype());
    ZyDbObjectPointer<ZyDbLayerTableRecord> broughtLayer(wallLine->layerId(), ZyDb::kForRead);
    ASSERT_TRUE(broughtLayer);
    EXPECT_EQ(broughtLayer->database(), &destination);
    EXPECT_EQ(broughtLayer->getName(), L"Walls");
    EXPECT_EQ(broughtLayer->colorIndex(), 5);
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(destination.modelSpaceId(), ZyDb::kForRead);
    EXPECT_EQ(space->entityIds().size(), 2u);

    ZyDbIdMapping probes(ZyDb::kDcWblock, nullptr, nullptr);
    // The call must be made on the drawing that receives the clones. The refused call leaves the
    // mapping usable, as the next call passes the same one.
    EXPECT_EQ(source.drawing.wblockCloneObjects({pointing}, destination.namedObjectsDictionaryId(), probes),
              Hosk::eOtherDatabase);
    ASSERT_EQ(destination.wblockCloneObjects({pointing}, destination.namedObjectsDictionaryId(), probes), Hosk::eOk);
    CloneProbe* copy = probeAt(cloneOf(probes, pointing));
    ASSERT_NE(copy, nullptr);
    // The target was not in the clone set. Within one drawing such a soft pointer stays on the
    // original, but here it may not lead back into the source drawing.
    EXPECT_TRUE(copy->first.isNull());
    EXPECT_EQ(copy->reads.front().first, ZyDb::kWblockCloneFiler);
    EXPECT_EQ(probeAt(pointing)->wblockCloneCalls, 1);
}

} // namespace

namespace {

TEST(DeepClone, ACopyInACommandIsTakenBackByOneUndo)
{
    ZyDbDatabase drawing;
    const ZyDbObjectId original = addLine(drawing, drawing.layerZero());
    ZyDbIdMapping mapping(ZyDb::kDcCopy, nullptr, nullptr);
    ZyDbEditor& editor = ZyDbEditor::instance();
    // The editor is one shared instance, so the test clears it before its command and again at the
    // end, while the drawing still exists.
    editor.reset();
    // The clone runs inside the command's callback, which is what lets a single undo take back the
    // whole copy.
    ASSERT_EQ(editor.runCommand(L"COPY", {original}, &drawing,
                                [&] { return drawing.deepCloneObjects({original}, drawing.modelSpaceId(), mapping); }),
              Hosk::eOk);
    const ZyDbObjectId copy = cloneOf(mapping, original);
    ASSERT_FALSE(copy.isNull());
    EXPECT_FALSE(copy.isErased());
    ASSERT_EQ(editor.undo(&drawing), Hosk::eOk);
    // Undo erases the copy but keeps its id valid, so the same id answers again after the redo.
    EXPECT_TRUE(copy.isErased());
    EXPECT_FALSE(original.isErased());
    ASSERT_EQ(editor.redo(&drawing), Hosk::eOk);
    EXPECT_FALSE(copy.isErased());
    ZyDbObjectPointer<ZyDbLine> line(copy, ZyDb::kForRead);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->endPoint(), ZyGePoint3d(5, 0, 0));
    editor.reset();
}

} // namespace
