// The placement of an anchored entity along one axis of a curve anchor: where the distance is measured from
// on the host, to which point of the entity's box, and the signed distance (see KalCurveAnchorRules.h). The
// three axes share their data and filing; they differ in their names and defaults. They are sub-objects of
// the anchor and serve alone as well.
#pragma once

#include "Anchors/KalCurveAnchorRules.h"

#include "Objects/KalImpObj.h"

class KalAnchorToCurveAxis : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalAnchorToCurveAxis);

    enum Parameter : std::int32_t {
        kFromParam = 0,
        kToParam = 1,
        kDistanceParam = 2,
    };

    KalAnchorToCurveAxis() = default;
    KalAnchorToCurveAxis(std::int32_t from, std::int32_t to) : m_from(from), m_to(to) {}

    double distance() const { return m_distance; }
    // Stores what it is given: a distance from the end is negative along the curve.
    void setDistance(double distance) { setField(m_distance, distance, desc(), kDistanceParam); }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    std::int32_t from() const { return m_from; }
    std::int32_t to() const { return m_to; }
    void setFrom(std::int32_t from) { setField(m_from, from, desc(), kFromParam); }
    void setTo(std::int32_t to) { setField(m_to, to, desc(), kToParam); }

private:
    std::int32_t m_from = 0;
    std::int32_t m_to = 0;
    double m_distance = 0.0;
};

// Along the curve. By default measured from the start to the box's minimum.
class KalAnchorToCurveX : public KalAnchorToCurveAxis {
public:
    KAL_DECLARE_MEMBERS(KalAnchorToCurveX);
    KalAnchorToCurveX() : KalAnchorToCurveAxis(KalCurveAnchor::kXFromStart, KalCurveAnchor::kMeasureToMinimum) {}

    std::int32_t offsetType() const { return from(); }
    void setOffsetType(std::int32_t type) { setFrom(type); }
    std::int32_t measureTo() const { return to(); }
    void setMeasureTo(std::int32_t measureTo) { setTo(measureTo); }
    KalCurveAnchor::XParams params() const { return {offsetType(), measureTo(), distance()}; }

    // The box's origin along the curve, before it is kept inside.
    double calcOffset(double curveLength, double boxSize, double boxOffset) const
    {
        return KalCurveAnchor::calcXOffset(offsetType(), measureTo(), distance(), curveLength, boxSize, boxOffset);
    }
    // Start and end exchange, minimum and maximum exchange, and the distance changes sign.
    void reverseParams();
};

// Across the curve, to its left. By default from the centre line to the box's centre.
class KalAnchorToCurveY : public KalAnchorToCurveAxis {
public:
    KAL_DECLARE_MEMBERS(KalAnchorToCurveY);
    KalAnchorToCurveY() : KalAnchorToCurveAxis(KalCurveAnchor::kYFromCentre, KalCurveAnchor::kMeasureToCentre) {}

    std::int32_t offsetType() const { return from(); }
    void setOffsetType(std::int32_t type) { setFrom(type); }
    std::int32_t measureTo() const { return to(); }
    void setMeasureTo(std::int32_t measureTo) { setTo(measureTo); }
    double calcYOffset(double curveWidth, double boxSize, double boxOffset) const
    {
        return KalCurveAnchor::calcYOffset(offsetType(), measureTo(), distance(), curveWidth, boxSize, boxOffset);
    }
};

// Up the host's normal. By default from the host's base to the box's bottom.
class KalAnchorToCurveZ : public KalAnchorToCurveAxis {
public:
    KAL_DECLARE_MEMBERS(KalAnchorToCurveZ);
    KalAnchorToCurveZ() : KalAnchorToCurveAxis(KalCurveAnchor::kZFromBase, KalCurveAnchor::kZToBottom) {}

    std::int32_t offsetFrom() const { return from(); }
    void setOffsetFrom(std::int32_t offsetFrom) { setFrom(offsetFrom); }
    std::int32_t offsetTo() const { return to(); }
    void setOffsetTo(std::int32_t offsetTo) { setTo(offsetTo); }
    double calcZOffset(double curveThickness, double boxSize, double boxOffset) const
    {
        return KalCurveAnchor::calcZOffset(offsetFrom(), offsetTo(), distance(), curveThickness, boxSize, boxOffset);
    }
};
