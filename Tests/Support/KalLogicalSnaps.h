// The snap points that a representation adds to an entity's own for a snap mode, with the status it answers:
// the pick and last points at the origin, no marker, an identity view.
#pragma once

#include "Display/KalDbDispRep.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <gtest/gtest.h>

#include <vector>

inline std::vector<ZyGePoint3d> kalLogicalSnaps(const KalDbDispRep& representation, const ZyDbEntity* entity,
                                                ZyDb::OsnapMode mode, Hosk::ErrorStatus expected = Hosk::eOk)
{
    std::vector<ZyGePoint3d> points;
    EXPECT_EQ(representation.getLogicalOsnapPoints(entity, mode, 0, ZyGePoint3d::kOrigin, ZyGePoint3d::kOrigin,
                                                   ZyGeMatrix3d(), points),
              expected);
    return points;
}
