// The data that every wall-hosted hole shares (doors, windows, bare openings): its nominal width, height and
// rise, the rough, inner and frame sizes that the derived classes refine, and the plan outline that a wall
// subtracts for it.
//
// Sizes are drawing units in the opening's own coordinates: the origin at the lower left corner of the rough
// opening, X along the wall, Y across it, Z up.
#pragma once

#include "Objects/KalImpGeo.h"

#include "ZyDbObjectId.h"

#include <memory>

class KalGeProfile;
class KalOpenShape;

namespace Moldex {
class Body;
}

class KalImpOpeningBase : public KalImpGeo {
public:
    KAL_DECLARE_MEMBERS(KalImpOpeningBase);

    // The parameters that the size setters record with the database class.
    enum Parameter : std::int32_t {
        kWidthParam = 0,
        kHeightParam = 1,
        kRiseParam = 2,
    };

    static constexpr double kDefaultWidth = 36.0;
    static constexpr double kDefaultHeight = 48.0;
    static constexpr double kDefaultRise = 0.0;

    double width() const { return m_width; }
    double height() const { return m_height; }
    double rise() const { return m_rise; }
    // eInvalidInput for a width or height not above 0; a change within the point tolerance is no change.
    [[nodiscard]] Hosk::ErrorStatus setWidth(double width);
    [[nodiscard]] Hosk::ErrorStatus setHeight(double height);
    // eInvalidInput for a negative rise. Bare openings also test it against their shape.
    [[nodiscard]] virtual Hosk::ErrorStatus setRise(double rise);

    // The solid that cuts the opening out of a wall `depth` wide, in world coordinates when `inWorld`. The base
    // leaves the body as it is.
    [[nodiscard]] virtual Hosk::ErrorStatus getCutBody(Moldex::Body& body, double depth, bool inWorld,
                                                       ZyDbObjectId wallId) const;
    // The shape of the opening, new; the base has none.
    virtual std::unique_ptr<KalOpenShape> openShape() const;
    // The strip that the wall's plan loses: from jamb to jamb (the frame's inner faces unless `wholeRoughOpening`),
    // reaching twice `depth` to either side of the opening's axis; counter-clockwise, in world coordinates when
    // `inWorld`.
    virtual std::unique_ptr<KalGeProfile> getCutProfile(double depth, bool inWorld, bool wholeRoughOpening,
                                                        ZyDbObjectId wallId) const;

    virtual double roughWidth() const { return m_width; }
    virtual double roughHeight() const { return m_height; }
    virtual double innerWidth() const { return m_width; }
    virtual double innerHeight() const { return m_height; }
    virtual double frameWidth() const { return 0.0; }

    // The box's X and Z sizes become the width and height, unless the options keep them; its depth is unused.
    [[nodiscard]] Hosk::ErrorStatus setLocalExtents(double xSize, double zSize, std::uint32_t options);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    // Width by the absolute X factor, height and rise by the absolute Z factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

protected:
    // The opening's coordinate system as its database object answers it (the anchor's placement when that is
    // pending), or the stored one for an implementation without a database object.
    ZyGeMatrix3d currentEcs() const;
    // Stands a body built in the opening's frame space, and moved half the cut depth across the wall, in the
    // world.
    void placeCutBody(Moldex::Body& body, double cutDepth) const;

private:
    double m_width = kDefaultWidth;
    double m_height = kDefaultHeight;
    double m_rise = kDefaultRise;
};
