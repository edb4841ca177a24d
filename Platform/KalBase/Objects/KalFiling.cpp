#include "Objects/KalFiling.h"

namespace Kal {

Hosk::ErrorStatus readVersion(ZyDbPmfFiler* filer, std::int16_t currentVersion, std::int16_t& version)
{
    version = 0;
    filer->readInt16(&version);
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    if (version > currentVersion) {
        return Hosk::eVersionTooNew;
    }
    if (version >= KalVersion::kFirstLegacy && version <= KalVersion::kLastLegacy) {
        bool legacyItem = false;
        filer->readBoolean(&legacyItem);
    }
    return filer->filerStatus();
}

} // namespace Kal
