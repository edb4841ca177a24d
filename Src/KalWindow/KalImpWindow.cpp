#include "KalWindow/KalImpWindow.h"

#include "KalDbVars/QuintorPreferences.h"
#include "KalWallStyles/KalStyleAudit.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"

#include "App/QuintorApp.h"
#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <cmath>

KAL_DEFINE_MEMBERS(
    KalImpWindow, KalImpOpenFiller,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

constexpr std::int32_t kStyleParam = 0;
// Stored versions from which the record holds the corner data.
constexpr std::int16_t kCornerDataVersion = 70;

constexpr const wchar_t* kRegistrySection = L"Window";

constexpr KalImpOpenFiller::StandardSizes kStandardSizes{
    .width = {36.0, 1000.0}, .height = {60.0, 1500.0}, .rise = {12.0, 300.0}, .leaf = {12.0, 300.0}, .openPercent = 0};

// The window style for a scope: opened for read, closed at the end.
class OpenedStyle {
public:
    explicit OpenedStyle(const KalImpWindow& window) : m_style(window.openWindowStyle(ZyDb::kForRead)) {}
    ~OpenedStyle()
    {
        if (m_style != nullptr) {
            static_cast<void>(m_style->close());
        }
    }
    OpenedStyle(const OpenedStyle&) = delete;
    OpenedStyle& operator=(const OpenedStyle&) = delete;
    const KalDbWindowStyle* get() const { return m_style; }

private:
    KalDbWindowStyle* m_style;
};

} // namespace

Hosk::ErrorStatus KalImpWindow::getMaterialLocations(std::vector<std::int32_t>& locations,
                                                     std::vector<ZyDbObjectId>& ids) const
{
    if (!styleId().isValid()) {
        return Hosk::eInvalidInput;
    }
    return KalImpOpenFiller::getMaterialLocations(locations, ids);
}

