// The module's reactor on the host's drawing events. One instance lives in the module's service from start-up
// to shut-down. When a drawing is inserted into another, the walls that the deprecation of older objects made
// in the target join the walls waiting for their first cleanup.
#pragma once

#include "ZyRxEventReactor.h"

class QuintorEventReactor : public ZyRxEventReactor {
public:
    ZYRX_DECLARE_MEMBERS(QuintorEventReactor);

    // Joins the host's event list; the base's destructor leaves it.
    QuintorEventReactor();
    ~QuintorEventReactor() override;

    void endInsert(ZyDbDatabase* target) override;
};
