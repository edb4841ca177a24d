// Gives every edge of an opening's outline the endcap of the wall endcap style that wraps the wall's
// components along it: the start jamb, end jamb, sill or head style of the opening endcap style.
//
// The default assigner trusts the positions that the opening's shape gave its edges; the geometric one, for
// shapes whose edges carry none that can be trusted (custom shapes), divides the plane by the diagonals of the
// outline's box and gives each edge the endcap of the sector that holds most of it. A mirrored opening swaps
// its jambs (mirror X) or its sill and head (mirror Z).
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>

class KalDbOpeningEndcapStyle;
class KalOesEndcapProxy;
class KalOesProfile3d;

class KalOesEndcapAssigner {
public:
    KalOesEndcapAssigner(const KalDbOpeningEndcapStyle* style, bool mirrorX, bool mirrorY, bool mirrorZ);
    virtual ~KalOesEndcapAssigner() = default;

    [[nodiscard]] virtual Hosk::ErrorStatus assign(KalOesProfile3d* profile) const = 0;

    // The run's proxy of the endcap style; one without caps for a null id or a style that does not open.
    static KalOesEndcapProxy* endcap(ZyDbObjectId id);
    // Whether the outline lies in the plane z = 0 of its own coordinates with level ends.
    static bool isFlatProfile(const KalOesProfile3d& profile);
    // Whether every edge has an endcap.
    static bool assignCheck(const KalOesProfile3d& profile);

protected:
    ZyDbObjectId m_startJamb;
    ZyDbObjectId m_endJamb;
    ZyDbObjectId m_sill;
    ZyDbObjectId m_head;
};

class KalOesEndcapAssignerDefault : public KalOesEndcapAssigner {
public:
    using KalOesEndcapAssigner::KalOesEndcapAssigner;
    // eGeometryFailed for no outline, no edges, one that is not flat or a missing edge; eNotApplicable for an edge
    // of a position that names no edge of an opening.
    [[nodiscard]] Hosk::ErrorStatus assign(KalOesProfile3d* profile) const override;
};

class KalOesEndcapAssignerGeometric : public KalOesEndcapAssigner {
public:
    using KalOesEndcapAssigner::KalOesEndcapAssigner;
    // eInvalidInput for no outline, no edges or one that is not flat.
    [[nodiscard]] Hosk::ErrorStatus assign(KalOesProfile3d* profile) const override;
};

class KalOesEndcapAssignerFactory {
public:
    // One bit per opening shape type; 0 for a type it does not know.
    enum ShapeType : std::int32_t {
        kNone = 0,
        kRect = 1,
        kRound = 2,
        kHalfRound = 4,
        kQuarterRound = 8,
        kOval = 16,
        kArched = 32,
        kTrapezoid = 64,
        kGothic = 128,
        kIsocTriangle = 256,
        kRightTriangle = 512,
        kPeakPentagon = 1024,
        kOctagon = 2048,
        kHexagon = 4096,
        kCircle = 8192,
        kCustom = 16384,
    };

    static std::unique_ptr<KalOesEndcapAssigner> assigner(std::int32_t shapeType, const KalDbOpeningEndcapStyle* style,
                                                          bool mirrorX, bool mirrorY, bool mirrorZ);
    static ShapeType convert(std::int32_t shapeType);
    static bool needPreparations(std::int32_t shapeType) { return convert(shapeType) == kCustom; }
};
