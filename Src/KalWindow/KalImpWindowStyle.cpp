/*
 * Keeps the settings of a window style and carries them through editing, filing, copying,
 * auditing, scaling and the setting of defaults. The setters for sizes and for the window type
 * refuse bad values before they hand the field and its parameter number to setUnflagged; defaults,
 * scaling and audit repairs go through setters too. Copying and reading assign the fields directly
 * and so take values unchecked. Writing and reading must name the fields in the same order, with
 * the stored version deciding which later groups are present. The type and shape getters may
 * answer with a substitute for corner windows, while the stored choice stays.
 */
#include "KalWindow/KalImpWindowStyle.h"

#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"

#include "App/QuintorApp.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalWallStyles/KalStyleAudit.h"
#include "Materials/KalDbMaterialDef.h"
#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalDbProfileDef.h"
#include "Registry/KalRegDefs.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalAuditReport.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"
#include "Utils/KalStringUtils.h"

#include "KalRmCString.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

KAL_DEFINE_MEMBERS(
    KalImpWindowStyle, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

// Stored versions from which the record holds its materials, and then its corner settings.
constexpr std::int16_t kMaterialsVersion = 40;
// A record of version 60, for example, holds materials but no corner settings, and one of version
// 30 holds neither. pmfInFields fills in what is absent.
constexpr std::int16_t kCornerSettingsVersion = 70;

constexpr const wchar_t* kRegistrySection = L"WindowStyle";

// A default length for each unit system. The two numbers are separate round values and not
// conversions of one another: the frame width pair differs by a factor of 25, the frame depth pair
// by 24.
struct UnitDefault {
    double imperial;
    double metric;
    double pick(bool isImperial) const { return isImperial ? imperial : metric; }
};
constexpr UnitDefault kStandardFrameWidth{2.0, 50.0};
constexpr UnitDefault kStandardFrameDepth{5.0, 120.0};
constexpr UnitDefault kStandardSashWidth{0.5, 50.0};
constexpr UnitDefault kStandardSashDepth{1.5, 50.0};
constexpr UnitDefault kStandardGlassThickness{0.25, 10.0};

// The numbers under which shape and material changes are recorded, and the name of each material component in
// the material list, in the components' order.
constexpr KalOpenFillerStyleLayout<KalImpWindowStyle::kMaterialCount> kFillerLayout{
    &KalDbWindowStyle::desc,
    KalImpWindowStyle::kWindowShapeParam,
    KalImpWindowStyle::kCustomShapeParam,
    KalImpWindowStyle::kFirstMaterialParam,
    {kWindowFrameComponentName, kWindowSashComponentName, kWindowGlassComponentName, kMuntinsComponentName}};
// The label of each material component in audits and the summary, in the components' order.
constexpr int kMaterialLabels[KalImpWindowStyle::kMaterialCount] = {
    kStyleFrameMaterialLabel, kWindowSashMaterialLabel, kStyleThirdMaterialLabel, kStyleMuntinsMaterialLabel};

// Labels are kept as resource numbers in the tables above and turned into text only where an audit
// or summary needs the words.
std::wstring text(int resource)
{
    return KalRmCString(GetQuintorAppName(), resource).str();
}

} // namespace

// The layout tells the shared base which class, parameter numbers and component names to work
// with. Being constexpr, it is ready even for a style constructed during static initialization.
KalImpWindowStyle::KalImpWindowStyle() : KalImpOpenFillerStyle(kFillerLayout) {}

// The substitute is only returned, never stored, so switching the corner setup off brings the
// chosen type back. Code that must keep the user's choice, such as copying and writing, uses
// m_windowType itself.
KalArch::WindowType KalImpWindowStyle::windowType() const
{
    if (m_isCornerConfig && !KalDbWindowStyle::isWindowTypeApplyForCornerWindow(m_windowType)) {
        return KalArch::kWindowPicture;
    }
    return m_windowType;
}

