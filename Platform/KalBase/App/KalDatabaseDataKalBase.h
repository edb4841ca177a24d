// The base library's own per-drawing data: the states under which work on the drawing's objects is held back,
// the gates that let appended and changed objects reach the automatic updates once the drawing is open, and
// the release of the program that saved the drawing. Every drawing has one from its construction to its end;
// KalBaseServices::getDatabaseData finds it.
#pragma once

#include "App/KalDatabaseData.h"

#include <bitset>
#include <cstdint>

class KalDatabaseDataKalBase : public KalDatabaseData {
public:
    ZYRX_DECLARE_MEMBERS(KalDatabaseDataKalBase);

    // The name under which the data is kept with the drawing's other packets; no module may register it.
    static constexpr const wchar_t* kAppName = L"KalBase";
    // The release of this program, which drawings saved by it record.
    static constexpr std::uint16_t kCurrentRelease = 7;
    // What savingRelease answers when the drawing does not say.
    static constexpr std::uint16_t kUnknownRelease = 32767;

    // Work that can be held back on the drawing's objects; each is clear in normal work.
    enum Suspension : int {
        kMessages = 0,        // objects ignore the messages of the objects they follow
        kCloseUpdates,        // closing an object does not refresh what depends on it
        kWallUpdates,         // walls are not handed to the wall system
        kReferenceEdit,       // a reference is being edited in place
        kReferenceMessages,   // messages about objects of a reference are not acted on
        kStyleManagerCloning, // styles are being copied between drawings
        kSuspensionCount
    };
    // A numbered state that holds back the wall system as a whole; state 1 stops holding it back once its
    // end is marked, states 2 and 3 hold it back until they are cleared.
    enum SuspensionState : int {
        kNoSuspensionState = 0,
        kSuspensionState1 = 1,
        kSuspensionState2 = 2,
        kSuspensionState3 = 3,
    };

    static KalDatabaseDataKalBase* forDrawing(const ZyDbDatabase* database);

    void init(ZyDbDatabase* database) override;

    bool isSuspended(Suspension suspension) const { return m_suspended.test(suspension); }
    void setSuspended(Suspension suspension, bool on) { m_suspended.set(suspension, on); }
    // Either of the two that keep objects from acting on messages about objects of a reference.
    bool referenceMessagesSuspended() const { return isSuspended(kReferenceEdit) || isSuspended(kReferenceMessages); }
    bool styleManagerCloningActive() const { return isSuspended(kStyleManagerCloning); }
    void setStyleManagerCloningActive(bool on) { setSuspended(kStyleManagerCloning, on); }

    SuspensionState suspensionState() const { return m_suspensionState; }
    bool suspensionStateEnded() const { return m_suspensionStateEnded; }
    // A new state starts unended.
    void setSuspensionState(SuspensionState state);
    void markSuspensionStateEnded() { m_suspensionStateEnded = true; }
    // True while the numbered state holds back the wall system.
    bool suspensionStateHolds() const;

    // The three gates of the automatic updates. While the drawing is read, the first is set, the second clear
    // and the third set; once the drawing is open they are clear, set and clear. The third can be set for a
    // while afterwards, to keep the objects appended meanwhile from the updates.
    bool isOpening() const { return m_opening; }
    bool notificationsEnabled() const { return m_notificationsEnabled; }
    bool appendNotificationsSuppressed() const { return m_appendNotificationsSuppressed; }
    void setAppendNotificationsSuppressed(bool on) { m_appendNotificationsSuppressed = on; }
    // True when the three gates stand as in an open drawing.
    bool autoUpdateGatesOpen() const
    {
        return !m_opening && m_notificationsEnabled && !m_appendNotificationsSuppressed;
    }
    // The drawing is open: its objects are read and the applications have seen them.
    void drawingOpened();

    // The release of the program that last saved the drawing, kUnknownRelease when its file does not say or
    // it has never been saved.
    std::uint16_t savingRelease() const;

private:
    const ZyDbDatabase* m_database = nullptr;
    std::bitset<kSuspensionCount> m_suspended;
    SuspensionState m_suspensionState = kNoSuspensionState;
    bool m_suspensionStateEnded = false;
    bool m_opening = true;
    bool m_notificationsEnabled = false;
    bool m_appendNotificationsSuppressed = true;
};
