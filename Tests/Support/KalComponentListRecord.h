// Stored forms for tests of display properties: a component list as the properties file it, of new components.
#pragma once

#include "Display/KalDispComp.h"
#include "Objects/KalImpArray.h"

#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

#include <memory>

// Files a list under its control string `control` holding `count` new components.
inline void writeComponentList(ZyDbPmfFiler& filer, const wchar_t* control, int count)
{
    KalImpArray list(control);
    for (int index = 0; index < count; ++index) {
        std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
        EXPECT_EQ(list.append(component), Hosk::eOk);
    }
    EXPECT_EQ(list.pmfOutFields(&filer), Hosk::eOk);
}
