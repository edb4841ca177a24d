// The reflected-ceiling view of mass elements; it draws as the schematic view does, the element's solid where
// it stands.
#pragma once

#include "KalRcpDisplay/KalDbDispRepReflected.h"

#include "Display/KalDbDispRepMassElemSchem.h"

class KalDbDispRepMassElemRcp : public KalDbDispRepReflected<KalDbDispRepMassElemSchem, KalDbDispRepMassElemRcp> {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepMassElemRcp);

    KalDbDispRepMassElemRcp() = default;
    ~KalDbDispRepMassElemRcp() override;
};
