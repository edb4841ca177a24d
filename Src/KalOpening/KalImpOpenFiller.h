// The data of doors and windows, the openings filled with a frame and leaves: how far the leaves are open, the
// width of the main leaf of an uneven pair, and whether the stored width and height are rough sizes (frame
// included) or nominal ones. From these and the frame that the door or window style gives, it answers the rough
// and inner sizes, the shape and the body that cuts the door or window out of its wall.
#pragma once

#include "KalOpening/KalImpOpeningBase.h"
#include "KalOpeningShapes/KalOpenShape.h"

#include "ZyDb.h"

class KalDbAnchor;
class KalDbObject;
class KalDbWall;
class ZyRxClass;

class KalImpOpenFiller : public KalImpOpeningBase {
public:
    KAL_DECLARE_MEMBERS(KalImpOpenFiller);

    // Bits of the stored flags word; the others are kept as they are.
    enum Flag : std::uint16_t { kStoresRoughSizes = 0x0001 };
    enum Parameter : std::int32_t {
        kOpenPercentParam = 0,
        kLeafWidthParam = 1,
        kRoughSizesParam = 2,
    };

    // An imperial and a metric default, the one taken that the drawing's units ask for.
    struct UnitDefault {
        double imperial;
        double metric;
        double pick(bool isImperial) const { return isImperial ? imperial : metric; }
    };
    // What a door or a window takes when set to standard, each length with its imperial and metric default.
    struct StandardSizes {
        UnitDefault width;
        UnitDefault height;
        UnitDefault rise;
        UnitDefault leaf;
        int openPercent;
    };
    static constexpr double kDefaultOpenPercent = 50.0;
    static constexpr double kFullyOpen = 100.0;

    double openPercent() const { return m_openPercent; }
    // eInvalidInput outside 0 to 100.
    [[nodiscard]] Hosk::ErrorStatus setOpenPercent(double percent);
    double leafWidth() const { return m_leafWidth; }
    // eInvalidInput for a negative width.
    [[nodiscard]] Hosk::ErrorStatus setLeafWidth(double width);
    bool storingRoughDimensions() const { return (m_flags & kStoresRoughSizes) != 0; }
    [[nodiscard]] Hosk::ErrorStatus setStoringRoughDimensions(bool rough);
    std::uint16_t flags() const { return m_flags; }

    // The style as an open object, which the caller closes; doors and windows open theirs, the base has none.
    virtual KalDbObject* openStyle(ZyDb::OpenMode mode) const;
    virtual double frameDepth() const { return 0.0; }
    // Whether the frame is as deep as the wall it stands in, rather than as its style says.
    virtual bool frameFollowsWall() const { return false; }
    // A window's frame runs along its sill; a door's does not.
    virtual bool hasFrameOnBottom() const { return true; }
    // The base answers eNotImplemented: doors and windows set their own style.
    [[nodiscard]] Hosk::ErrorStatus setStyleId(ZyDbObjectId styleId) override;
    // The materials come from the style, by component: location kind 1 with styleId().
    [[nodiscard]] Hosk::ErrorStatus getMaterialLocations(std::vector<std::int32_t>& locations,
                                                         std::vector<ZyDbObjectId>& ids) const override;

    double roughWidth() const override;
    double roughHeight() const override;
    double innerWidth() const override;
    double innerHeight() const override;

    std::unique_ptr<KalOpenShape> openShape() const override;
    [[nodiscard]] Hosk::ErrorStatus getCutBody(Moldex::Body& body, double depth, bool inWorld,
                                               ZyDbObjectId wallId) const override;

    // The frame depth from the wall's width at the sill elevation, else at mid-height, else at the head.
    void getFrameDepthFromWallWidth(const KalDbWall& wall, double sillElevation, double& depth) const;
    // The frame depth from the host that the anchor names (a wall); unchanged when there is none.
    void getFramDepthFromOwnerObject(const ZyRxClass* callerClass, const KalDbAnchor* anchor, double& depth) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

protected:
    // The open percent, width, height, rise and leaf width from the registry section of the drawing, each
    // "OpenPercent", "Width", "Height", "Rise" and "Leaf" with its default; a value that its setter refuses
    // leaves the present one.
    void setStandardSizes(ZyDbDatabase* database, const wchar_t* section, const StandardSizes& standard);
    // The style's shape built at the given sizes, loaded with the style's custom profile when it is the custom
    // shape; a door's outline has no frame along its sill.
    std::unique_ptr<KalOpenShape> styleShape(KalOpenShape::ShapeType shapeType, ZyDbObjectId customShapeId,
                                             double width, double height, double rise, double frameWidth,
                                             double frameDepth) const;

    // What a door or a window keeps as its style is named among its references, told in its summary under
    // this label and, when it has none, taken from the drawing's standard style, asked for only then. A filler
    // without a style kind of its own answers 0 and null.
    virtual std::int32_t styleSummaryLabel() const { return 0; }
    virtual ZyDbObjectId standardStyleId(ZyDbDatabase*) const { return ZyDbObjectId::kNull; }

private:
    // The frame width that the sizes count: none when it is negative.
    double countedFrame() const;

    double m_openPercent = kDefaultOpenPercent;
    double m_leafWidth = 0.0;
    std::uint16_t m_flags = 0;
};
