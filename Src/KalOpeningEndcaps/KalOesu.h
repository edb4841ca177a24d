// Which opening endcap style applies to an opening, how new ones are made and named from two wall endcap
// styles, and the tests on cap outlines that the endcap builders make.
//
// Cap outlines lie in cap coordinates: x along the wall, y across it, from the first point on one face of the
// component to the last point on the other.
#pragma once

#include "KalOpeningEndcaps/KalOesCaps.h"

#include "HoskErrorStatus.h"
#include "KalRmCString.h"
#include "ZyDbObjectId.h"

class KalDbDictRecord;
class KalDbGeo;
class KalDbEndcapStyle;
class KalDbWallStyle;
class ZyDbDatabase;
class ZyRxClass;

class KalOesu {
public:
    // Where an opening's endcap style was found: the wall style's default for its kind, or its own anchor.
    enum FrameDefLocation : int {
        kInWallStyle = 0,
        kOnAnchor = 1,
    };

    // The opening's own style from its anchor, else the wall style's default for its kind. eGeometryFailed
    // without an opening or a wall style, eNoOpeningEndcapStyle when neither names one.
    [[nodiscard]] static Hosk::ErrorStatus getOpeningEndcapStyle(const KalDbGeo* opening, const KalDbWallStyle* style,
                                                                 ZyDbObjectId& id, FrameDefLocation& location);
    // The start and end jamb endcap styles of that opening endcap style; the status of the open when it does not
    // open, so that the wall falls back to its own endcap.
    [[nodiscard]] static Hosk::ErrorStatus getStartAndEndEndcap(const KalDbGeo* opening, const KalDbWallStyle* style,
                                                                ZyDbObjectId& start, ZyDbObjectId& end,
                                                                FrameDefLocation& location);
    // The wall style's default for the opening's kind: eNullObject without either, eWrongObjectType for an
    // object of another kind.
    [[nodiscard]] static Hosk::ErrorStatus getAppropriateDefaultFrameDef(const KalDbWallStyle* style,
                                                                         const KalDbGeo* opening, ZyDbObjectId& id);
    // The wall style's default for an opening of the class, a derived class included: bare openings, doors and
    // windows each have their own. Null, with `known` false, for a class of no such kind.
    static ZyDbObjectId defaultForClass(const KalDbWallStyle& style, const ZyRxClass* openingClass, bool& known);
    [[nodiscard]] static Hosk::ErrorStatus getAppropriateDefaultEndcaps(const KalDbWallStyle* style,
                                                                        const KalDbGeo* opening, ZyDbObjectId& start,
                                                                        ZyDbObjectId& end);
    [[nodiscard]] static Hosk::ErrorStatus getAppropriateDefaultEndcaps(ZyDbObjectId style, ZyDbObjectId opening,
                                                                        ZyDbObjectId& start, ZyDbObjectId& end);
    // Makes an opening endcap style in the drawing's dictionary with the two endcap styles as its start and end
    // jambs, named after them; its sill and head are those of a new record.
    [[nodiscard]] static Hosk::ErrorStatus createFrameDefFromEndcaps(const KalDbEndcapStyle& start,
                                                                     const KalDbEndcapStyle& end,
                                                                     ZyDbDatabase* database, ZyDbObjectId& id);
    [[nodiscard]] static Hosk::ErrorStatus createFrameDefFromEndcaps(ZyDbObjectId start, ZyDbObjectId end,
                                                                     ZyDbDatabase* database, ZyDbObjectId& id);
    // "Start-End", or "Name(both jambs)" for one style twice, with "(2)", "(3)", ... until the name is free.
    static void generateFrameDefNameFromEndcaps(const KalDbEndcapStyle& start, const KalDbEndcapStyle& end,
                                                ZyDbDatabase* database, KalRmCString& name);
    static void generateFrameDefNameFromEndcaps(ZyDbObjectId start, ZyDbObjectId end, ZyDbDatabase* database,
                                                KalRmCString& name);
    static void getNameFromEndcap(const KalDbDictRecord& record, KalRmCString& name);
    static void getNameFromEndcap(ZyDbObjectId record, KalRmCString& name);
    // Whether the object's class is exactly the given one.
    static bool typeCheck(ZyDbObjectId id, const ZyRxClass* cls);

    // Whether a cap bends anywhere, so that sweeping it gives more than a flat end.
    static bool isApplicableEndcapLine(const KalGePolyline2d* cap);
    // Whether every cap that is there is well formed; an empty map is.
    static bool isWellFormed(const KalOesCapMap& caps);
    // The deepest reach of the caps back into the wall (x below 0), each cap scaled to its component's
    // width on a wall of the instance width; 0 when none reaches back.
    static double getLeftMostPnt(const KalOesCapMap& caps, const KalDbWallStyle& style, double instanceWidth);
};
