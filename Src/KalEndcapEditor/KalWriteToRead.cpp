/*
 * Remembers whether its own downgrade succeeded, so that the destructor reopens for write only
 * what the constructor opened down; the object must outlive it.
 */
#include "KalEndcapEditor/KalWriteToRead.h"

#include "ZyDbObject.h"

KalWriteToRead::KalWriteToRead(ZyDbObject* object) : m_object(object)
{
    if (m_object == nullptr) {
        m_status = Hosk::eNullPointer;
        return;
    }
    if (m_object->isWriteEnabled()) {
        m_status = m_object->downgradeOpen();
        m_downgraded = m_status == Hosk::eOk;
    }
}

KalWriteToRead::~KalWriteToRead()
{
    if (m_downgraded) {
        static_cast<void>(m_object->upgradeOpen());
    }
}
