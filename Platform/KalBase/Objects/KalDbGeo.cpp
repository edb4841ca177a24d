#include "Objects/KalDbGeo.h"

#include "Anchors/KalDbAnchor.h"
#include "Anchors/KalImpAnchorToRef.h"
#include "Objects/KalParamInfo.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbDatabase.h"
#include "ZyDbEditor.h"
#include "ZyDbExtents.h"
#include "ZyDbOpen.h"
#include "ZyGeCurve3d.h"

#include <cmath>
#include <numbers>

KAL_DEFINE_MEMBERS(
    KalDbGeo, KalDbEntity,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DB_GEO", L"").withConstructor().withVersions(KalVersion::kCurrent, 1));

KalDbGeo::KalDbGeo() : KalDbEntity(true)
{
    setImp(std::make_unique<KalImpGeo>());
}

KalDbGeo::KalDbGeo(bool noImplementation) : KalDbEntity(noImplementation) {}

KalDbGeo::~KalDbGeo() = default;

KalDbAnchor* KalDbGeo::residentAnchor() const
{
    if (m_memoryAnchor != nullptr) {
        return m_memoryAnchor.get();
    }
    const KalImpGeo* placed = impAsIs<KalImpGeo>();
    return placed != nullptr ? KalDbAnchor::cast(ZyDbOpenDetail::residentObject(placed->anchorId())) : nullptr;
}

Hosk::ErrorStatus KalDbGeo::setAnchor(std::unique_ptr<KalDbAnchor>& anchor)
{
    if (anchor == nullptr) {
        return Hosk::eNullArgument;
    }
    if (objectId().isNull()) {
        // Held in memory until the entity is appended; a clone or sample is placed by it all the same.
        m_memoryAnchor = std::move(anchor);
        return Hosk::eOk;
    }
    KalDbAnchor* raw = anchor.get();
    ZyDbObjectId id;
    Hosk::ErrorStatus status = database()->addZyDbObject(id, anchor);
    if (status != Hosk::eOk) {
        return status;
    }
    status = raw->setOwnerId(objectId());
    if (status != Hosk::eOk) {
        return status;
    }
    assertWriteEnabled();
    geoImp()->recordParameterChanged(kAnchorAttachedParam, desc());
    geoImp()->setAnchorId(id);
    m_openAnchor = raw;
    recordReferencesModified();
    return Hosk::eOk;
}

KalDbAnchor* KalDbGeo::openAnchor() const
{
    if (m_memoryAnchor != nullptr) {
        return m_memoryAnchor.get();
    }
    KalDbAnchor* anchor = nullptr;
    if (KalDbAnchor::open(anchor, impAsIs<KalImpGeo>()->anchorId(), ZyDb::kForRead, true) != Hosk::eOk) {
        return nullptr;
    }
    return anchor;
}

void KalDbGeo::closeAnchor(KalDbAnchor* anchor) const
{
    if (anchor != nullptr && anchor != m_memoryAnchor.get()) {
        static_cast<void>(anchor->close());
    }
}

Hosk::ErrorStatus KalDbGeo::releaseAnchor()
{
    if (!hasAnchor()) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    // A place the anchor gives but the entity has not stored yet is kept, or the entity would fall back to
    // where it stood before its host last changed.
    if (m_ecsPending) {
        const Hosk::ErrorStatus placed = updateFromAnchor();
        if (placed != Hosk::eOk && placed != Hosk::eNotApplicable) {
            return placed;
        }
        m_ecsPending = false;
    }
    // The record names the host the entity leaves, for whoever hears of the change.
    const KalDbAnchor* anchor = residentAnchor();
    const auto* toHost = anchor != nullptr ? KalImpAnchorToRef::cast(anchor->imp()) : nullptr;
    geoImp()->recordParameterChanged(
        std::make_unique<KalParamInfoObjectId>(kAnchorDetachedParam, desc(), KalImpObj::kAllChangeFlags, geoImp(),
                                               toHost != nullptr ? toHost->singleReferenceId() : ZyDbObjectId::kNull));
    geoImp()->setAnchorId(ZyDbObjectId::kNull);
    m_memoryAnchor.reset();
    recordReferencesModified();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbGeo::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbEntity::copyFrom(source);
    const KalDbGeo* original = KalDbGeo::cast(source);
    if (status != Hosk::eOk || original == nullptr || original == this || !original->isEcsDirty()) {
        return status;
    }
    // A copy in no drawing never updates itself from the anchor it names, so it takes the place now.
    return setEcs(original->ecs());
}

KalEcsData KalDbGeo::placement() const
{
    const KalImpGeo* stored = geoImp();
    if (m_ecsPending) {
        if (const KalDbAnchor* anchor = residentAnchor(); anchor != nullptr && anchor->imp() != nullptr) {
            KalEcsData data;
            data.entity = const_cast<KalDbGeo*>(this);
            if (static_cast<const KalImpAnchor*>(anchor->imp())->updateEcs(data) == Hosk::eOk) {
                return data;
            }
        }
    }
    KalEcsData data;
    data.origin = stored->location();
    data.xAxis = stored->xDir();
    data.yAxis = stored->yDir();
    data.zAxis = stored->zDir();
    data.updatePending = false;
    data.entity = const_cast<KalDbGeo*>(this);
    return data;
}

double KalDbGeo::rotation() const
{
    const ZyGeVector3d xAxis = placement().xAxis;
    const double angle = std::atan2(xAxis.y, xAxis.x);
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

Hosk::ErrorStatus KalDbGeo::updateEcs(bool force)
{
    return force || m_ecsPending ? updateFromAnchor() : Hosk::eOk;
}

void KalDbGeo::markAnchoredEntities() const
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database());
    if (graph == nullptr) {
        return;
    }
    for (const KalObjReference& reference : graph->getReferencesToMe(objectId())) {
        if (reference.kind == KalRelation::kAnchoredListed) {
            if (const auto* entity = KalDbGeo::cast(ZyDbOpenDetail::residentObject(reference.id))) {
                entity->setEcsDirty();
            }
        }
    }
}

