// The joint cleanup editor component: its data and filing, the faces and priorities of its component at the
// edited joint, and the component overrides it makes, saves and puts back.
#include "KalJointEditor/KalWallCleanupEditorComponent.h"

#include "KalJointEditor/KalImpWallCleanupEditor.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeInterval.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 60;
// Versions before this one kept none of the component's data.
constexpr std::int16_t kFirstVersionWithData = 60;
constexpr const wchar_t* kSavedOverridesControlString = L"KAL_WALL_COMP_OVERRIDES";
// A section location this close to an end of its curve's interval does not name the middle of the section.
constexpr double kParamEndTolerance = 1e-8;
constexpr double kIntervalTolerance = 1e-12;

// A new override of the component from one run of override segments of the edited outline, appended to the
// list. A left-face run goes round the outline against the wall's direction, so it is turned first.
void addCompOverride(const KalDbWall* wall, std::uint16_t componentId, bool leftFace,
                     std::unique_ptr<KalGePolyline2d> polyline, std::vector<std::unique_ptr<KalWallCompOverride>>& list)
{
    auto wco = std::make_unique<KalWallCompOverride>();
    // The override refers to its component by style id, not by position in the style.
    // belongsToComponent later turns this id back into a position.
    wco->setComponentId(componentId);
    static_cast<void>(
        wco->setAppliesToFaces(leftFace ? KalWallCompOverride::kLeftFace : KalWallCompOverride::kRightFace));
    if (leftFace) {
        polyline->reverse(false);
    }
    // The polyline is moved away here, so the turning of a left-face run has to be done before
    // this call.
    wco->setPline(wall, std::move(polyline));
    list.push_back(std::move(wco));
}

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The order is origin, x axis, y axis, z axis. readCoordSystem reads in the same order, and a
// change to one has to be made in the other.
void writeCoordSystem(ZyDbPmfFiler* filer, const ZyGeMatrix3d& matrix)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    matrix.getCoordSystem(origin, xAxis, yAxis, zAxis);
    filer->writePoint3d(origin);
    filer->writeVector3d(xAxis);
    filer->writeVector3d(yAxis);
    filer->writeVector3d(zAxis);
}

void readCoordSystem(ZyDbPmfFiler* filer, ZyGeMatrix3d& matrix)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    filer->readPoint3d(&origin);
    filer->readVector3d(&xAxis);
    filer->readVector3d(&yAxis);
    filer->readVector3d(&zAxis);
    // The four parts are read into locals first and the matrix is set once, from the complete
    // system.
    matrix.setCoordSystem(origin, xAxis, yAxis, zAxis);
}

// The wall's heights relative to its location, for its elevation records.
double relativeHeight(const KalDbWall& wall, double elevation)
{
    // For a wall located at z = 100, an elevation of 350 gives a relative height of 250.
    return elevation - wall.location().z;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallCleanupEditorComponent, KalInplaceEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// Both profiles are created here because copying and filing dereference them without a test.
KalWallCleanupEditorComponent::KalWallCleanupEditorComponent()
    : m_cleanupProfile(std::make_unique<KalGeProfile>()), m_savedOverrides(kSavedOverridesControlString),
      m_referenceProfile(std::make_unique<KalGeProfile>())
{
    adoptProfiles();
}

// The profiles and the saved list must exist before copyFrom, which assigns into them. The status
// is dropped because a constructor has no way to return it.
KalWallCleanupEditorComponent::KalWallCleanupEditorComponent(const KalWallCleanupEditorComponent& other)
    : KalInplaceEditorComponent(other), m_cleanupProfile(std::make_unique<KalGeProfile>()),
      m_savedOverrides(kSavedOverridesControlString), m_referenceProfile(std::make_unique<KalGeProfile>())
{
    adoptProfiles();
    static_cast<void>(copyFrom(&other));
}

KalWallCleanupEditorComponent::~KalWallCleanupEditorComponent() = default;

// Assigning one profile to another is followed by setting the parent again throughout this code,
// so that the profile reports its changes to this component. Any new assignment to these members
// needs the same step.
void KalWallCleanupEditorComponent::adoptProfiles()
{
    m_cleanupProfile->setParent(this);
    m_referenceProfile->setParent(this);
    m_savedOverrides.setParent(this);
}

void KalWallCleanupEditorComponent::setComponentIndex(std::uint16_t index)
{
    setField(m_componentIndex, index, desc(), kComponentIndexParam);
}

void KalWallCleanupEditorComponent::setWallId(ZyDbObjectId id)
{
    // The wall id is a reference to another object, so a real change has to be recorded as a
    // change of references as well. Setting the same id again records nothing further.
    if (setField(m_wallId, id, desc(), kWallParam)) {
        recordParentReferencesModified();
    }
}

void KalWallCleanupEditorComponent::setIsEditingStartJoint(bool atStart)
{
    assertParentWriteEnabled();
    recordParameterChanged(kEditingStartJointParam, desc());
    m_editingStartJoint = atStart;
}

void KalWallCleanupEditorComponent::setSectionLocation(const ZyGePoint2d& location)
{
    assertParentWriteEnabled();
    recordParameterChanged(kSectionLocationParam, desc());
    m_sectionLocation = location;
}

void KalWallCleanupEditorComponent::setJointLocation(const ZyGePoint2d& location)
{
    // The comparison is with the stored point, which stays as it was when a move is ignored. A
    // series of tiny moves is therefore taken up once their sum exceeds the tolerance, and does
    // not drift away unnoticed.
    if (location.isEqualTo(m_jointLocation, ZyGeContext::gTol)) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kJointLocationParam, desc());
    m_jointLocation = location;
}

