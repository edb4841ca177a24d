// The geometric shape of a wall-hosted opening: a transient object that knows the clear width, height and
// rise of a door, window, bare opening or window assembly, the width and depth of its frame and one of 15
// outline types, and builds from them the 2D outlines and 3D bodies that the rest of the module needs.
//
// Frame space: every outline lies in the XY plane with X along the wall and Y up. The outer edge of the frame's
// left member lies on x = 0 and the bottom of the opening on y = 0; the clear opening starts at (frame width,
// frame width) for a window and at (frame width, 0) for a door, whose frame has no bottom member. Every segment
// of an outline carries its member as a segment position: 4 start jamb (left), 5 end jamb (right), 6 head,
// 7 sill, 1 the edge of a glass lite.
//
// Bodies are built flat (outline in XY, extruded along Z) and stood up by a quarter turn about the X axis, so
// the outline's Y becomes Z: cut, leaf and glass bodies reach from y = 0 towards -Y, frame and stop bodies
// towards +Y. Callers place them in the wall.
//
// The two frame outlines are cached by the first request that succeeds and never refreshed, whatever later
// requests or setShapeParams pass.
#pragma once

#include "Profiles/KalGeProfile.h"

#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalRmCString;

namespace Moldex {
class Body;
}

class KalOpenShape : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalOpenShape);

    // Stored by doors, windows and openings; any other value makes a rectangle.
    enum ShapeType : std::int32_t {
        kRect = 0,
        kRound = 1,
        kHalfRound = 2,
        kQuarterRound = 3,
        kOval = 4,
        kArched = 5,
        kTrapezoid = 6,
        kGothic = 7,
        kIsocTriangle = 8,
        kRightTriangle = 9,
        kPeakPentagon = 10,
        kOctagon = 11,
        kHexagon = 12,
        kCustom = 13,
        kCircle = 14,
    };
    static constexpr ShapeType kLastShapeType = kCircle;

    // The size that a repair gives a width or height not above 0, in any drawing unit.
    static constexpr double kRepairedSize = 36.0;

    // The parameters of a new shape.
    static constexpr double kDefaultWidth = 1.0;
    static constexpr double kDefaultHeight = 1.0;
    static constexpr double kDefaultRise = 0.5;

    // The frame's body outlines and the leaf bodies are faceted with this many facets per circle at most.
    static constexpr int kMaximumFacets = 128;

    KalOpenShape() = default;
    KalOpenShape(const KalOpenShape&) = delete;
    KalOpenShape& operator=(const KalOpenShape&) = delete;
    ~KalOpenShape() override;

    // A new shape of the type's class with the seven parameters; a type outside 1..14 makes a rectangle. A
    // custom shape is then loaded with KalOpenCustom::setFromId or setProfile.
    static std::unique_ptr<KalOpenShape> createShapeObject(ShapeType type, double width, double height, double rise,
                                                           double frameWidth, double frameDepth, signed char isDoor,
                                                           double trimWidth);
    // The type's display name; a type above the last leaves the text as it is.
    static KalRmCString& shapeToStr(ShapeType type, KalRmCString& name);
    // Whether shapes of the type use a rise.
    static bool shapeHasRise(ShapeType type);

    double width() const { return m_width; }
    double height() const { return m_height; }
    double rise() const { return m_rise; }
    double frameWidth() const { return m_frameWidth; }
    double frameDepth() const { return m_frameDepth; }
    signed char isDoor() const { return m_isDoor; }
    double trimWidth() const { return m_trimWidth; }
    // Stores the parameters; the cached frame outlines stay as they are.
    void setShapeParams(double width, double height, double rise, double frameWidth, double frameDepth,
                        signed char isDoor, double trimWidth);

    virtual bool hasRise() const;
    // Width and height above 0.
    virtual bool shapeIsValid() const;
    // Makes the values acceptable to the shape as far as its rules go; the base repairs width and height only.
    virtual void getValidShapeParams(double& width, double& height, double& rise) const;
    // The outline that window assemblies lay their grids into, of KalGeNestedGridSegment segments; the base
    // adds nothing.
    virtual void getAssemblyProfile(KalGeProfile& profile) const;
    // Adds the shape's outline, whose bounding box is width by height with its lower-left corner at the offsets.
    virtual void calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                       KalGeProfile& profile) const = 0;

    // The clear outline at its clear position; no cache, no trim.
    void getFlatProfile(KalGeProfile& profile) const;
    // The inside outline of the frame (the clear opening) and its outside outline. measureToOutsideFrame says that
    // the object's size is measured to the outside of the frame: a complex shape then builds its outside outline
    // exactly and derives the inside one by offsetting, otherwise the other way round. Both add to a profile
    // that callers pass empty; a cached outline replaces its contents. False when no outline could be built.
    bool getFrameInsideProfile(KalGeProfile& profile, bool measureToOutsideFrame);
    bool getFrameOutsideProfile(KalGeProfile& profile, bool measureToOutsideFrame);
    // The outline that the opening cuts out of its wall: the outside frame outline without its holes.
    bool getBodyCutProfile(KalGeProfile& profile, bool measureToOutsideFrame);

    // Bodies; each leaves the body untouched when its outline cannot be built.
    void getBodyCut(Moldex::Body& body, double depth, bool measureToOutsideFrame);
    void getBodyFrame(Moldex::Body& body, bool measureToOutsideFrame);
    void getBodyStop(Moldex::Body& body, double stopWidth, double stopDepth, bool measureToOutsideFrame);

    // A leaf or panel of the outline, depth deep. With glassBodies, every hole of the outline becomes a lite:
    // a glass body glassThickness thick in the middle of the leaf's depth, appended to the array. With
    // outProfile, the outline's rings move into it.
    using GlassBodies = std::vector<std::unique_ptr<Moldex::Body>>;
    void getBodyObject(KalGeProfile& profile, Moldex::Body& body, double depth, double glassThickness,
                       KalGeProfile* outProfile, GlassBodies* glassBodies) const;
    // The same of the clear outline.
    void getBodyObject(Moldex::Body& body, double depth, double glassThickness, KalGeProfile* outProfile,
                       GlassBodies* glassBodies) const;
    // The same of the inside frame outline; nothing when that cannot be built.
    void getBodyObject(Moldex::Body& body, double depth, double glassThickness, KalGeProfile* outProfile,
                       GlassBodies* glassBodies, bool measureToOutsideFrame);
    // The slice of the outline between two fractions of the clear width (one leaf of a multi-leaf door).
    void getBodyObjectSection(KalGeProfile& profile, Moldex::Body& body, double depth, double glassThickness,
                              double startFraction, double endFraction, KalGeProfile* outProfile,
                              GlassBodies* glassBodies) const;
    void getBodyObjectSection(Moldex::Body& body, double depth, double glassThickness, double startFraction,
                              double endFraction, KalGeProfile* outProfile, GlassBodies* glassBodies) const;
    void getBodyObjectSection(Moldex::Body& body, double depth, double glassThickness, double startFraction,
                              double endFraction, KalGeProfile* outProfile, GlassBodies* glassBodies,
                              bool measureToOutsideFrame);

