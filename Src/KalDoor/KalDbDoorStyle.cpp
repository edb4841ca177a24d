/*
 * Implements the door style record and the rules tied to a door type: how many leaves it has,
 * which opening shapes it takes and whether a separate leaf width applies. These rules are static
 * functions of the type, so they answer without an open style. Sizes, shape and materials are kept
 * in the KalImpDoorStyle that the constructor sets. A style read from a file also gets a
 * space-bounding override once its stored overrides are in.
 */
#include "KalDoor/KalDbDoorStyle.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Overrides/KalOverride.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbPmfFiler.h"

#include <new>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

// The leaves of each door type, in the order of the types.
constexpr int kLeavesByType[KalArch::kLastDoorType + 1] = {
    1, // custom
    1, // single
    2, // double
    1, // single double-hung
    2, // double double-hung
    2, // double opposing
    2, // uneven
    2, // uneven double-hung
    2, // uneven opposing
    2, // bifold
    4, // bifold double
    1, // pocket
    2, // double pocket
    2, // sliding double
    3, // sliding triple
    1, // overhead
    1, // revolving
    0, // pass through
    4, // accordion
    4, // panel
    2, // communicating
};

// The types that take a shape with a round or pointed head, and those that take a sloped or quarter-round one
// (the revolving door turns within a round head but not a sloped one).
bool takesArchedHead(KalArch::DoorType type)
{
    // The range test relies on the order of the enum from custom to uneven opposing; a type
    // inserted between them is accepted without a change here. Bifold, sliding, accordion and
    // panel doors are left out, which leaves them rectangular and custom shapes in worksWith().
    return (type >= KalArch::kDoorCustom && type <= KalArch::kDoorUnevenOpposing) || type == KalArch::kDoorPocket ||
           type == KalArch::kDoorDoublePocket || type == KalArch::kDoorOverhead || type == KalArch::kDoorRevolving ||
           type == KalArch::kDoorPassThrough || type == KalArch::kDoorCommunicating;
}

bool takesSlopedHead(KalArch::DoorType type)
{
    return takesArchedHead(type) && type != KalArch::kDoorRevolving;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDoorStyle, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DOOR_STYLE",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDoorStyleName, kDoorStyleDescription));

KalDbDoorStyle::KalDbDoorStyle()
{
    setImp(std::make_unique<KalImpDoorStyle>());
}

bool KalDbDoorStyle::hasLeaf(KalArch::DoorType type)
{
    return type == KalArch::kDoorUneven || type == KalArch::kDoorUnevenDhung || type == KalArch::kDoorUnevenOpposing;
}

bool KalDbDoorStyle::worksWith(KalArch::DoorType type, KalOpenShape::ShapeType shape)
{
    // Rectangular and custom shapes go with any type, even an unknown one, while an unknown shape
    // is refused for all.
    switch (shape) {
    case KalOpenShape::kRect:
    case KalOpenShape::kCustom:
        return true;
    case KalOpenShape::kHalfRound:
    case KalOpenShape::kArched:
    case KalOpenShape::kGothic:
    case KalOpenShape::kPeakPentagon:
        return takesArchedHead(type);
    case KalOpenShape::kQuarterRound:
    case KalOpenShape::kTrapezoid:
        return takesSlopedHead(type);
    default:
        return false;
    }
}

int KalDbDoorStyle::numLeaves(KalArch::DoorType type)
{
    // A negative type turns into a huge unsigned value, -1 into 4294967295, so one comparison
    // covers both ends of the table. Bifold double gives 4; pass through gives 0, the same as an
    // unknown type.
    const auto index = static_cast<std::uint32_t>(type);
    return index <= static_cast<std::uint32_t>(KalArch::kLastDoorType) ? kLeavesByType[index] : 0;
}

int KalDbDoorStyle::numLeaves() const
{
    return numLeaves(doorType());
}

std::unique_ptr<KalDbDoor> KalDbDoorStyle::getSample() const
{
    std::unique_ptr<KalDbDoor> sample(new (std::nothrow) KalDbDoor());
    // Null stands for a failed allocation or a failed set-up; in the second case the unique_ptr
    // frees the half-made door.
    if (sample == nullptr || sample->setUpAsSampleOf(*this) != Hosk::eOk) {
        return nullptr;
    }
    return sample;
}

Hosk::ErrorStatus KalDbDoorStyle::ensureCanBoundSpaces()
{
    // An existing override is kept whatever its value, so repeated calls add no second one.
    if (KalOverrideCanBoundSpaces::overrideExists(this)) {
        return Hosk::eOk;
    }
    auto bounds = std::make_unique<KalOverrideCanBoundSpaces>();
    bounds->setValue(KalOverrideCanBoundSpaces::kBoundsSpaces);
    std::unique_ptr<KalOverride> override = std::move(bounds);
    return appendOverride(override);
}

Hosk::ErrorStatus KalDbDoorStyle::postOverridesPmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = KalDbDictRecord::postOverridesPmfInFields(filer);
    // The base has read the overrides by now, so overrideExists() can see those from the file.
    // With any other filer the style keeps just the overrides it was read with.
    if (status != Hosk::eOk || filer->filerType() != ZyDb::kFileFiler) {
        return status;
    }
    return ensureCanBoundSpaces();
}

Hosk::ErrorStatus KalDbDoorStyle::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalDoorStyle", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbDoorStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbDoorStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
