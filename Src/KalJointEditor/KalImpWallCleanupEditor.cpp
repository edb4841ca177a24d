// The joint cleanup editor's data, accessors, component look-ups, copying and filing.
#include "KalJointEditor/KalImpWallCleanupEditor.h"

#include "KalJointEditor/KalWallCleanupEditorComponent.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int16_t kBirthVersion = 40;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallCleanupEditor, KalImpInplaceEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpWallCleanupEditor::KalImpWallCleanupEditor() = default;

// The edit's own data is built again when an edit starts, so a copy starts without it.
KalImpWallCleanupEditor::KalImpWallCleanupEditor(const KalImpWallCleanupEditor& other) : KalImpInplaceEditor(other) {}

// Drops the recorded edits and their saved outlines, passing false so that no component is visited
// while the editor is being destroyed.
KalImpWallCleanupEditor::~KalImpWallCleanupEditor()
{
    resetOverlappingDetectData(false);
}

void KalImpWallCleanupEditor::setCutElevation(double elevation)
{
    // The comparison is with the value held, so small steps add up. With a tolerance of 0.001 and
    // 10.0 held, 10.0008 is ignored, but 10.0016 is then stored. Returning before the write
    // assertion lets a caller set an unchanged elevation on a parent that is open for read only.
    if (std::fabs(elevation - m_cutElevation) <= ZyGeContext::gTol.equalPoint()) {
        return;
    }
    assertParentWriteEnabled();
    m_cutElevation = elevation;
}

void KalImpWallCleanupEditor::setWallJointLocation(const ZyGePoint2d& location)
{
    assertParentWriteEnabled();
    m_jointLocation = location;
}

void KalImpWallCleanupEditor::setWallGraph(const KalWallSystemGraph* graph)
{
    assertParentWriteEnabled();
    // The editor does not own the graph. The pointer is used only until the editor has an entity
    // id, after which wallGraph no longer looks at it.
    m_wallGraph = graph;
}

KalWallSystemGraph* KalImpWallCleanupEditor::wallGraph() const
{
    // Once the edit runs, only the edited wall's present graph is trusted: the one set may have been deleted.
    if (!entityId().isNull()) {
        KalDbSmartObjectPointer<KalDbWall> wall(entityId(), ZyDb::kForRead);
        // A wall that does not open gives null, with no fall-back to the stored graph, so callers
        // have to be ready for null during the edit as well.
        return wall.openStatus() == Hosk::eOk ? wall->wallSystemGraph() : nullptr;
    }
    return const_cast<KalWallSystemGraph*>(m_wallGraph);
}

KalWallJoint* KalImpWallCleanupEditor::wallJoint() const
{
    const KalWallSystemGraph* graph = wallGraph();
    if (graph == nullptr) {
        return nullptr;
    }
    // The graph's index gives the joints whose reach may hold the point, in the graph's order.
    std::vector<KalWallJoint*> near;
    // The same point serves as both corners, which makes the search box a single point. A joint
    // found this way is only a candidate, hence the containsPoint test in the loop.
    graph->jointsNear(m_jointLocation, m_jointLocation, near);
    for (KalWallJoint* joint : near) {
        if (joint != nullptr && joint->containsPoint(m_jointLocation)) {
            return joint;
        }
    }
    return nullptr;
}

void KalImpWallCleanupEditor::setFirstSelectedWallId(ZyDbObjectId id)
{
    assertParentWriteEnabled();
    m_firstSelectedWallId = id;
}

void KalImpWallCleanupEditor::setCutDoorFrames(bool cut)
{
    if (cut != m_cutDoorFrames) {
        assertParentWriteEnabled();
        m_cutDoorFrames = cut;
    }
}

void KalImpWallCleanupEditor::setCutWindowFrames(bool cut)
{
    if (cut != m_cutWindowFrames) {
        assertParentWriteEnabled();
        m_cutWindowFrames = cut;
    }
}

void KalImpWallCleanupEditor::setForceSaveFinalResults(bool force)
{
    assertParentWriteEnabled();
    m_forceSaveFinalResults = force;
}

// Turns each set into a key of wall id and base curve midpoint, which outlives the set itself. Any
// earlier keys are dropped first.
void KalImpWallCleanupEditor::setCompSet(const std::vector<KalSectionCompSet*>& sets)
{
    assertParentWriteEnabled();
    m_compSets.clear();
    for (const KalSectionCompSet* set : sets) {
        const KalWallSection* section = set != nullptr ? set->section : nullptr;
        if (section == nullptr || section->baseCurve() == nullptr) {
            // An empty key holds the place of a set that cannot be named, so that positions still
            // match the caller's list: for sets A, null, C the key of C stays at index 2.
            m_compSets.push_back(CompSetKey{});
            continue;
        }
        m_compSets.push_back(CompSetKey{section->wallId, Kal::midpoint(*section->baseCurve())});
    }
}

KalSectionCompSet* KalImpWallCleanupEditor::getCompSetAt(int index) const
{
    // The signed test has to come before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= compSetCount()) {
        return nullptr;
    }
    const CompSetKey& key = m_compSets[static_cast<std::size_t>(index)];
    KalDbSmartObjectPointer<KalDbWall> wall(key.wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    // The search uses the elevation held now, not the one in force when setCompSet ran, so a
    // changed cut elevation can lead the same key to another set.
    return KalWallCleanupEditorComponent::findWallCompSet(wall.object(), key.sectionLocation, m_cutElevation);
}

