#include "KalDoorDisplay/KalDbDispRepDoorThresholdPlan.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalOpeningDisplay/KalOpeningSillOutline.h"

#include "App/KalAppMvk.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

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

void KalDbDispRepDoorThresholdPlan::viewTypeDisplayName(KalRmCString& name) const
{
    name = KalDoorDisplay::text(kThresholdPlanViewName);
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

bool KalDbDispRepDoorThresholdPlan::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* data) const
{
    auto* drawData = KalDispRepTDataDoorThresholdPlan::cast(data);
    if (drawData == nullptr || drawData->door == nullptr || drawData->doorStyle == nullptr) {
        return false;
    }
    const KalDbDoor& door = *drawData->door;
    double toBack = 0.0;
    double toFront = 0.0;
    const bool anchored =
        KalOpeningSillOutline::distancesToWallFaces(door, ZyDbObjectId::kNull, door.frameDepth(), toBack, toFront);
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
    KalOpeningSillOutline::draw(stream, componentA, nameA, door, door.frameDepth(), toBack,
                                properties->thresholdExtensionA(), properties->thresholdDepthA(), 1.0, anchored);
    KalOpeningSillOutline::draw(stream, componentB, nameB, door, 0.0, toFront, properties->thresholdExtensionB(),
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