Hosk::ErrorStatus KalDbGeo::updateFromAnchor()
{
    const KalDbAnchor* anchor = residentAnchor();
    if (anchor == nullptr || anchor->imp() == nullptr) {
        return Hosk::eNotApplicable;
    }
    KalEcsData data;
    data.entity = this;
    const Hosk::ErrorStatus status = static_cast<const KalImpAnchor*>(anchor->imp())->updateEcs(data);
    if (status != Hosk::eOk) {
        return status;
    }
    m_ecsPending = false;
    return geoImp()->setEcs(data.matrix());
}

Hosk::ErrorStatus KalDbGeo::changeAnchor(const std::function<Hosk::ErrorStatus(KalImpAnchor&)>& change)
{
    // The anchor's parameters change, so it is opened for write, for its undo and its commit; one held in
    // memory is used as it is.
    KalDbAnchor* anchor = m_memoryAnchor.get();
    ZyDbObjectPointer<KalDbAnchor> opened;
    if (anchor == nullptr) {
        if (opened.open(impAsIs<KalImpGeo>()->anchorId(), ZyDb::kForWrite, true) != Hosk::eOk) {
            return opened.openStatus();
        }
        anchor = opened.object();
    }
    KalImpAnchor* rules = anchor->anchorImp();
    const Hosk::ErrorStatus status = rules != nullptr ? change(*rules) : Hosk::eNotApplicable;
    return status != Hosk::eOk ? status : updateFromAnchor();
}

bool KalDbGeo::movesWithAnchor() const
{
    // A copy in no drawing reads the anchor it names, its source's, but never writes to it.
    return m_memoryAnchor != nullptr || (!impAsIs<KalImpGeo>()->anchorId().isNull() && !objectId().isNull());
}

Hosk::ErrorStatus KalDbGeo::setLocation(const ZyGePoint3d& location)
{
    if (!movesWithAnchor()) {
        geoImp()->setLocation(location);
        return Hosk::eOk;
    }
    return changeAnchor([&](KalImpAnchor& rules) {
        KalEcsData data;
        data.entity = this;
        return rules.setLocation(location, data);
    });
}

Hosk::ErrorStatus KalDbGeo::setRotation(double rotation)
{
    if (!movesWithAnchor()) {
        const ZyGeMatrix3d turn = ZyGeMatrix3d::rotation(rotation - this->rotation(), ZyGeVector3d::kZAxis, location());
        return setEcs(turn * ecs());
    }
    return changeAnchor([&](KalImpAnchor& rules) {
        KalEcsData data;
        data.entity = this;
        data.origin = location();
        return rules.setRotation(rotation, data);
    });
}

