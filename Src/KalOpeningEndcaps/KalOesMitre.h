// The plane that cuts the end of an endcap sweep where one edge of an opening's outline meets the next, so that
// the sweeps of neighbouring edges meet cleanly.
//
// The standard mitre bisects the bend, shifted where the two endcaps stand out from the wall differently; the
// vertical mitres stand on the outline's plane along the neighbour's direction, at the current edge's endcap or
// beyond the neighbour's. The joint of a mitre at an edge's end is with the next edge, at its start with the
// previous one; s below is +1 at an end and -1 at a start.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyGePlane.h"

#include <memory>

class KalOesSegment3d;

namespace Moldex {
class Plane;
}

class KalOesMitre {
public:
    KalOesMitre(const KalOesSegment3d* segment, const ZyGePlane& profilePlane, bool isStart)
        : m_segment(segment), m_profilePlane(profilePlane), m_isStart(isStart)
    {
    }
    virtual ~KalOesMitre() = default;
    KalOesMitre(const KalOesMitre&) = delete;
    KalOesMitre& operator=(const KalOesMitre&) = delete;

    [[nodiscard]] virtual Hosk::ErrorStatus getMitrePlane(ZyGePlane& plane) const = 0;
    // The same plane as the modeler's coefficients; the plane it was given is handed out also on a failure.
    [[nodiscard]] Hosk::ErrorStatus getMitrePlane(Moldex::Plane& plane) const;

protected:
    // The edges before and after the joint.
    const KalOesSegment3d* first() const;
    const KalOesSegment3d* second() const;
    const KalOesSegment3d* neighbour() const;
    ZyGePoint3d jointPoint() const;
    double sense() const { return m_isStart ? -1.0 : 1.0; }

    const KalOesSegment3d* m_segment;
    const ZyGePlane& m_profilePlane; // kept alive by the caller
    bool m_isStart;
};

class KalOesMitreStandard : public KalOesMitre {
public:
    using KalOesMitre::KalOesMitre;
    // eInvalidInput without a neighbour or when the shifted tangent lines do not meet.
    [[nodiscard]] Hosk::ErrorStatus getMitrePlane(ZyGePlane& plane) const override;
    using KalOesMitre::getMitrePlane;

private:
    [[nodiscard]] Hosk::ErrorStatus handleSegs(ZyGePlane& plane) const;
    bool projectVectors(ZyGeVector3d& incoming, ZyGeVector3d& outgoing) const;
};

class KalOesMitreVertical : public KalOesMitre {
public:
    using KalOesMitre::KalOesMitre;
    // eGeometryFailed without a segment; eDegenerateDirection when the neighbour runs along the outline's
    // normal.
    [[nodiscard]] Hosk::ErrorStatus getMitrePlane(ZyGePlane& plane) const override;
    using KalOesMitre::getMitrePlane;

protected:
    virtual ZyGePoint3d getHookPoint(const ZyGeVector3d& direction) const = 0;
    // The neighbour endcap's return offset, limited to the depth of its caps when negative, and that depth.
    void neighbourReach(double& returnOffset, double& depth) const;
};

class KalOesMitreVerticalToCurrentSeg : public KalOesMitreVertical {
public:
    using KalOesMitreVertical::KalOesMitreVertical;

protected:
    ZyGePoint3d getHookPoint(const ZyGeVector3d& direction) const override;
};

class KalOesMitreVerticalToNextSeg : public KalOesMitreVertical {
public:
    using KalOesMitreVertical::KalOesMitreVertical;

protected:
    ZyGePoint3d getHookPoint(const ZyGeVector3d& direction) const override;
};

class KalOesMitreFactory {
public:
    enum MitreType : int {
        kBestFit = 0,
        kStandard = 1,
        kVerticalToCurrentSeg = 2,
        kVerticalToNextSeg = 3,
    };

    // Null for a type outside the four.
    static std::unique_ptr<KalOesMitre> startMitre(const KalOesSegment3d* segment, const ZyGePlane& profilePlane,
                                                   int type);
    static std::unique_ptr<KalOesMitre> endMitre(const KalOesSegment3d* segment, const ZyGePlane& profilePlane,
                                                 int type);
};
