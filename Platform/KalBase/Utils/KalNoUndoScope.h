// Turns a drawing's undo recording off for as long as it lives and brings back what was there on every way
// out, for changes that are bookkeeping or repairs rather than edits that undo should take back.
#pragma once

#include "ZyDbDatabase.h"

class KalNoUndoScope {
public:
    explicit KalNoUndoScope(ZyDbDatabase& database) : m_database(database), m_wasRecording(database.undoRecording())
    {
        m_database.disableUndoRecording(true);
    }
    ~KalNoUndoScope() { m_database.disableUndoRecording(!m_wasRecording); }
    KalNoUndoScope(const KalNoUndoScope&) = delete;
    KalNoUndoScope& operator=(const KalNoUndoScope&) = delete;

private:
    ZyDbDatabase& m_database;
    bool m_wasRecording;
};