void KalWallCleanupEditorComponent::setEditPlaneHeight(double height)
{
    // As with the joint location, a difference within the point tolerance keeps the old height and
    // records no change.
    if (std::fabs(height - m_editPlaneHeight) <= pointTolerance()) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kEditPlaneHeightParam, desc());
    m_editPlaneHeight = height;
}

void KalWallCleanupEditorComponent::setHeightVariation(double startElevation, double endElevation)
{
    // These are compared exactly, unlike the edit plane height, so even a difference below the
    // point tolerance is stored and recorded.
    if (startElevation == m_startElevation && endElevation == m_endElevation) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kHeightVariationParam, desc());
    m_startElevation = startElevation;
    m_endElevation = endElevation;
}

// The result is null when the parent editor is not a cleanup editor, so callers have to test it.
KalImpWallCleanupEditor* KalWallCleanupEditorComponent::cleanupEditor() const
{
    return KalImpWallCleanupEditor::cast(parentEditor());
}

// Finds the wall's section whose base curve passes closest to the point. A null wall, a wall
// without a system graph or a wall without usable sections gives null.
KalWallSection* KalWallCleanupEditorComponent::findWallSection(const KalDbWall* wall, const ZyGePoint2d& point)
{
    const KalWallSystemGraph* graph = wall != nullptr ? wall->wallSystemGraph() : nullptr;
    if (graph == nullptr) {
        return nullptr;
    }
    std::vector<KalWallSection*> sections;
    graph->getWallSections(*wall, sections);
    KalWallSection* nearest = nullptr;
    double nearestDistance = 0.0;
    for (KalWallSection* section : sections) {
        if (section == nullptr || section->baseCurve() == nullptr) {
            continue;
        }
        const double distance = section->baseCurve()->closestPointTo(point).distanceTo(point);
        // The strict comparison keeps the first of equally near sections: distances of 4, 2 and 2
        // select the second section. The null test lets the first usable section in whatever its
        // distance.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = section;
            nearestDistance = distance;
        }
    }
    return nearest;
}

KalSectionCompSet* KalWallCleanupEditorComponent::findWallCompSet(const KalDbWall* wall, const ZyGePoint2d& point,
                                                                  double elevation)
{
    const KalWallSection* section = findWallSection(wall, point);
    // A section that is bad at this elevation is rejected before its component sets are searched,
    // so callers get null rather than faces from a failed cleanup.
    if (section == nullptr || section->isBadSection(elevation)) {
        return nullptr;
    }
    for (int index = 0; index < section->componentSetCount(); ++index) {
        // The first set that exists at the elevation wins, and later sets are not looked at.
        if (KalSectionCompSet* set = section->componentSet(index); set->existsAtElevation(elevation)) {
            return set;
        }
    }
    return nullptr;
}

KalSectionCompSet* KalWallCleanupEditorComponent::findCompSet(const KalDbWall* wall) const
{
    return findWallCompSet(wall, m_sectionLocation, m_editPlaneHeight);
}

KalWallSection* KalWallCleanupEditorComponent::getWallSection(const KalDbWall* wall) const
{
    return findWallSection(wall, m_sectionLocation);
}

// Finds the two faces of the edited style component in the set at the edit height. eOk means only
// that a set was found: either face may still be null when the set holds none for this component,
// so callers test each pointer.
Hosk::ErrorStatus KalWallCleanupEditorComponent::getWallSectionComp(const KalDbWall* wall, KalWallSectionComp*& left,
                                                                    KalWallSectionComp*& right) const
{
    left = nullptr;
    right = nullptr;
    const KalSectionCompSet* set = findCompSet(wall);
    if (set == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The search ends once both sides are found. If one side turns up twice before the other is
    // found, the later face replaces the earlier.
    for (int index = 0; index < set->componentCount() && (left == nullptr || right == nullptr); ++index) {
        KalWallSectionComp* face = set->component(index);
        if (face->styleComponentIndex != m_componentIndex) {
            continue;
        }
        (face->isRightPart() ? right : left) = face;
    }
    return Hosk::eOk;
}

// Tells whether a face is part of what is being edited: same style component, present at the edit
// height, on the edited wall, and in the very section that the section location names.
bool KalWallCleanupEditorComponent::isInEditSectionComp(const KalWallSectionComp* face) const
{
    if (face == nullptr || face->styleComponentIndex != m_componentIndex || face->componentSet == nullptr ||
        !face->componentSet->existsAtElevation(m_editPlaneHeight)) {
        return false;
    }
    const KalWallSection* section = face->componentSet->section;
    if (section == nullptr || section->wallId != m_wallId || section->baseCurve() == nullptr) {
        return false;
    }
    const ZyGeCurve2d& curve = *section->baseCurve();
    ZyGeInterval interval(kIntervalTolerance);
    curve.getInterval(interval);
    // The section location is projected onto this section's curve. A parameter strictly inside the
    // interval means the location lies along this section; one at an end means it belongs to a
    // neighbour beyond that end. With an interval from 0 to 10, a parameter of 5 passes, while 0
    // and 10 fail.
    const double param = KalWallSection::nearParam(curve, m_sectionLocation);
    return param > interval.lowerBound() + kParamEndTolerance && param < interval.upperBound() - kParamEndTolerance;
}

int KalWallCleanupEditorComponent::componentPriority() const
{
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return 0;
    }
    KalWallSectionComp* left = nullptr;
    KalWallSectionComp* right = nullptr;
    // The status can be dropped because a failure leaves both faces null, which ends in priority 0
    // below.
    static_cast<void>(getWallSectionComp(wall.object(), left, right));
    // The left face speaks for the component when there is one, and the right face is the
    // fallback.
    const KalWallSectionComp* face = left != nullptr ? left : right;
    return face != nullptr ? face->priorityAt(m_editingStartJoint) : 0;
}

