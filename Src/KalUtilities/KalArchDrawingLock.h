// The lock on a drawing that the setters of KalArch hold while they change an object of it; released on every
// way out.
#pragma once

#include "App/KalAppEditorServices.h"

class ZyDbDatabase;

class KalArchDrawingLock {
public:
    explicit KalArchDrawingLock(ZyDbDatabase* drawing)
        : m_drawing(drawing),
          m_locked(drawing != nullptr && KalAppEditorServices::instance().lockDrawing(drawing, true) == Hosk::eOk)
    {
    }
    ~KalArchDrawingLock()
    {
        if (m_locked) {
            static_cast<void>(KalAppEditorServices::instance().lockDrawing(m_drawing, false));
        }
    }
    KalArchDrawingLock(const KalArchDrawingLock&) = delete;
    KalArchDrawingLock& operator=(const KalArchDrawingLock&) = delete;

    bool locked() const { return m_locked; }

private:
    ZyDbDatabase* m_drawing;
    bool m_locked;
};