// Works as windowType() does, with the rectangle as substitute. The summary asks this getter, but
// the audit looks at m_shape, so a stored custom shape is checked even while a rectangle is
// reported.
KalOpenShape::ShapeType KalImpWindowStyle::windowShape() const
{
    if (m_isCornerConfig && !KalDbWindowStyle::isWindowShapeApplyForCornerWindow(m_shape)) {
        return KalOpenShape::kRect;
    }
    return m_shape;
}

// NaN needs its own test because NaN < 0.0 is false and would let it through. Zero is accepted.
// The parameter must be the number that belongs to the field passed in, as nothing here ties the
// two together.
Hosk::ErrorStatus KalImpWindowStyle::setNonNegative(double& field, double value, Parameter parameter)
{
    if (std::isnan(value) || value < 0.0) {
        return Hosk::eInvalidInput;
    }
    setUnflagged(field, value, static_cast<std::int32_t>(parameter));
    return Hosk::eOk;
}

// Does not use setNonNegative, since a width such as -1.5 is valid here; only NaN is refused.
Hosk::ErrorStatus KalImpWindowStyle::setFrameWidth(double width)
{
    if (std::isnan(width)) {
        return Hosk::eInvalidInput;
    }
    setUnflagged(m_frameWidth, width, kFrameWidthParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindowStyle::setFrameDepth(double depth)
{
    return setNonNegative(m_frameDepth, depth, kFrameDepthParam);
}

Hosk::ErrorStatus KalImpWindowStyle::setSashWidth(double width)
{
    return setNonNegative(m_sashWidth, width, kSashWidthParam);
}

Hosk::ErrorStatus KalImpWindowStyle::setSashDepth(double depth)
{
    return setNonNegative(m_sashDepth, depth, kSashDepthParam);
}

Hosk::ErrorStatus KalImpWindowStyle::setGlassThickness(double thickness)
{
    return setNonNegative(m_glassThickness, thickness, kGlassThicknessParam);
}

Hosk::ErrorStatus KalImpWindowStyle::setCornerFrameWidth(double width)
{
    return setNonNegative(m_cornerFrameWidth, width, kCornerFrameWidthParam);
}

Hosk::ErrorStatus KalImpWindowStyle::setUseDepthOfWall(bool use)
{
    setUnflagged(m_useDepthOfWall, use, kUseDepthOfWallParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindowStyle::setButtGlazingAtCorner(bool butt)
{
    setUnflagged(m_buttGlazingAtCorner, butt, kButtGlazingParam);
    return Hosk::eOk;
}

// An equal value returns before the write check, so repeating the current setting makes no demand
// on the parent. For a real change the check has to come before the assignment.
Hosk::ErrorStatus KalImpWindowStyle::setIsCurrentConfigForCornerWindow(bool corner)
{
    if (corner != m_isCornerConfig) {
        assertParentWriteEnabled();
        m_isCornerConfig = corner;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindowStyle::setWindowType(KalArch::WindowType type)
{
    // The unsigned comparison covers both ends of the range in one test: -1 becomes 4294967295 and
    // is refused like any number above kLastWindowType, which is itself still accepted.
    if (static_cast<std::uint32_t>(type) > static_cast<std::uint32_t>(KalArch::kLastWindowType)) {
        return Hosk::eInvalidInput;
    }
    setUnflagged(m_windowType, type, kWindowTypeParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindowStyle::setWindowShape(KalOpenShape::ShapeType shape)
{
    return setShapeField(shape);
}

Hosk::ErrorStatus KalImpWindowStyle::copyFrom(const ZyRxObject* source)
{
    // The source's class is tested before the base copies anything, so an object of another class
    // leaves this style untouched. If the base copy fails, none of the fields below are changed.
    const KalImpWindowStyle* style = cast(source);
    if (style == nullptr) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    m_sashWidth = style->m_sashWidth;
    m_sashDepth = style->m_sashDepth;
    m_frameWidth = style->m_frameWidth;
    m_frameDepth = style->m_frameDepth;
    m_glassThickness = style->m_glassThickness;
    m_useDepthOfWall = style->m_useDepthOfWall;
    m_windowType = style->m_windowType;
    // Shape, custom profile and materials are not declared in this class but in the filler base,
    // so they go over in this one call. A field added to this class needs a line of its own here
    // as well as in both filing methods.
    copyFillerFields(*style);
    m_isCornerConfig = style->m_isCornerConfig;
    m_buttGlazingAtCorner = style->m_buttGlazingAtCorner;
    m_cornerFrameWidth = style->m_cornerFrameWidth;
    return Hosk::eOk;
}

// The order of these calls is the stored format, and the whole current layout is written every
// time. A new field belongs at the end, with a version threshold of its own for reading; one put
// in between would shift everything after it.
Hosk::ErrorStatus KalImpWindowStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        filer->writeBool(m_useDepthOfWall);
        filer->writeDouble(m_frameWidth);
        filer->writeDouble(m_frameDepth);
        filer->writeDouble(m_sashWidth);
        filer->writeDouble(m_sashDepth);
        filer->writeDouble(m_glassThickness);
        // Type and shape go out as the stored fields and not through the getters; otherwise saving
        // a corner style could replace the user's choice with the substitute.
        filer->writeInt16(static_cast<std::int16_t>(m_windowType));
        filer->writeInt16(static_cast<std::int16_t>(m_shape));
        filer->writeHardPointerId(m_customShapeId);
        // No count is written before the ids. The reader relies on the array having the same
        // length, so changing the number of materials changes the format.
        for (const ZyDbObjectId& material : m_materials) {
            filer->writeHardPointerId(material);
        }
        filer->writeBool(m_isCornerConfig);
        filer->writeBool(m_buttGlazingAtCorner);
        filer->writeDouble(m_cornerFrameWidth);
    });
}

Hosk::ErrorStatus KalImpWindowStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    // The fields up to the custom shape are read for every version; the two groups after it depend
    // on the version. Version 60 reads the material ids and then keeps the corner defaults set
    // below.
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t version) {
        filer->readBool(&m_useDepthOfWall);
        filer->readDouble(&m_frameWidth);
        filer->readDouble(&m_frameDepth);
        filer->readDouble(&m_sashWidth);
        filer->readDouble(&m_sashDepth);
        filer->readDouble(&m_glassThickness);
        // Type and shape are taken as stored: the displays treat an unknown one as they must.
        std::int16_t type = 0;
        // The filer reads 16-bit numbers, so they land in temporaries of that size and are cast
        // afterwards; the enum fields need not have that width.
        std::int16_t shape = 0;
        filer->readInt16(&type);
        filer->readInt16(&shape);
        m_windowType = static_cast<KalArch::WindowType>(type);
        m_shape = static_cast<KalOpenShape::ShapeType>(shape);
        filer->readHardPointerId(&m_customShapeId);
        if (version >= kMaterialsVersion) {
            for (ZyDbObjectId& material : m_materials) {
                filer->readHardPointerId(&material);
            }
        } else {
            // Styles of these versions had no materials: every component is of the drawing's standard one.
            ZyDbDatabase* drawing = database();
            // Without a database there is no standard material to find, and the ids become null.
            // subSetDatabaseDefaults can fill them once it is given a database.
            m_materials.fill(drawing != nullptr ? KalDictMaterialDef::getStandardMaterialDef(drawing)
                                                : ZyDbObjectId::kNull);
        }
        // The defaults are set before the version test because the object may already hold other
        // values, which an older record would otherwise leave standing.
        // convertLegacyCornerSettings may replace them afterwards.
        m_isCornerConfig = false;
        m_buttGlazingAtCorner = true;
        m_cornerFrameWidth = 0.0;
        if (version >= kCornerSettingsVersion) {
            filer->readBool(&m_isCornerConfig);
            filer->readBool(&m_buttGlazingAtCorner);
            filer->readDouble(&m_cornerFrameWidth);
        }
    });
}

// The status returned is the base's alone. What is found here reaches the caller through the
// counters and messages of info, and the checks run even when the base reports a failure.
Hosk::ErrorStatus KalImpWindowStyle::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::audit(info);
    if (info == nullptr || dbParent() == nullptr) {
        return status;
    }
    ZyDbDatabase* drawing = database();
    // Components are numbered from 1 but labels from 0, hence the subtraction: glass is component
    // 3 and takes label 2. A repair sets just the one component being checked to the standard
    // material.
    for (int component = kFrameMaterial; component <= kMuntinsMaterial; ++component) {
        static_cast<void>(Kal::auditStyleReference(
            info, text(kMaterialLabels[component - kFrameMaterial]), getMaterialId(component), KalDbMaterialDef::desc(),
            [drawing] { return KalDictMaterialDef::getStandardMaterialDef(drawing); },
            [this, component](ZyDbObjectId standard) { return setMaterialComponents({component}, {standard}); }));
    }
    // The profile matters only while the stored shape is custom; for other shapes a leftover id is
    // not examined.
    if (m_shape != KalOpenShape::kCustom) {
        return status;
    }
    const Hosk::ErrorStatus check = Kal::verifySymbolReference(m_customShapeId, KalDbProfileDef::desc(), false, false);
    if (check == Hosk::eOk) {
        return status;
    }
    Kal::printAuditError(info, nullptr, text(kWindowStyleAuditCustomShape), Kal::rxErrorStr(check), L"",
                         text(kWindowStyleAuditCustomShapeFix));
    // The error is counted whether or not repairs are wanted. It counts as fixed only if fixing is
    // on and the change to a rectangle succeeds, so a check without repair reports 1 found and 0
    // fixed.
    info->errorsFound(1);
    if (info->fixErrors() && setWindowShape(KalOpenShape::kRect) == Hosk::eOk) {
        info->errorsFixed(1);
    }
    return status;
}

void KalImpWindowStyle::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpDictRecord::getReferencedObjects(references);
    // The profile is reported whenever its id is set, whatever the current shape. Null ids are
    // left out, and a material used by two components is added twice.
    if (!m_customShapeId.isNull()) {
        references.add(m_customShapeId);
    }
    for (const ZyDbObjectId& material : m_materials) {
        if (!material.isNull()) {
            references.add(material);
        }
    }
}