// Goes from a face to the wall's own override in two steps: the face gives a cache index for the
// edited end, and the cache gives the index in the wall. A null result from either early exit
// leaves wallIndex at -1.
KalWallCompOverride* KalWallCleanupEditorComponent::faceOverride(const KalDbWall& wall, const KalWallSectionComp* face,
                                                                 bool leftFace, int& wallIndex) const
{
    wallIndex = -1;
    int leftIndex = -1;
    int rightIndex = -1;
    if (face == nullptr || !face->hasCompOverride(m_editingStartJoint, leftIndex, rightIndex)) {
        return nullptr;
    }
    // The face can have an override on one side only; the other side's index then stays negative.
    const int cacheIndex = leftFace ? leftIndex : rightIndex;
    if (cacheIndex < 0) {
        return nullptr;
    }
    wallIndex = face->cachedOverrideWallIndex(cacheIndex);
    return wall.getWallCompOverrideAt(wallIndex);
}

// Both outputs start as kNoPriority, and true means at least one side was read. A caller that
// needs a particular side has to compare that output with kNoPriority.
bool KalWallCleanupEditorComponent::getComponentOverridePriority(int& left, int& right) const
{
    left = kNoPriority;
    right = kNoPriority;
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return false;
    }
    KalWallSectionComp* leftFace = nullptr;
    KalWallSectionComp* rightFace = nullptr;
    if (getWallSectionComp(wall.object(), leftFace, rightFace) != Hosk::eOk) {
        return false;
    }
    bool read = false;
    int wallIndex = -1;
    if (const KalWallCompOverride* wco = faceOverride(*wall.object(), leftFace, true, wallIndex)) {
        std::int32_t priority = left;
        // The call stands before the "or", so it runs whatever was read so far. A success on the
        // left thus survives a failure on the right.
        read = wco->getOverridePriority(priority, m_editingStartJoint) == Hosk::eOk || read;
        left = priority;
    }
    if (const KalWallCompOverride* wco = faceOverride(*wall.object(), rightFace, false, wallIndex)) {
        std::int32_t priority = right;
        read = wco->getOverridePriority(priority, m_editingStartJoint) == Hosk::eOk || read;
        right = priority;
    }
    return read;
}

// Carries a renumbering of component priorities over to the overrides at the edited joint. The map
// runs from old to new number, and overrides with a priority missing from the map are left alone.
void KalWallCleanupEditorComponent::updateComponentOverridePriority(const std::map<int, int>& renumbered)
{
    assertParentWriteEnabled();
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForWrite);
    if (wall.openStatus() != Hosk::eOk) {
        return;
    }
    KalWallSectionComp* leftFace = nullptr;
    KalWallSectionComp* rightFace = nullptr;
    if (getWallSectionComp(wall.object(), leftFace, rightFace) != Hosk::eOk) {
        return;
    }
    // Both faces are read before either is written: the faces cache the overrides by their index in the wall.
    int leftIndex = -1;
    int rightIndex = -1;
    KalWallCompOverride* overrides[] = {faceOverride(*wall.object(), leftFace, true, leftIndex),
                                        faceOverride(*wall.object(), rightFace, false, rightIndex)};
    for (KalWallCompOverride* wco : overrides) {
        std::int32_t priority = kNoPriority;
        if (wco == nullptr || wco->getOverridePriority(priority, m_editingStartJoint) != Hosk::eOk) {
            continue;
        }
        // Overrides hold priorities as negative numbers while the map uses positive ones, so the
        // sign is turned on the way in and out. An override of -3 looks up 3; if the map gives 5,
        // the override becomes -5.
        const auto found = renumbered.find(-priority);
        if (found == renumbered.end()) {
            continue;
        }
        const int value = -found->second;
        if (value < 0) {
            // The new value also becomes the pending one, so the next time overrides are made from
            // the profile they carry the renumbered priority and not the old one.
            m_newPriorityOverride = value;
        }
        wco->setOverridePriority(value, m_editingStartJoint);
    }
}

Hosk::ErrorStatus KalWallCleanupEditorComponent::setNewPriorityOverrideValue(int value)
{
    // A pending priority is recognised by being negative, here and in applyOverridesFromProfile,
    // so zero and positive values are refused and the pending value stays as it was.
    if (value >= 0) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    m_newPriorityOverride = value;
    return Hosk::eOk;
}

void KalWallCleanupEditorComponent::resetNewPriorityValue()
{
    m_newPriorityOverride = kNoPriority;
}

ZyGeVector2d KalWallCleanupEditorComponent::componentDirectionFromJoint() const
{
    // With the joint at (0, 0) and the section location at (3, 4) the direction is (0.6, 0.8),
    // pointing away from the joint.
    ZyGeVector2d direction = m_sectionLocation - m_jointLocation;
    return direction.normalize(ZyGeContext::gTol);
}

