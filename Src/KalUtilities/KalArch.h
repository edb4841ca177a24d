// The module's shared utilities, as static operations that object kinds and the application's command and
// dialog modules call: the names of door, window and wall types and which types swing (KalArchTypeNames.cpp),
// the standard sizes of opening styles as size pickers show them (KalArchStdSizes.cpp), the endcap and
// cleanup-radius choices of wall ends and the anchor heights of roof and floor lines
// (KalArchWallOverrides.cpp), the opening endcap styles of doors, windows and openings
// (KalArchOpeningEndcaps.cpp), and the switch for wall cleanup across an external reference
// (KalArchXrefCleanup.cpp).
#pragma once

#include "KalWallStyles/KalWallStyleOverride.h"

#include "KalRmCString.h"
#include "Utils/KalStrListUnsorted.h"
#include "ZyDbObjectId.h"

#include <cstdint>

class KalDbOpeningBase;
class KalDbStdSizeOpeningList;
class KalDbWall;
class KalStdSizeOpening;
class KalWallCutLine;
class ZyDbDatabase;
class ZyDbObject;

class KalArch {
public:
    // Stored values.
    enum DoorType : int {
        kDoorCustom = 0,
        kDoorSingle = 1,
        kDoorDouble = 2,
        kDoorSingleDhung = 3,
        kDoorDoubleDhung = 4,
        kDoorDoubleOpposing = 5,
        kDoorUneven = 6,
        kDoorUnevenDhung = 7,
        kDoorUnevenOpposing = 8,
        kDoorBifold = 9,
        kDoorBifoldDouble = 10,
        kDoorPocket = 11,
        kDoorDoublePocket = 12,
        kDoorSlidingDouble = 13,
        kDoorSlidingTriple = 14,
        kDoorOverhead = 15,
        kDoorRevolving = 16,
        kDoorPassThrough = 17,
        kDoorAccordion = 18,
        kDoorPanel = 19,
        kDoorCommunicating = 20,
        kLastDoorType = kDoorCommunicating,
    };
    // The bodies that a door keeps between drawings.
    enum DoorBodyType : int {
        kDoorFrameBody = 0,
        kDoorStopBody = 1,
    };
    enum WindowType : int {
        kWindowCustom = 0,
        kWindowPicture = 1,
        kWindowSingleHung = 2,
        kWindowDoubleHung = 3,
        kWindowAwning = 4,
        kWindowCasement = 5,
        kWindowGlider = 6,
        kWindowTransom = 7,
        kWindowPassThrough = 8,
        kWindowSingleCasement = 9,
        kWindowSingleHopper = 10,
        kWindowSingleAwning = 11,
        kWindowVerticalPivot = 12,
        kWindowHorizontalPivot = 13,
        kWindowUnevenSingleHung = 14,
        kWindowUnevenDoubleHung = 15,
        kLastWindowType = kWindowUnevenDoubleHung,
    };
    // The parts of a window that its model display builds as bodies and the window keeps.
    enum WindowBodyType : int {
        kWindowFrameBody = 0,
        kWindowSashBody = 1,
        kWindowGlassBody = 2,
    };
    enum WallType : int {
        kWallStraight = 1,
        kWallCurved = 2,
    };
    // How a wall lies on its baseline. The first three stand for the justification values 0.0, 0.5 and 1.0
    // across the wall's width (the wall gives them their meaning); kJustifyBaseline keeps the offsets of the
    // style's components from the baseline.
    enum WallJustifType : std::int32_t {
        kJustifyLeft = 0,
        kJustifyCenter = 1,
        kJustifyRight = 2,
        kJustifyBaseline = 3,
    };

    KalArch() = default;
    virtual ~KalArch();

    // The display name of the type into `name`, and its characters; a number outside the type's values is
    // named by a text that carries the number.
    static const wchar_t* doorTypeToStr(int type, KalRmCString& name);
    static const wchar_t* windowTypeToStr(int type, KalRmCString& name);
    static const wchar_t* wallTypeToStr(int type, KalRmCString& name);
    // Whether the plan shows a swing for the type.
    static bool doorHasSwing(int type);
    static bool windowHasSwing(int type);

    // What a door or window style's standard sizes hold besides width and height: a rise when its shape has
    // one, a leaf when its type has a separate leaf. Both false for any other object; a style that does not
    // open is shown in an alert.
    static void riseAndLeafUsage(ZyDbObjectId style, bool& riseUsed, bool& leafUsed);
    // Whether the leaf of the style's standard sizes is the height of an uneven window's bottom sash.
    static void bottomSashUsage(ZyDbObjectId style, bool& bottomSashUsed);

    // The style's standard sizes copied into `list` (emptied first) and sorted by size, a measure the style
    // does not use set to a third of the height (rise) or of itself (leaf). The stored list stays as it is.
    static void getStandardSizes(ZyDbObjectId style, KalDbStdSizeOpeningList& list);
    // The entry of the door's or window's style list equal to its current size, with the id of that list;
    // null, with a null id, when there is none. The entry lives in the stored list: read it only while the
    // list is open again.
    static KalStdSizeOpening* getStandardSize(const ZyDbObject* object, ZyDbObjectId& listId);

