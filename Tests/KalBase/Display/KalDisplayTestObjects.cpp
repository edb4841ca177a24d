/*
 * Supplies the entities and representations that display tests draw, with a journal of what
 * happened meanwhile. A representation names in worksWith the entity class it serves, and the
 * drawing ones send an outline or a body made from the box's location and size to the stream they
 * are given. The journal works both ways: draw and move methods add transformations, counts and
 * indices to it, while fields set in it beforehand make the plan's draw name a component or run a
 * nested stream. Some representations fail on purpose, by a status or an exception, and one
 * answers grips instead of drawing.
 */
#include "KalDisplayTestObjects.h"

#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamExtent.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "ZyDbBlockReference.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include <stdexcept>

namespace {

constexpr auto kEntitySpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_DISPLAY_BOX", L"")
                                 .withConstructor()
                                 .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);
// Despite its name this also serves KalDbTestPlanProps and KalDbTestStyle, which are not
// representations.
constexpr auto kRepSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_DISP_REP", L"")
                              .withConstructor()
                              .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

// The entity must be a KalDbTestBox or derived from it, since the result of the cast is used
// without a test for null. The classes named by worksWith meet this: the door and the faulty wall
// both derive from the box.
const KalDbTestBox& boxOf(const ZyDbEntity* entity)
{
    return *KalDbTestBox::cast(entity);
}

// Both lists grow together, so the same index in each belongs to the same draw.
void record(const KalStreamHosk& stream)
{
    KalDisplayJournal::get().insertionXforms.push_back(stream.insertionXform());
    KalDisplayJournal::get().currentXforms.push_back(stream.currentXform());
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbTestBox, KalDbEntity, kEntitySpec);
KAL_DEFINE_MEMBERS(KalDbTestDoor, KalDbTestBox, kEntitySpec);
KAL_DEFINE_MEMBERS(KalDbTestPlanRep, KalDbDispRep, kRepSpec);
KAL_DEFINE_MEMBERS(KalDbTestFaultyWall, KalDbTestBox, kEntitySpec);
KAL_DEFINE_MEMBERS(KalDbTestFaultyRep, KalDbDispRep, kRepSpec);
KAL_DEFINE_MEMBERS(KalDbTestPlanProps, KalDbDispProps, kRepSpec);
KAL_DEFINE_MEMBERS(KalDbTestStyle, KalDbObject, kRepSpec);
KAL_DEFINE_MEMBERS(KalDbTestModelRep, KalDbDispRep, kRepSpec);
KAL_DEFINE_MEMBERS(KalDbTestDoorRep, KalDbDispRep, kRepSpec);
KAL_DEFINE_MEMBERS(KalDbTestGripRep, KalDbDispRep, kRepSpec);

// The journal is made on the first call and then lasts for the whole process, so its contents
// carry over from test to test until it is reset.
KalDisplayJournal& KalDisplayJournal::get()
{
    static KalDisplayJournal journal;
    return journal;
}

const ZyRxClass* KalDbTestPlanRep::worksWith() const
{
    return KalDbTestBox::desc();
}

const ZyRxClass* KalDbTestPlanRep::displayPropsClass() const
{
    return KalDbTestPlanProps::desc();
}

// The elevation is copied only if the base copy succeeded and the source is a KalDbTestPlanProps.
// A source of another class leaves it unchanged, and the base's status is returned either way.
Hosk::ErrorStatus KalDbTestPlanProps::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    if (const auto* other = KalDbTestPlanProps::cast(source); status == Hosk::eOk && other != nullptr)
        cutElevation = other->cutElevation;
    return status;
}

// The base's fields are handled by writeFields and the lambda adds the one double; pmfInFields has
// to read the same fields in the same order.
Hosk::ErrorStatus KalDbTestPlanProps::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] { filer->writeDouble(cutElevation); });
}

Hosk::ErrorStatus KalDbTestPlanProps::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t) { filer->readDouble(&cutElevation); });
}