// Finds the components that this one cleans up to at the edited joint, on its first and second
// side. Either output may be null, including when the wall cannot be opened or there is no cleanup
// editor.
void KalWallCleanupEditorComponent::getCleanupToEditorComponents(KalWallCleanupEditorComponent*& first,
                                                                 KalWallCleanupEditorComponent*& second) const
{
    first = nullptr;
    second = nullptr;
    KalImpWallCleanupEditor* editor = cleanupEditor();
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk || editor == nullptr) {
        return;
    }
    KalWallSectionComp* left = nullptr;
    KalWallSectionComp* right = nullptr;
    // The status is dropped because missing faces are null, and partnerOf turns a null face into a
    // null partner.
    static_cast<void>(getWallSectionComp(wall.object(), left, right));
    // Follows a face to its solution at the edited joint and height, then to the editor component
    // of the solution's partner. A gap at the first two steps gives null.
    const auto partnerOf = [&](const KalWallSectionComp* face) -> KalWallCleanupEditorComponent* {
        const KalCompSolution* solution =
            face != nullptr ? face->getCompSolutionAt(m_editingStartJoint, m_editPlaneHeight) : nullptr;
        return solution != nullptr ? editor->findInplaceEditorComponent(solution->partner) : nullptr;
    };
    // Looking from the joint into the section, the left face turns first at its start.
    KalWallCleanupEditorComponent* leftPartner = partnerOf(left);
    KalWallCleanupEditorComponent* rightPartner = partnerOf(right);
    // At the end joint one looks against the wall's direction, so left and right change places and
    // the right face's partner comes first.
    first = m_editingStartJoint ? leftPartner : rightPartner;
    second = m_editingStartJoint ? rightPartner : leftPartner;
    // The solutions do not help when they give no partner at all or name this component on both
    // sides. The editor then does its own search. A single partner found on one side is kept as it
    // is.
    if ((first == nullptr && second == nullptr) || (first == this && second == this)) {
        editor->findCleanupToEditorComponents(*this, first, second);
    }
}

// Cleans this component up to its partners on the chosen sides and writes the result to the walls
// of up to three components.
void KalWallCleanupEditorComponent::cleanup(bool withFirst, bool withSecond)
{
    KalWallCleanupEditorComponent* first = nullptr;
    KalWallCleanupEditorComponent* second = nullptr;
    // This has to come first: it supplies the two partners and sets the markers on the outlines,
    // and the markers decide which segments become overrides below.
    updateCleanupProfileGsMarker(first, second, withFirst, withSecond);
    applyOverridesFromProfile(m_cleanupProfile.get(), false);
    // Each partner applies its own cleanup profile, because its overrides belong to its own wall
    // and component. A side without a partner is null and is skipped.
    if (first != nullptr) {
        first->applyOverridesFromProfile(first->m_cleanupProfile.get(), false);
    }
    if (second != nullptr) {
        second->applyOverridesFromProfile(second->m_cleanupProfile.get(), false);
    }
}

void KalWallCleanupEditorComponent::applyOverridesFromCleanupProfile(bool force)
{
    // With force set, the overrides are made again even when the outline matches the reference
    // profile.
    applyOverridesFromProfile(m_cleanupProfile.get(), force);
}

// Turns the marked segments of the outline into overrides, one for each unbroken run of one face,
// and appends them to the list. Just the first ring is read, and a missing or empty profile adds
// nothing.
void KalWallCleanupEditorComponent::getOverridesFromProfile(
    const KalDbWall* wall, const KalGeProfile* profile, std::uint16_t componentId,
    std::vector<std::unique_ptr<KalWallCompOverride>>& overrides) const
{
    const KalGeRing* ring = profile != nullptr && !profile->isEmpty() ? profile->ringAt(0) : nullptr;
    if (ring == nullptr || ring->isEmpty()) {
        return;
    }
    const int count = ring->count();
    const auto markerAt = [&](int index) {
        const auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
        // A segment of another class has no marker of its own and counts as unmarked, so it takes
        // part in the search for a change like the others.
        return segment != nullptr ? segment->gsMarker() : KalGeCompSegment::kNoMarker;
    };
    // The walk starts where the marker changes, so that a run over segment 0 stays one run.
    int start = 0;
    // With markers A A B B A the first change is at index 2. The walk then visits 2, 3, 4, 0, 1
    // and sees B B A A A, so the A run across the seam stays whole. If the marker never changes,
    // the start stays at 0 and the ring is walked once as it is.
    for (int index = 1; index < count; ++index) {
        if (markerAt(index) != markerAt(index - 1)) {
            start = index;
            break;
        }
    }
    std::unique_ptr<KalGePolyline2d> run;
    int runType = KalWallModifierUtils::kNotWallSegment;
    // Ends the current run, if there is one. Moving the polyline away leaves run null, so the next
    // override segment begins a new one, and closing twice in a row does no harm.
    const auto closeRun = [&] {
        if (run == nullptr || run->isEmpty()) {
            run.reset();
            return;
        }
        addCompOverride(wall, componentId, runType == KalWallModifierUtils::kLeftCompOverride, std::move(run),
                        overrides);
    };
    for (int step = 0; step < count; ++step) {
        // The remainder brings the walk back to index 0 after the last segment, so each segment is
        // visited once.
        const KalGeSegment2d* segment = ring->segmentAt((start + step) % count);
        const int type = KalWallModifierUtils::getWallSegType(segment);
        const bool overrideSegment =
            type == KalWallModifierUtils::kLeftCompOverride || type == KalWallModifierUtils::kRightCompOverride;
        // A left-face segment directly after a right-face one also ends the run, so the two faces
        // never share an override.
        if (!overrideSegment || type != runType) {
            closeRun();
        }
        // Set after closeRun on purpose: closing reads runType to choose the face, and must still
        // see the type of the run that has just ended.
        runType = type;
        if (!overrideSegment) {
            continue;
        }
        if (run == nullptr) {
            run = std::make_unique<KalGePolyline2d>();
        }
        // The ring keeps its segments, and the run gets clones that it can own and reverse.
        std::unique_ptr<KalGeSegment2d> copy = segment->cloneSegment();
        static_cast<void>(run->addSegment(copy));
    }
    // The last run has no following segment to end it, so it is closed here.
    closeRun();
}

