/*
 * Watches one drawing for object changes and passes them to the wall and window cleanup helpers,
 * from the constructor's addReactor until the drawing says goodbye.
 */
#include "App/QuintorDatabaseReactor.h"

#include "KalWallUtils/KalWallUtils.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowUtils.h"

#include "ZyDbDatabase.h"

ZYRX_DEFINE_MEMBERS(QuintorDatabaseReactor, ZyDbDatabaseReactor, ZyRxClassSpec::shortForm(0));

QuintorDatabaseReactor::QuintorDatabaseReactor(ZyDbDatabase* database) : m_database(database)
{
    if (m_database != nullptr) {
        m_database->addReactor(this);
    }
}

QuintorDatabaseReactor::~QuintorDatabaseReactor() = default;

void QuintorDatabaseReactor::objectModified(const ZyDbDatabase* database, const ZyDbObject* object)
{
    if (object == nullptr) {
        return;
    }
    KalWallUtils::updateXrefWallCleanupWhileXRefBlockIsUnDoing(database, object);
    // A null cast means the object is no window, which ends the work.
    if (const KalDbWindow* window = KalDbWindow::cast(object)) {
        KalWindowUtils::cleanupInvalidCornerWindow(window);
    }
}

void QuintorDatabaseReactor::goodbye(const ZyDbDatabase* database)
{
    // Only the watched drawing's own farewell clears the pointer; database() returns null from
    // then on.
    if (database == m_database) {
        m_database = nullptr;
    }
}