protected:
    // The frame width where a frame is drawn: negative widths draw none.
    double positiveFrameWidth() const { return m_frameWidth > 0.0 ? m_frameWidth : 0.0; }
    // The lower-left corner of the clear opening.
    double clearXOffset() const { return positiveFrameWidth(); }
    double clearYOffset() const { return m_isDoor != 0 ? 0.0 : positiveFrameWidth(); }

    // The outline of calculateShapeProfile at the clear position, each segment turned into a nested-grid
    // segment whose edge location follows from its segment position.
    void addAssemblyOutline(KalGeProfile& profile) const;

    // The size and offsets of the inside or outside frame outline.
    void getFrameShapeCalculationParameters(bool inside, double& width, double& height, double& xOffset,
                                            double& yOffset) const;
    bool getFrameInsideProfileForComplexShapes(KalGeProfile& profile, bool measureToOutsideFrame);
    bool getFrameOutsideProfileForComplexShapes(KalGeProfile& profile, bool measureToOutsideFrame);
    // Offsets every outer ring by the frame width, outwards or inwards; a door's sill on y = 0 stays.
    bool offsetFrameProfile(const KalGeProfile& source, bool inwards, KalGeProfile& result) const;
    // Cuts the outline off at the trim width (corner windows).
    void trimAtWidth(KalGeProfile& profile) const;

private:
    // Shapes whose frame outlines are the shape's outline scaled to the frame's sizes.
    bool isSimpleShape() const;

    double m_width = kDefaultWidth;
    double m_height = kDefaultHeight;
    double m_rise = kDefaultRise;
    double m_frameWidth = 0.0;
    double m_frameDepth = 0.0;
    signed char m_isDoor = 0;
    double m_trimWidth = 0.0;
    std::unique_ptr<KalGeProfile> m_outsideFrameProfile;
    std::unique_ptr<KalGeProfile> m_insideFrameProfile;
    bool m_nestedComputation = false;
};