// Compares the overrides that two outlines would produce, not the outlines themselves, so
// differences in unmarked segments do not count. Any failure to open or resolve something answers
// false, which makes the caller apply the profile rather than skip it.
bool KalWallCleanupEditorComponent::isTwoProfilesContainSameWCOs(const KalGeProfile* first,
                                                                 const KalGeProfile* second) const
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForWrite);
    if (wall.openStatus() != Hosk::eOk) {
        return false;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    // The stored component index can lie beyond the end of the style's list, so it is checked
    // before getComponentAt.
    if (style.openStatus() != Hosk::eOk || m_componentIndex >= style->numComponents()) {
        return false;
    }
    const std::uint16_t componentId = style->getComponentAt(m_componentIndex)->id();
    std::vector<std::unique_ptr<KalWallCompOverride>> firstOverrides;
    std::vector<std::unique_ptr<KalWallCompOverride>> secondOverrides;
    getOverridesFromProfile(wall.object(), first, componentId, firstOverrides);
    getOverridesFromProfile(wall.object(), second, componentId, secondOverrides);
    if (firstOverrides.size() != secondOverrides.size()) {
        return false;
    }
    for (std::size_t index = 0; index < firstOverrides.size(); ++index) {
        // Overrides are paired in the order in which the walk round each outline met them. The
        // same overrides in a different order therefore count as different.
        if (!firstOverrides[index]->isEqualToWco(secondOverrides[index].get(), wall.object())) {
            return false;
        }
    }
    return true;
}

// Replaces the component's overrides on the wall by those read from the profile, then remembers
// that profile as the reference for the next call. Nothing is changed when the wall or its style
// cannot be opened, or when nothing new is to be applied.
void KalWallCleanupEditorComponent::applyOverridesFromProfile(const KalGeProfile* profile, bool force)
{
    if (profile == nullptr) {
        return;
    }
    // The overrides are built from scratch, so a priority that the edited end already had would be
    // lost with the old ones. With no pending value and a near-end priority of -4, the pending
    // value becomes -4 and is written to the new overrides.
    if (m_newPriorityOverride >= 0 && m_nearEndPriority < 0) {
        m_newPriorityOverride = m_nearEndPriority;
    }
    // An equal outline is skipped only without a pending priority. Once the step above has taken
    // over a near-end priority, the overrides are made again even from an unchanged outline.
    if (m_newPriorityOverride >= 0 && !force && isTwoProfilesContainSameWCOs(profile, m_referenceProfile.get())) {
        return;
    }
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForWrite);
    if (wall.openStatus() != Hosk::eOk) {
        return;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk || m_componentIndex >= style->numComponents()) {
        return;
    }
    // The profile may be this component's own cleanup profile, which the copy below replaces.
    std::unique_ptr<KalGeProfile> applied = profile->cloneProfile();
    std::vector<std::unique_ptr<KalWallCompOverride>> overrides;
    getOverridesFromProfile(wall.object(), applied.get(), style->getComponentAt(m_componentIndex)->id(), overrides);
    // The old overrides go only when there are new ones to replace them.
    if (!overrides.empty()) {
        // Removal has to come before adding: the new overrides are of the same component, section
        // and height, and would be picked up by the removal too.
        removeOverrides(*wall.object());
        const bool nearAtStart = m_editingStartJoint;
        for (std::unique_ptr<KalWallCompOverride>& wco : overrides) {
            // The edited end is marked as edited in either case. The other end gets back the state
            // that setInplaceEditingData noted, because the new override replaces one that may
            // have been edited there as well.
            if (nearAtStart) {
                wco->setEditedAtStart(true);
                wco->setEditedAtEnd(m_farEndEdited);
            } else {
                wco->setEditedAtEnd(true);
                wco->setEditedAtStart(m_farEndEdited);
            }
            // The last argument chooses the end, true being the start, so !nearAtStart is the end
            // away from the edited joint. Its priority was noted when the edit began and is
            // carried over here.
            wco->setHasOverridePriority(m_farEndHasPriority, !nearAtStart);
            if (m_farEndHasPriority && m_farEndPriority < 0) {
                wco->setOverridePriority(m_farEndPriority, !nearAtStart);
            }
            setElevationsOfWallCompOverride(*wco, *wall.object());
            // Without a pending priority the edited end is left as the new override has it.
            if (m_newPriorityOverride < 0) {
                wco->setOverridePriority(m_newPriorityOverride, nearAtStart);
            }
            // The override is complete by now: faces, ends, priorities and heights are set before
            // the wall takes it.
            static_cast<void>(wall->addWallCompOverride(wco));
        }
    }
    assertParentWriteEnabled();
    // The pending priority is now the one in force at the edited end. After resetNewPriorityValue,
    // the next call can take it up again from here.
    m_nearEndPriority = m_newPriorityOverride;
    recordParameterChanged(kProfilesParam, desc());
    *m_referenceProfile = *applied;
    // The reference was just overwritten by an assignment, so its parent is set again.
    m_referenceProfile->setParent(this);
}

