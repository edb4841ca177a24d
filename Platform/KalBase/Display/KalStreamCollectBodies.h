// A stream that collects the world bodies drawn and gives them as one united body. Linework is ignored; host
// solids arrive as their bodies. The outermost pushViewSet empties the collection, so a caller that retries
// with another set starts afresh.
//
// Bodies are kept apart as they come and united on demand, pairwise in a balanced order, which keeps each
// union small; subclasses read and change the collection through bodies().
#pragma once

#include "Display/KalStreamHosk.h"

#include "Moldex/Body.h"

#include <memory>
#include <vector>

class KalStreamCollectBodies : public KalStreamHosk {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamCollectBodies);

    explicit KalStreamCollectBodies(ZyDbDatabase* database = nullptr);
    ~KalStreamCollectBodies() override;

    void streamWcs(const Moldex::Body& body) override;
    // The body goes whole; its colours are not this stream's concern.
    void streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap*) override { streamWcs(body); }
    using KalStreamHosk::streamWcs;
    // Host solids count as bodies here.
    bool convert3dSolidsToBodies() const override;

    // Empties the collection.
    void initBody();
    // The union of everything collected, in world coordinates; empty when nothing was. A failed union
    // (the modeler's error) answers false and leaves the collection as it was.
    [[nodiscard]] bool getBody(Moldex::Body& body, bool keepCollection = false);

    std::vector<Moldex::Body>& bodies() { return m_bodies; }
    const std::vector<Moldex::Body>& bodies() const { return m_bodies; }

protected:
    void viewSetPushed(bool outermost) override;

private:
    std::vector<Moldex::Body> m_bodies;
};