bool KalDbTestPlanRep::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const
{
    // The footprint in the entity's own coordinates, placed by the insertion transformation that the stream
    // already holds: nothing is pushed for the location, which is added here.
    const KalDbTestBox& box = boxOf(entity);
    const ZyGePoint3d& at = box.location;
    // The height is ignored. A box at the origin of size 120 by 6 by 120 gives (0,0,0), (120,0,0),
    // (120,6,0) and (0,6,0), which the closed flag below turns into four sides.
    const ZyGePoint3d corners[] = {at, at + ZyGeVector3d(box.size.x, 0, 0),
                                   at + ZyGeVector3d(box.size.x, box.size.y, 0), at + ZyGeVector3d(0, box.size.y, 0)};
    record(stream);
    KalDisplayJournal::get().representations.push_back(objectId());
    // The name is set before the outline is streamed, so that it is already in place when the
    // outline arrives.
    if (KalDbTestDoor::cast(entity) != nullptr && !KalDisplayJournal::get().doorComponentName.empty())
        stream.setComponentName(KalDisplayJournal::get().doorComponentName);
    stream.stream(corners, true, KalPointListType::kOutline);
    ++KalDisplayJournal::get().draws;
    if (const ZyDbObjectId block = KalDisplayJournal::get().measureBlockInDraw; !block.isNull()) {
        // A second stream measures a block while the outer one is still drawing. It takes over the
        // outer stack of block references and shows only this representation, so the outer
        // stream's own state is not touched.
        KalStreamExtent extents(stream.database());
        extents.appendBlockRefStack(stream);
        extents.pushViewSet(std::vector<ZyDbObjectId>{objectId()});
        const ZyDbBlockReference reference(ZyGePoint3d::kOrigin, block);
        extents.streamBlock(&reference, false);
    }
    if (const ZyDbObjectId collector = KalDisplayJournal::get().collectWithInDraw; !collector.isNull()) {
        // Collects the same entity's bodies through another representation in the middle of this
        // draw. A volume is noted only if a body came out, so the list can be shorter than the
        // number of draws.
        KalStreamCollectBodies bodies(stream.database());
        bodies.pushViewSet(std::vector<ZyDbObjectId>{collector});
        bodies.stream(entity, false);
        Moldex::Body body;
        if (bodies.getBody(body))
            KalDisplayJournal::get().volumesCollectedInDraw.push_back(body.volume());
    }
    return true;
}

void KalDbTestPlanRep::postDraw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const
{
    ++KalDisplayJournal::get().postDraws;
}

const ZyRxClass* KalDbTestModelRep::worksWith() const
{
    return KalDbTestBox::desc();
}

bool KalDbTestModelRep::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const
{
    const KalDbTestBox& box = boxOf(entity);
    record(stream);
    stream.stream(Moldex::Body::box(Moldex::toMoldex(box.location), Moldex::toMoldex(box.size)));
    // Unlike the plan, the model counts its draw without adding its id to the journal's
    // representations.
    ++KalDisplayJournal::get().draws;
    return true;
}

const ZyRxClass* KalDbTestDoorRep::worksWith() const
{
    return KalDbTestDoor::desc();
}

Hosk::ErrorStatus KalDbTestDoorRep::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const
{
    // The door places itself first, then finds what it needs; the broken symbol relies on that placement.
    stream.pushXform(ZyGeMatrix3d::translation(boxOf(entity).location - ZyGePoint3d::kOrigin));
    // The transformation pushed above stays on the stream whatever is returned, and neither draw
    // nor postDraw pops it, so restoring the stream is up to the caller. For kThrowInDraw the
    // status is eOk, so that draw is reached and can throw.
    switch (failure) {
    case Failure::kStyleMissing:
        return Hosk::eKeyNotFound;
    case Failure::kSkip:
        return Hosk::eSkipDraw;
    case Failure::kThrowInDraw:
        break;
    }
    return Hosk::eOk;
}

// Leaves a transformation, a marker and a color pushed when it throws, on top of the one from
// preDraw. Whoever catches the exception has to bring the stream back to its earlier state.
bool KalDbTestDoorRep::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData*) const
{
    stream.pushXform(ZyGeMatrix3d::translation({1, 1, 1}));
    stream.pushGsMarker(1);
    stream.pushColor({});
    throw std::runtime_error("door geometry failed");
}

void KalDbTestDoorRep::postDraw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const
{
    ++KalDisplayJournal::get().postDraws;
}

