// The faces of a wall that no cleanup graph holds: each style component that exists at the elevation runs
// the whole length of the wall, its right face first, then its left face (a single-line component has one),
// and no end is cleaned up, so that both ends of every component are free and take their endcaps.
#pragma once

#include "KalWallPlan/KalWallPlanFaces.h"

#include <vector>

class KalDbWallStyle;
class KalImpWall;

class KalWallFreeFaces : public KalWallPlanFaces {
public:
    // The elevation is measured from the wall's location.
    KalWallFreeFaces(const KalImpWall& wall, const KalDbWallStyle& style, double elevation);
    ~KalWallFreeFaces() override;

    int faceCount() const override { return static_cast<int>(m_faces.size()); }
    int componentIndex(int face) const override { return m_faces[static_cast<std::size_t>(face)].component; }
    int twin(int face) const override { return m_faces[static_cast<std::size_t>(face)].twin; }
    bool isSingleLine(int face) const override { return twin(face) < 0; }
    bool hasModifier(int face) const override;
    bool hasCompOverride(int face) const override;
    bool solutionAt(int face, bool atStart, double elevation, Solution& solution) const override;
    std::unique_ptr<KalGePolyline2d> partnerClippedPolyline(int face, bool atStart, double elevation) const override;
    ZyGePoint2d jointLocation(int face, bool atStart, double elevation) const override;
    std::unique_ptr<KalGePolyline2d> clippedPolyline(int face, double elevation) const override;
    bool startsWall() const override { return true; }
    bool endsWall() const override { return true; }

private:
    struct Face {
        int component = -1;
        int twin = -1;
        std::unique_ptr<KalGePolyline2d> outline;
    };
    std::vector<Face> m_faces;
};
