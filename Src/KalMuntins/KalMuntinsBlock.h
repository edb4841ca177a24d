// The muntins (glazing bars) laid over the glass of a door or window pane: the lites pattern, the numbers of
// rows, columns and spokes, the size of the bars, the hub of a radial pattern, the margins of a prairie pattern,
// whether crossing bars are merged and drawn as solids, and which pane of the opening the block applies to.
//
// The block is a display component: its name is the component name under which the model displays push their
// properties before drawing the bars. It holds the settings only; KalMuntinsUtils draws them. It stores nothing
// of its own in a drawing: the door and window muntins blocks derived from it file every setting themselves.
#pragma once

#include "Display/KalDispComp.h"

#include "KalRmCString.h"

#include <cstdint>
#include <string>

class KalMuntinsBlock : public KalDispCompEnt {
public:
    KAL_DECLARE_MEMBERS(KalMuntinsBlock);

    enum LitesPattern : std::uint8_t {
        kRectangular = 0,
        kDiamond = 1,
        kRadial = 2,
        kRadialWithHub = 3,
        kGothic = 4,
        kPrairie9Lites = 5,
        kPrairie12Lites = 6,
    };
    // The shape of the glass component; it decides half or quarter radial patterns on doors.
    enum ComponentShape : std::uint8_t {
        kCustomShape = 0,
        kRectangularShape = 1,
        kHalfRoundShape = 2,
        kQuarterRoundShape = 3,
        kGothicShape = 4,
    };
    // Where the hub of a radial pattern sits: half patterns use the two centres, quarter patterns the corners.
    enum HubCenter : std::uint8_t {
        kBottomLeft = 0,
        kTopLeft = 1,
        kTopCenter = 2,
        kTopRight = 3,
        kBottomRight = 4,
        kBottomCenter = 5,
    };
    // An open hub is a ring one muntin wide, a solid one a disc.
    enum HubStyle : std::uint8_t {
        kOpenHub = 0,
        kSolidHub = 1,
    };
    // Kept in bits 0-2 of the flags word. The window display draws a top-pane-only block on the top pane alone;
    // the door display treats it as all components.
    enum AttachToComponent : std::uint8_t {
        kTopPaneOnly = 0,
        kAllComponents = 1,
        kIndexedComponent = 2,
    };

    // The parameter numbers that the setters record; the display properties pass a block's change on as
    // their own parameter.
    enum Parameter : std::int32_t {
        kAttachParam = 0,
        kComponentIndexParam = 1,
        kRowsParam = 2,
        kColumnsParam = 3,
        kSpokesParam = 4,
        kMuntinWidthParam = 5,
        kMuntinDepthParam = 6,
        kConvertToBodyParam = 7,
        kCleanUpJointsParam = 8,
        kBlockNameParam = 9,
        kLitesPatternParam = 10,
        kComponentShapeParam = 11,
        kHubStyleParam = 12,
        kHubCenterParam = 13,
        kHubRadiusParam = 14,
        kEdgeXOffsetParam = 15,
        kEdgeYOffsetParam = 16,
    };

    // A block name is shorter than this.
    static constexpr std::size_t kMaximumNameLength = 256;
    static constexpr std::uint16_t kAttachMask = 0x7;

    int numLiteRows() const { return m_numLiteRows; }
    int numLiteColumns() const { return m_numLiteColumns; }
    int numSpokes() const { return m_numSpokes; }
    std::uint8_t componentIndex() const { return m_componentIndex; }
    double muntinWidth() const { return m_muntinWidth; }
    double muntinDepth() const { return m_muntinDepth; }
    double hubRadius() const { return m_hubRadius; }
    double edgeXOffset() const { return m_edgeXOffset; }
    double edgeYOffset() const { return m_edgeYOffset; }
    bool convertToBody() const { return m_convertToBody; }
    bool cleanUpJoints() const { return m_cleanUpJoints; }
    KalRmCString blockName() const { return KalRmCString(m_blockName); }
    LitesPattern litesPattern() const { return static_cast<LitesPattern>(m_litesPattern); }
    ComponentShape componentShape() const { return static_cast<ComponentShape>(m_componentShape); }
    HubStyle hubStyle() const { return static_cast<HubStyle>(m_hubStyle); }
    HubCenter hubCenter() const { return static_cast<HubCenter>(m_hubCenter); }
    // A packed value other than 0 and 2 (possible only from older data) counts as all components.
    AttachToComponent attachToComponent() const;
    std::uint16_t flags() const { return m_flags; }

