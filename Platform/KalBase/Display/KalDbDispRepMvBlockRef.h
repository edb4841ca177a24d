// The base representation of multi-view block references, which show one block per view direction. It draws
// through the representation base; what it adds is its own class, so that derived views (the reflected-ceiling
// one among them) can be registered over it.
#pragma once

#include "Display/KalDbDispRepBlockRefBase.h"

class KalDbDispRepMvBlockRef : public KalDbDispRepBlockRefBase<KalDbDispRepMvBlockRef> {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepMvBlockRef);

    KalDbDispRepMvBlockRef() = default;
    ~KalDbDispRepMvBlockRef() override;
};
