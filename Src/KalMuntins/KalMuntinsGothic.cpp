// Gothic tracery of a window's top pane: an arched band, or the pane's rim, repeated with its legs on every
// column line so that the arcs cross, and rows of bars in the straight part below.
#include "KalMuntins/KalMuntinsUtils.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeContext.h"

#include <cmath>

std::unique_ptr<KalGeProfile> KalMuntinsUtils::getNonUniformOffsetForMuntins(const KalGeProfile* pane,
                                                                             double distance) const
{
    if (pane == nullptr || pane->isEmpty()) {
        return nullptr;
    }
    const KalGeRing& outer = *pane->ringAt(0);
    // The longest straight edge that runs left to right stays: for a counter-clockwise pane its bottom.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    int kept = -1;
    double longest = 0.0;
    for (int index = 0; index < outer.count(); ++index) {
        const KalGeSegment2d* segment = outer.segmentAt(index);
        if (!segment->isLine()) {
            continue;
        }
        const ZyGeVector2d direction = (segment->endPoint() - segment->startPoint()).normal();
        if (std::fabs(direction.x - 1.0) <= tolerance && segment->length() > longest) {
            kept = index;
            longest = segment->length();
        }
    }
    std::vector<double> distances(static_cast<std::size_t>(outer.count()), distance);
    if (kept >= 0) {
        distances[static_cast<std::size_t>(kept)] = 0.0;
    }
    std::vector<std::unique_ptr<KalGeRing>> rings;
    if (outer.offsetNonuniform(distances, rings) != Hosk::eOk || rings.empty()) {
        return nullptr;
    }
    auto profile = std::make_unique<KalGeProfile>();
    static_cast<void>(profile->addRing(rings.front()));
    return profile;
}

void KalMuntinsUtils::getGothicPatternMuntinProfiles(bool arch, bool rows, bool clipRows, double straightHeight,
                                                     Profiles& profiles) const
{
    const double w = m_muntinWidth;
    std::unique_ptr<KalGeProfile> band;
    if (arch) {
        // Two legs along the pane's sides up to the spring line and a semicircular band over them.
        band =
            createRadialMuntinProfileWithExtendedHeight(m_width, m_height, m_width / 2.0, ZyGeVector2d(m_minX, m_minY),
                                                        true, false, true, KalMuntinsBlock::kBottomCenter);
    } else if (m_pane != nullptr) {
        // The pane's rim one muntin wide, open at the bottom.
        if (const std::unique_ptr<KalGeProfile> reduced = getNonUniformOffsetForMuntins(m_pane, -w)) {
            band = m_pane->subtractProfile(*reduced, kClipTolerance);
        }
    }
    if (band == nullptr) {
        return;
    }
    if (m_columns > 0) {
        const double columnWidth = m_width / m_columns;
        // The band's right leg on each column line, then its left leg; the arcs cross into the tracery.
        for (int k = 1; k < m_columns; ++k) {
            KalGeProfile copy = *band;
            copy.translateBy(ZyGeVector2d(w / 2.0 - m_width + k * columnWidth, 0.0));
            emit(copy.cloneProfile(), true, profiles);
        }
        for (int k = 1; k < m_columns; ++k) {
            KalGeProfile copy = *band;
            copy.translateBy(ZyGeVector2d(-w / 2.0 + k * columnWidth, 0.0));
            emit(copy.cloneProfile(), true, profiles);
        }
    }
    if (straightHeight > 0.0 && rows && m_rows > 0) {
        const double pitch = (straightHeight - m_rows * w) / m_rows + w;
        for (int k = 1; k <= m_rows; ++k) {
            emit(bar(m_width, w, 0.0, ZyGePoint2d((m_minX + m_maxX) / 2.0, m_minY - w / 2.0 + k * pitch)), clipRows,
                 profiles);
        }
    }
}
