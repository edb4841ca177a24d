#include "KalDoorDisplay/KalDbDispRepDoorThresholdPlan.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalDbWall.h"

#include "Anchors/KalAnchorToCurveAxes.h"
#include "Anchors/KalDbAnchor.h"
#include "App/KalAppMvk.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "ZyDbCurve.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <array>
#include <cmath>
#include <vector>

ZYRX_DEFINE_MEMBERS(KalDispRepTDataDoorThresholdPlan, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;

// Shown in no standard set until a configuration asks for it.
const KalDisplayRepRow thresholdRow(L"KalDbDispRepDoorThresholdPlan", {});

double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

} // namespace

KalDispRepTDataDoorThresholdPlan::~KalDispRepTDataDoorThresholdPlan() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepDoorThresholdPlan, KalDbDispRepOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_REP_DOOR_THRESHOLD_PLAN", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepDoorThresholdPlanName, -1));

KalDbDispRepDoorThresholdPlan::~KalDbDispRepDoorThresholdPlan() = default;

const ZyRxClass* KalDbDispRepDoorThresholdPlan::worksWith() const
{
    return KalDbDoor::desc();
}

const ZyRxClass* KalDbDispRepDoorThresholdPlan::displayPropsClass() const
{
    return KalDbDispPropsDoorThresholdPlan::desc();
}

const ZyRxClass* KalDbDispRepDoorThresholdPlan::transientDataType() const
{
    return KalDispRepTDataDoorThresholdPlan::desc();
}

Hosk::ErrorStatus KalDbDispRepDoorThresholdPlan::getLogicalOsnapPoints(const ZyDbEntity*, ZyDb::OsnapMode, std::int64_t,
                                                                       const ZyGePoint3d&, const ZyGePoint3d&,
                                                                       const ZyGeMatrix3d&,
                                                                       std::vector<ZyGePoint3d>&) const
{
    return Hosk::eOk;
}

ZyGeVector3d KalDbDispRepDoorThresholdPlan::getProjectionVector(const KalDbOpeningBase& opening) const
{
    return projectionOntoHostBase(opening);
}

