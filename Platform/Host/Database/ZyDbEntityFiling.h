// The version item that every host entity class writes after its parent's fields, said once.
#pragma once

#include "ZyDbPmfFiler.h"

#include "HoskErrorStatus.h"

#include <cstdint>

namespace ZyDbEntityFiling {

inline Hosk::ErrorStatus writeVersion(ZyDbPmfFiler* filer, std::int16_t version)
{
    return filer->writeInt16(version);
}

// Reads the class version; a version above the one this build writes gives 301, so that the host keeps the
// object as a proxy instead of misreading fields it does not know.
inline Hosk::ErrorStatus readVersion(ZyDbPmfFiler* filer, std::int16_t currentVersion, std::int16_t& version)
{
    version = 0;
    if (filer->readInt16(&version) != Hosk::eOk)
        return filer->filerStatus();
    if (version > currentVersion)
        return Hosk::eVersionTooNew;
    return Hosk::eOk;
}

} // namespace ZyDbEntityFiling