// Limits the override to the joint's height band. An end that meets the wall's own bottom or top
// is stored relative to it with offset 0; otherwise the height is stored as an absolute one,
// measured from the wall's location.
void KalWallCleanupEditorComponent::setElevationsOfWallCompOverride(KalWallCompOverride& wcoOverride,
                                                                    const KalDbWall& wall) const
{
    double lowest = 0.0;
    double highest = 0.0;
    wall.getMinAndMaxHeight(lowest, highest);
    const double start = relativeHeight(wall, m_startElevation);
    const double end = relativeHeight(wall, m_endElevation);
    const double tolerance = pointTolerance();
    KalWallElev* startElevation = wcoOverride.startElevation();
    // For a wall at z = 100 with heights from 0 to 3000 and a band from 100 to 1600, the start is
    // 0 and is stored as from the bottom, while the end is 1500 and is stored as absolute.
    if (std::fabs(start - lowest) <= tolerance) {
        static_cast<void>(startElevation->setElevationType(KalWallElev::kFromBottom));
        startElevation->setElevationOffset(0.0);
    } else {
        static_cast<void>(startElevation->setElevationType(KalWallElev::kAbsolute));
        startElevation->setElevationOffset(start);
    }
    KalWallElev* endElevation = wcoOverride.endElevation();
    if (std::fabs(end - highest) <= tolerance) {
        static_cast<void>(endElevation->setElevationType(KalWallElev::kFromTop));
        endElevation->setElevationOffset(0.0);
    } else {
        static_cast<void>(endElevation->setElevationType(KalWallElev::kAbsolute));
        endElevation->setElevationOffset(end);
    }
}

// Takes the component's overrides at the edit height off the wall, in three steps: collect the
// indices that the faces name, turn what qualifies into ids, then remove by id.
void KalWallCleanupEditorComponent::removeOverrides(KalDbWall& wall) const
{
    KalWallSectionComp* left = nullptr;
    KalWallSectionComp* right = nullptr;
    static_cast<void>(getWallSectionComp(&wall, left, right));
    std::vector<int> indices;
    for (const KalWallSectionComp* face : {left, right}) {
        if (face == nullptr) {
            continue;
        }
        // Both ends of each face are asked, because an override of this component may be known at
        // the far end alone.
        for (const bool atStart : {true, false}) {
            std::vector<int> cached;
            face->getCompOverridesAt(atStart, cached);
            for (const int cacheIndex : cached) {
                // The cache index means something to the face only, so it is translated to the
                // index in the wall before it is kept.
                indices.push_back(face->cachedOverrideWallIndex(cacheIndex));
            }
        }
    }
    // The faces name only the overrides that shape them now; an override of the component that the cleanup
    // left out of its faces still belongs to it, and would otherwise stay behind each time it is made again.
    // The faces also name overrides above or below the joint's height band, such as the parts that starting
    // the edit split off: those are no part of this edit and stay.
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall.styleId(), ZyDb::kForRead);
    // Overrides measure heights from the wall's location, so the edit plane height is converted
    // before it is compared with them.
    const double editHeight = relativeHeight(wall, m_editPlaneHeight);
    // By their ids, in the wall's order: removing one moves the indices of those after it.
    std::vector<std::int32_t> ids;
    // Walking the wall's list rather than the collected indices means that an override named by
    // both faces, or at both ends, is still listed once.
    for (int index = 0; index < wall.wallCompOverrideCount(); ++index) {
        const KalWallCompOverride* wco = wall.getWallCompOverrideAt(index);
        const bool named = std::find(indices.begin(), indices.end(), index) != indices.end();
        // If the style cannot be opened, the second test is left out and just the overrides named
        // by the faces are removed.
        if ((named && wco->existsAtElevation(&wall, editHeight)) ||
            (style.openStatus() == Hosk::eOk && belongsToComponent(wall, *style.object(), *wco))) {
            ids.push_back(wco->wcoId());
        }
    }
    for (const std::int32_t id : ids) {
        int index = -1;
        // The index is looked up afresh for each id, since the removal before it may have shifted
        // the list. An id that is no longer found is passed over.
        if (wall.getWallCompOverrideByWcoId(id, index) != nullptr) {
            static_cast<void>(wall.removeWallCompOverrideAt(index));
        }
    }
}

// An override belongs to the edited component when it agrees on three things: the style component,
// the wall section nearest the section location, and the edit plane height.
bool KalWallCleanupEditorComponent::belongsToComponent(const KalDbWall& wall, const KalDbWallStyle& style,
                                                       const KalWallCompOverride& wcoOverride) const
{
    int index = -1;
    // The override stores a component id and the editor a position, so the style translates one
    // into the other. An override whose component is no longer in the style does not belong.
    return style.findComponent(wcoOverride.componentId(), index) && index == m_componentIndex &&
           wcoOverride.isInWallSection(&wall, findWallSection(&wall, m_sectionLocation)) &&
           wcoOverride.existsAtElevation(&wall, relativeHeight(wall, m_editPlaneHeight));
}

