// The lattice patterns of muntins: the rectangular grid, the diamond lattice and the prairie patterns of 9 and
// 12 lites, each a list of bars clipped to the pane.
#include "KalMuntins/KalMuntinsUtils.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

KalMuntinsUtils::KalMuntinsUtils(const KalMuntinsBlock* block, const KalGeProfile* pane, ZyDbDatabase* database)
    : m_block(block), m_pane(pane), m_database(database), m_muntinWidth(block->muntinWidth()),
      m_muntinDepth(block->muntinDepth()), m_hubRadius(block->hubRadius()), m_edgeXOffset(block->edgeXOffset()),
      m_edgeYOffset(block->edgeYOffset()), m_componentShape(block->componentShape()), m_rows(block->numLiteRows()),
      m_columns(block->numLiteColumns()), m_spokes(block->numSpokes()), m_hubStyle(block->hubStyle())
{
    if (pane != nullptr && !pane->isEmpty()) {
        m_minX = pane->left();
        m_maxX = pane->right();
        m_minY = pane->bottom();
        m_maxY = pane->top();
    }
    m_width = m_maxX - m_minX;
    m_height = m_maxY - m_minY;
}

std::unique_ptr<KalGeProfile> KalMuntinsUtils::bar(double length, double width, double angle, const ZyGePoint2d& center)
{
    auto profile = std::make_unique<KalGeProfile>();
    profile->createRectangle(length, width, angle, center);
    return profile;
}

std::unique_ptr<KalGeProfile> KalMuntinsUtils::clipped(const KalGeProfile& profile) const
{
    if (m_pane == nullptr) {
        return nullptr;
    }
    return profile.intersectWith(*m_pane, kClipTolerance);
}

void KalMuntinsUtils::emit(std::unique_ptr<KalGeProfile> profile, bool clip, Profiles& profiles) const
{
    if (profile == nullptr) {
        return;
    }
    if (!clip) {
        profiles.push_back(std::move(profile));
        return;
    }
    if (std::unique_ptr<KalGeProfile> inside = clipped(*profile)) {
        profiles.push_back(std::move(inside));
    }
}

void KalMuntinsUtils::getRectangularPatternMuntinProfiles(bool clip, Profiles& profiles) const
{
    if (m_rows < 2 && m_columns < 2) {
        return;
    }
    const double w = m_muntinWidth;
    if (m_columns - 1 > 0) {
        // Every lite is as wide as the gap between two bars.
        const double gap = (m_width - (m_columns - 1) * w) / m_columns;
        for (int k = 1; k < m_columns; ++k) {
            const ZyGePoint2d center(m_minX - w / 2.0 + k * (gap + w), (m_minY + m_maxY) / 2.0);
            emit(bar(w, m_height, 0.0, center), clip, profiles);
        }
    }
    if (m_rows - 1 > 0) {
        // Counted from the top.
        const double gap = (m_height - (m_rows - 1) * w) / m_rows;
        for (int k = 1; k < m_rows; ++k) {
            const ZyGePoint2d center((m_minX + m_maxX) / 2.0, m_maxY + w / 2.0 - k * (gap + w));
            emit(bar(m_width, w, 0.0, center), clip, profiles);
        }
    }
}

void KalMuntinsUtils::getDiamondPatternMuntinProfiles(Profiles& profiles) const
{
    // Without rows or without columns there is no lattice to divide the pane into.
    if (m_rows == 0 || m_columns == 0) {
        return;
    }
    const double dx = m_width / m_columns;
    const double dy = m_height / m_rows;
    // Long enough to cross the pane from any point of its box.
    const double length = 4.0 * std::max(m_width, m_height);
    const double w = m_muntinWidth;
    const double falling = ZyGeVector2d(-dx, dy).angle();
    for (int k = 1; k <= m_columns; ++k) {
        emit(bar(length, w, falling, ZyGePoint2d(m_minX + k * dx, m_minY)), true, profiles);
    }
    for (int k = 1; k < m_rows; ++k) {
        emit(bar(length, w, falling, ZyGePoint2d(m_maxX, m_minY + k * dy)), true, profiles);
    }
    const double rising = ZyGeVector2d(dx, dy).angle();
    for (int k = 1; k <= m_rows; ++k) {
        emit(bar(length, w, rising, ZyGePoint2d(m_minX, m_maxY - k * dy)), true, profiles);
    }
    for (int k = 1; k < m_columns; ++k) {
        emit(bar(length, w, rising, ZyGePoint2d(m_minX + k * dx, m_minY)), true, profiles);
    }
}

void KalMuntinsUtils::getPrairieMuntinsProfilesFor9Lites(Profiles& profiles) const
{
    const double w = m_muntinWidth;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double middleX = (m_minX + m_maxX) / 2.0;
    const double middleY = (m_minY + m_maxY) / 2.0;
    if (2.0 * (m_edgeXOffset + w) < m_width - tolerance) {
        emit(bar(w, m_height, 0.0, ZyGePoint2d(m_minX + m_edgeXOffset + w / 2.0, middleY)), true, profiles);
        emit(bar(w, m_height, 0.0, ZyGePoint2d(m_maxX - m_edgeXOffset - w / 2.0, middleY)), true, profiles);
    }
    if (2.0 * (m_edgeYOffset + w) < m_height - tolerance) {
        emit(bar(m_width, w, 0.0, ZyGePoint2d(middleX, m_maxY - m_edgeYOffset - w / 2.0)), true, profiles);
        emit(bar(m_width, w, 0.0, ZyGePoint2d(middleX, m_minY + m_edgeYOffset + w / 2.0)), true, profiles);
    }
}

void KalMuntinsUtils::getPrairieMuntinsProfilesFor12Lites(Profiles& profiles) const
{
    getPrairieMuntinsProfilesFor9Lites(profiles);
    if (profiles.empty()) {
        return;
    }
    // A cross divides the centre lite into four; an arm that has no length left makes no bar.
    const double w = m_muntinWidth;
    const ZyGePoint2d center((m_minX + m_maxX) / 2.0, (m_minY + m_maxY) / 2.0);
    const double across = m_width - 2.0 * (m_edgeXOffset + w);
    const double upright = m_height - 2.0 * (m_edgeYOffset + w);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (across > tolerance) {
        emit(bar(across, w, 0.0, center), true, profiles);
    }
    if (upright > tolerance) {
        emit(bar(w, upright, 0.0, center), true, profiles);
    }
}
