// Helpers of the endcap editor's opening edit profiles: matching the rings and segments of two sections and
// setting the editable markers.
#pragma once

#include "HoskErrorStatus.h"

#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class KalGeCompSegment;
class KalGeProfile;
class KalGeRing;
class KalGeSegment2d;
class ZyGeCurve2d;

namespace WallEcEditor {

using ProfileMap = std::map<unsigned, std::unique_ptr<KalGeProfile>>;

// Inserts the point as a vertex into the ring nearest it; eInvalidInput without such a ring.
[[nodiscard]] Hosk::ErrorStatus addVertexToProfile(KalGeProfile& profile, const ZyGePoint2d& point);
// The first ring of the profile with a segment that starts on or inside the given ring, or null.
const KalGeRing* findMatchRing(const KalGeRing& ring, const KalGeProfile& profile);
// For every component in both maps, puts the vertices of the matching rings of the second into the first.
[[nodiscard]] Hosk::ErrorStatus syncronizeVertices(ProfileMap& into, const ProfileMap& from);
// Rebuilds every ring with marked segments on copies of the curves.
void convertToCompProfile(KalGeProfile& profile);
// The segments of every ring, in order; only the marked ones when asked.
void extractSegments(const KalGeProfile& profile, std::vector<const KalGeSegment2d*>& segments, bool markedOnly);
void extractAllRings(const KalGeProfile& profile, std::vector<const KalGeRing*>& rings);
// Two curves of one kind with equal ends (lines) or equal circles and sense (arcs).
bool equalCurves(const ZyGeCurve2d& first, const ZyGeCurve2d& second);
bool doesGeometrciallyMatch(const KalGeSegment2d* segment, const std::vector<const KalGeSegment2d*>& segments);
void setAllGsMarkers(KalGeProfile& profile, std::int32_t marker);
// The marked segment whose middle lies nearest the point, or null.
KalGeCompSegment* closestSegment(KalGeProfile& profile, const ZyGePoint2d& point);
// Keeps only a copy of the ring nearest the point's plan position.
void removeAllRingsExeptClosest(KalGeProfile& profile, const ZyGePoint3d& point);

} // namespace WallEcEditor
