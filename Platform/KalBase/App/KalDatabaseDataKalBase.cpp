#include "App/KalDatabaseDataKalBase.h"

#include "ZyDb.h"
#include "ZyDbDatabase.h"

static_assert(KalDatabaseDataKalBase::kUnknownRelease == ZyDb::kUnknownRelease,
              "a drawing that does not say which release saved it answers the unknown release");

ZYRX_DEFINE_MEMBERS(KalDatabaseDataKalBase, KalDatabaseData, ZyRxClassSpec::shortForm(0).withConstructor());

KalDatabaseDataKalBase* KalDatabaseDataKalBase::forDrawing(const ZyDbDatabase* database)
{
    return static_cast<KalDatabaseDataKalBase*>(KalDatabaseDataMgrDictionary::instance().getMgr(database, kAppName));
}

void KalDatabaseDataKalBase::init(ZyDbDatabase* database)
{
    m_database = database;
}

void KalDatabaseDataKalBase::setSuspensionState(SuspensionState state)
{
    m_suspensionState = state;
    m_suspensionStateEnded = false;
}

bool KalDatabaseDataKalBase::suspensionStateHolds() const
{
    switch (m_suspensionState) {
    case kSuspensionState1:
        return !m_suspensionStateEnded;
    case kSuspensionState2:
    case kSuspensionState3:
        return true;
    case kNoSuspensionState:
        break;
    }
    return false;
}

void KalDatabaseDataKalBase::drawingOpened()
{
    m_opening = false;
    m_notificationsEnabled = true;
    m_appendNotificationsSuppressed = false;
}

std::uint16_t KalDatabaseDataKalBase::savingRelease() const
{
    return m_database != nullptr ? m_database->savingRelease() : kUnknownRelease;
}
