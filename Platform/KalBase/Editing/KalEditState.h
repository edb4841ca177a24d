// The state of an edit that the grip-editing machinery holds while it runs. The class of the state says which
// kind of edit runs; editors name it through their gripEditStateClass, and the machinery makes the state
// through that class's pseudo-constructor.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxRegistration.h"

// Any edit state.
class KalEditState : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalEditState);

    // Called when the edit of the object ends; a state that left nothing behind does nothing.
    virtual void cleanUp(ZyDbObjectId object);
};

// The state of an edit through grips.
class KalEditStateGrip : public KalEditState {
public:
    ZYRX_DECLARE_MEMBERS(KalEditStateGrip);
};

// The state of an in-place edit: the object's shape is edited through grips of an editor in its place. While
// it runs, the objects around the edited one keep their cleanup as it was.
class KalEditStateInPlaceEdit : public KalEditStateGrip {
public:
    ZYRX_DECLARE_MEMBERS(KalEditStateInPlaceEdit);

    // Whether the object may clean up with its neighbours while a grip of the given status is dragged.
    virtual bool allowsCleanup(ZyDbObjectId object, int gripStatus) const;
};
