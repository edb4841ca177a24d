// The reflected-ceiling view of multi-view block references; it draws as the multi-view block reference view
// does.
#pragma once

#include "KalRcpDisplay/KalDbDispRepReflected.h"

#include "Display/KalDbDispRepMvBlockRef.h"

class KalDbDispRepMvBlockRefRcp : public KalDbDispRepReflected<KalDbDispRepMvBlockRef, KalDbDispRepMvBlockRefRcp> {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepMvBlockRefRcp);

    KalDbDispRepMvBlockRefRcp() = default;
    ~KalDbDispRepMvBlockRefRcp() override;
};
