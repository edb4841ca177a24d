// What the editing of display properties asks of the modules. A display component is named one way in a
// drawing's default display properties (one name per component index, the same for every style) and another
// way where an object or style overrides them for a style that names its own components. Modules register
// reactors that translate a component name between the two forms, and that tell which outline component goes
// with a hatch component so that both can be edited together. The manager asks its reactors in the order they
// were added, and the first that answers decides.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxRegistration.h"

#include <vector>

class KalRmCString;
class ZyDbEntity;

class KalDbDisplayTabNotificationReactor : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalDbDisplayTabNotificationReactor);

    KalDbDisplayTabNotificationReactor() = default;
    ~KalDbDisplayTabNotificationReactor() override;

    // Each answers whether the reactor handles the entity (with the representation and display properties named);
    // a handled name may still come back unchanged. None is handled here.
    virtual bool convertDisplayComponentNameFromDrawingDefaultToOverride(const ZyDbEntity* entity,
                                                                         ZyDbObjectId representation,
                                                                         ZyDbObjectId properties,
                                                                         KalRmCString& name) const;
    virtual bool convertDisplayComponentNameFromOverrideToDrawingDefault(const ZyDbEntity* entity,
                                                                         ZyDbObjectId representation,
                                                                         ZyDbObjectId properties,
                                                                         KalRmCString& name) const;
    // True, with the outline component's name, when one goes with the hatch component.
    virtual bool getOutlineDispCompForHatchComp(const ZyDbEntity* entity, ZyDbObjectId representation,
                                                ZyDbObjectId properties, const KalRmCString& hatchName,
                                                KalRmCString& outlineName) const;
};

// The registered reactors, not owned: each module keeps its own and takes it back before it goes.
class KalDbDisplayTabNotificationManager {
public:
    static KalDbDisplayTabNotificationManager& instance();

    // A reactor is kept once, however often it is added.
    void addReactor(KalDbDisplayTabNotificationReactor* reactor);
    void removeReactor(const KalDbDisplayTabNotificationReactor* reactor);
    const std::vector<KalDbDisplayTabNotificationReactor*>& reactors() const { return m_reactors; }

    // The first reactor's answer that handles the entity; false when none does.
    bool convertDisplayComponentNameFromDrawingDefaultToOverride(const ZyDbEntity* entity, ZyDbObjectId representation,
                                                                 ZyDbObjectId properties, KalRmCString& name) const;
    bool convertDisplayComponentNameFromOverrideToDrawingDefault(const ZyDbEntity* entity, ZyDbObjectId representation,
                                                                 ZyDbObjectId properties, KalRmCString& name) const;
    bool getOutlineDispCompForHatchComp(const ZyDbEntity* entity, ZyDbObjectId representation, ZyDbObjectId properties,
                                        const KalRmCString& hatchName, KalRmCString& outlineName) const;

private:
    std::vector<KalDbDisplayTabNotificationReactor*> m_reactors;
};
