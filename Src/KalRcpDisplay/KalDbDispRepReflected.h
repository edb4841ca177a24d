// A reflected-ceiling view over a representation of the base libraries: it draws exactly as its base does and
// adds only its own class, under which display configurations choose it for the reflected-ceiling view, and
// the view's name. Its record is the base's record followed by its own version. `Self` is the registered
// class, whose version the filing writes and checks.
#pragma once

#include "Display/KalDbDispRep.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

template <class Base, class Self>
class KalDbDispRepReflected : public Base {
public:
    // The standard view-type number of reflected-ceiling plans.
    static constexpr int kReflectedView = 4;

    void viewTypeDisplayName(KalRmCString& name) const override
    {
        KalDbDispRep::standardRepTypeName(kReflectedView, name);
    }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        return Kal::readFields<Base>(static_cast<Self*>(this), filer);
    }
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        return Kal::writeFields<Base>(static_cast<const Self*>(this), filer);
    }

protected:
    KalDbDispRepReflected() = default;
};
