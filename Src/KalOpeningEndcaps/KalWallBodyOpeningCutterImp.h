// The working data of one cutting run: the wall, one face data per opening that opened, and what the endcap
// cut computed for each.
#pragma once

#include "KalOpeningEndcaps/KalWallBodyOpeningCutter.h"

#include <vector>

class KalOesCutOpeningData;
class KalOesFaceData;
class KalOesSegment3d;
class KalOesWallData;

class KalWallBodyOpeningCutterImp {
public:
    KalWallBodyOpeningCutterImp(KalWallBodyOpeningCutter::ComponentBodies& componentBodies, bool applyEndcaps,
                                const std::vector<ZyDbObjectId>& openingIds, const KalDbWall* wall,
                                const Moldex::Body* clipBody, const Moldex::Body* upperClipBody,
                                const Moldex::Body* lowerClipBody, bool curvedClipping, bool useCache);
    ~KalWallBodyOpeningCutterImp();
    KalWallBodyOpeningCutterImp(const KalWallBodyOpeningCutterImp&) = delete;
    KalWallBodyOpeningCutterImp& operator=(const KalWallBodyOpeningCutterImp&) = delete;

    bool wallHasOpenings() const { return !m_faceData.empty(); }
    bool applyEndcaps() const { return m_applyEndcaps; }
    [[nodiscard]] Hosk::ErrorStatus cutAndApplyEndcaps();
    [[nodiscard]] Hosk::ErrorStatus cutAndDoNotApplyEndcaps();

    const KalOesCutOpeningData* find(ZyDbObjectId openingId) const;
    // The opening's edge nearest the point in wall coordinates; with a position, among the edges of that
    // position first.
    const KalOesSegment3d* nearestSegment(ZyDbObjectId openingId, const ZyGePoint3d& point, const int* position) const;
    const std::vector<std::unique_ptr<KalOesCutOpeningData>>& cutOpeningData() const { return m_cutOpeningData; }
    const KalOesWallData& wallData() const { return *m_wallData; }

private:
    // Keeps the endcap result for later cuts to compare; they never take bodies from it.
    void storeInCache(const KalOesCutOpeningData& cut) const;

    std::vector<std::unique_ptr<KalOesFaceData>> m_faceData;
    std::vector<std::unique_ptr<KalOesCutOpeningData>> m_cutOpeningData;
    std::unique_ptr<KalOesWallData> m_wallData;
    bool m_applyEndcaps;
    bool m_useCache;
};