// More than a test: an override that belongs to the component is also cut to the joint's height
// band, and the parts outside are added to the wall as overrides of their own. One from 0 to 3000
// with a band from 1000 to 2000 ends up as 0 to 1000, 1000 to 2000 and 2000 to 3000, the middle
// part being the original object.
bool KalWallCleanupEditorComponent::isQualifiedOverride(KalDbWall& wall, const KalDbWallStyle& style,
                                                        KalWallCompOverride& wcoOverride)
{
    if (!belongsToComponent(wall, style, wcoOverride)) {
        return false;
    }
    const KalWallHeights heights = wall.wallImp()->heights();
    const double tolerance = pointTolerance();
    const double bandBottom = relativeHeight(wall, m_startElevation);
    const double bandTop = relativeHeight(wall, m_endElevation);
    // The parts outside the joint's height band stay overrides of their own, cut where the band begins.
    if (wcoOverride.startElevation()->actualHeight(heights) < bandBottom - tolerance) {
        // The caller may hold the wall open for read only, so it is raised to write for the length
        // of this block, and only when there is something to split off.
        KalReadToWrite writable(&wall);
        // The copy is made while the original still has its old start, so the lower part keeps
        // that start and needs a new end only.
        auto below = std::make_unique<KalWallCompOverride>(wcoOverride);
        KalWallElev* belowEnd = below->endElevation();
        // The offset is shifted by the distance between the wanted and the present height, which
        // keeps the elevation's type. An end at the top with offset 0 and an actual height of
        // 3000, moved to 1000, gets the offset -2000.
        belowEnd->setElevationOffset(belowEnd->elevationOffset() + bandBottom - belowEnd->actualHeight(heights));
        static_cast<void>(wall.addWallCompOverride(below));
        KalWallElev* start = wcoOverride.startElevation();
        start->setElevationOffset(start->elevationOffset() + bandBottom - start->actualHeight(heights));
    }
    // The tolerance keeps an override that ends at the band's edge from being split into a sliver.
    if (wcoOverride.endElevation()->actualHeight(heights) > bandTop + tolerance) {
        KalReadToWrite writable(&wall);
        // By now the original starts no lower than the band, within the tolerance. The copy's
        // start is moved to the top of the band, and it keeps the original's old end.
        auto above = std::make_unique<KalWallCompOverride>(wcoOverride);
        KalWallElev* aboveStart = above->startElevation();
        aboveStart->setElevationOffset(aboveStart->elevationOffset() + bandTop - aboveStart->actualHeight(heights));
        static_cast<void>(wall.addWallCompOverride(above));
        KalWallElev* end = wcoOverride.endElevation();
        end->setElevationOffset(end->elevationOffset() + bandTop - end->actualHeight(heights));
    }
    return true;
}

// Prepares the edit: takes the component's outline, cuts the overrides to the height band, notes
// what the far end and the priorities were, and saves copies for discardInplaceEditingData.
Hosk::ErrorStatus KalWallCleanupEditorComponent::setInplaceEditingData()
{
    // The outline is taken before the overrides are cut below. If none can be made, the cleanup
    // profile stays as it was.
    if (std::unique_ptr<KalGeProfile> outline = getComponentProfile(true)) {
        setCleanupProfile(std::move(outline));
    }
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForRead);
    // A wall or style that cannot be opened is not reported as an error; the edit then starts
    // without saved overrides.
    if (wall.openStatus() != Hosk::eOk) {
        return Hosk::eOk;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    const bool nearAtStart = m_editingStartJoint;
    // Only the overrides there now: the parts that qualifying splits off belong to other heights. The wall
    // keeps its overrides sorted along it and puts a split-off part before the override it came from, so
    // they are listed before any is qualified rather than walked by index.
    std::vector<KalWallCompOverride*> present;
    for (int index = 0; index < wall->wallCompOverrideCount(); ++index) {
        present.push_back(wall->getWallCompOverrideAt(index));
    }
    for (KalWallCompOverride* wco : present) {
        if (wco == nullptr || !isQualifiedOverride(*wall.object(), *style.object(), *wco)) {
            continue;
        }
        // The far end is the end of the wall when the start joint is edited, and its start
        // otherwise. What is noted here is written back by applyOverridesFromProfile to each
        // override it makes.
        if (nearAtStart ? wco->isEditedAtEnd() : wco->isEditedAtStart()) {
            m_farEndEdited = true;
            std::int32_t priority = kNoPriority;
            if (wco->getOverridePriority(priority, !nearAtStart) == Hosk::eOk) {
                m_farEndHasPriority = true;
                m_farEndPriority = priority;
            }
        }
        std::int32_t nearPriority = kNoPriority;
        // The first negative priority found is the one that stays. If two overrides give -2 and
        // then -5, the near-end priority is -2.
        if (wco->getOverridePriority(nearPriority, nearAtStart) == Hosk::eOk && m_nearEndPriority >= 0) {
            m_nearEndPriority = nearPriority;
        }
        // The copy is made after the override was cut to the band, so it holds the band's part
        // alone. The split-off parts stay on the wall, and putting back whole overrides would
        // overlap them.
        std::unique_ptr<KalImpObj> copy = std::make_unique<KalWallCompOverride>(*wco);
        static_cast<void>(m_savedOverrides.append(copy));
    }
    *m_referenceProfile = *m_cleanupProfile;
    // The reference now equals the cleanup profile. Until an edit changes the override segments or
    // a priority is pending, an unforced apply finds nothing to do.
    m_referenceProfile->setParent(this);
    return Hosk::eOk;
}

