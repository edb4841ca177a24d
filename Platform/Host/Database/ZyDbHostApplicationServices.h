// The host's application services: the working drawing, which commands and defaults use when no drawing is
// named. It may be null, and it is often not the drawing of the object at hand. A drawing that is destroyed
// while it is the working one leaves none.
#pragma once

#include "ZyDb.h"

#include <cstdint>

class ZyDbDatabase;

class ZyDbHostApplicationServices {
public:
    ZyDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(ZyDbDatabase* database) { m_workingDatabase = database; }

    // The release of the product that runs on the host, which every drawing saved from now on records; the
    // product sets it when it loads, and without one it is ZyDb::kUnknownRelease.
    std::uint16_t savingRelease() const { return m_savingRelease; }
    void setSavingRelease(std::uint16_t release) { m_savingRelease = release; }

private:
    ZyDbDatabase* m_workingDatabase = nullptr;
    std::uint16_t m_savingRelease = ZyDb::kUnknownRelease;
};

ZyDbHostApplicationServices* zydbHostApplicationServices();