KalWallCleanupEditorComponent* KalImpWallCleanupEditor::cleanupComponentAt(int index) const
{
    return KalWallCleanupEditorComponent::cast(getInplaceEditorComponentAt(index));
}

KalWallCleanupEditorComponent* KalImpWallCleanupEditor::findInplaceEditorComponent(const KalWallSectionComp* face) const
{
    if (face == nullptr) {
        return nullptr;
    }
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
        // The null test covers entries of another class, for which cleanupComponentAt gives null.
        // The other loops over components need it for the same reason.
        if (component != nullptr && component->isInEditSectionComp(face)) {
            return component;
        }
    }
    return nullptr;
}

bool KalImpWallCleanupEditor::isInplaceEditWall(ZyDbObjectId wallId) const
{
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        const KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
        if (component != nullptr && component->wallId() == wallId) {
            return true;
        }
    }
    return false;
}

// Measures each candidate's direction from the joint relative to the component's own and keeps the
// least and the greatest angle. With the component at 90 degrees and candidates at 100, 180 and
// 30, the relative angles are 10, 90 and 300, so first is the one at 100 and second the one at 30.
// A single candidate is given as both; without one both stay null.
void KalImpWallCleanupEditor::findCleanupToEditorComponents(const KalWallCleanupEditorComponent& component,
                                                            KalWallCleanupEditorComponent*& first,
                                                            KalWallCleanupEditorComponent*& second) const
{
    first = nullptr;
    second = nullptr;
    const double ownAngle = component.componentDirectionFromJoint().angle();
    const std::unique_ptr<KalGePolyline2d> own = component.getCleanupPolyline();
    if (own == nullptr) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    double leastAngle = 0.0;
    double greatestAngle = 0.0;
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        KalWallCleanupEditorComponent* other = cleanupComponentAt(index);
        if (other == nullptr || other == &component) {
            continue;
        }
        // The same component of the same wall section: its other face's outline, never a partner.
        if (other->componentPriority() == component.componentPriority() && other->wallId() == component.wallId() &&
            other->sectionLocation().distanceTo(component.sectionLocation()) < tolerance) {
            continue;
        }
        // Only the yes or no of the intersection matters here; the points, segments and parameters
        // are filled because the call requires them.
        const std::unique_ptr<KalGePolyline2d> outline = other->getCleanupPolyline();
        ZyGePoint2dArray points;
        std::vector<int> ownSegments;
        std::vector<int> otherSegments;
        ZyGeDoubleArray ownParams;
        ZyGeDoubleArray otherParams;
        if (outline == nullptr ||
            !KalWallModifierUtils::intersectCompCurves(own.get(), outline.get(), points, ownSegments, ownParams,
                                                       otherSegments, otherParams)) {
            continue;
        }
        double angle = other->componentDirectionFromJoint().angle() - ownAngle;
        // Brings the difference into one anticlockwise turn. Without this the candidate at 30
        // degrees, seen from 90, would count as -60 and wrongly become the first.
        if (angle < 0.0) {
            angle += 2.0 * std::numbers::pi;
        }
        // The null test lets the first candidate in whatever its angle, so the starting value 0.0
        // is never compared. At equal angles the earlier component stays, here and for the
        // greatest angle.
        if (first == nullptr || angle < leastAngle) {
            first = other;
            leastAngle = angle;
        }
        if (second == nullptr || angle > greatestAngle) {
            second = other;
            greatestAngle = angle;
        }
    }
}

Hosk::ErrorStatus
KalImpWallCleanupEditor::appendCompOverrideEditorComponent(std::unique_ptr<KalWallCleanupEditorComponent>& component,
                                                           bool firstSet)
{
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The base class calls take a pointer to the base type, so ownership moves into one for the
    // call. Whatever they leave in it goes back to the caller at the end, which keeps a refused
    // component alive.
    std::unique_ptr<KalInplaceEditorComponent> base(component.release());
    const KalWallCleanupEditorComponent* first = cleanupComponentAt(0);
    const auto* added = static_cast<const KalWallCleanupEditorComponent*>(base.get());
    Hosk::ErrorStatus status = Hosk::eOk;
    // Only the front position is kept in order, the rest is not sorted. Indices 3, 1, 2 of the
    // first set end up as 1, 3, 2: 1 goes before 3, while 2 is not below 1 and is appended.
    if (firstSet && first != nullptr && added->componentIndex() < first->componentIndex()) {
        status = insertInplaceEditorComponentAt(0, base);
    } else {
        status = appendInplaceEditorComponent(base);
    }
    component.reset(static_cast<KalWallCleanupEditorComponent*>(base.release()));
    return status;
}

Hosk::ErrorStatus KalImpWallCleanupEditor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpInplaceEditor::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    // The class is checked after the base has copied, so a source of another class can report
    // eInvalidInput with the base data already taken over. This editor's own fields are left as
    // they are.
    return cast(source) != nullptr ? Hosk::eOk : Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalImpWallCleanupEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Must stay the mirror of pmfInFields: a field written here has to be read there at the same
    // place, or all that follows it in the filer is misread.
    return Kal::writeFields<KalImpInplaceEditor>(this, filer);
}

Hosk::ErrorStatus KalImpWallCleanupEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpInplaceEditor>(this, filer);
}