Hosk::ErrorStatus KalDbDispRepDoorThresholdPlan::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                         KalDispRepTData* data) const
{
    if (KalDbDispRepOpeningBase::preDraw(entity, stream, data) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    auto* drawData = KalDispRepTDataDoorThresholdPlan::cast(data);
    const KalDbDoor* door = KalDbDoor::cast(stream.ent());
    if (drawData == nullptr || door == nullptr) {
        return Hosk::eInvalidInput;
    }
    drawData->stream = &stream;
    drawData->door = door;
    drawData->doorStyle = door->openDoorStyle(ZyDb::kForRead);
    if (drawData->doorStyle == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalDbDispProps* found = nullptr;
    if (getDisplayProps({door->objectId(), door->styleId()}, found) == Hosk::eOk) {
        drawData->dispProps = KalDbDispPropsDoorThresholdPlan::cast(found);
        if (drawData->dispProps == nullptr) {
            static_cast<void>(found->close());
        }
    }
    drawData->cutPlanePosition = Kal::kPositionCut;
    if (const KalDbDispPropsDoorThresholdPlan* properties = drawData->dispProps) {
        drawData->thresholdA = properties->thresholdPropsA();
        drawData->thresholdB = properties->thresholdPropsB();
        drawData->thresholdAAboveCutPlane = properties->thresholdPropsAAboveCutPlane();
        drawData->thresholdBAboveCutPlane = properties->thresholdPropsBAboveCutPlane();
        drawData->thresholdABelowCutPlane = properties->thresholdPropsABelowCutPlane();
        drawData->thresholdBBelowCutPlane = properties->thresholdPropsBBelowCutPlane();
        if (properties->respectContainerCutPlane()) {
            drawData->cutPlanePosition = getOpeningPositionWithRespectToCutPlane(*door, stream, door->height());
        }
    }
    return Hosk::eOk;
}

bool KalDbDispRepDoorThresholdPlan::distancesToWallFaces(const KalDbDoor& door, double& toBack, double& toFront)
{
    toBack = 0.0;
    toFront = 0.0;
    KalDbAnchor* anchor = door.openAnchor();
    const auto* toCurve = KalDbAnchorEntToCurve::cast(anchor);
    if (toCurve == nullptr) {
        door.closeAnchor(anchor);
        return false;
    }
    const double frameDepth = door.frameDepth();
    double width = 0.0;
    if (KalDbAnchorOpeningBaseToWall::cast(anchor) != nullptr) {
        ZyDbObjectPointer<KalDbWall> wall(toCurve->curveId(), ZyDb::kForRead);
        if (wall) {
            ZyGePoint3d location = door.location();
            location.transformBy(wall->getEcsInverse());
            width = wall->widthAtElevation(location.z);
        }
    } else {
        width = toCurve->curveImp()->curveWidth(toCurve->openReferencedCurve());
    }
    const double offset = toCurve->curveImp()->anchorY().calcYOffset(width, frameDepth, 0.0);
    toBack = width / 2.0 - frameDepth - offset;
    toFront = width / 2.0 + offset;
    if (toCurve->flipY()) {
        std::swap(toBack, toFront);
    }
    toBack = std::max(toBack, 0.0);
    toFront = std::max(toFront, 0.0);
    door.closeAnchor(anchor);
    return true;
}

void KalDbDispRepDoorThresholdPlan::drawThreshold(KalStreamHosk& stream, const KalDispCompEnt* component,
                                                  const std::wstring& name, const KalDbDoor& door, double faceY,
                                                  double toFace, double extension, double depth, double sign,
                                                  bool anchored)
{
    if (component == nullptr || !stream.pushDisplayProps(component, std::string(name.begin(), name.end()))) {
        return;
    }
    const double tol = tolerance();
    ZyGePoint3d start(0, faceY, 0);
    double narrowing = 0.0;
    const double reach = toFace + depth;
    // A threshold that does not reach out of the wall starts inside the jambs; its outer corners stay.
    if (reach <= tol) {
        const double frameWidth = door.frameWidth();
        start.x += frameWidth;
        extension += frameWidth;
        narrowing = 2.0 * frameWidth;
    }
    double band = toFace;
    double nosing = depth;
    if (std::fabs(extension) <= tol && depth < 0.0) {
        band = 0.0;
        nosing = reach;
    }
    const ZyGeVector3d across(0, sign, 0);
    const ZyGeVector3d along(1, 0, 0);
    const ZyGePoint3d p1 = start + across * band;
    const ZyGePoint3d p2 = p1 - along * extension;
    const ZyGePoint3d p3 = p2 + across * nosing;
    const ZyGePoint3d p4 = p3 + along * (2.0 * extension + door.roughWidth() - narrowing);
    const ZyGePoint3d p5 = p4 - across * nosing;
    const ZyGePoint3d p6 = p5 - along * extension;
    const ZyGePoint3d p7 = p6 - across * band;
    const bool throughWall = !anchored;
    const bool alongFace = !(anchored && extension > tol);
    // Each corner with whether the edge that leads to it shows.
    const std::array<std::pair<ZyGePoint3d, bool>, 8> corners = {{{start, false},
                                                                  {p1, throughWall},
                                                                  {p2, alongFace},
                                                                  {p3, true},
                                                                  {p4, true},
                                                                  {p5, true},
                                                                  {p6, alongFace},
                                                                  {p7, throughWall}}};
    std::vector<std::pair<ZyGePoint3d, bool>> kept;
    for (const auto& corner : corners) {
        if (kept.empty() || !corner.first.isEqualTo(kept.back().first)) {
            kept.push_back(corner);
        }
    }
    for (std::size_t index = 1; index < kept.size(); ++index) {
        if (kept[index].second) {
            stream.stream(kept[index - 1].first, kept[index].first);
        }
    }
    stream.popDisplayProps();
}

bool KalDbDispRepDoorThresholdPlan::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* data) const
{
    auto* drawData = KalDispRepTDataDoorThresholdPlan::cast(data);
    if (drawData == nullptr || drawData->door == nullptr || drawData->doorStyle == nullptr) {
        return false;
    }
    const KalDbDoor& door = *drawData->door;
    double toBack = 0.0;
    double toFront = 0.0;
    const bool anchored = distancesToWallFaces(door, toBack, toFront);
    const KalDispCompEnt* componentA = nullptr;
    const KalDispCompEnt* componentB = nullptr;
    std::wstring nameA;
    std::wstring nameB;
    switch (drawData->cutPlanePosition) {
    case Kal::kPositionCut:
        componentA = drawData->thresholdA;
        componentB = drawData->thresholdB;
        nameA = KalDbDispPropsDoorThresholdPlan::thresholdPropsADispCompName();
        nameB = KalDbDispPropsDoorThresholdPlan::thresholdPropsBDispCompName();
        break;
    case Kal::kPositionAbove:
        componentA = drawData->thresholdAAboveCutPlane;
        componentB = drawData->thresholdBAboveCutPlane;
        nameA = KalDbDispPropsDoorThresholdPlan::thresholdPropsAAboveCutPlaneDispCompName();
        nameB = KalDbDispPropsDoorThresholdPlan::thresholdPropsBAboveCutPlaneDispCompName();
        break;
    case Kal::kPositionBelow:
        componentA = drawData->thresholdABelowCutPlane;
        componentB = drawData->thresholdBBelowCutPlane;
        nameA = KalDbDispPropsDoorThresholdPlan::thresholdPropsABelowCutPlaneDispCompName();
        nameB = KalDbDispPropsDoorThresholdPlan::thresholdPropsBBelowCutPlaneDispCompName();
        break;
    default:
        return false;
    }
    const KalDbDispPropsDoorThresholdPlan* properties = drawData->dispProps;
    if (properties == nullptr) {
        return true;
    }
    drawThreshold(stream, componentA, nameA, door, door.frameDepth(), toBack, properties->thresholdExtensionA(),
                  properties->thresholdDepthA(), 1.0, anchored);
    drawThreshold(stream, componentB, nameB, door, 0.0, toFront, properties->thresholdExtensionB(),
                  properties->thresholdDepthB(), -1.0, anchored);
    return true;
}

void KalDbDispRepDoorThresholdPlan::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                             KalDispRepTData* data) const
{
    if (auto* drawData = KalDispRepTDataDoorThresholdPlan::cast(data)) {
        drawData->stream = nullptr;
        drawData->door = nullptr;
        if (drawData->dispProps != nullptr) {
            static_cast<void>(drawData->dispProps->close());
            drawData->dispProps = nullptr;
        }
        if (drawData->doorStyle != nullptr) {
            static_cast<void>(drawData->doorStyle->close());
            drawData->doorStyle = nullptr;
        }
        drawData->thresholdA = drawData->thresholdB = nullptr;
        drawData->thresholdAAboveCutPlane = drawData->thresholdBAboveCutPlane = nullptr;
        drawData->thresholdABelowCutPlane = drawData->thresholdBBelowCutPlane = nullptr;
    }
    KalDbDispRepOpeningBase::postDraw(entity, stream, data);
}

Hosk::ErrorStatus KalDbDispRepDoorThresholdPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoorThresholdPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepOpeningBase>(this, filer);
}
