// The plan of a wall at one elevation, as the plan view hands it on: one outline per style component that has
// width, and one polyline per single-line component. The wall's graphics cache keeps copies of such sections
// and serves them again for every elevation at which they still hold.
//
// Elevations are measured from the wall's bottom. The valid height range is the band of elevations over which
// the wall's component sets stay the same; a section made with openings, replaced components or roof and floor
// lines holds only at its own cut elevation.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyGeInterval.h"

#include <memory>
#include <vector>

class KalGeCompPline;
class KalGeProfile;

class KalWallPlanSection {
public:
    // The tolerance of the valid height range.
    static constexpr double kRangeTolerance = 1e-12;

    KalWallPlanSection();
    KalWallPlanSection(const KalWallPlanSection&) = delete;
    KalWallPlanSection& operator=(const KalWallPlanSection&) = delete;
    virtual ~KalWallPlanSection();

    double cutElevation() const { return m_cutElevation; }
    [[nodiscard]] Hosk::ErrorStatus setCutElevation(double elevation);
    const ZyGeInterval& validHeightRange() const { return m_validRange; }
    // Narrows the valid height range to its common part with the interval (empty when they do not meet).
    void intersectWith(const ZyGeInterval& interval);
    bool cacheOnlyAtCutElevation() const { return m_onlyAtCutElevation; }
    void setCacheOnlyAtCutElev(bool onlyAtCutElevation) { m_onlyAtCutElevation = onlyAtCutElevation; }
    // Whether the section serves a plan at the elevation: within the point tolerance of its cut elevation when it
    // holds only there, else inside the valid range but not at its upper bound, which belongs to the next band.
    bool existsAtElevation(double elevation) const;

    int componentPlineCount() const { return static_cast<int>(m_plines.size()); }
    KalGeCompPline* getComponentPlineAt(int index) const;
    void appendPline(std::unique_ptr<KalGeCompPline> pline);

    int componentProfileCount() const { return static_cast<int>(m_profiles.size()); }
    // The outline at the index (null while the plan view has not given it one) and its component index.
    KalGeProfile* getProfileAt(int index, int& componentIndex) const;
    // Appends an outline, which may be null, for the component.
    void appendProfile(std::unique_ptr<KalGeProfile> profile, int componentIndex);
    // The outline of the first entry of the component, or null.
    KalGeProfile* getProfile(int componentIndex) const;
    // Replaces the outline of the first entry of the component; eInvalidInput, with the outline left with the
    // caller, when there is no such entry. Setting the outline that is there already changes nothing.
    [[nodiscard]] Hosk::ErrorStatus setProfile(std::unique_ptr<KalGeProfile>& profile, int componentIndex);
    // Takes the outline at the index out of the section, leaving its entry null.
    std::unique_ptr<KalGeProfile> releaseProfileAt(int index);
    // Puts the outline into the entry at the index, deleting the one there.
    void replaceProfileAt(int index, std::unique_ptr<KalGeProfile> profile);
    // Removes the entry at the index with its outline.
    void removeProfileAt(int index);

    // Replaces everything by copies of the other section's contents.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const KalWallPlanSection& other);

private:
    void clear();

    double m_cutElevation = 0.0;
    ZyGeInterval m_validRange;
    bool m_onlyAtCutElevation = false;
    std::vector<std::unique_ptr<KalGeCompPline>> m_plines;
    std::vector<std::unique_ptr<KalGeProfile>> m_profiles;
    std::vector<int> m_componentIndices;
};