Hosk::ErrorStatus KalDbGeo::transformBy(const ZyGeMatrix3d& transform)
{
    const bool mirrors = transform.det() < 0.0;
    if (!movesWithAnchor()) {
        const Hosk::ErrorStatus status = geoImp()->transformBy(transform);
        if (status == Hosk::eOk) {
            recordGraphicsModified(true);
            if (mirrors) {
                mirrorAnchorsOnMe(transform);
            }
        }
        return status;
    }
    return changeAnchor([&](KalImpAnchor& rules) {
        KalEcsData data;
        data.entity = this;
        data.origin = location();
        const KalImpAnchorToRef* toHost = KalImpAnchorToRef::cast(&rules);
        const ZyDbObjectId hostId = toHost != nullptr ? toHost->singleReferenceId() : ZyDbObjectId::kNull;
        if (!mirrors || ZyDbEditor::instance().isInSelection(hostId)) {
            return rules.transformBy(transform, data);
        }
        // Mirrored alone: the flips follow the image, then the image of where the entity was is the new place.
        // The place is taken first, since the changed flips (or host) already move what location() answers.
        ZyGePoint3d mirrored = location();
        mirrored.transformBy(transform);
        const Hosk::ErrorStatus status = rules.mirrorParams(false, this, transform);
        return status != Hosk::eOk ? status : rules.setLocation(mirrored, data);
    });
}

void KalDbGeo::mirrorAnchorsOnMe(const ZyGeMatrix3d& transform)
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database());
    if (graph == nullptr) {
        return;
    }
    for (const KalObjReference& reference : graph->getReferencesToMe(objectId())) {
        if (reference.kind != KalRelation::kAnchoredListed) {
            continue;
        }
        ZyDbObjectPointer<KalDbGeo> entity(reference.id, ZyDb::kForRead);
        if (!entity) {
            continue;
        }
        ZyDbObjectPointer<KalDbAnchor> anchor(entity->anchorId(), ZyDb::kForWrite);
        if (anchor) {
            static_cast<void>(anchor->anchorImp()->mirrorParams(true, entity.object(), transform));
        }
    }
}

Hosk::ErrorStatus KalDbGeo::getLocalExtents(ZyDbExtents&) const
{
    return Hosk::eNoExtents;
}

Hosk::ErrorStatus KalDbGeo::setLocalExtents(const ZyDbExtents&, std::uint32_t)
{
    return Hosk::eNotApplicable;
}

std::unique_ptr<ZyGeCurve3d> KalDbGeo::getBaseCurve() const
{
    return nullptr;
}

void KalDbGeo::ownerModified(const ZyDbObject*)
{
    // Undo restores every object itself; a refused upgrade (the entity is notifying) leaves it as it is.
    const bool wasWriteOpen = isWriteEnabled();
    if (isUndoing() || (!wasWriteOpen && upgradeOpen() != Hosk::eOk)) {
        clearRegenCache();
        return;
    }
    KalDbEntity::recordGraphicsModified(true);
    static_cast<void>(updateFromAnchor());
    recordForRegen();
    if (!wasWriteOpen) {
        static_cast<void>(downgradeOpen());
    }
}

void KalDbGeo::ownerErased(const ZyDbObject*, bool erasing)
{
    if (isUndoing()) {
        return;
    }
    if (erasing == isErased() || (!erasing && !m_erasedWithHost)) {
        return;
    }
    const bool wasWriteOpen = isWriteEnabled();
    if (!wasWriteOpen && upgradeOpen() != Hosk::eOk) {
        return;
    }
    if (erase(erasing) == Hosk::eOk) {
        m_erasedWithHost = erasing;
    }
    if (!wasWriteOpen) {
        static_cast<void>(downgradeOpen());
    }
}

void KalDbGeo::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalDbEntity::getReferencedObjects(references);
    if (const KalDbAnchor* anchor = residentAnchor()) {
        anchor->getAnchorReferences(references);
    }
}

void KalDbGeo::subAppend()
{
    KalDbEntity::subAppend();
    // The anchor joins the drawing with the entity, so that the entity is tied to its host, and is saved so,
    // whether or not it is closed before the drawing is saved.
    joinMemoryAnchor();
}

void KalDbGeo::joinMemoryAnchor()
{
    if (m_memoryAnchor == nullptr || objectId().isNull() || !isWriteEnabled()) {
        return;
    }
    std::unique_ptr<KalDbAnchor> anchor = std::move(m_memoryAnchor);
    if (setAnchor(anchor) != Hosk::eOk) {
        m_memoryAnchor = std::move(anchor);
    }
}

void KalDbGeo::subClose()
{
    // A changed host marks the entities anchored to it, also during undo, since what runs in its subClose
    // (a wall's cleanup) reads their places.
    if (isReallyClosing() && isModified()) {
        markAnchoredEntities();
    }
    // An anchor held in memory that could not join the drawing at the append tries again.
    joinMemoryAnchor();
    // The anchor that setAnchor left open closes with the entity.
    if (m_openAnchor != nullptr) {
        if (m_openAnchor->isWriteEnabled() || m_openAnchor->isReadEnabled()) {
            static_cast<void>(m_openAnchor->close());
        }
        m_openAnchor = nullptr;
    }
    KalDbEntity::subClose();
}
