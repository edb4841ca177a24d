// The conversion of wall display properties that releases before 4 stored with the common wall class, where
// wall model views expect wall model display properties: for a wall model representation's defaults and for
// the display-properties overrides of walls and wall styles.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <vector>

class KalDbDispPropsWall;
class KalDbDispRepWallModel;
class KalDbEntity;
class KalDbObject;
class ZyDbDatabase;
class ZyDbObject;

class QuintorEventReactorImp {
public:
    // Gives the representation, open for write, new wall model defaults made from its old ones, unless its
    // defaults are wall model properties already. eNullPointer without a representation or a drawing.
    [[nodiscard]] static Hosk::ErrorStatus updateWallModelDispRep(KalDbDispRepWallModel* representation,
                                                                  ZyDbDatabase* database, bool byMaterial);
    // Copies the display components of the old wall display properties into the new ones; the open's status
    // when the old ones are not wall display properties.
    [[nodiscard]] static Hosk::ErrorStatus copyWallDispPropsFromBaseClass(ZyDbObjectId oldProperties,
                                                                          KalDbDispPropsWall* newProperties);
    // Every component may take its appearance from its material and does so when `byMaterial`; the warning
    // never does.
    static void turnMaterialsOn(KalDbDispPropsWall* properties, bool byMaterial);
    // Replaces the properties of each display-properties override of the owner that serves one of the
    // representations and is not of the wall model class yet. The owner is open for read or write and is
    // left as it was found. eNullPointer without an owner; a failed insertion or removal ends it with that
    // status, leaving the remaining overrides as they are.
    [[nodiscard]] static Hosk::ErrorStatus
    updateDispPropsOverrides(KalDbEntity* owner, const std::vector<ZyDbObjectId>& representations, bool byMaterial);
    [[nodiscard]] static Hosk::ErrorStatus
    updateDispPropsOverrides(KalDbObject* owner, const std::vector<ZyDbObjectId>& representations, bool byMaterial);
    // Takes the old properties out of the owner's overrides dictionary; the object itself stays.
    [[nodiscard]] static Hosk::ErrorStatus removeOrphanDispPropFromDict(ZyDbObject* owner, ZyDbObjectId oldProperties);
};
