#include "Anchors/KalImpAnchorToRef.h"

#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbPmfFiler.h"

KAL_DEFINE_MEMBERS(
    KalImpAnchorToRef, KalImpAnchor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

void KalImpAnchorToRef::setSingleReference(ZyDbObjectId reference)
{
    if (setField(m_reference, reference, desc(), kReferenceParam)) {
        recordParentReferencesModified();
    }
}

void KalImpAnchorToRef::getReferencedObjects(KalObjReferenceMap& references) const
{
    references.add(m_reference, KalRelation::kAnchoredTo);
}

Hosk::ErrorStatus KalImpAnchorToRef::copyFrom(const ZyRxObject* source)
{
    const KalImpAnchorToRef* anchor = cast(source);
    if (anchor == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_reference = anchor->m_reference;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalImpAnchorToRef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpAnchor>(this, filer, [&] { filer->writeSoftPointerId(m_reference); });
}

Hosk::ErrorStatus KalImpAnchorToRef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpAnchor>(this, filer, [&](std::int16_t) { filer->readSoftPointerId(&m_reference); });
}
