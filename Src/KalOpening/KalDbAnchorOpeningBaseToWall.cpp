#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalOpeningStrings.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"

#include "Objects/KalFiling.h"

#include "ZyDbOpen.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr std::int16_t kWinAssemblyBirthVersion = 30;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kWinAssemblyDwgVersion = 23;
constexpr int kWinAssemblyMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(KalDbAnchorOpeningBaseToWall, KalDbAnchorEntToWall,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_ANCHOR_OPENINGBASE_TO_WALL", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kOpeningToWallAnchorName, -1));

KAL_DEFINE_MEMBERS(KalDbAnchorWinAssemblyToWall, KalDbAnchorOpeningBaseToWall,
                   ZyRxClassSpec::longForm(kWinAssemblyDwgVersion, kWinAssemblyMaintenanceVersion, kProxyFlags,
                                           L"KAL_ANCHOR_WINASSEMBLY_TO_WALL", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kWinAssemblyBirthVersion)
                       .withResources(kWinAssemblyToWallAnchorName, -1));

KalDbAnchorOpeningBaseToWall::KalDbAnchorOpeningBaseToWall() : KalDbAnchorEntToWall(true)
{
    setImp(std::make_unique<KalImpAnchorOpeningBaseToWall>());
}

ZyDbObjectId KalDbAnchorOpeningBaseToWall::startingEndcapStyle() const
{
    ZyDbObjectPointer<KalDbOpeningEndcapStyle> style(openingEndcapStyleId(), ZyDb::kForRead);
    return style ? style->startingEndcapId() : ZyDbObjectId::kNull;
}

ZyDbObjectId KalDbAnchorOpeningBaseToWall::endingEndcapStyle() const
{
    ZyDbObjectPointer<KalDbOpeningEndcapStyle> style(openingEndcapStyleId(), ZyDb::kForRead);
    return style ? style->endingEndcapId() : ZyDbObjectId::kNull;
}

Hosk::ErrorStatus KalDbAnchorOpeningBaseToWall::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalAnchorOpeningBaseToWall", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbAnchorOpeningBaseToWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbAnchorEntToWall>(this, filer);
}

Hosk::ErrorStatus KalDbAnchorOpeningBaseToWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbAnchorEntToWall>(this, filer);
}

KalDbAnchorWinAssemblyToWall::KalDbAnchorWinAssemblyToWall() : KalDbAnchorOpeningBaseToWall(true)
{
    setImp(std::make_unique<KalImpAnchorWinAssemblyToWall>());
}

Hosk::ErrorStatus KalDbAnchorWinAssemblyToWall::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalAnchorWinAssemblyToWall", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbAnchorWinAssemblyToWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbAnchorOpeningBaseToWall>(this, filer);
}

Hosk::ErrorStatus KalDbAnchorWinAssemblyToWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbAnchorOpeningBaseToWall>(this, filer);
}
