// The oldest filed form of a body: loose planar facets, each a polygon of points with its material mark and
// colour. Reading stitches them into one body again, welding points within the point tolerance.
#pragma once

#include "Objects/KalImpObj.h"

#include <memory>

namespace Moldex {
class Body;
}

class KalBrepFacets : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalBrepFacets);

    KalBrepFacets();
    explicit KalBrepFacets(const Moldex::Body& body);
    KalBrepFacets(const KalBrepFacets& other);
    ~KalBrepFacets() override;

    const Moldex::Body& getBody() const { return *m_body; }
    void setBody(const Moldex::Body& body);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::unique_ptr<Moldex::Body> m_body;
};