    // Setters record a change before storing it; the value already held changes and records nothing.
    [[nodiscard]] Hosk::ErrorStatus setNumLiteRows(std::uint8_t rows);
    [[nodiscard]] Hosk::ErrorStatus setNumLiteColumns(std::uint8_t columns);
    [[nodiscard]] Hosk::ErrorStatus setNumSpokes(std::uint8_t spokes);
    [[nodiscard]] Hosk::ErrorStatus setComponentIndex(std::uint8_t index);
    [[nodiscard]] Hosk::ErrorStatus setConvertToBody(bool convert);
    [[nodiscard]] Hosk::ErrorStatus setCleanUpJoints(bool cleanUp);
    // Sizes: eInvalidInput unless above 0; within the global point tolerance of the value held they are equal.
    [[nodiscard]] Hosk::ErrorStatus setMuntinWidth(double width);
    [[nodiscard]] Hosk::ErrorStatus setMuntinDepth(double depth);
    [[nodiscard]] Hosk::ErrorStatus setHubRadius(double radius);
    [[nodiscard]] Hosk::ErrorStatus setEdgeXOffset(double offset);
    [[nodiscard]] Hosk::ErrorStatus setEdgeYOffset(double offset);
    // Enumerations: eInvalidInput beyond the last value.
    [[nodiscard]] Hosk::ErrorStatus setLitesPattern(LitesPattern pattern);
    [[nodiscard]] Hosk::ErrorStatus setComponentShape(ComponentShape shape);
    [[nodiscard]] Hosk::ErrorStatus setHubCenter(HubCenter center);
    [[nodiscard]] Hosk::ErrorStatus setHubStyle(HubStyle style);
    // 1 and 2 are stored as they are, any other value as 0; the other bits of the flags word stay.
    [[nodiscard]] Hosk::ErrorStatus setAttachToComponent(AttachToComponent attach);
    // eInvalidInput for null, eTextTooLong for a name of kMaximumNameLength characters or more.
    [[nodiscard]] Hosk::ErrorStatus setBlockName(const wchar_t* name);

    // The display names; a value outside the enumeration leaves the text as it is.
    static void litesPatternToStr(LitesPattern pattern, KalRmCString& name);
    static void componentShapeToStr(ComponentShape shape, KalRmCString& name);
    static void hubCenterToStr(HubCenter center, KalRmCString& name);
    static void hubStyleToStr(HubStyle style, KalRmCString& name);
    static void attachToComponentToStr(AttachToComponent attach, KalRmCString& name);

    // Copies every setting without recording; eInvalidInput when the source is no muntins block.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    // Nothing of the block's own is stored: the derived blocks file the settings.
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    // The registry section "MuntinsBlock"; hub style, name and attach option stay.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    // Stores a size that is above 0, recording its change.
    [[nodiscard]] Hosk::ErrorStatus setSize(double& field, double value, Parameter parameter);

protected:
    // What the door and window blocks store first, in the same order: the block name, the bar sizes, the hub
    // radius, both switches, the flags, the pane index, and the rows, columns and spokes. The filer's status is
    // sticky, so the caller checks it once at the end.
    void writeLeadingSettings(ZyDbPmfFiler* filer) const;
    void readLeadingSettings(ZyDbPmfFiler* filer);

    // The settings, which the door and window blocks file in their own stored forms.
    std::wstring m_blockName;
    double m_muntinWidth = 0.75;
    double m_muntinDepth = 0.5;
    double m_hubRadius = 6.0;
    double m_edgeXOffset = 6.0;
    double m_edgeYOffset = 6.0;
    bool m_convertToBody = true;
    bool m_cleanUpJoints = true;
    std::uint16_t m_flags = 0;
    std::uint8_t m_componentIndex = 1;
    std::uint8_t m_componentShape = kRectangularShape;
    std::uint8_t m_numLiteRows = 1;
    std::uint8_t m_numLiteColumns = 1;
    std::uint8_t m_numSpokes = 1;
    std::uint8_t m_litesPattern = kRectangular;
    std::uint8_t m_hubStyle = kSolidHub;
    std::uint8_t m_hubCenter = kBottomLeft;
};
