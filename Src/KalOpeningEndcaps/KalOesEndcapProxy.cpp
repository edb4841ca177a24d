#include "KalOpeningEndcaps/KalOesEndcapProxy.h"

#include "KalWallStyles/KalDbEndcapStyle.h"

#include "Objects/KalDbObjectPointer.h"

KalOesEndcapProxy::KalOesEndcapProxy(ZyDbObjectId styleId) : endcapStyleId(styleId)
{
    static_cast<void>(set(styleId));
    extents.setToBox(true);
}

Hosk::ErrorStatus KalOesEndcapProxy::set(ZyDbObjectId styleId)
{
    m_caps.clear();
    returnOffset = 0.0;
    extents.setCorners(ZyGePoint2d::kOrigin, ZyGePoint2d::kOrigin);
    endcapStyleId = styleId;
    const KalDbObjectPointer<KalDbEndcapStyle> style(styleId, ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    returnOffset = style->returnOffset();
    Hosk::ErrorStatus status = Hosk::eOk;
    // Each cap's extent is moved across the wall by the widths of the caps up to and including it.
    double across = 0.0;
    for (int position = 0; position < style->numCaps(); ++position) {
        const auto component = static_cast<std::uint32_t>(style->componentIndex(position));
        const KalGePolyline2d* source = style->getCapAt(position);
        if (m_caps.contains(component) || source == nullptr) {
            status = Hosk::eInvalidInput;
            continue;
        }
        auto& cap = m_caps[component] = std::make_unique<KalGePolyline2d>(*source);
        across += style->capWidthAt(position);
        ZyGePoint2d lowest;
        ZyGePoint2d highest;
        cap->extent(lowest, highest);
        extents.extend(lowest + ZyGeVector2d(0.0, across));
        extents.extend(highest + ZyGeVector2d(0.0, across));
    }
    return status;
}

void KalOesEndcapProxy::getCaps(KalOesCapMap& caps) const
{
    for (const auto& [component, cap] : m_caps) {
        if (!caps.contains(component)) {
            caps[component] = std::make_unique<KalGePolyline2d>(*cap);
        }
    }
}

void KalOesEndcapProxy::draw(KalStreamHosk& stream) const
{
    for (const auto& entry : m_caps) {
        entry.second->stream(stream);
    }
}

double KalOesEndcapProxy::ecPlineHeight(const KalGePolyline2d& outline)
{
    return outline.isEmpty() ? 0.0 : outline.startPoint().distanceTo(outline.endPoint());
}
