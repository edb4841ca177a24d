/*
 * Shows the profile of a wall's sweep in place while it is edited, and keeps the wall's sweeps
 * pointed at the right profile definition. Placement runs from the kept sweep and the definition
 * the wall sweeps now, through the sweep's path, to a frame near the pick, and is worked out anew
 * at each update. The save overrides run the base class's save first and go on only when it
 * succeeds. The kept sweep is the state they share: its component finds the sweep in the wall, and
 * a discard after an erase puts a copy of it back.
 */
#include "KalWallEditors/KalWallSweepModifierEditorComponent.h"

#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalKeptWallRecord.h"
#include "KalWallEditors/KalWallSweepModifierProfileEditor.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalFiling.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;
// The interval tolerance of an arc path's parameters, as the sweep takes it.
constexpr double kArcIntervalTolerance = 1e-12;

// Null when the entry is another kind of custom geometry, so each loop over the wall's list has to
// test the result before using it.
KalWallCustomGeometrySweep* sweepAt(const KalDbWall& wall, int index)
{
    return KalWallCustomGeometrySweep::cast(wall.getCustomGeometryComponent(index));
}

// A frame at the point at the height: across the path to the right of the tangent, up, and along it.
ZyGeMatrix3d sectionFrame(const ZyGePoint2d& point, const ZyGeVector2d& tangent, double height)
{
    // With the tangent (1, 0) the x axis is (0, -1, 0), the y axis is up and the z axis is (1, 0,
    // 0), the same axes that a straight path gets. The tangent must have unit length, or the frame
    // would scale the profile.
    ZyGeMatrix3d frame;
    frame.setCoordSystem(ZyGePoint3d(point.x, point.y, height), ZyGeVector3d(tangent.y, -tangent.x, 0.0),
                         ZyGeVector3d::kZAxis, ZyGeVector3d(tangent.x, tangent.y, 0.0));
    return frame;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallSweepModifierEditorComponent, KalProfileDefEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalWallSweepModifierEditorComponent::KalWallSweepModifierEditorComponent(
    const KalWallSweepModifierEditorComponent& other)
    : KalProfileDefEditorComponent(other), m_oldSweep(KalKeptWallRecord::copyOf(other.m_oldSweep.get(), this))
{
}

KalWallSweepModifierEditorComponent::~KalWallSweepModifierEditorComponent() = default;

void KalWallSweepModifierEditorComponent::setOldWallCustomGeometrySweep(
    std::unique_ptr<KalWallCustomGeometrySweep> sweep)
{
    KalKeptWallRecord::take(m_oldSweep, std::move(sweep), *this, desc(), kOldSweepParam);
}

KalDbWall* KalWallSweepModifierEditorComponent::wall() const
{
    return KalDbWall::cast(parentEditorEntity());
}

// Without byProfile the first sweep on the kept sweep's component is enough, which suits showing
// the profile. With it, a second sweep on that component that runs a different profile is passed
// over, so that an erase does not take out the wrong one.
int KalWallSweepModifierEditorComponent::findWallSweep(const KalDbWall& edited, bool byProfile) const
{
    if (m_oldSweep == nullptr) {
        return -1;
    }
    for (int index = 0; index < edited.customGeometryCount(); ++index) {
        const KalWallCustomGeometrySweep* sweep = sweepAt(edited, index);
        if (sweep == nullptr || sweep->componentId() != m_oldSweep->componentId()) {
            continue;
        }
        // The save-as id is tested for null first, since otherwise a sweep without a profile would
        // match an edit without a save-as.
        if (!byProfile || sweep->profileId() == newProfileId() ||
            (!saveAsNewProfileId().isNull() && sweep->profileId() == saveAsNewProfileId())) {
            return index;
        }
    }
    return -1;
}

void KalWallSweepModifierEditorComponent::repointSweeps(KalDbWall& edited, ZyDbObjectId from, ZyDbObjectId to)
{
    // A null target would leave the sweeps without a profile, and a null source would catch sweeps
    // that have none. Callers can therefore pass a save-as id that was never set.
    if (from.isNull() || to.isNull() || from == to) {
        return;
    }
    for (int index = 0; index < edited.customGeometryCount(); ++index) {
        if (KalWallCustomGeometrySweep* sweep = sweepAt(edited, index);
            sweep != nullptr && sweep->profileId() == from) {
            static_cast<void>(sweep->setProfileId(to));
        }
    }
}

void KalWallSweepModifierEditorComponent::computeInplaceEditDataFromWallSweep()
{
    KalDbWall* edited = wall();
    if (m_oldSweep == nullptr || edited == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    const KalWallCustomGeometrySweep* wallSweep = sweepAt(*edited, findWallSweep(*edited, false));
    if (wallSweep == nullptr) {
        return;
    }
    // The profile the wall sweeps now, placed by the offsets and angles the sweep had at the start.
    KalWallCustomGeometrySweep placed(*m_oldSweep);
    if (placed.setProfileId(wallSweep->profileId()) != Hosk::eOk) {
        return;
    }
    KalWallCustomGeometrySweep::SweepPath sweepPath;
    const KalDbWallStyle* style = edited->openWallStyle();
    if (style == nullptr) {
        return;
    }
    const Hosk::ErrorStatus status = placed.getSweepPath(*edited, *style, sweepPath);
    // Closed before the status is looked at, so that the wall style does not stay open when the
    // path cannot be worked out.
    edited->closeWallStyle();
    if (status != Hosk::eOk) {
        return;
    }
    const std::unique_ptr<ZyGeCurve2d> path = edited->getOffsetBaseCurve(sweepPath.highOffset);
    if (path == nullptr) {
        return;
    }
    ZyGeMatrix3d wallEcs;
    edited->getEcs(wallEcs);
    setInplaceEditingProfileEcs(*path, wallEcs, sweepPath.base, sweepPath.start.extension, sweepPath.end.extension);
    // Comes last because it moves the profile out of the sweep path, after the placement has taken
    // the base height and the extensions from it.
    setProfile(std::move(sweepPath.profile));
}

void KalWallSweepModifierEditorComponent::setInplaceEditingProfileEcs(const ZyGeCurve2d& path,
                                                                      const ZyGeMatrix3d& wallEcs, double height,
                                                                      double startExtension, double endExtension)
{
    // The pick is brought into the wall's coordinates, where the path lies. Its height is dropped,
    // since the path's own height sets the frame's z.
    ZyGePoint3d pick = parentEditorPlacementLocation();
    pick.transformBy(wallEcs.inverse());
    const ZyGePoint2d point(pick.x, pick.y);
    ZyGeMatrix3d local;
    if (const auto* line = dynamic_cast<const ZyGeLineSeg2d*>(&path); line != nullptr) {
        ZyGePoint2d start = line->startPoint();
        ZyGePoint2d end = line->endPoint();
        const ZyGeVector2d along = (end - start).normal();
        // Only a positive extension lengthens the path. For a path from (0, 0) to (100, 0) with a
        // start extension of 10, the start moves to (-10, 0), and a pick at (-5, 3) finds (-5, 0)
        // and not the path's end at (0, 0).
        if (startExtension > 0.0) {
            start -= along * startExtension;
        }
        if (endExtension > 0.0) {
            end += along * endExtension;
        }
        const ZyGePoint2d closest = ZyGeLineSeg2d(start, end).closestPointTo(point);
        // As the straight sweep stands: its x across the wall towards smaller offsets, its y up.
        local.setCoordSystem(ZyGePoint3d(closest.x, closest.y, height), -ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis,
                             ZyGeVector3d::kXAxis);
    } else if (const auto* arcPath = dynamic_cast<const ZyGeCircArc2d*>(&path); arcPath != nullptr) {
        // The path is const, so a copy of the arc takes the longer interval.
        ZyGeCircArc2d arc(*arcPath);
        ZyGeInterval interval;
        arc.getInterval(interval);
        double from = interval.lowerBound();
        double to = interval.upperBound();
        const double tolerance = ZyGeContext::gTol.equalPoint();
        if (startExtension > 0.0) {
            // The start steps back against the parameter and the end steps forward with it. Both
            // are measured on the arc as it was, before its interval changes.
            from = arc.paramAtLength(from, startExtension, false, tolerance);
        }
        if (endExtension > 0.0) {
            to = arc.paramAtLength(to, endExtension, true, tolerance);
        }
        // The interval is widened before the nearest point is sought, so that a pick beside an
        // extension lands on the extension and not on the arc's old end.
        static_cast<void>(arc.setInterval(ZyGeInterval(from, to, kArcIntervalTolerance)));
        const double param = arc.paramOf(arc.closestPointTo(point));
        ZyGeVector2dArray derivatives;
        const ZyGePoint2d onArc = arc.evalPoint(param, 1, derivatives);
        // The first derivative gives the direction of the arc at that point but not a unit length,
        // so it is normalized for the frame.
        local = sectionFrame(onArc, derivatives[0].normal(), height);
    } else {
        // A path that is neither a line nor an arc leaves the placement as it was.
        return;
    }
    setProfileEcs(wallEcs * local);
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::setInplaceEditingData()
{
    computeInplaceEditDataFromWallSweep();
    // Without a profile there is nothing to move by an insertion point, and the start of the edit
    // still reports eOk.
    if (profile() != nullptr) {
        setTranslateByInsertionPoint(true);
        setUsesProfileInsertionPoint(true);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::updateInplaceEditEntityData()
{
    computeInplaceEditDataFromWallSweep();
    return Hosk::eOk;
}

bool KalWallSweepModifierEditorComponent::getLocationDistance(double& distance) const
{
    distance = 0.0;
    return true;
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::saveInplaceEditingDataDuringEditing()
{
    const Hosk::ErrorStatus status = KalProfileDefEditorComponent::saveInplaceEditingDataDuringEditing();
    if (status != Hosk::eOk) {
        return status;
    }
    // The base has stored the change in the temporary definition by now. Sweeps that shared a
    // definition share its temporary copy, so the editor is asked to bring their components up to
    // date too. Under another kind of editor the component has no partners to tell.
    if (auto* editor = KalImpWallSweepModifierProfileEditor::cast(parentEditor()); editor != nullptr) {
        return editor->updateSharedComponents(inplaceEditEntityId(), newProfileId());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* params)
{
    const Hosk::ErrorStatus status = KalProfileDefEditorComponent::saveFinalInplaceEditingData(params);
    KalDbWall* edited = wall();
    if (status != Hosk::eOk || edited == nullptr) {
        return status;
    }
    assertParentWriteEnabled();
    // The definition that took the shape: the saved-as one, a partner the request named, else the old one.
    ZyDbObjectId kept = savedProfileId();
    if (kept.isNull()) {
        kept = !saveAsNewProfileId().isNull() ? saveAsNewProfileId() : oldProfileId();
    }
    // Only sweeps still on the temporary definition move. If the request saved into S, they go
    // from the temporary T to S; without any save-as they go from T back to the old definition,
    // which now has the new shape.
    repointSweeps(*edited, newProfileId(), kept);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::saveAsNewDuringEditing(KalInplaceEditingParams* params)
{
    const Hosk::ErrorStatus status = KalProfileDefEditorComponent::saveAsNewDuringEditing(params);
    if (status != Hosk::eOk) {
        return status;
    }
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    // The sweeps are matched by component and not by the definition they used, and newProfileId()
    // is read after the base's save-as, so they take whatever temporary definition the edit goes
    // on with. Without a kept sweep nothing is matched and the result is still eOk.
    for (int index = 0; m_oldSweep != nullptr && index < edited->customGeometryCount(); ++index) {
        if (KalWallCustomGeometrySweep* sweep = sweepAt(*edited, index);
            sweep != nullptr && sweep->componentId() == m_oldSweep->componentId()) {
            static_cast<void>(sweep->setProfileId(newProfileId()));
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::discardInplaceEditingData()
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    // The flag is false only after handleInplaceEditEntityErase has taken the sweep out. The kept
    // sweep was copied before the wall's sweep was pointed at the temporary definition, so the
    // copy that goes back already names the old one.
    if (!considerAfterErasingInPlaceEditEntity()) {
        std::unique_ptr<KalWallCustomGeometry> restored = KalKeptWallRecord::copyOf(m_oldSweep.get(), nullptr);
        return restored != nullptr ? edited->addCustomGeometryComponent(restored) : Hosk::eOk;
    }
    repointSweeps(*edited, newProfileId(), oldProfileId());
    // A sweep may already have moved on to the save-as definition, so that one is undone as well;
    // without a save-as the id is null and the call does nothing.
    repointSweeps(*edited, saveAsNewProfileId(), oldProfileId());
    return Hosk::eOk;
}

void KalWallSweepModifierEditorComponent::handleInplaceEditEntityErase()
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return;
    }
    const int index = findWallSweep(*edited, true);
    if (index < 0) {
        return;
    }
    assertParentWriteEnabled();
    // The two flags change only once a sweep was found. If they changed on the early returns too,
    // a discard would add a second copy of a sweep that never left the wall.
    static_cast<void>(edited->removeCustomGeometryComponentAt(index));
    setConsiderAfterErasingInPlaceEditEntity(false);
    setIsActiveComponent(false);
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalProfileDefEditorComponent::copyFrom(source);
    const KalWallSweepModifierEditorComponent* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_oldSweep = KalKeptWallRecord::copyOf(other->m_oldSweep.get(), this);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallSweepModifierEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalProfileDefEditorComponent>(
        this, filer, [&] { return KalKeptWallRecord::write(m_oldSweep.get(), filer); });
}

// The kept sweep follows the base's fields as it does in pmfOutFields, whatever the version, so
// the two must change together.
Hosk::ErrorStatus KalWallSweepModifierEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalProfileDefEditorComponent>(
        this, filer, [&](std::int16_t /*version*/) { return KalKeptWallRecord::read(m_oldSweep, *this, filer); });
}
