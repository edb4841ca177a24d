/*
 * Splits a reference with its full path into two ids that can be filed, and puts it together
 * again. The path is interned on the way in and read back through its record on the way out, and
 * the state of both object and path is judged before the object is opened.
 */
#include "Relations/KalDbObjectId.h"

#include "Relations/KalDbBlockRefPath.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

void KalDbObjectId::set(const KalObjectId& reference, ZyDbDatabase* referrerDrawing)
{
    m_id = reference.id;
    m_pathId = reference.id.isNull() ? ZyDbObjectId::kNull : KalDbBlockRefPath::intern(referrerDrawing, reference.path);
}

KalObjectId KalDbObjectId::reference() const
{
    return {m_id, KalDbBlockRefPath::pathOf(m_pathId)};
}

KalDbObjectId::Status KalDbObjectId::status() const
{
    if (m_id.isNull()) {
        return kGone;
    }
    if (!m_id.isValid()) {
        // The drawing it lies in is not there (an unloaded reference): the id is kept for when it is.
        return m_id.database() == nullptr && !m_id.handle().isNull() ? kUnresolvedButKept : kGone;
    }
    if (m_id.isErased()) {
        return kGone;
    }
    // A living object is still out of reach when a block reference on the way to it is erased.
    for (const ZyDbObjectId blockReference : reference().path) {
        if (!blockReference.isValid() || blockReference.isErased()) {
            return kGone;
        }
    }
    return kUsable;
}

Hosk::ErrorStatus KalDbObjectId::open(ZyDbObject*& object, ZyDb::OpenMode mode) const
{
    object = nullptr;
    if (status() != kUsable) {
        return Hosk::eNullObjectId;
    }
    return zydbOpenZyDbObject(object, m_id, mode);
}

Hosk::ErrorStatus KalDbObjectId::pmfOutFields(ZyDbPmfFiler* filer) const
{
    filer->writeSoftPointerId(m_id);
    filer->writeHardPointerId(m_pathId);
    return filer->filerStatus();
}

Hosk::ErrorStatus KalDbObjectId::pmfInFields(ZyDbPmfFiler* filer)
{
    // The ids are read in the order pmfOutFields writes them.
    filer->readSoftPointerId(&m_id);
    filer->readHardPointerId(&m_pathId);
    return filer->filerStatus();
}
