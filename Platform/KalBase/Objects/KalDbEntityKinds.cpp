#include "Objects/KalDbEntityKinds.h"

KAL_DEFINE_MEMBERS(KalDbGridAssembly, KalDbGeo,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_GRID_ASSEMBLY", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, 1));
KAL_DEFINE_MEMBERS(
    KalDbBlockRef, KalDbGeo,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_BLOCK_REF", L"").withConstructor().withVersions(KalVersion::kCurrent, 1));
KAL_DEFINE_MEMBERS(
    KalDbMassGroup, KalDbGeo,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_MASS_GROUP", L"").withConstructor().withVersions(KalVersion::kCurrent, 1));
