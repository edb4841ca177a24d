// The drawing's listener for block references that place external references. When such a reference is
// modified, erased or added, or a reference is attached, undone or edited in place, the host's cleanup graphs
// must forget the old placements of the reference's walls and take the new ones: this object turns the relation
// graph's messages into calls on the wall system manager. During an undo, and during in-place reference editing,
// it records the messages and processes them when the undo or the editing ends.
//
// Each drawing has at most one, kept in the drawing's packet.
#pragma once

#include "Relations/KalMsgObject.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <vector>

class ZyDbDatabase;

class KalMsgWallSystem : public KalMsgObject {
public:
    KalMsgWallSystem();
    ~KalMsgWallSystem() override;

    void message(int kind, const ZyDbObject* sender, int relationKind) override;

    // Processes the messages recorded during an undo, and forgets them, unless in-place reference editing is
    // still active.
    void processMessageForUndo();
    // Cleans up the drawings recorded for an attach, and forgets them; nothing for a null drawing.
    void processMessageForXrefAttach(ZyDbDatabase* database);
    // The end of in-place reference editing in the host drawing: ends the suppression and rebuilds the edited
    // reference's placements.
    void processMessageForRefEdit(ZyDbDatabase* host);
    void resetArraysForUndoProcessing();

    // When set, the next new-reference message is recorded for processMessageForXrefAttach.
    bool recordAttach() const { return m_recordAttach; }
    void setRecordAttach(bool record) { m_recordAttach = record; }
    // Set while a modified block reference is being processed; the cleanup then leaves the processing
    // reference out of what it regenerates.
    bool isInProcessing() const { return m_inProcessing; }
    ZyDbObjectId processingReference() const { return m_processingReference; }
    int recordCount() const { return static_cast<int>(m_recordedReferences.size()); }

    // True when the drawing has no packet, no message object or no processing reference; otherwise whether the
    // block reference is the one being processed.
    static bool isThisInstanceOfBlockReferenceCurrentlyModified(ZyDbDatabase* database, ZyDbObjectId blockReference);

private:
    void record(ZyDbObjectId reference, ZyDbObjectId block, std::int32_t kind);
    // Rebuilds the placements of the drawings' walls while the reference is the processing one.
    void cleanupWhileProcessing(ZyDbDatabase* database, ZyDbObjectId reference,
                                const std::vector<ZyDbDatabase*>& references);

    // Record i is (reference, block, kind); the three lists always have the same length.
    std::vector<ZyDbObjectId> m_recordedReferences;
    std::vector<ZyDbObjectId> m_recordedBlocks;
    std::vector<std::int32_t> m_recordedKinds;
    ZyDbObjectId m_attachReference;
    std::vector<ZyDbDatabase*> m_attachDatabases;
    ZyDbObjectId m_processingReference;
    bool m_recordAttach = false;
    bool m_inProcessing = false;
};
