// The reflected-ceiling view of mask block references; it draws as the mask block reference view does.
#pragma once

#include "KalRcpDisplay/KalDbDispRepReflected.h"

#include "Display/KalDbDispRepMaskBlockRef.h"

class KalDbDispRepMaskBlockRefRcp
    : public KalDbDispRepReflected<KalDbDispRepMaskBlockRef, KalDbDispRepMaskBlockRefRcp> {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepMaskBlockRefRcp);

    KalDbDispRepMaskBlockRefRcp() = default;
    ~KalDbDispRepMaskBlockRefRcp() override;
};