Hosk::ErrorStatus KalImpWindow::setStyleId(ZyDbObjectId styleId)
{
    if (styleId.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (styleId == m_styleId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kStyleParam, KalDbWindow::desc(), 0);
    recordParentReferencesModified();
    m_styleId = styleId;
    return Hosk::eOk;
}

KalDbWindowStyle* KalImpWindow::openWindowStyle(ZyDb::OpenMode mode) const
{
    KalDbWindowStyle* style = nullptr;
    const Hosk::ErrorStatus status = zydbOpenObject(style, m_styleId, mode, true);
    if (status != Hosk::eOk) {
        Kal::printOpenFailure(status, KalDbWindowStyle::desc());
        return nullptr;
    }
    return style;
}

KalDbObject* KalImpWindow::openStyle(ZyDb::OpenMode mode) const
{
    return openWindowStyle(mode);
}

double KalImpWindow::frameWidth() const
{
    const OpenedStyle style(*this);
    return style.get() != nullptr ? style.get()->frameWidth() : kFallbackFrameWidth;
}

bool KalImpWindow::frameFollowsWall() const
{
    const OpenedStyle style(*this);
    return style.get() != nullptr && style.get()->useDepthOfWall();
}

double KalImpWindow::frameDepth() const
{
    const OpenedStyle style(*this);
    if (style.get() == nullptr) {
        return kFallbackFrameDepth;
    }
    double depth = style.get()->frameDepth();
    const KalDbGeo* owner = KalDbGeo::cast(dbParent());
    if (style.get()->useDepthOfWall() && owner != nullptr) {
        if (KalDbAnchor* anchor = owner->openAnchor()) {
            getFramDepthFromOwnerObject(KalDbWindow::desc(), anchor, depth);
            owner->closeAnchor(anchor);
        }
    }
    return depth;
}

double KalImpWindow::roughHeight() const
{
    const double frame = frameWidth();
    // A window has a frame along its sill as well as its head.
    return storingRoughDimensions() || frame < 0.0 ? height() : height() + 2.0 * frame;
}

Hosk::ErrorStatus KalImpWindow::setRise(double rise)
{
    if (!m_styleId.isNull()) {
        const OpenedStyle style(*this);
        if (style.get() != nullptr) {
            const std::unique_ptr<KalOpenShape> probe =
                styleShape(style.get()->windowShape(), style.get()->customShapeId(), innerWidth(), innerHeight(), rise,
                           frameWidth(), frameDepth());
            if (probe != nullptr && !probe->shapeIsValid()) {
                return Hosk::eInvalidInput;
            }
        }
    }
    return KalImpOpeningBase::setRise(rise);
}

std::unique_ptr<KalOpenShape> KalImpWindow::openShape() const
{
    if (m_styleId.isNull()) {
        return KalImpOpenFiller::openShape();
    }
    const OpenedStyle style(*this);
    if (style.get() == nullptr) {
        return KalImpOpenFiller::openShape();
    }
    // The shape takes the nominal size: a window that stores its rough size gives it without the frames.
    return styleShape(style.get()->windowShape(), style.get()->customShapeId(), innerWidth(), innerHeight(), rise(),
                      style.get()->frameWidth(), frameDepth());
}

ZyDbObjectId KalImpWindow::getMaterialId(int component) const
{
    if (dbParent() == nullptr) {
        return ZyDbObjectId();
    }
    const OpenedStyle style(*this);
    if (style.get() == nullptr) {
        return ZyDbObjectId();
    }
    ZyDbObjectId material = style.get()->getMaterialId(component);
    static_cast<void>(
        KalMaterialUtils::updateMaterialIdForOverride(dbParent(), KalMaterialLocation::kStyle, component, material));
    return material;
}

void KalImpWindow::setCornerWindowFlag(bool corner)
{
    if (corner != m_isCornerWindow) {
        assertParentWriteEnabled();
        m_isCornerWindow = corner;
    }
}

void KalImpWindow::setCornerWindowWidthMeasureType(std::int32_t type)
{
    if (type != m_measureType) {
        assertParentWriteEnabled();
        m_measureType = type;
    }
}

void KalImpWindow::getCornerWindowLegWidths(double& width1, double& width2) const
{
    width1 = m_width1;
    width2 = m_width2;
}

Hosk::ErrorStatus KalImpWindow::setCornerWindowLegWidths(double width1, double width2)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto refused = [&](double width) { return std::isnan(width) || width < 0.0 || width <= tolerance; };
    if (refused(width1) || refused(width2)) {
        return Hosk::eInvalidInput;
    }
    if (width1 != m_width1 || width2 != m_width2) {
        assertParentWriteEnabled();
        m_width1 = width1;
        m_width2 = width2;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindow::setCornerWindowAngle(double angle)
{
    if (std::isnan(angle) || angle <= kMinimumCornerAngle) {
        return Hosk::eInvalidInput;
    }
    if (angle != m_cornerAngle) {
        assertParentWriteEnabled();
        m_cornerAngle = angle;
    }
    return Hosk::eOk;
}

void KalImpWindow::setIsCornerAtWallStart(bool atStart)
{
    if (atStart != m_cornerAtWallStart) {
        assertParentWriteEnabled();
        m_cornerAtWallStart = atStart;
    }
}

Hosk::ErrorStatus KalImpWindow::copyFrom(const ZyRxObject* source)
{
    const KalImpWindow* window = cast(source);
    if (window == nullptr) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus status = KalImpOpenFiller::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    // The sample flag says what this object is used for, so it is not copied.
    m_styleId = window->m_styleId;
    m_isCornerWindow = window->m_isCornerWindow;
    m_measureType = window->m_measureType;
    m_width1 = window->m_width1;
    m_width2 = window->m_width2;
    m_cornerAngle = window->m_cornerAngle;
    m_cornerAtWallStart = window->m_cornerAtWallStart;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindow::pmfOutFields(ZyDbPmfFiler* filer) const
{
    clearCache();
    return Kal::writeFields<KalImpOpenFiller>(this, filer, [&] {
        filer->writeHardPointerId(m_styleId);
        filer->writeBool(m_isCornerWindow);
        filer->writeInt16(static_cast<std::int16_t>(m_measureType));
        filer->writeDouble(m_width1);
        filer->writeDouble(m_width2);
        filer->writeDouble(m_cornerAngle);
        filer->writeBool(m_cornerAtWallStart);
    });
}

Hosk::ErrorStatus KalImpWindow::pmfInFields(ZyDbPmfFiler* filer)
{
    clearCache();
    return Kal::readFields<KalImpOpenFiller>(this, filer, [&](std::int16_t version) {
        filer->readHardPointerId(&m_styleId);
        if (version < kCornerDataVersion) {
            return;
        }
        filer->readBool(&m_isCornerWindow);
        std::int16_t measureType = 0;
        filer->readInt16(&measureType);
        m_measureType = measureType;
        filer->readDouble(&m_width1);
        filer->readDouble(&m_width2);
        filer->readDouble(&m_cornerAngle);
        filer->readBool(&m_cornerAtWallStart);
    });
}

Hosk::ErrorStatus KalImpWindow::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpOpenFiller::audit(info);
    ZyDbDatabase* drawing = database();
    if (info == nullptr || dbParent() == nullptr || drawing == nullptr) {
        return status;
    }
    static_cast<void>(Kal::auditStyleReference(
        info, dbParent(), m_styleId, KalDbWindowStyle::desc(),
        [drawing] { return KalDictWindowStyle::getStandardWindowStyle(drawing); },
        [this](ZyDbObjectId standard) { return setStyleId(standard); }));
    if (static_cast<std::uint32_t>(m_measureType) >= static_cast<std::uint32_t>(kMeasureTypeCount)) {
        info->errorsFound(1);
        if (info->fixErrors()) {
            setCornerWindowWidthMeasureType(kMeasureAddExtension);
            info->errorsFixed(1);
        }
    }
    return status;
}

std::int32_t KalImpWindow::styleSummaryLabel() const
{
    return kWindowStyleLabel;
}

ZyDbObjectId KalImpWindow::standardStyleId(ZyDbDatabase* database) const
{
    return KalDictWindowStyle::getStandardWindowStyle(database);
}

Hosk::ErrorStatus KalImpWindow::setToStandard(ZyDbDatabase* database)
{
    if (m_cornerWindowSample) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus status = KalImpOpenFiller::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    setStandardSizes(database, kRegistrySection, kStandardSizes);
    if (database != nullptr) {
        static_cast<void>(setStoringRoughDimensions(QuintorPreferences::windowMeasureToOutsideOfFrame(database)));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindow::scaleBy(const KalScaleInfo& scale)
{
    const double along = std::fabs(scale.xFactor());
    static_cast<void>(setCornerWindowLegWidths(m_width1 * along, m_width2 * along));
    return KalImpOpenFiller::scaleBy(scale);
}

Hosk::ErrorStatus KalImpWindow::transformBy(const ZyGeMatrix3d& transform)
{
    if (m_isCornerWindow && transform.det() < 0.0) {
        setIsCornerAtWallStart(!m_cornerAtWallStart);
    }
    return KalImpOpenFiller::transformBy(transform);
}
