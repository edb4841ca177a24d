#include "KalDoor/KalImpDoorStyle.h"

#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalWallStyles/KalStyleAudit.h"

#include "App/QuintorApp.h"
#include "Materials/KalDbMaterialDef.h"
#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalDbObjectPointer.h"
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
#include "ZyGeContext.h"

#include <cmath>

KAL_DEFINE_MEMBERS(
    KalImpDoorStyle, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

// Stored versions before this one hold neither the materials nor the glass thickness.
constexpr std::int16_t kMaterialsVersion = 40;
// The glass thickness that an older style gets, as a fraction of its door thickness.
constexpr double kLegacyGlassPerDoorThickness = 0.1;

constexpr const wchar_t* kRegistrySection = L"DoorStyle";

struct UnitDefault {
    double imperial;
    double metric;
    double pick(bool isImperial) const { return isImperial ? imperial : metric; }
};
constexpr UnitDefault kStandardFrameWidth{2.0, 50.0};
constexpr UnitDefault kStandardFrameDepth{5.0, 120.0};
constexpr UnitDefault kStandardStopWidth{0.5, 50.0};
constexpr UnitDefault kStandardStopDepth{1.5, 50.0};
constexpr UnitDefault kStandardDoorThickness{2.0, 50.0};
constexpr UnitDefault kStandardGlassThickness{0.25, 10.0};

// The numbers under which shape and material changes are recorded, and the name resource of each material
// component, in the components' order.
constexpr KalOpenFillerStyleLayout<KalImpDoorStyle::kMaterialCount> kFillerLayout{
    &KalDbDoorStyle::desc,
    KalImpDoorStyle::kDoorShapeParam,
    KalImpDoorStyle::kCustomShapeParam,
    KalImpDoorStyle::kFirstMaterialParam,
    {kFrameComponentName, kStopComponentName, kPanelComponentName, kGlassComponentName, kMuntinsComponentName}};

// The summary lists the materials in this order, each under its label.
struct MaterialLabel {
    int label;
    int component;
};
constexpr MaterialLabel kMaterialSummary[] = {{kStyleFrameMaterialLabel, KalImpDoorStyle::kFrameMaterial},
                                              {kDoorAuditPanelMaterial, KalImpDoorStyle::kPanelMaterial},
                                              {kDoorAuditGlassMaterial, KalImpDoorStyle::kGlassMaterial},
                                              {kStyleThirdMaterialLabel, KalImpDoorStyle::kStopMaterial},
                                              {kStyleMuntinsMaterialLabel, KalImpDoorStyle::kMuntinsMaterial}};

std::wstring text(int resource)
{
    return KalRmCString(GetQuintorAppName(), resource).str();
}

} // namespace

KalImpDoorStyle::KalImpDoorStyle() : KalImpOpenFillerStyle(kFillerLayout) {}

