// The interface of what turns display properties of one class into those of another, as when a drawing from
// an older release is repaired after reading and a representation's properties have changed class.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <memory>

class KalDbDispProps;
class ZyRxClass;

class KalDbDispPropsConvertor {
public:
    KalDbDispPropsConvertor() = default;
    KalDbDispPropsConvertor(const KalDbDispPropsConvertor&) = delete;
    KalDbDispPropsConvertor& operator=(const KalDbDispPropsConvertor&) = delete;
    virtual ~KalDbDispPropsConvertor() = default;

    // Fills the target, open for write, from the source, open for read.
    [[nodiscard]] virtual Hosk::ErrorStatus convert(const KalDbDispProps* source, KalDbDispProps* target) = 0;
    // Makes new properties of the target class, in no drawing, filled from the properties of the id.
    [[nodiscard]] virtual Hosk::ErrorStatus convert(ZyDbObjectId source, const ZyRxClass* targetClass,
                                                    std::unique_ptr<KalDbDispProps>& target) = 0;
};
