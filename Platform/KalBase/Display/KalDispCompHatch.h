// A display component that fills a region: a display component of an entity plus how it fills. By its type
// a hatch draws lines at its angle (radians) and spacing, single or crossed by the same lines a quarter turn
// on; a named pattern at its angle and scale; or a special pattern, which is taken as a solid fill. A new
// hatch is the named pattern SOLID at angle 0 and scale 1, with spacing 1; scaleBy scales the pattern and the
// spacing. Whether the angle follows the object is stored for those who orient the pattern.
#pragma once

#include "Display/KalDispComp.h"

#include "ZyGiPrimitives.h"

#include <string>

class KalDispCompHatch : public KalDispCompEnt {
public:
    KAL_DECLARE_MEMBERS(KalDispCompHatch);

    static constexpr const char* kSolidPatternName = "SOLID";
    // The first stored version that holds the type, the spacing and the two switches; an older record keeps
    // their defaults.
    static constexpr std::int16_t kHatchTypeVersion = KalVersion::kCurrent + 1;

    ZyGiHatchType hatchType() const { return m_hatchType; }
    // Refuses a value that is no hatch type (eInvalidInput).
    [[nodiscard]] Hosk::ErrorStatus setHatchType(ZyGiHatchType type);
    // The distance between the lines of a hatch of lines, in drawing units; refuses one that is not positive.
    double spacing() const { return m_spacing; }
    [[nodiscard]] Hosk::ErrorStatus setSpacing(double spacing);
    bool isDoubleHatch() const { return m_isDoubleHatch; }
    [[nodiscard]] Hosk::ErrorStatus setIsDoubleHatch(bool isDouble);
    bool useAngleOfObject() const { return m_useAngleOfObject; }
    [[nodiscard]] Hosk::ErrorStatus setUseAngleOfObject(bool use);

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
    ZyGiHatchType m_hatchType = kZyGiHatchNamed;
    double m_spacing = 1.0;
    bool m_isDoubleHatch = false;
    bool m_useAngleOfObject = false;
};
