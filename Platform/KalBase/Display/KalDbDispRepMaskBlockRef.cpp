#include "Display/KalDbDispRepMaskBlockRef.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_REP_MASKBLOCK_REF", L"")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, kBirthVersion);

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepMaskBlockRef, KalDbDispRep, kSpec);

KalDbDispRepMaskBlockRef::~KalDbDispRepMaskBlockRef() = default;

bool KalDbDispRepMaskBlockRef::hasReliableGsMarkers() const
{
    return false;
}

Hosk::ErrorStatus KalDbDispRepMaskBlockRef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRep>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepMaskBlockRef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRep>(this, filer);
}
