// The module's packet of one drawing: the cached ids of the drawing-variables records and the lists of objects
// that reading, deprecation, cloning and wall cleanup mark for later processing. The base library makes one for
// every drawing while the module's packet type is registered, and deletes it with the drawing.
#pragma once

#include "App/KalDatabaseData.h"
#include "KalServices/KalObjectIdList.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class KalMsgWallSystem;
class QuintorDatabaseReactor;
class KalWsm;
class ZyDbDatabase;

class KalDatabaseDataQuintor : public KalDatabaseData {
public:
    ZYRX_DECLARE_MEMBERS(KalDatabaseDataQuintor);

    KalDatabaseDataQuintor();
    ~KalDatabaseDataQuintor() override;

    // The packet of the drawing, or of the working drawing when it is null; null when the module's services,
    // their manager or the packet are missing.
    static KalDatabaseDataQuintor* instance(const ZyDbDatabase* database);
    // Fills the list with the module's packets of every living drawing of the manager, in the order the
    // drawings were made; empty without a manager.
    static void allPackets(const KalDatabaseDataMgrDictionary* manager, std::vector<KalDatabaseDataQuintor*>& packets);

    void init(ZyDbDatabase* database) override;
    ZyDbDatabase* database() const { return m_database; }

    // The drawing's wall system manager, made with the packet and deleted with it.
    KalWsm* wsm() const { return m_wsm.get(); }
    // The drawing's listener for the block references of external references: made for a drawing opened in
    // its own right unless the machine's "Preferences" hold a non-zero "DisableWallMessageObject".
    KalMsgWallSystem* wallSystemMsgObject() const { return m_wallSystemMsgObject.get(); }
    void initAndNotifyWallSystemMsgObject();
    // The module's reactor on the drawing, made in `init` and deleted with the packet.
    QuintorDatabaseReactor* databaseReactor() const { return m_databaseReactor.get(); }

    // eOtherDatabase, and no change, for an id of another drawing.
    [[nodiscard]] Hosk::ErrorStatus setCachedQuintorVarsId(ZyDbObjectId id);
    ZyDbObjectId cachedQuintorVarsId() const { return m_quintorVarsId; }
    [[nodiscard]] Hosk::ErrorStatus setCachedBorvikBaseVarsId(ZyDbObjectId id);
    ZyDbObjectId cachedBorvikBaseVarsId() const { return m_borvikVarsId; }

    bool stairUpgradePending() const { return m_stairUpgradePending; }
    void setStairUpgradePending(bool pending) { m_stairUpgradePending = pending; }

    // Walls read from the file, for the cleanup after open. The wall reader appends every wall it reads.
    KalObjectIdList& readInWalls() { return m_readInWalls; }
    void appendReadInWalls(ZyDbObjectId id) { m_readInWalls.appendUnique(id); }
    bool containsInReadInWalls(ZyDbObjectId id) const { return m_readInWalls.contains(id); }
    bool removeFromReadInWalls(ZyDbObjectId id) { return m_readInWalls.remove(id); }

    // Walls that the deprecation of older objects made.
    void appendToWallsCreatedFromDeprecation(ZyDbObjectId id) { m_wallsFromDeprecation.appendUnique(id); }
    bool containsInWallsCreatedFromDeprecation(ZyDbObjectId id) const { return m_wallsFromDeprecation.contains(id); }
    bool removeFromWallsCreatedFromDeprecation(ZyDbObjectId id) { return m_wallsFromDeprecation.remove(id); }
    void removeAllWallsCreatedFromDeprecation() { m_wallsFromDeprecation.clear(); }
    // Appends them to the read-in walls, duplicates kept, and empties their own list.
    void transferWallsCreatedFromDeprecationToReadInWalls();
    const KalObjectIdList& wallsCreatedFromDeprecation() const { return m_wallsFromDeprecation; }
    // When `transfer`, hands the walls that deprecation made in the drawing, and in each of its reference
    // drawings, to their read-in walls; drawings without a packet are skipped.
    static void cleanupObjectsCreatedFromDeprecation(const ZyDbDatabase* database,
                                                     const std::vector<ZyDbDatabase*>& references, bool transfer);

    // Objects of older class versions whose stored form is updated once the drawing is read.
    void appendV4WallUpdateRequired(ZyDbObjectId id) { m_v4Walls.appendUnique(id); }
    KalObjectIdList& v4WallUpdateRequired() { return m_v4Walls; }
    void appendV4SpaceBoundaryUpdateRequired(ZyDbObjectId id) { m_v4SpaceBoundaries.append(id); }
    KalObjectIdList& v4SpaceBoundaryUpdateRequired() { return m_v4SpaceBoundaries; }
    void appendV4DoorDispPropsUpdateRequired(ZyDbObjectId id) { m_v4DoorDispProps.appendUnique(id); }
    KalObjectIdList& v4DoorDispPropsUpdateRequired() { return m_v4DoorDispProps; }
    void appendV4WindowDispPropsUpdateRequired(ZyDbObjectId id) { m_v4WindowDispProps.appendUnique(id); }
    KalObjectIdList& v4WindowDispPropsUpdateRequired() { return m_v4WindowDispProps; }
    void appendV4OpeningDispPropsUpdateRequired(ZyDbObjectId id) { m_v4OpeningDispProps.appendUnique(id); }
    bool removeV4OpeningDispPropsUpdateRequired(ZyDbObjectId id) { return m_v4OpeningDispProps.remove(id); }
    KalObjectIdList& v4OpeningDispPropsUpdateRequired() { return m_v4OpeningDispProps; }

