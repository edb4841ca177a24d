// A modeler body as a base-library sub-object: held by shared pointer, so that copies of the holder share one
// body until one of them changes it, and filed as the modeler's own bytes.
#pragma once

#include "Objects/KalImpObj.h"

#include <memory>

namespace Moldex {
class Body;
}

class KalModelerBody : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalModelerBody);

    // An empty body of its own.
    KalModelerBody();
    // Shares the body with whoever else holds it.
    explicit KalModelerBody(std::shared_ptr<Moldex::Body> body);
    // Takes the body over; null gives an empty one.
    explicit KalModelerBody(std::unique_ptr<Moldex::Body> body);
    ~KalModelerBody() override;

    const Moldex::Body& getSolidBody() const { return *m_body; }
    // The body for a change: a body that others share is copied first, so that they keep theirs.
    Moldex::Body& solidBodyForWrite();
    std::shared_ptr<const Moldex::Body> sharedBody() const { return m_body; }
    bool isShared() const { return m_body.use_count() > 1; }
    // A holder of a deep copy of the body, shared with nobody.
    std::unique_ptr<KalModelerBody> copy() const;

    // Adds the other body: solids are united; with stitchSheets, a body that is an open sheet is stitched to
    // this one instead, welding vertices and splitting edges where they match only in part. A failed union
    // gives eGeometryFailed and leaves this body as it was.
    [[nodiscard]] Hosk::ErrorStatus add(const KalModelerBody& other, bool stitchSheets);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::shared_ptr<Moldex::Body> m_body;
};
