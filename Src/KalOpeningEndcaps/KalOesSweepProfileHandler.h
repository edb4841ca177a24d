// Prepares one opening at a time for its endcaps: finds its opening endcap style, makes its outline into an
// outline in space with an endcap on every edge, turns and places it in the wall with the opening's mirror
// flags, and lays it onto the wall's inside face. The cutter calls the steps in that order and stops at the
// first that fails.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

class KalDbWall;
class KalGeCylindricalSurf;
class KalOesCutOpeningData;
class ZyGeMatrix3d;
class ZyGeVector3d;

class KalOesSweepProfileHandler {
public:
    // wallToLocal takes drawing coordinates into the wall's; both it and the surface stay the caller's.
    KalOesSweepProfileHandler(const ZyGeMatrix3d& wallToLocal, const KalGeCylindricalSurf* insideSurface,
                              ZyDbObjectId wallStyleId)
        : m_wallToLocal(wallToLocal), m_insideSurface(insideSurface), m_wallStyleId(wallStyleId)
    {
    }

    // The anchor's own style, else the wall style's default for the kind of opening; eNotApplicable when there
    // is neither.
    [[nodiscard]] Hosk::ErrorStatus getOesForOpenings(KalOesCutOpeningData& cut) const;
    // eGeometryFailed without data, eInvalidInput without an outline, eAmbiguousOutput when the outline has not
    // exactly one outer ring.
    [[nodiscard]] Hosk::ErrorStatus buildSweepProfile(KalOesCutOpeningData& cut) const;
    [[nodiscard]] Hosk::ErrorStatus assignEndcaps(KalOesCutOpeningData& cut) const;
    [[nodiscard]] Hosk::ErrorStatus alignSweepProfile(KalOesCutOpeningData& cut, const KalDbWall* wall) const;
    // eGeometryFailed when an edge does not reach the inside face.
    [[nodiscard]] Hosk::ErrorStatus projectProfileOnSurf(KalOesCutOpeningData& cut) const;

    // Reverses the outline when exactly one of mirror X and Z is set, and turns its normal round for mirror Y.
    static void adjustAllFlips(KalOesCutOpeningData& cut);
    // The move that brings the outline, along its normal, onto the inside face.
    ZyGeVector3d adjustmentVector(const KalOesCutOpeningData& cut) const;

private:
    const ZyGeMatrix3d& m_wallToLocal;
    const KalGeCylindricalSurf* m_insideSurface;
    ZyDbObjectId m_wallStyleId;
};