// Ends the edit without its changes: the overrides made during it are removed and the saved ones
// return to the wall. It relies on setInplaceEditingData having filled the saved list.
Hosk::ErrorStatus KalWallCleanupEditorComponent::discardInplaceEditingData()
{
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForWrite);
    if (wall.openStatus() != Hosk::eOk) {
        return Hosk::eOk;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    // This has to come before the saved copies are added, because they match the same component,
    // section and height and would be removed with the rest.
    removeOverrides(*wall.object());
    // The wall takes the saved copies back.
    while (m_savedOverrides.count() > 0) {
        // Taking from the front returns the overrides in the order they were saved. The list ends
        // up empty, so a second call has nothing to add.
        std::unique_ptr<KalImpObj> element = m_savedOverrides.removeAt(0);
        std::unique_ptr<KalWallCompOverride> wco(KalWallCompOverride::cast(element.get()));
        // An element of another class stays with its own pointer and is destroyed at the end of
        // this pass.
        if (wco == nullptr) {
            continue;
        }
        // Two pointers hold the same object since the cast, so the first gives it up here. Without
        // this the object would be deleted twice.
        static_cast<void>(element.release());
        // The copy still has its tie to the saved list as parent, which is cut before the wall
        // takes it. The cast picks the overload for a null object pointer.
        wco->setParent(static_cast<KalImpObj*>(nullptr));
        static_cast<void>(wall->addWallCompOverride(wco));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCleanupEditorComponent::saveInplaceEditingDataDuringEditing()
{
    assertParentWriteEnabled();
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveInplaceEditingDataDuringEditing();
    // The edited outline becomes the cleanup profile, from which overrides are made later. The
    // wall itself is not touched here. Without an edited profile the previous outline stays.
    if (std::unique_ptr<KalGeProfile> edited = getEipProfile()) {
        setCleanupProfile(std::move(edited));
    }
    // This is the base class's status, returned whether or not an edited profile was found.
    return status;
}

void KalWallCleanupEditorComponent::handleInplaceEditEntityErase()
{
    assertParentWriteEnabled();
    KalInplaceEditorComponent::handleInplaceEditEntityErase();
    // The flags are set after the base class has done its own handling, so these values are the
    // ones that remain.
    setConsiderAfterErasingInPlaceEditEntity(false);
    setIsActiveComponent(false);
}

Hosk::ErrorStatus KalWallCleanupEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalWallCleanupEditorComponent* other = cast(source);
    // The base class may accept a source that is not a cleanup component. Its fields have then
    // been copied already, and the error tells that the rest was not.
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (other == this) {
        return Hosk::eOk;
    }
    m_componentIndex = other->m_componentIndex;
    m_wallId = other->m_wallId;
    m_editingStartJoint = other->m_editingStartJoint;
    m_sectionLocation = other->m_sectionLocation;
    m_jointLocation = other->m_jointLocation;
    m_editPlaneHeight = other->m_editPlaneHeight;
    m_startElevation = other->m_startElevation;
    m_endElevation = other->m_endElevation;
    m_graphToWall = other->m_graphToWall;
    m_wallToGraph = other->m_wallToGraph;
    *m_cleanupProfile = *other->m_cleanupProfile;
    *m_referenceProfile = *other->m_referenceProfile;
    // The assignments above wrote over both profiles, so their parents are set again to this
    // component rather than to the source.
    adoptProfiles();
    return m_savedOverrides.copyFrom(&other->m_savedOverrides);
}

// The order of the fields is the file format. pmfInFields reads them in the same order, so a field
// added or moved here has to change there too, under a version check for older drawings.
Hosk::ErrorStatus KalWallCleanupEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(this, filer, [&] {
        filer->writeUInt16(m_componentIndex);
        // A soft pointer records a reference without owning the wall.
        filer->writeSoftPointerId(m_wallId);
        filer->writeBool(m_editingStartJoint);
        filer->writePoint2d(m_sectionLocation);
        filer->writePoint2d(m_jointLocation);
        filer->writeDouble(m_editPlaneHeight);
        filer->writeDouble(m_startElevation);
        filer->writeDouble(m_endElevation);
        writeCoordSystem(filer, m_graphToWall);
        writeCoordSystem(filer, m_wallToGraph);
        // The first nested object that fails ends the writing, and its status is handed out
        // through writeFields.
        if (const Hosk::ErrorStatus status = m_cleanupProfile->pmfOutFields(filer); status != Hosk::eOk) {
            return status;
        }
        if (const Hosk::ErrorStatus status = m_savedOverrides.pmfOutFields(filer); status != Hosk::eOk) {
            return status;
        }
        return m_referenceProfile->pmfOutFields(filer);
    });
}

Hosk::ErrorStatus KalWallCleanupEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalInplaceEditorComponent>(this, filer, [&](std::int16_t version) {
        // For such data the fields below are not in the file, so reading them would take up bytes
        // that belong to something else. A version of 59 returns here with the members unchanged,
        // while 60 reads the full set.
        if (version < kFirstVersionWithData) {
            return Hosk::eOk;
        }
        assertParentWriteEnabled();
        filer->readUInt16(&m_componentIndex);
        filer->readSoftPointerId(&m_wallId);
        filer->readBool(&m_editingStartJoint);
        filer->readPoint2d(&m_sectionLocation);
        filer->readPoint2d(&m_jointLocation);
        filer->readDouble(&m_editPlaneHeight);
        filer->readDouble(&m_startElevation);
        filer->readDouble(&m_endElevation);
        readCoordSystem(filer, m_graphToWall);
        readCoordSystem(filer, m_wallToGraph);
        // A failure stops the reading here, since the position in the filer is no longer known to
        // match the fields that follow.
        if (const Hosk::ErrorStatus status = m_cleanupProfile->pmfInFields(filer); status != Hosk::eOk) {
            return status;
        }
        if (const Hosk::ErrorStatus status = m_savedOverrides.pmfInFields(filer); status != Hosk::eOk) {
            return status;
        }
        return m_referenceProfile->pmfInFields(filer);
    });
}
