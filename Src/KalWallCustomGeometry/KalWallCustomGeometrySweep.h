// A sweep of a wall component: the component's body is replaced by a profile definition swept along the
// wall's baseline at the component's position, with mitred ends. The profile's insertion point travels along
// the component's edge of larger offset, moved across the wall by the x offset and up from the component's
// bottom by the y offset. The wall trims the sweep with its roof and floor lines only when the record says so.
//
// The plan draws the sweep from the places where the swept profile meets the cut plane.
#pragma once

#include "KalWallCustomGeometry/KalWallCustomGeometry.h"

#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>

class KalGeProfile;
class ZyGeCircArc2d;
class ZyGeLineSeg2d;

class KalWallCustomGeometrySweep : public KalWallCustomGeometry {
public:
    KAL_DECLARE_MEMBERS(KalWallCustomGeometrySweep);

    // Bits of the flags; stored.
    enum SweepFlag : std::uint16_t {
        // Kept for the commands that place sweeps; the body does not read it.
        kUseProfileDimensions = 0x1,
        kApplyWallCutLine = 0x2,
    };
    // The parameters that the setters record.
    enum Parameter : std::int32_t {
        kProfileIdParam = 0,
        kUseProfileDimensionsParam = 1,
        kApplyWallCutLineParam = 2,
        kStartAngleParam = 3,
        kEndAngleParam = 4,
        kXOffsetParam = 5,
        kYOffsetParam = 6,
    };

    KalWallCustomGeometrySweep() = default;
    KalWallCustomGeometrySweep(const KalWallCustomGeometrySweep&) = default;
    KalWallCustomGeometrySweep& operator=(const KalWallCustomGeometrySweep&) = delete;
    ~KalWallCustomGeometrySweep() override = default;

    // The profile definition that is swept. eNullObjectId for the null id; a new id records that the owner's
    // references changed.
    ZyDbObjectId profileId() const { return m_profileId; }
    [[nodiscard]] Hosk::ErrorStatus setProfileId(ZyDbObjectId id);
    bool useProfileDimensions() const { return (m_sweepFlags & kUseProfileDimensions) != 0; }
    void setUseProfileDimensions(bool on);
    bool applyWallCutLine() const { return (m_sweepFlags & kApplyWallCutLine) != 0; }
    void setApplyWallCutLine(bool on);
    // Mitre angles at the wall's start and end, radians within [-pi/2, pi/2]; a setter folds its angle into
    // that range by half turns. 0 is a square end.
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double angle);
    double endAngle() const { return m_endAngle; }
    void setEndAngle(double angle);
    // The shift of the profile across the wall and up, in drawing units.
    double xOffset() const { return m_xOffset; }
    void setXOffset(double offset);
    double yOffset() const { return m_yOffset; }
    void setYOffset(double offset);

    // How far one end of the sweep reaches past the baseline's end: at the component's two edges, and how far
    // the sweep runs on so that the mitre finds solid everywhere. All 0 for a square end.
    struct SweepEnd {
        double atLow = 0.0;
        double atHigh = 0.0;
        double extension = 0.0;
    };
    // Where the profile is swept, in wall coordinates: the profile moved so that its insertion point is the
    // origin, which runs along the offset highOffset at the height base; the component spans lowOffset to
    // highOffset across the wall (both moved by the justification and the x offset). The profile's box, taken
    // to hold the insertion point, is profileWidth by profileHeight.
    struct SweepPath {
        SweepPath();
        ~SweepPath();
        SweepPath(const SweepPath&) = delete;
        SweepPath& operator=(const SweepPath&) = delete;

        std::unique_ptr<KalGeProfile> profile;
        std::int32_t direction = 0;
        ZyGePoint2d insertion;
        double lowOffset = 0.0;
        double highOffset = 0.0;
        double base = 0.0;
        double profileWidth = 0.0;
        double profileHeight = 0.0;
        SweepEnd start;
        SweepEnd end;
    };
    // eInvalidInput when the style has no such component or the profile definition does not open or has no
    // profile.
    [[nodiscard]] Hosk::ErrorStatus getSweepPath(const KalDbWall& wall, const KalDbWallStyle& style,
                                                 SweepPath& path) const;

    // The swept solid in wall coordinates. eInvalidInput when the style has no such component, the profile
    // definition does not open or has no profile, or the straight extrusion gives no solid. A modeler error
    // inside the sweep along an arc reaches the caller.
    [[nodiscard]] Hosk::ErrorStatus getBody(Moldex::Body& body, const KalDbWall* wall,
                                            const KalDbWallStyle* style) const override;
    // Appends, for every edge of the placed profile that lies on the horizontal cut at the height, the pair of
    // wall offsets between which the profile is cut, the larger first. Nothing below or above the profile.
    // eInvalidInput as for getBody.
    [[nodiscard]] Hosk::ErrorStatus getProfileParamsAtCutPlane(double height, const KalDbWall* wall,
                                                               const KalDbWallStyle* style,
                                                               ZyGeDoubleArray& params) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // A profile id that names no living profile definition is reported and, when fixing, cleared.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    // eBadReferenceOrBlock when the owner is no database object or the id names no profile definition.
    [[nodiscard]] Hosk::ErrorStatus verifyReferences(bool fixErrors) override;
    // Scales the x offset by the x factor and the y offset by the y factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

    // An angle folded by half turns into [-pi/2, pi/2].
    static double foldAngle(double angle);

private:
    // Where the component lies: its edge, width and bottom, and the shift of the wall's justification; the
    // profile moved so that its insertion point is the origin, with the insertion point and the direction.
    struct Placement;
    [[nodiscard]] Hosk::ErrorStatus place(const KalDbWall& wall, const KalDbWallStyle& style,
                                          Placement& placement) const;
    [[nodiscard]] Hosk::ErrorStatus extrudeAlongLine(Moldex::Body& body, const KalGeProfile& profile,
                                                     std::int32_t direction, ZyGeLineSeg2d& path, double bottom,
                                                     double startExtension, double endExtension) const;
    [[nodiscard]] Hosk::ErrorStatus extrudeAlongArc(Moldex::Body& body, const KalGeProfile& profile,
                                                    ZyGeCircArc2d& path, double bottom, double startExtension,
                                                    double endExtension) const;

    ZyDbObjectId m_profileId;
    std::uint16_t m_sweepFlags = kUseProfileDimensions;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    double m_xOffset = 0.0;
    double m_yOffset = 0.0;
};
