#include "Objects/KalDbObject.h"

KAL_DEFINE_MEMBERS(
    KalDbObject, ZyDbObject,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DB_OBJECT", L"").withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

KalDbObject::~KalDbObject() = default;
