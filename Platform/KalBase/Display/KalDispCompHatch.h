// A display component that fills a region: a display component of an entity plus the hatch pattern, by name,
// angle (radians) and scale. A new hatch is a solid fill at angle 0 and scale 1; scaleBy scales the pattern.
#pragma once

#include "Display/KalDispComp.h"

#include "ZyGiPrimitives.h"

#include <string>

class KalDispCompHatch : public KalDispCompEnt {
public:
    KAL_DECLARE_MEMBERS(KalDispCompHatch);

    static constexpr const char* kSolidPatternName = "SOLID";

    const std::string& patternName() const { return m_patternName; }
    [[nodiscard]] Hosk::ErrorStatus setPatternName(const std::string& name);
    double patternAngle() const { return m_patternAngle; }
    [[nodiscard]] Hosk::ErrorStatus setPatternAngle(double angle);
    // Refuses a scale that is not positive (eInvalidInput).
    double patternScale() const { return m_patternScale; }
    [[nodiscard]] Hosk::ErrorStatus setPatternScale(double scale);

    // The pattern that the stream fills with.
    ZyGiHatchPattern pattern() const;

    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::string m_patternName = kSolidPatternName;
    double m_patternAngle = 0.0;
    double m_patternScale = 1.0;
};
