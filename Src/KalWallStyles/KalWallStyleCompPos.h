// Where a wall style component lies: across the wall, an edge offset from the baseline (positive to the left)
// and a signed width measured from that edge, both following the wall's instance width; up the wall, a bottom
// and a top elevation relative to the wall. The four parts are members, parented to the position.
#pragma once

#include "KalWallStyles/KalInstanceBasedValue.h"
#include "KalWallStyles/KalWallElev.h"

#include "Objects/KalImpObj.h"

#include <array>

class KalDbWall;

class KalWallStyleCompPos : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallStyleCompPos);

    // The parameter numbers that the setters record, and that changes of the parts are passed up as.
    enum Parameter : std::int32_t {
        kEdgeOffsetParam = 0,
        kWidthParam = 1,
        kBottomElevationParam = 2,
        kTopElevationParam = 3,
    };

    KalWallStyleCompPos();
    KalWallStyleCompPos(const KalWallStyleCompPos& other);
    KalWallStyleCompPos& operator=(const KalWallStyleCompPos& other);
    ~KalWallStyleCompPos() override = default;

    // The edge offset and the width for a wall of instance width W.
    double edgeOffset(double instanceWidth) const { return m_edgeOffset.calcActualValue(instanceWidth); }
    double width(double instanceWidth) const { return m_width.calcActualValue(instanceWidth); }
    // The span across the wall: low is the right-hand edge, high the left-hand one, whatever the width's sign.
    void span(double instanceWidth, double& low, double& high) const;

    const KalInstanceBasedValue& edgeOffsetValue() const { return m_edgeOffset; }
    KalInstanceBasedValue& edgeOffsetValue() { return m_edgeOffset; }
    const KalInstanceBasedValue& widthValue() const { return m_width; }
    KalInstanceBasedValue& widthValue() { return m_width; }
    // A fixed number: the base value, with the instance width switched off.
    void setEdgeOffset(double edgeOffset);
    void setWidth(double width);
    // The whole value; an equal one is no change.
    void setEdgeOffset(const KalInstanceBasedValue& edgeOffset);
    void setWidth(const KalInstanceBasedValue& width);

    const KalWallElev& bottomElevation() const { return m_bottomElevation; }
    KalWallElev& bottomElevation() { return m_bottomElevation; }
    const KalWallElev& topElevation() const { return m_topElevation; }
    KalWallElev& topElevation() { return m_topElevation; }

    // Whether the component exists at height z of a wall with those heights: from its bottom (a cut exactly
    // there meets it) up to, not including, its top, with the global equal-point tolerance.
    bool existsAtHeight(double z, const KalWallHeights& heights) const;
    bool existsAtHeight(double z, const KalDbWall* wall) const;
    // Whether either value follows the instance width.
    bool dependsOnWallInstanceWidth() const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    void parameterChanged(KalParamContainer& records) override;

private:
    void adoptParts();
    // The four parts in their stored order.
    std::array<KalImpObj*, 4> storedParts();
    std::array<const KalImpObj*, 4> storedParts() const;

    KalInstanceBasedValue m_edgeOffset;
    KalInstanceBasedValue m_width;
    KalWallElev m_bottomElevation{KalWallElev::kFromBottom, 0.0};
    KalWallElev m_topElevation{KalWallElev::kFromTop, 0.0};
};
