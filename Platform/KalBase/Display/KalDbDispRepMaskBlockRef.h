// The base representation of mask block references, which hide what lies under their outlines. It draws
// through the representation base; what it adds is its own class, so that derived views (the reflected-ceiling
// one among them) can be registered over it.
#pragma once

#include "Display/KalDbDispRepBlockRefBase.h"

class KalDbDispRepMaskBlockRef : public KalDbDispRepBlockRefBase<KalDbDispRepMaskBlockRef> {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepMaskBlockRef);

    KalDbDispRepMaskBlockRef() = default;
    ~KalDbDispRepMaskBlockRef() override;
};