Hosk::ErrorStatus KalImpDoorStyle::setNonNegative(double& field, double value, Parameter parameter)
{
    if (std::isnan(value) || value < 0.0) {
        return Hosk::eInvalidInput;
    }
    setUnflagged(field, value, static_cast<std::int32_t>(parameter));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::setStopWidth(double width)
{
    return setNonNegative(m_stopWidth, width, kStopWidthParam);
}

Hosk::ErrorStatus KalImpDoorStyle::setStopDepth(double depth)
{
    return setNonNegative(m_stopDepth, depth, kStopDepthParam);
}

Hosk::ErrorStatus KalImpDoorStyle::setFrameDepth(double depth)
{
    return setNonNegative(m_frameDepth, depth, kFrameDepthParam);
}

Hosk::ErrorStatus KalImpDoorStyle::setGlassThickness(double thickness)
{
    return setNonNegative(m_glassThickness, thickness, kGlassThicknessParam);
}

Hosk::ErrorStatus KalImpDoorStyle::setFrameWidth(double width)
{
    if (std::isnan(width)) {
        return Hosk::eInvalidInput;
    }
    setUnflagged(m_frameWidth, width, kFrameWidthParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::setUseDepthOfWall(bool use)
{
    setUnflagged(m_useDepthOfWall, use, kUseDepthOfWallParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::setDoorThickness(double thickness)
{
    if (std::isnan(thickness) || thickness < 0.0 || std::fabs(thickness) <= ZyGeContext::gTol.equalPoint()) {
        return Hosk::eInvalidInput;
    }
    setUnflagged(m_doorThickness, thickness, kDoorThicknessParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::setDoorType(KalArch::DoorType type)
{
    if (static_cast<std::uint32_t>(type) > static_cast<std::uint32_t>(KalArch::kLastDoorType)) {
        return Hosk::eInvalidInput;
    }
    setUnflagged(m_doorType, type, kDoorTypeParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::setDoorShape(KalOpenShape::ShapeType shape)
{
    return setShapeField(shape);
}

Hosk::ErrorStatus KalImpDoorStyle::copyFrom(const ZyRxObject* source)
{
    const KalImpDoorStyle* style = cast(source);
    if (style == nullptr) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    m_stopWidth = style->m_stopWidth;
    m_stopDepth = style->m_stopDepth;
    m_frameWidth = style->m_frameWidth;
    m_frameDepth = style->m_frameDepth;
    m_doorThickness = style->m_doorThickness;
    m_glassThickness = style->m_glassThickness;
    m_useDepthOfWall = style->m_useDepthOfWall;
    m_doorType = style->m_doorType;
    copyFillerFields(*style);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        filer->writeBool(m_useDepthOfWall);
        filer->writeDouble(m_frameWidth);
        filer->writeDouble(m_frameDepth);
        filer->writeDouble(m_stopWidth);
        filer->writeDouble(m_stopDepth);
        filer->writeDouble(m_doorThickness);
        filer->writeInt16(static_cast<std::int16_t>(m_doorType));
        filer->writeInt16(static_cast<std::int16_t>(m_shape));
        filer->writeHardPointerId(m_customShapeId);
        for (const ZyDbObjectId& material : m_materials) {
            filer->writeHardPointerId(material);
        }
        filer->writeDouble(m_glassThickness);
    });
}

Hosk::ErrorStatus KalImpDoorStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t version) {
        filer->readBool(&m_useDepthOfWall);
        filer->readDouble(&m_frameWidth);
        filer->readDouble(&m_frameDepth);
        filer->readDouble(&m_stopWidth);
        filer->readDouble(&m_stopDepth);
        filer->readDouble(&m_doorThickness);
        // Type and shape are taken as stored: the displays treat an unknown one as they must.
        std::int16_t type = 0;
        std::int16_t shape = 0;
        filer->readInt16(&type);
        filer->readInt16(&shape);
        m_doorType = static_cast<KalArch::DoorType>(type);
        m_shape = static_cast<KalOpenShape::ShapeType>(shape);
        filer->readHardPointerId(&m_customShapeId);
        if (version < kMaterialsVersion) {
            // Styles of these versions had no materials: every component is of the drawing's standard one.
            ZyDbDatabase* drawing = database();
            m_materials.fill(drawing != nullptr ? KalDictMaterialDef::getStandardMaterialDef(drawing)
                                                : ZyDbObjectId::kNull);
            m_glassThickness = kLegacyGlassPerDoorThickness * m_doorThickness;
            return;
        }
        for (ZyDbObjectId& material : m_materials) {
            filer->readHardPointerId(&material);
        }
        filer->readDouble(&m_glassThickness);
    });
}

Hosk::ErrorStatus KalImpDoorStyle::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::audit(info);
    ZyDbDatabase* drawing = database();
    if (info == nullptr || dbParent() == nullptr) {
        return status;
    }
    for (const auto& [label, component] : kMaterialSummary) {
        const int slot = component;
        static_cast<void>(Kal::auditStyleReference(
            info, text(label), getMaterialId(slot), KalDbMaterialDef::desc(),
            [drawing] { return KalDictMaterialDef::getStandardMaterialDef(drawing); },
            [this, slot](ZyDbObjectId standard) { return setMaterialComponents({slot}, {standard}); }));
    }
    if (m_shape != KalOpenShape::kCustom) {
        return status;
    }
    const Hosk::ErrorStatus check = Kal::verifySymbolReference(m_customShapeId, KalDbProfileDef::desc(), false, false);
    if (check == Hosk::eOk) {
        return status;
    }
    Kal::printAuditError(info, nullptr, text(kDoorStyleAuditCustomShape), Kal::rxErrorStr(check), L"",
                         text(kDoorStyleAuditCustomShapeFix));
    info->errorsFound(1);
    if (info->fixErrors() && setDoorShape(KalOpenShape::kRect) == Hosk::eOk) {
        info->errorsFixed(1);
    }
    return status;
}

void KalImpDoorStyle::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpDictRecord::getReferencedObjects(references);
    for (const ZyDbObjectId& id :
         {m_customShapeId, m_materials[0], m_materials[1], m_materials[2], m_materials[3], m_materials[4]}) {
        if (!id.isNull()) {
            references.add(id);
        }
    }
}

Hosk::ErrorStatus KalImpDoorStyle::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpDictRecord::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    constexpr int kNoLabel = 0;
    summary.add(kStyleFrameWidthLabel, Kal::doubleToStr(m_frameWidth));
    summary.add(kStyleFrameDepthLabel, Kal::doubleToStr(m_frameDepth));
    if (m_useDepthOfWall) {
        summary.add(kNoLabel, text(kStyleFrameDepthFollowsWall));
    }
    summary.add(kStopWidthLabel, Kal::doubleToStr(m_stopWidth));
    summary.add(kStopDepthLabel, Kal::doubleToStr(m_stopDepth));
    summary.add(kDoorThicknessLabel, Kal::doubleToStr(m_doorThickness));
    summary.add(kStyleGlassThicknessLabel, Kal::doubleToStr(m_glassThickness));
    KalRmCString shapeName;
    summary.add(kDoorShapeLabel, KalOpenShape::shapeToStr(m_shape, shapeName).str());
    if (m_shape == KalOpenShape::kCustom) {
        summary.add(kStyleCustomShapeLabel, m_customShapeId.handle().toText());
    }
    KalRmCString typeName;
    summary.add(kDoorTypeLabel, std::wstring(KalArch::doorTypeToStr(m_doorType, typeName)));
    for (const auto& [label, component] : kMaterialSummary) {
        summary.add(label, getMaterialId(component).handle().toText());
    }
    // Last, the standard sizes that the style offers, when it has a list that opens.
    KalDbStdSizeOpeningList::appendSummaryOf(dbParent(), summary);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::subSetDatabaseDefaults(database);
    if (status != Hosk::eOk) {
        return status;
    }
    if (database != nullptr && getMaterialId(kFrameMaterial).isNull()) {
        const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(database);
        std::vector<int> components;
        std::vector<ZyDbObjectId> materials;
        getMaterialComponents(components, materials);
        materials.assign(components.size(), standard);
        static_cast<void>(setMaterialComponents(components, materials));
    }
    auto* style = KalDbDoorStyle::cast(dbParent());
    return style != nullptr ? style->ensureCanBoundSpaces() : Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    const auto length = [&](const wchar_t* name, const UnitDefault& standard) {
        return defaults.getUnitDependentDouble(name, standard.pick(imperial), true);
    };
    static_cast<void>(setDoorType(static_cast<KalArch::DoorType>(defaults.getInt(L"Type", KalArch::kDoorSingle))));
    static_cast<void>(
        setDoorShape(static_cast<KalOpenShape::ShapeType>(defaults.getInt(L"Shape", KalOpenShape::kRect))));
    static_cast<void>(setUseDepthOfWall(defaults.getInt(L"FrameDpUsesWallThickness", 0) != 0));
    static_cast<void>(setFrameWidth(length(L"FrameWidth", kStandardFrameWidth)));
    static_cast<void>(setFrameDepth(length(L"FrameDepth", kStandardFrameDepth)));
    static_cast<void>(setStopWidth(length(L"StopWidth", kStandardStopWidth)));
    static_cast<void>(setStopDepth(length(L"StopDepth", kStandardStopDepth)));
    static_cast<void>(setDoorThickness(length(L"DoorThickness", kStandardDoorThickness)));
    static_cast<void>(setGlassThickness(length(L"GlassThickness", kStandardGlassThickness)));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoorStyle::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    const double along = std::fabs(scale.xFactor());
    const double across = std::fabs(scale.yFactor());
    static_cast<void>(setStopWidth(m_stopWidth * along));
    static_cast<void>(setFrameWidth(m_frameWidth * along));
    static_cast<void>(setDoorThickness(m_doorThickness * along));
    static_cast<void>(setGlassThickness(m_glassThickness * along));
    static_cast<void>(setStopDepth(m_stopDepth * across));
    static_cast<void>(setFrameDepth(m_frameDepth * across));
    return Hosk::eOk;
}
