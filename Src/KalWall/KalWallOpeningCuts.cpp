// Reading the openings that cut a wall's plan: which of them the plan includes at its elevation, their cut
// profiles and the endcap styles of their jambs.
#include "KalWall/KalWallOpeningCuts.h"

#include "KalDoor/KalDbDoor.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWindow/KalDbWindow.h"

#include "Objects/KalDbGeo.h"
#include "Profiles/KalGeProfile.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <cmath>

double openingCutDepth(const KalImpWall& wall, const KalDbWallStyle& style)
{
    const double width = style.width(wall.instanceWidth());
    return std::fabs(width) <= ZyGeContext::gTol.equalPoint() ? 1.0 : width;
}

std::vector<KalWallOpeningCut> collectOpeningCuts(const KalImpWall& wall, const KalDbWallStyle& style,
                                                  const ZyGeMatrix3d& transform,
                                                  const KalWallOpeningCutRequest& request)
{
    std::vector<KalWallOpeningCut> cuts;
    const KalDbWall* database = wall.dbWall();
    if (database == nullptr) {
        return cuts;
    }
    std::vector<ZyDbObjectId> openingIds;
    database->getOpeningsFor(openingIds, request.includeCornerWindows);
    const double depth = openingCutDepth(wall, style);
    for (const ZyDbObjectId openingId : openingIds) {
        // The pointer also reads an opening that is open already, as it stands.
        const ZyDbObjectPointer<KalDbGeo> opening(openingId, ZyDb::kForRead);
        if (!opening) {
            Kal::rxErrorMsg(opening.openStatus());
            continue;
        }
        const KalDbOpeningBase* base = KalDbOpeningBase::cast(opening.object());
        if (base == nullptr) {
            continue;
        }
        const bool frameCut = (request.cutDoorFrames && KalDbDoor::cast(base) != nullptr) ||
                              (request.cutWindowFrames && KalDbWindow::cast(base) != nullptr);
        KalWallOpeningCut cut;
        cut.openingId = openingId;
        ZyGePoint3d location = opening->location();
        location.transformBy(transform);
        cut.bottom = location.z;
        cut.top = cut.bottom + base->height();
        if (!wall.includeOpeningCut(cut.bottom, cut.top, request.alwaysCutBelow, request.alwaysCutBelowAbove,
                                    request.elevation, request.cutPlaneElevation)) {
            continue;
        }
        cut.profile = base->getCutProfile(depth, false, frameCut,
                                          request.passWallId ? database->objectId() : ZyDbObjectId::kNull);
        if (cut.profile == nullptr || cut.profile->isEmpty()) {
            continue;
        }
        ZyGeMatrix3d openingEcs;
        opening->getEcs(openingEcs);
        cut.toWall = transform * openingEcs;
        if (request.useOpeningEndcaps) {
            KalOesu::FrameDefLocation where = KalOesu::kInWallStyle;
            if (KalOesu::getStartAndEndEndcap(opening.object(), &style, cut.startEndcapId, cut.endEndcapId, where) !=
                Hosk::eOk) {
                // The wall's own endcap closes the jambs of an opening whose style cannot be had.
                ZyDbDatabase* drawing = database->database() != nullptr ? database->database() : style.database();
                cut.startEndcapId = cut.endEndcapId = KalDictEndcapStyle::getStandardEndcapStyle(drawing);
            }
        }
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

std::unique_ptr<KalGeProfile> KalImpWall::getOpeningCutProfile(ZyDbObjectId openingId, const KalDbWallStyle& style,
                                                               bool doorOrWindowCut, bool inWorld) const
{
    const ZyDbObjectPointer<KalDbOpeningBase> opening(openingId, ZyDb::kForRead);
    if (!opening) {
        return nullptr;
    }
    return opening->getCutProfile(openingCutDepth(*this, style), inWorld, doorOrWindowCut, ZyDbObjectId::kNull);
}