    // The size picker of a door or window: its style's prepared sizes in `list` with one text each, and, when
    // the object's current size is none of them, that size appended last with its text marked as not
    // standard. False for an object that is no door or window, or one that does not open.
    static bool GetStandardSizesList(const ZyDbObject* object, KalDbStdSizeOpeningList& list, KalStrListUnsorted& texts,
                                     ZyDbObjectId& styleId);
    static bool GetStandardSizesList(ZyDbObjectId object, KalDbStdSizeOpeningList& list, KalStrListUnsorted& texts,
                                     ZyDbObjectId& styleId);
    // The same for a corner window whose legs have the two widths; the current size is standard only when the
    // legs are equal and the first width's size is in the list.
    static bool GetCornerWindowStandardSizesList(const ZyDbObject* object, KalDbStdSizeOpeningList& list,
                                                 KalStrListUnsorted& texts, ZyDbObjectId& styleId, double firstWidth,
                                                 double secondWidth);
    // The text of the picker entry at `index` and, into `size`, the object's current size; the text is the
    // current size's, marked, when that size is not standard. False for an index outside the style's sizes.
    static bool GetStandardSizeAt(const ZyDbObject* object, int index, KalStdSizeOpening* size, KalRmCString& text,
                                  ZyDbObjectId& styleId);
    static bool GetStandardSizeAt(ZyDbObjectId object, int index, KalStdSizeOpening* size, KalRmCString& text,
                                  ZyDbObjectId& styleId);

    // The text of a standard size in a picker: width and height, then what the style uses of rise, leaf and
    // bottom sash (whose height the leaf holds).
    static void formatSizeStr(const KalStdSizeOpening& size, bool riseUsed, bool leafUsed, bool bottomSashUsed,
                              KalRmCString& text);
    // The same for a corner window, whose two legs have the widths given.
    static void formatCornerWindowSizeStr(const KalStdSizeOpening& size, double firstWidth, double secondWidth,
                                          bool riseUsed, bool leafUsed, bool bottomSashUsed, KalRmCString& text);
    // The sizes of the entry whose smaller side is largest, the last of equal ones; false for no list, an empty
    // one, or one whose entries all have a side of 0.
    static bool GetBiggestStdSizesFromList(const KalDbStdSizeOpeningList* list, double& width, double& height,
                                           double& rise, double& leaf);

    // The name that stands for "the style's endcap applies": of openings and window assemblies when
    // forOpenings, of walls otherwise.
    static KalRmCString GetEndcapByStyleName(bool forOpenings);

    // The name of the endcap style that a wall end uses in place of its style's: the by-style name when there is
    // none or the wall does not open. When several are set at the end, the last whose style opens names it.
    static KalRmCString GetEndcapName(ZyDbObjectId wall, KalWallStyleEndcapOverride::EndcapLoc location);
    static KalRmCString GetEndcapName(const KalDbWall* wall, KalWallStyleEndcapOverride::EndcapLoc location);
    // Sets the endcap style of the wall end by name, under the drawing's lock; the by-style name in any letter
    // case, or a name that no style has, leaves the style's endcap in force. False, with the wall unchanged,
    // when the lock, the wall or the drawing's endcap styles cannot be had.
    static bool SetEndcap(ZyDbObjectId wall, const KalRmCString& name, KalWallStyleEndcapOverride::EndcapLoc location);
    static bool SetEndcap(KalDbWall* wall, ZyDbDatabase* database, const KalRmCString& name,
                          KalWallStyleEndcapOverride::EndcapLoc location);

    // The name of the opening endcap style that the door's, window's or opening's anchor in its wall keeps: the
    // by-style name of openings when it keeps none, empty without such an anchor or when the anchor does not
    // open.
    static KalRmCString GetEndcapName(const KalDbOpeningBase* opening);
    // Sets the opening endcap style by name, under the drawing's lock, on an opening open for write; the
    // by-style name of openings, exactly as written, takes the style away. False, with the anchor unchanged,
    // for a name that no style has, or when the lock, the anchor or the drawing's styles cannot be had. The
    // opening takes its place from the anchor again in every case.
    static bool SetEndcap(KalDbOpeningBase* opening, ZyDbDatabase* database, const KalRmCString& name);

    // Whether the wall sets its own cleanup radius at the joint.
    static bool GetOverrideCleanupRadiusState(ZyDbObjectId wall, KalWallCleanupRadiusOverride::JointLoc joint);
    static bool GetOverrideCleanupRadiusState(const KalDbWall* wall, KalWallCleanupRadiusOverride::JointLoc joint);
    // Off removes the wall's radius at the joint (the last when there are several); on gives it a radius of 0
    // unless it has one. The id form works under the drawing's lock.
    static void SetOverrideCleanupRadiusState(ZyDbObjectId wall, bool on, KalWallCleanupRadiusOverride::JointLoc joint);
    static void SetOverrideCleanupRadiusState(KalDbWall* wall, bool on, KalWallCleanupRadiusOverride::JointLoc joint);

    // Whether every anchor of the roof or floor line has exactly the height offset of the first; true for no
    // line and for fewer than two anchors.
    static bool areCutLineAnchorHeightsTheSame(const KalWallCutLine* cutLine);

    // Whether the walls inside the external reference placed by the block reference clean up with the walls
    // around it. On unless the reference says otherwise; also for an id that does not open.
    static bool getXrefWallCleanupEnable(ZyDbObjectId blockReference);
    // Writes the switch into the block reference, when it changes what getXrefWallCleanupEnable answers.
    static void setXrefWallCleanupEnable(ZyDbObjectId blockReference, bool on);

private:
    // The endcap setters after the lock and the open.
    static bool applyEndcap(KalDbWall& wall, ZyDbDatabase* database, const KalRmCString& name,
                            KalWallStyleEndcapOverride::EndcapLoc location);
};
