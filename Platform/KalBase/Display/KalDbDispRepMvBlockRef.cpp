#include "Display/KalDbDispRepMvBlockRef.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_REP_MVBLOCK_REF", L"")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, kBirthVersion);

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepMvBlockRef, KalDbDispRep, kSpec);

KalDbDispRepMvBlockRef::~KalDbDispRepMvBlockRef() = default;
