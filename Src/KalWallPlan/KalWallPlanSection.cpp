#include "KalWallPlan/KalWallPlanSection.h"

#include "KalWallPlan/KalGeCompPline.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A new section holds at every elevation a double can name.
constexpr double kLowestElevation = -std::numeric_limits<double>::max();
constexpr double kHighestElevation = std::numeric_limits<double>::max();

} // namespace

KalWallPlanSection::KalWallPlanSection() : m_validRange(kLowestElevation, kHighestElevation, kRangeTolerance) {}

KalWallPlanSection::~KalWallPlanSection() = default;

Hosk::ErrorStatus KalWallPlanSection::setCutElevation(double elevation)
{
    m_cutElevation = elevation;
    return Hosk::eOk;
}

void KalWallPlanSection::intersectWith(const ZyGeInterval& interval)
{
    ZyGeInterval common(kRangeTolerance);
    if (m_validRange.intersectWith(interval, common)) {
        m_validRange = common;
        m_validRange.setTolerance(kRangeTolerance);
        return;
    }
    // No common part: an empty range, lower bound above upper bound, which contains no elevation.
    const double lower = std::max(m_validRange.lowerBound(), interval.lowerBound());
    const double upper = std::min(m_validRange.upperBound(), interval.upperBound());
    m_validRange = ZyGeInterval(std::max(lower, upper), std::min(lower, upper) - 1.0, kRangeTolerance);
}

bool KalWallPlanSection::existsAtElevation(double elevation) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (m_onlyAtCutElevation) {
        return std::fabs(elevation - m_cutElevation) <= tolerance;
    }
    if (m_validRange.isBounded() && m_validRange.lowerBound() > m_validRange.upperBound()) {
        return false;
    }
    return m_validRange.contains(elevation) && std::fabs(elevation - m_validRange.upperBound()) > tolerance;
}

KalGeCompPline* KalWallPlanSection::getComponentPlineAt(int index) const
{
    return index >= 0 && index < componentPlineCount() ? m_plines[static_cast<std::size_t>(index)].get() : nullptr;
}

void KalWallPlanSection::appendPline(std::unique_ptr<KalGeCompPline> pline)
{
    m_plines.push_back(std::move(pline));
}

KalGeProfile* KalWallPlanSection::getProfileAt(int index, int& componentIndex) const
{
    componentIndex = m_componentIndices[static_cast<std::size_t>(index)];
    return m_profiles[static_cast<std::size_t>(index)].get();
}

void KalWallPlanSection::appendProfile(std::unique_ptr<KalGeProfile> profile, int componentIndex)
{
    m_profiles.push_back(std::move(profile));
    m_componentIndices.push_back(componentIndex);
}

KalGeProfile* KalWallPlanSection::getProfile(int componentIndex) const
{
    const auto found = std::find(m_componentIndices.begin(), m_componentIndices.end(), componentIndex);
    return found == m_componentIndices.end()
               ? nullptr
               : m_profiles[static_cast<std::size_t>(found - m_componentIndices.begin())].get();
}

Hosk::ErrorStatus KalWallPlanSection::setProfile(std::unique_ptr<KalGeProfile>& profile, int componentIndex)
{
    const auto found = std::find(m_componentIndices.begin(), m_componentIndices.end(), componentIndex);
    if (found == m_componentIndices.end()) {
        return Hosk::eInvalidInput;
    }
    std::unique_ptr<KalGeProfile>& entry = m_profiles[static_cast<std::size_t>(found - m_componentIndices.begin())];
    if (entry.get() == profile.get()) {
        // The section owns this outline already; the caller's handle must not delete it a second time.
        static_cast<void>(profile.release());
        return Hosk::eOk;
    }
    entry = std::move(profile);
    return Hosk::eOk;
}

std::unique_ptr<KalGeProfile> KalWallPlanSection::releaseProfileAt(int index)
{
    return std::move(m_profiles[static_cast<std::size_t>(index)]);
}

void KalWallPlanSection::replaceProfileAt(int index, std::unique_ptr<KalGeProfile> profile)
{
    m_profiles[static_cast<std::size_t>(index)] = std::move(profile);
}

void KalWallPlanSection::removeProfileAt(int index)
{
    m_profiles.erase(m_profiles.begin() + index);
    m_componentIndices.erase(m_componentIndices.begin() + index);
}

void KalWallPlanSection::clear()
{
    m_plines.clear();
    m_profiles.clear();
    m_componentIndices.clear();
}

Hosk::ErrorStatus KalWallPlanSection::copyFrom(const KalWallPlanSection& other)
{
    if (&other == this) {
        return Hosk::eOk;
    }
    clear();
    m_cutElevation = other.m_cutElevation;
    m_validRange = other.m_validRange;
    m_onlyAtCutElevation = other.m_onlyAtCutElevation;
    for (const auto& pline : other.m_plines) {
        m_plines.push_back(pline != nullptr ? std::make_unique<KalGeCompPline>(*pline) : nullptr);
    }
    for (std::size_t index = 0; index < other.m_profiles.size(); ++index) {
        const KalGeProfile* profile = other.m_profiles[index].get();
        appendProfile(profile != nullptr ? profile->cloneProfile() : nullptr, other.m_componentIndices[index]);
    }
    return Hosk::eOk;
}
