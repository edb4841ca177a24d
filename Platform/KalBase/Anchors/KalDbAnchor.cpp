#include "Anchors/KalDbAnchor.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbOpen.h"

namespace {

constexpr auto kAnchorSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_ANCHOR", L"").withVersions(KalVersion::kCurrent, 1);
constexpr auto kCreatableAnchorSpec = kAnchorSpec.withConstructor();

} // namespace

KAL_DEFINE_MEMBERS(KalDbAnchor, KalDbObject, kAnchorSpec);
KAL_DEFINE_MEMBERS(KalDbAnchorToRef, KalDbAnchor, kCreatableAnchorSpec);
KAL_DEFINE_MEMBERS(KalDbAnchorEntToCurve, KalDbAnchorToRef, kCreatableAnchorSpec);

void KalDbAnchor::getReferencedObjects(KalObjReferenceMap&) const {}

void KalDbAnchor::recordReferencesModified() const
{
    if (KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database())) {
        graph->markStale(ownerId());
    }
}

void KalDbAnchor::getAnchorReferences(KalObjReferenceMap& references) const
{
    KalDbServices::getReferencedObjects(references);
}

void KalDbAnchor::subClose()
{
    const bool placesAgain = isReallyClosing() && isModified() && !isUndoing() && !ownerId().isNull();
    KalDbObject::subClose();
    if (!placesAgain) {
        return;
    }
    if (const auto* resident = KalDbGeo::cast(ZyDbOpenDetail::residentObject(ownerId()))) {
        resident->setEcsDirty();
    }
    ZyDbObjectPointer<KalDbGeo> entity(ownerId(), ZyDb::kForWrite);
    if (entity && entity->anchorId() == objectId()) {
        static_cast<void>(entity->updateFromAnchor());
    }
}

Hosk::ErrorStatus KalDbAnchor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbObject>(this, filer);
}

Hosk::ErrorStatus KalDbAnchor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbObject>(this, filer);
}

KalDbAnchorToRef::KalDbAnchorToRef()
{
    setImp(std::make_unique<KalImpAnchorToRef>());
}

Hosk::ErrorStatus KalDbAnchorToRef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbAnchor>(this, filer);
}

Hosk::ErrorStatus KalDbAnchorToRef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbAnchor>(this, filer);
}

KalDbAnchorEntToCurve::KalDbAnchorEntToCurve() : KalDbAnchorToRef(true)
{
    setImp(std::make_unique<KalImpAnchorEntToCurve>());
}

Hosk::ErrorStatus KalDbAnchorEntToCurve::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbAnchorToRef>(this, filer);
}

Hosk::ErrorStatus KalDbAnchorEntToCurve::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbAnchorToRef>(this, filer);
}