const ZyRxClass* KalDbTestFaultyRep::worksWith() const
{
    return KalDbTestFaultyWall::desc();
}

bool KalDbTestFaultyRep::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    // The outline is drawn by a temporary plan representation, so the journal counts that draw but
    // does not receive this representation's id.
    KalDbTestPlanRep().draw(entity, stream, data);
    const auto* wall = KalDbTestFaultyWall::cast(entity);
    KalDbEntityWarningData* warning =
        wall->addWarningData({L"The wall is too short for its openings."}, wall->location);
    // The path is filled in after the warning is added but before drawWarnings, which would
    // otherwise draw it without knowing the block references it lies in.
    warning->blockPath = stream.blockRefPath();
    drawWarnings(entity, stream);
    return true;
}

const ZyRxClass* KalDbTestGripRep::worksWith() const
{
    return KalDbTestBox::desc();
}

// Each point gets an end snap mode and an id equal to the number of ids before it, so empty lists
// end with ids 0 and 1. The representation set as unnumberedRep gives points alone, leaving the
// other two lists shorter.
Hosk::ErrorStatus KalDbTestGripRep::getGripPoints(const ZyDbEntity* entity, std::vector<ZyGePoint3d>& gripPoints,
                                                  std::vector<int>& osnapModes, std::vector<int>& geometryIds) const
{
    std::vector<ZyGePoint3d> corners;
    static_cast<void>(getStretchPoints(entity, corners));
    for (const ZyGePoint3d& corner : corners) {
        gripPoints.push_back(corner);
        if (objectId() == unnumberedRep)
            continue;
        osnapModes.push_back(ZyDb::kOsModeEnd);
        geometryIds.push_back(static_cast<int>(geometryIds.size()));
    }
    // The failing representation reports its error after the points were added, so the caller gets
    // a failure together with filled lists.
    return objectId() == failingRep ? Hosk::eNotApplicable : Hosk::eOk;
}

Hosk::ErrorStatus KalDbTestGripRep::getStretchPoints(const ZyDbEntity* entity,
                                                     std::vector<ZyGePoint3d>& stretchPoints) const
{
    const KalDbTestBox& box = boxOf(entity);
    stretchPoints.push_back(box.location);
    stretchPoints.push_back(box.location + box.size);
    return Hosk::eOk;
}

// The indices follow the order of getStretchPoints. With an offset of (10,0,0), index 0 shifts the
// whole box and keeps its size, while index 1 keeps the location and widens a box of 120 to 130.
void KalDbTestGripRep::move(ZyDbEntity* entity, const std::vector<int>& indices, const ZyGeVector3d& offset)
{
    auto* box = KalDbTestBox::cast(entity);
    // Checked before any field changes, so the entity must already be open for writing.
    box->assertWriteEnabled();
    for (const int index : indices) {
        if (index == 0)
            box->location += offset;
        else
            box->size += offset;
    }
    box->recordGraphicsModified();
}

Hosk::ErrorStatus KalDbTestGripRep::moveGripPointsAt(ZyDbEntity* entity, const std::vector<int>& indices,
                                                     const ZyGeVector3d& offset) const
{
    // The move is noted with this representation's id, so a test can tell which representation was
    // handed which indices. Stretches go to a list of their own, although both change the box
    // alike.
    KalDisplayJournal::get().gripMoves.emplace_back(objectId(), indices);
    move(entity, indices, offset);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbTestGripRep::moveStretchPointsAt(ZyDbEntity* entity, const std::vector<int>& indices,
                                                        const ZyGeVector3d& offset) const
{
    KalDisplayJournal::get().stretchMoves.emplace_back(objectId(), indices);
    move(entity, indices, offset);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbTestGripRep::getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode, std::int64_t,
                                                          const ZyGePoint3d&, const ZyGePoint3d&, const ZyGeMatrix3d&,
                                                          std::vector<ZyGePoint3d>& snapPoints) const
{
    // Other modes add no point and still return eOk, so finding nothing is not an error.
    if (mode == ZyDb::kOsModeNode)
        snapPoints.push_back(boxOf(entity).location);
    return Hosk::eOk;
}
