// A stored reference through block references: the object's id and the id of the drawing's path record.
// Equal references name the same object through the same path record. A reference into an external drawing
// is filed as the host's filer files ids of other drawings, so it survives saving and reloading.
#pragma once

#include "Relations/KalObjectId.h"

#include "HoskErrorStatus.h"
#include "ZyDb.h"

class ZyDbDatabase;
class ZyDbObject;
class ZyDbPmfFiler;

class KalDbObjectId {
public:
    enum Status : int {
        kUsable = 0,
        kUnresolvedButKept = 1,
        kGone = 2,
    };

    KalDbObjectId() = default;

    // Takes the reference, interning its path in the drawing of the object that stores it.
    void set(const KalObjectId& reference, ZyDbDatabase* referrerDrawing);
    void setNull() { *this = KalDbObjectId(); }

    ZyDbObjectId objectId() const { return m_id; }
    ZyDbObjectId pathId() const { return m_pathId; }
    bool isNull() const { return m_id.isNull(); }
    // The reference with its path read back.
    KalObjectId reference() const;
    Status status() const;
    // Opens the object; eNullObjectId when it cannot be reached.
    [[nodiscard]] Hosk::ErrorStatus open(ZyDbObject*& object, ZyDb::OpenMode mode) const;

    bool operator==(const KalDbObjectId&) const = default;

    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer);

private:
    ZyDbObjectId m_id;
    ZyDbObjectId m_pathId;
};
