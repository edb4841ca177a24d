#include "Display/KalDbDispRepMaskBlockRef.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_REP_MASKBLOCK_REF", L"")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, kBirthVersion);

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepMaskBlockRef, KalDbDispRep, kSpec);

KalDbDispRepMaskBlockRef::~KalDbDispRepMaskBlockRef() = default;
