// Builds the endcap bodies of one opening in one wall: for every edge of the opening's outline it lays out the
// caps of the edge's wall endcap style across the wall's components, sweeps them along the edge, mitred at the
// joints and cut where a component ends in height, into the component's ring; and it sweeps one rectangle over
// all the caps and the wall's thickness into the body that clears the wall material along the edge first.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <memory>

class KalDbWall;
class KalGeCylindricalSurf;
class KalOesCutOpeningData;
class ZyDbDatabase;

class KalOes3dEndcapBuilder {
public:
    KalOes3dEndcapBuilder(ZyDbObjectId wallStyleId, const KalDbWall* wall, const KalGeCylindricalSurf* insideSurface);
    virtual ~KalOes3dEndcapBuilder() = default;

    // eGeometryFailed without a wall or when its style does not open; eNotApplicable when a sweep failed, so
    // that the opening is cut without endcaps rather than with a groove where a ring is missing.
    [[nodiscard]] virtual Hosk::ErrorStatus calc3dEndcaps(KalOesCutOpeningData& cut) const = 0;

protected:
    ZyDbObjectId m_wallStyleId;
    double m_instanceWidth = 0.0;
    ZyDbDatabase* m_database = nullptr;
    const KalDbWall* m_wall;
    const KalGeCylindricalSurf* m_insideSurface;
};

class KalOes3dEndcapBuilderLinWall : public KalOes3dEndcapBuilder {
public:
    using KalOes3dEndcapBuilder::KalOes3dEndcapBuilder;
    [[nodiscard]] Hosk::ErrorStatus calc3dEndcaps(KalOesCutOpeningData& cut) const override;
};

class KalOes3dEndcapBuilderArcWall : public KalOes3dEndcapBuilder {
public:
    using KalOes3dEndcapBuilder::KalOes3dEndcapBuilder;
    // Only rectangular openings get endcaps in a curved wall: the sill and head as in a straight wall, the
    // vertical jambs with the caps scaled and placed on the wall's circles.
    [[nodiscard]] Hosk::ErrorStatus calc3dEndcaps(KalOesCutOpeningData& cut) const override;
    // The radius of the inside face.
    double wallRadius() const;
};

class KalOes3dEndcapBuilderFactory {
public:
    // Null for a wall that is neither straight nor curved.
    static std::unique_ptr<KalOes3dEndcapBuilder> endcapBuilder(int wallType, ZyDbObjectId wallStyleId,
                                                                const KalDbWall* wall,
                                                                const KalGeCylindricalSurf* insideSurface);
};
