// The module's reactor for the editing of display properties: it translates the names of a wall's display
// components between the generic names of a drawing's default display properties and the names its style gives
// them, and finds the outline component that goes with a wall's hatch component.
#pragma once

#include "Display/KalDbDisplayTabNotification.h"

#include <string>

class KalDbWall;
class KalDbWallStyle;

class KalDbDisplayTabReactorQuintor : public KalDbDisplayTabNotificationReactor {
public:
    ZYRX_DECLARE_MEMBERS(KalDbDisplayTabReactorQuintor);

    // Which form a name is turned into.
    enum class Direction { kToOverride, kToDrawingDefault };

    KalDbDisplayTabReactorQuintor() = default;
    ~KalDbDisplayTabReactorQuintor() override;

    // The module's one reactor, made and added to the base library's manager while the module is loaded.
    static void registerWithManager();
    static void unregisterFromManager();
    static const KalDbDisplayTabReactorQuintor* registered();

    bool convertDisplayComponentNameFromDrawingDefaultToOverride(const ZyDbEntity* entity, ZyDbObjectId representation,
                                                                 ZyDbObjectId properties,
                                                                 KalRmCString& name) const override;
    bool convertDisplayComponentNameFromOverrideToDrawingDefault(const ZyDbEntity* entity, ZyDbObjectId representation,
                                                                 ZyDbObjectId properties,
                                                                 KalRmCString& name) const override;
    // For a wall with plan display properties drawn by a wall plan representation: the boundary component at
    // the index of the first hatch component, default names first, whose name the hatch name is.
    bool getOutlineDispCompForHatchComp(const ZyDbEntity* entity, ZyDbObjectId representation, ZyDbObjectId properties,
                                        const KalRmCString& hatchName, KalRmCString& outlineName) const override;

    // True when the entity is of a kind handled here and its style opens.
    static bool convertDisplayComponentName(const ZyDbEntity* entity, ZyDbObjectId representation,
                                            ZyDbObjectId properties, Direction direction, KalRmCString& name);
    // Boundary names, then, for plan properties, hatch names; unchanged without display properties.
    static bool convertDisplayComponentNameForWall(const KalDbWall& wall, ZyDbObjectId properties, Direction direction,
                                                   KalRmCString& name);
};