    // Reference blocks whose walls are cleaned up again; ids that no longer open are dropped first.
    void recordXrefBlockForWallCleanupUpdate(ZyDbObjectId block);
    void getXrefBlocksForWallCleanupUpdate(std::vector<ZyDbObjectId>& blocks);
    void resetXrefBlocksForWallCleanupUpdate() { m_xrefBlocks.clear(); }

    // Walls that a cleanup touched, duplicates kept; beside them each wall once, in the order it first came,
    // so that those who visit every wall do not visit one again for each time it was cleaned up.
    void recordCleanedUpWallIds(const std::vector<ZyDbObjectId>& walls);
    const std::vector<ZyDbObjectId>& getCleanedUpWallIds() const { return m_cleanedUpWalls; }
    const std::vector<ZyDbObjectId>& getDistinctCleanedUpWallIds() const { return m_distinctCleanedUpWalls.ids(); }
    void resetCleanedUpWallIds()
    {
        m_cleanedUpWalls.clear();
        m_distinctCleanedUpWalls.clear();
    }

    void recordInvalidCornerWindowForCleanupUpdate(ZyDbObjectId id) { m_invalidCornerWindows.append(id); }
    void getInvalidCornerWindowForCleanupUpdate(std::vector<ZyDbObjectId>& windows) const;
    bool isInvalidCornerWindow(ZyDbObjectId id) const { return m_invalidCornerWindows.contains(id); }
    bool removeInvalidCornerWindow(ZyDbObjectId id) { return m_invalidCornerWindows.remove(id); }

    // Per key, whether a dynamic property is enabled; a key never set is enabled.
    void dynPropEnableValue(std::int32_t key, bool enabled) { m_dynPropEnabled[key] = enabled; }
    bool dynPropEnableValue(std::int32_t key) const;

    std::vector<ZyDbObjectId>& groupViewerTransient() { return m_groupViewerTransient; }
    const std::vector<ZyDbObjectId>& groupViewerTransient() const { return m_groupViewerTransient; }

    // The source of a copied window; both ids must be valid, a later pair for the same copy replaces the older.
    void insertWindowCopyPair(ZyDbObjectId source, ZyDbObjectId copy);
    ZyDbObjectId getWindowCopySourceId(ZyDbObjectId copy) const;
    void clearWindowCopyMap() { m_windowCopies.clear(); }

    // Objects whose reading left something to patch once every object has been read.
    void addBadObjectId(ZyDbObjectId id) { m_badObjects.push_back(id); }
    const std::vector<ZyDbObjectId>& badObjectIdVector() const { return m_badObjects; }
    void clearBadObjectIdVector() { m_badObjects.clear(); }

    void attachDimSavedBefore2009(ZyDbObjectId id) { m_dimsBefore2009.push_back(id); }
    const std::vector<ZyDbObjectId>& dimsSavedBefore2009() const { return m_dimsBefore2009; }
    void clearDimSavedBefore2009Records() { m_dimsBefore2009.clear(); }

    // Structural members read from the file, for their update after open.
    KalObjectIdList& readInMembers() { return m_readInMembers; }

private:
    [[nodiscard]] bool belongsHere(ZyDbObjectId id) const;

    ZyDbDatabase* m_database = nullptr;
    std::unique_ptr<KalWsm> m_wsm;
    std::unique_ptr<KalMsgWallSystem> m_wallSystemMsgObject;
    std::unique_ptr<QuintorDatabaseReactor> m_databaseReactor;
    ZyDbObjectId m_quintorVarsId;
    ZyDbObjectId m_borvikVarsId;
    bool m_stairUpgradePending = false;
    KalObjectIdList m_readInWalls;
    KalObjectIdList m_wallsFromDeprecation;
    KalObjectIdList m_v4Walls;
    KalObjectIdList m_v4SpaceBoundaries;
    KalObjectIdList m_v4DoorDispProps;
    KalObjectIdList m_v4WindowDispProps;
    KalObjectIdList m_v4OpeningDispProps;
    KalObjectIdList m_xrefBlocks;
    std::vector<ZyDbObjectId> m_cleanedUpWalls;
    KalObjectIdList m_distinctCleanedUpWalls;
    KalObjectIdList m_invalidCornerWindows;
    std::map<std::int32_t, bool> m_dynPropEnabled;
    std::vector<ZyDbObjectId> m_groupViewerTransient;
    std::map<ZyDbObjectId, ZyDbObjectId> m_windowCopies;
    std::vector<ZyDbObjectId> m_badObjects;
    std::vector<ZyDbObjectId> m_dimsBefore2009;
    KalObjectIdList m_readInMembers;
};
