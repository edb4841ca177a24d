// The masks on a stream's stack, fixed in the coordinates that were current at their push. A mask answers
// whether it hides a world point and where a world segment may cross its boundary (more parameters than the
// true crossings do no harm: they only split the segment further), and a body mask cuts bodies too.
#pragma once

#include "Display/KalImpMaskProfile.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"
#include "ZyGiPrimitives.h"

#include "Moldex/Body.h"

#include <memory>
#include <vector>

class KalGeProfile;

// A plane in its own coordinates: points are origin + s xAxis + t yAxis, with unit axes whose cross product is
// the normal.
struct KalStreamMaskPlane {
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d normal;

    ZyGePoint3d pointAt(double s, double t) const { return origin + xAxis * s + yAxis * t; }
};

class KalStreamMask {
public:
    virtual ~KalStreamMask() = default;
    virtual bool hides(const ZyGePoint3d& worldPoint) const = 0;
    // Appends parameters in (0, 1) of the segment from start to end.
    virtual void crossings(const ZyGePoint3d& start, const ZyGePoint3d& end, std::vector<double>& parameters) const = 0;
    // Takes the mask away from a world body; profile masks leave bodies alone.
    virtual void cutBody(Moldex::Body& body) const;
    // Cuts a region of a plane, a profile in the plane's coordinates, down to what the mask leaves visible,
    // arcs as chords within the deviation. False, with the region left as it was, where the mask cannot
    // tell: a plane that runs along a profile mask's direction, or a Boolean that fails.
    virtual bool clipRegion(std::unique_ptr<KalGeProfile>& region, const KalStreamMaskPlane& plane,
                            double deviation) const = 0;
};

class KalStreamMaskProfile : public KalStreamMask {
public:
    // The profile is copied; the transform is the stream's current one at the push.
    KalStreamMaskProfile(const KalImpMaskProfile& profile, const ZyGeMatrix3d& pushTransform);
    bool hides(const ZyGePoint3d& worldPoint) const override;
    void crossings(const ZyGePoint3d& start, const ZyGePoint3d& end, std::vector<double>& parameters) const override;
    bool clipRegion(std::unique_ptr<KalGeProfile>& region, const KalStreamMaskPlane& plane,
                    double deviation) const override;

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
    bool clipRegion(std::unique_ptr<KalGeProfile>& region, const KalStreamMaskPlane& plane,
                    double deviation) const override;

private:
    Moldex::Body m_body;
};

namespace KalStreamMasks {

// Points along a boundary edge from start towards end, a straight one or an arc of the bulge (tan of a quarter
// of its sweep, counter-clockwise about the normal), as chords within the deviation: the start and the points
// between, not the end.
void appendChords(std::vector<ZyGePoint3d>& points, const ZyGePoint3d& start, const ZyGePoint3d& end, double bulge,
                  const ZyGeVector3d& normal, double deviation);

// Cuts a world hatch down to what every mask leaves visible; false when nothing of it is left.
bool clipHatch(ZyGiHatch& hatch, const std::vector<std::unique_ptr<KalStreamMask>>& masks, double deviation);

} // namespace KalStreamMasks
