// Makes a drawing the host's working drawing for a scope, and gives back the former one at its end.
#pragma once

#include "ZyDbHostApplicationServices.h"

class ZyDbDatabase;

class KalWorkingDrawing {
public:
    explicit KalWorkingDrawing(ZyDbDatabase* drawing) : m_former(zydbHostApplicationServices()->workingDatabase())
    {
        zydbHostApplicationServices()->setWorkingDatabase(drawing);
    }
    KalWorkingDrawing(const KalWorkingDrawing&) = delete;
    KalWorkingDrawing& operator=(const KalWorkingDrawing&) = delete;
    ~KalWorkingDrawing() { zydbHostApplicationServices()->setWorkingDatabase(m_former); }

private:
    ZyDbDatabase* m_former;
};