Hosk::ErrorStatus KalImpWindowStyle::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpDictRecord::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    constexpr int kNoLabel = 0;
    summary.add(kStyleFrameWidthLabel, Kal::doubleToStr(m_frameWidth));
    summary.add(kStyleFrameDepthLabel, Kal::doubleToStr(m_frameDepth));
    // The stored depth is listed even when the wall's depth is used; this extra line, which has no
    // label, tells the reader so.
    if (m_useDepthOfWall) {
        summary.add(kNoLabel, text(kStyleFrameDepthFollowsWall));
    }
    summary.add(kWindowSashWidthLabel, Kal::doubleToStr(m_sashWidth));
    summary.add(kWindowSashDepthLabel, Kal::doubleToStr(m_sashDepth));
    summary.add(kStyleGlassThicknessLabel, Kal::doubleToStr(m_glassThickness));
    // Shape and type are shown as the getters give them. If a custom shape is replaced by the
    // rectangle for a corner style, the profile line is left out too.
    const KalOpenShape::ShapeType shape = windowShape();
    KalRmCString shapeName;
    summary.add(kWindowShapeLabel, KalOpenShape::shapeToStr(shape, shapeName).str());
    if (shape == KalOpenShape::kCustom) {
        summary.add(kStyleCustomShapeLabel, m_customShapeId.handle().toText());
    }
    KalRmCString typeName;
    summary.add(kWindowTypeLabel, std::wstring(KalArch::windowTypeToStr(windowType(), typeName)));
    for (int index = 0; index < kMaterialCount; ++index) {
        summary.add(kMaterialLabels[index], m_materials[index].handle().toText());
    }
    // Last, the standard sizes that the style offers.
    KalDbStdSizeOpeningList::appendSummaryOf(dbParent(), summary);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindowStyle::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::subSetDatabaseDefaults(database);
    if (status != Hosk::eOk) {
        return status;
    }
    // The frame's material stands for the whole set: if it is null, every listed component gets
    // the standard material, and if it is not, none is touched. The materials fetched are
    // overwritten; the call is needed for the component numbers, and assign gives both lists the
    // same length.
    if (database != nullptr && getMaterialId(kFrameMaterial).isNull()) {
        const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(database);
        std::vector<int> components;
        std::vector<ZyDbObjectId> materials;
        getMaterialComponents(components, materials);
        materials.assign(components.size(), standard);
        static_cast<void>(setMaterialComponents(components, materials));
    }
    // This runs whether or not materials were filled in, and its status becomes the result.
    // Without a parent style there is nothing to prepare.
    auto* style = KalDbWindowStyle::cast(dbParent());
    return style != nullptr ? style->ensureCanBoundSpaces() : Hosk::eOk;
}

