// The module's reactor on the host's drawing events. One instance lives in the module's service from start-up
// to shut-down. When a drawing is inserted into another, the walls that the deprecation of older objects made
// in the target join the walls waiting for their first cleanup.
//
// Its static operations bring the objects of a drawing from an earlier release up to date once the drawing is
// read, over the lists that the readers filled in the drawing's packet (QuintorEventReactorV4Walls.cpp).
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxEventReactor.h"

#include <string>
#include <vector>

class ZyDbIdMapping;
class ZyRxClass;

class QuintorEventReactor : public ZyRxEventReactor {
public:
    ZYRX_DECLARE_MEMBERS(QuintorEventReactor);

    // Joins the host's event list; the base's destructor leaves it.
    QuintorEventReactor();
    ~QuintorEventReactor() override;

    void endInsert(ZyDbDatabase* target) override;
    // A drawing that goes away takes its migration data of older endcaps with it.
    void databaseToBeDestroyed(ZyDbDatabase* database) override;
    // External references: the wall system of the host forgets and rebuilds the placements of a reference's
    // walls as the reference is attached, reloaded, unloaded or bound (QuintorAppXrefHooks.cpp).
    void xrefSubcommandAttachItem(ZyDbDatabase* host, int activity, const std::wstring& path,
                                  const std::vector<ZyDbDatabase*>& references) override;
    void xrefSubcommandOverlayItem(ZyDbDatabase* host, int activity, const std::wstring& path,
                                   const std::vector<ZyDbDatabase*>& references) override;
    void xrefSubcommandReloadItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId,
                                  const std::vector<ZyDbDatabase*>& references) override;
    void xrefSubcommandUnloadItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId) override;
    void xrefSubcommandBindItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId) override;

    // Appends the objects of the class, or of classes derived from it unless exactClass, that the drawing's
    // relation graph knows, in handle order; nothing without a graph.
    static void sGetObjectsOfType(std::vector<ZyDbObjectId>& ids, const ZyDbDatabase* database, const ZyRxClass* cls,
                                  bool exactClass);
    // The updates of a drawing that has just been read, with the relation graph's messages held back; the
    // objects whose references they mark modified are appended to the list.
    static void staticInitialPmfFileOpenComplete(ZyDbDatabase* database, std::vector<ZyDbObjectId>& modified);
    // Walls whose priority overrides and modifiers name style components by name get the components'
    // identifiers; the drawing's list of such walls is emptied.
    static void v4WallPostProcessing(ZyDbDatabase* database);
    // Window display properties of older drawings get their components above and below the cut plane when a
    // plan display owns them; the drawing's list of them is emptied.
    static void v4WindowDisplayPropsPostProcessing(ZyDbDatabase* database);
    // Opening display properties of older drawings get their plan components; the drawing's list of them is
    // emptied.
    static void v4OpeningDisplayPropsPostProcessing(ZyDbDatabase* database);
    static void v4DoorDisplayPropsPostProcessing(ZyDbDatabase* database);

    // After an insert: the wall styles and wall model representations brought in get wall model display
    // properties in place of the common wall properties of releases before 4 (QuintorEventReactorV4WallModel.cpp).
    static void sEndDeepCloneV4WallModelDispPropsUpdate(const ZyDbIdMapping& mapping);
    // Once the drawing's external references are loaded: the objects whose interfering entities come from
    // them take those bodies again; each is appended to the list, which the caller processes.
    static void sHandleBuildingModelCompleteNotify(ZyDbDatabase* database, std::vector<ZyDbObjectId>& modified);
    // A wall takes again the body of its first interfering entity reached through a block reference.
    static void wallWithInterferenceFromXrefPostProcessing(ZyDbDatabase* database, std::vector<ZyDbObjectId>& modified);
};
