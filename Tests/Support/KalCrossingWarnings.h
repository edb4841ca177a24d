// Why a component's outline could not be closed, asked by hand: the warnings a wall gets once a component of one
// of its sections is told that its outline crosses itself as drawn here.
#pragma once

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbOpen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// An outline that crosses itself, and the endcaps it was closed with at either end (null where none).
struct KalCrossing {
    std::unique_ptr<KalGeRing> ring;
    std::unique_ptr<KalGePolyline2d> startCap;
    std::unique_ptr<KalGePolyline2d> endCap;
};

// The titles of the wall's warnings after the section's first component, cut at the elevation, was told to
// have the crossing. The section's plan is taken as the wall's own: graph and wall coordinates are one.
inline std::vector<std::wstring> warnedForCrossing(const KalDbWall& wall, const KalWallSection& section,
                                                   const KalCrossing& crossing, double cutElevation)
{
    std::vector<std::wstring> titles;
    const KalSectionCompSet* set = section.componentSetAt(cutElevation);
    EXPECT_NE(set, nullptr);
    const ZyDbObjectPointer<KalDbWallStyle> style(wall.wallImp()->styleId(), ZyDb::kForRead);
    EXPECT_EQ(style.openStatus(), Hosk::eOk);
    if (set == nullptr || style.openStatus() != Hosk::eOk) {
        return titles;
    }
    const KalWallSectionComp* face = set->component(0);
    const std::unique_ptr<KalGePolyline2d> faceOutline = face->clippedPolyline(cutElevation);
    const std::unique_ptr<KalGePolyline2d> twinOutline = face->twin->clippedPolyline(cutElevation);
    wall.removeWarnings([](const std::vector<std::wstring>&) { return true; });
    KalImpWall::CompNotIntersect broken;
    broken.section = &section;
    broken.style = style.object();
    broken.twinPline = twinOutline.get();
    broken.compPline = faceOutline.get();
    broken.startCap = crossing.startCap.get();
    broken.endCap = crossing.endCap.get();
    broken.comp = face;
    broken.twin = face->twin;
    broken.elevation = cutElevation - wall.wallImp()->bottomElevation();
    broken.ring = crossing.ring.get();
    wall.wallImp()->addWarningDataForCompNotIntersect(broken);
    for (const auto& warning : wall.warnings()) {
        titles.push_back(warning->texts.front());
    }
    return titles;
}

// A warning's title as the wall gets it.
inline std::wstring warningTitle(int number)
{
    return QuintorApp::sStringFromResource(number, 0).str();
}