// Materials and corner settings are not set here, so beyond what the base does they stay as they
// were.
Hosk::ErrorStatus KalImpWindowStyle::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    // Hands over the fallback that suits the drawing's units: for the frame width 2.0 when
    // imperial, 50.0 when metric.
    const auto length = [&](const wchar_t* name, const UnitDefault& standard) {
        return defaults.getUnitDependentDouble(name, standard.pick(imperial), true);
    };
    // A value that its setter refuses leaves the field as it was.
    static_cast<void>(
        setWindowType(static_cast<KalArch::WindowType>(defaults.getInt(L"Type", KalArch::kWindowPicture))));
    static_cast<void>(
        setWindowShape(static_cast<KalOpenShape::ShapeType>(defaults.getInt(L"Shape", KalOpenShape::kRect))));
    // The setting is kept as an integer, and any value but 0 turns it on.
    static_cast<void>(setUseDepthOfWall(defaults.getInt(L"FrameDpUsesWallThickness", 0) != 0));
    static_cast<void>(setFrameWidth(length(L"FrameWidth", kStandardFrameWidth)));
    static_cast<void>(setFrameDepth(length(L"FrameDepth", kStandardFrameDepth)));
    static_cast<void>(setSashWidth(length(L"SashWidth", kStandardSashWidth)));
    static_cast<void>(setSashDepth(length(L"SashDepth", kStandardSashDepth)));
    static_cast<void>(setGlassThickness(length(L"GlassThickness", kStandardGlassThickness)));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindowStyle::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // Widths run along the window (x), depths across it (y); a mirror does not make a size negative.
    const double along = std::fabs(scale.xFactor());
    const double across = std::fabs(scale.yFactor());
    // With factors x = -2 and y = 3, a sash 2.0 wide and 2.0 deep becomes 4.0 wide and 6.0 deep. A
    // product the setter refuses, such as NaN, leaves that size unscaled while the others still
    // change.
    static_cast<void>(setSashWidth(m_sashWidth * along));
    // Only the factor loses its sign. A frame width of -1.0 under x = -2 becomes -2.0, so a frame
    // inside the opening stays inside.
    static_cast<void>(setFrameWidth(m_frameWidth * along));
    static_cast<void>(setGlassThickness(m_glassThickness * along));
    static_cast<void>(setCornerFrameWidth(m_cornerFrameWidth * along));
    static_cast<void>(setSashDepth(m_sashDepth * across));
    static_cast<void>(setFrameDepth(m_frameDepth * across));
    return Hosk::eOk;
}
