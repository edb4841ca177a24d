// The masks on a stream's stack, fixed in the coordinates that were current at their push. A mask answers
// whether it hides a world point and where a world segment may cross its boundary (more parameters than the
// true crossings do no harm: they only split the segment further), and a body mask cuts bodies too.
#pragma once

#include "Display/KalImpMaskProfile.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include "Moldex/Body.h"

#include <vector>

class KalStreamMask {
public:
    virtual ~KalStreamMask() = default;
    virtual bool hides(const ZyGePoint3d& worldPoint) const = 0;
    // Appends parameters in (0, 1) of the segment from start to end.
    virtual void crossings(const ZyGePoint3d& start, const ZyGePoint3d& end, std::vector<double>& parameters) const = 0;
    // Takes the mask away from a world body; profile masks leave bodies alone.
    virtual void cutBody(Moldex::Body& body) const;
};

class KalStreamMaskProfile : public KalStreamMask {
public:
    // The profile is copied; the transform is the stream's current one at the push.
    KalStreamMaskProfile(const KalImpMaskProfile& profile, const ZyGeMatrix3d& pushTransform);
    bool hides(const ZyGePoint3d& worldPoint) const override;
    void crossings(const ZyGePoint3d& start, const ZyGePoint3d& end, std::vector<double>& parameters) const override;

private:
    KalImpMaskProfile m_profile;
    ZyGeMatrix3d m_worldToMask;
};

class KalStreamMaskBody : public KalStreamMask {
public:
    KalStreamMaskBody(const Moldex::Body& body, const ZyGeMatrix3d& pushTransform);
    bool hides(const ZyGePoint3d& worldPoint) const override;
    void crossings(const ZyGePoint3d& start, const ZyGePoint3d& end, std::vector<double>& parameters) const override;
    void cutBody(Moldex::Body& body) const override;

private:
    Moldex::Body m_body;
};
