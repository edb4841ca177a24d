// An anchor to one referenced host, which it reports to the relation graph as anchored-to (kind 5), so that the
// host lists the entity and each hears of the other's changes.
#pragma once

#include "Anchors/KalImpAnchor.h"

#include "ZyDbObjectId.h"

class KalImpAnchorToRef : public KalImpAnchor {
public:
    KAL_DECLARE_MEMBERS(KalImpAnchorToRef);

    enum Parameter : std::int32_t { kReferenceParam = 0 };

    ZyDbObjectId singleReferenceId() const { return m_reference; }
    void setSingleReference(ZyDbObjectId reference);
    int referenceObjectCount() const { return m_reference.isNull() ? 0 : 1; }
    ZyDbObjectId getReferenceObjectAt(int index) const { return index == 0 ? m_reference : ZyDbObjectId::kNull; }

    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyDbObjectId m_reference;
};
