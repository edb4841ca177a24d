// One plan modifier of a wall: the profile of a wall modifier style laid along the baseline on one face, or
// both faces, of one wall style component, over a range of elevations. It adds a pilaster, a recess or any
// other outline to the component's plan outline. The wall keeps its modifiers in the array
// "KAL_WALL_MODIFIERS", ordered by their start along the baseline, and asks each, while it builds a component's
// outline at a cut elevation, whether it exists there, where it starts and ends, and what its outline is.
#pragma once

#include "KalWallStyles/KalWallElev.h"

#include "Anchors/KalAnchorToCurveAxes.h"
#include "Objects/KalImpObj.h"

#include "KalRmCString.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>

class KalDbWall;
class KalGePolyline2d;
class ZyGeCurve2d;

class KalWallModifier : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallModifier);

    // The faces of the component, as seen along the baseline; stored.
    enum FaceType : std::int32_t {
        kLeftFace = 0,
        kRightFace = 1,
        kBothFaces = 2,
    };
    // Bits of the flags; stored.
    enum Flag : std::int32_t {
        kToEndOfWall = 1,
        kUseActualSize = 2,
        kMirroredX = 4,
        kMirroredY = 8,
    };
    // The parameters that the setters record.
    enum Parameter : std::int32_t {
        kElevationParam = 0,
        kComponentIdParam = 1,
        kWidthParam = 2,
        kDepthParam = 3,
        kToEndOfWallParam = 4,
        kUseActualSizeParam = 5,
        kMirroredXParam = 6,
        kMirroredYParam = 7,
        kModifierStyleParam = 8,
        kFacesParam = 9,
        kReversedParam = 10,
        kComponentNameParam = 11,
    };

    KalWallModifier();
    KalWallModifier(const KalWallModifier& other);
    KalWallModifier& operator=(const KalWallModifier&) = delete;
    ~KalWallModifier() override;

    // The name of the style component: filled only from drawings that stored names instead of identifiers,
    // until their post-read update; never written.
    const KalRmCString& compName() const { return m_componentName; }
    // A null name clears the name; eTextTooLong for Kal::kMaxComponentNameLength characters or more.
    [[nodiscard]] Hosk::ErrorStatus setCompName(const wchar_t* name);
    std::uint16_t componentId() const { return m_componentId; }
    void setComponentId(std::uint16_t id);
    ZyDbObjectId modifierStyleId() const { return m_modifierStyle; }
    // eNullObjectId for the null id.
    [[nodiscard]] Hosk::ErrorStatus setModifierStyleId(ZyDbObjectId id);
    // Length along the baseline and extent across the face, in drawing units; eInvalidInput unless larger
    // than KalTol::sMedium.
    double width() const { return m_width; }
    [[nodiscard]] Hosk::ErrorStatus setWidth(double width);
    double depth() const { return m_depth; }
    [[nodiscard]] Hosk::ErrorStatus setDepth(double depth);
    FaceType appliesToFaces() const { return m_faces; }
    // eInvalidInput above kBothFaces.
    [[nodiscard]] Hosk::ErrorStatus setAppliesToFaces(FaceType faces);
    bool toEndOfWall() const { return (m_flags & kToEndOfWall) != 0; }
    void setToEndOfWall(bool on) { setFlag(kToEndOfWall, on, kToEndOfWallParam); }
    bool useActualSize() const { return (m_flags & kUseActualSize) != 0; }
    void setUseActualSize(bool on) { setFlag(kUseActualSize, on, kUseActualSizeParam); }
    bool isMirroredX() const { return (m_flags & kMirroredX) != 0; }
    void setMirroredX(bool on) { setFlag(kMirroredX, on, kMirroredXParam); }
    bool isMirroredY() const { return (m_flags & kMirroredY) != 0; }
    void setMirroredY(bool on) { setFlag(kMirroredY, on, kMirroredYParam); }
    std::int32_t flags() const { return m_flags; }

    // The placement along the baseline and the vertical range, changed in place.
    KalAnchorToCurveX* xPosition() { return m_xPosition.get(); }
    const KalAnchorToCurveX* xPosition() const { return m_xPosition.get(); }
    KalWallElev* startElevation() { return m_startElevation.get(); }
    const KalWallElev* startElevation() const { return m_startElevation.get(); }
    KalWallElev* endElevation() { return m_endElevation.get(); }
    const KalWallElev* endElevation() const { return m_endElevation.get(); }

    // The outline: a copy of the style's profile whose segments carry the marker, mirrored as asked and, unless
    // the actual size is used, scaled to the width and the depth. Null when the style does not open. The face
    // is not used: callers pass the one they build.
    std::unique_ptr<KalGePolyline2d> getScaledPline(FaceType face, bool mirrorX, bool mirrorY,
                                                    std::int32_t marker) const;
    // Whether the modifier exists at height z of a wall with those heights: from its start elevation (within the
    // global tolerance) up to, not including, its end elevation.
    bool existsAtElevation(const KalWallHeights& heights, double z) const;
    bool existsAtElevation(const KalDbWall* wall, double z) const;
    // The parameters of the modifier's start and end on the baseline; untouched for an unknown offset type.
    void getBaselineParams(const ZyGeCurve2d* baseline, double& startParam, double& endParam) const;
    // Follows a reversed wall: the placement turns round, the mirror in x is inverted and, when asked, the left
    // and right faces exchange.
    void reverseParams(bool swapFaces);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // A broken style reference is reported and, when fixing, replaced by the drawing's standard style.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // Both faces over the whole height, with the registry's width and depth.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A change of either elevation is passed up as one change of the modifier.
    void parameterChanged(KalParamContainer& records) override;

private:
    void adoptParts();
    void setFlag(Flag flag, bool on, Parameter parameter);

    KalRmCString m_componentName;
    ZyDbObjectId m_modifierStyle;
    double m_width = 0.0;
    double m_depth = 0.0;
    FaceType m_faces = kRightFace;
    std::int32_t m_flags = 0;
    std::unique_ptr<KalAnchorToCurveX> m_xPosition;
    std::unique_ptr<KalWallElev> m_startElevation;
    std::unique_ptr<KalWallElev> m_endElevation;
    std::uint16_t m_componentId = 0;
};
