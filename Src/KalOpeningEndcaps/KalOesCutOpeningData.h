// Everything that one opening's endcap calculation in one wall produces: the opening's outline in space with
// an endcap on every edge, its opening endcap style (held open while the data lives), the endcap bodies to add
// to each wall component (its rings) and the body that clears the wall material along the opening's edges
// before the rings go in.
#pragma once

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesProfile3d.h"

#include "Objects/KalDbObjectPointer.h"
#include "Utils/KalRefPtr.h"

#include "Moldex/Body.h"

#include "ZyGeMatrix3d.h"

#include <cstdint>
#include <map>

class KalOesFaceData;

class KalOesCutOpeningData {
public:
    explicit KalOesCutOpeningData(const KalOesFaceData* faceData) : m_faceData(faceData) {}
    KalOesCutOpeningData(const KalOesCutOpeningData&) = delete;
    KalOesCutOpeningData& operator=(const KalOesCutOpeningData&) = delete;

    // No rings and no clearance: the opening is then cut without endcaps.
    void clearCalculationResults();
    // The ring of the component, made empty first when it has none.
    Moldex::Body& ringForComp(std::uint32_t component);

    const KalOesFaceData* faceData() const { return m_faceData; }
    const KalRefPtr<KalOesProfile3d>& sweepProfile() const { return m_sweepProfile; }
    void setSweepProfile(KalRefPtr<KalOesProfile3d> profile) { m_sweepProfile = std::move(profile); }
    KalObjRefPtr<KalDbOpeningEndcapStyle>& openingEndcapStyle() { return m_openingEndcapStyle; }
    const KalDbOpeningEndcapStyle* openingEndcapStyle() const { return m_openingEndcapStyle.get(); }
    const std::map<std::uint32_t, KalRefPtr<Moldex::Body>>& ringBodies() const { return m_ringBodies; }
    const KalRefPtr<Moldex::Body>& negModifierRing() const { return m_negModifierRing; }
    const ZyGeMatrix3d& ringTransform() const { return m_ringTransform; }
    void setRingTransform(const ZyGeMatrix3d& transform) { m_ringTransform = transform; }
    double complementLength() const { return m_complementLength; }
    void setComplementLength(double length) { m_complementLength = length; }

private:
    const KalOesFaceData* m_faceData;
    KalRefPtr<KalOesProfile3d> m_sweepProfile;
    KalObjRefPtr<KalDbOpeningEndcapStyle> m_openingEndcapStyle;
    std::map<std::uint32_t, KalRefPtr<Moldex::Body>> m_ringBodies;
    KalRefPtr<Moldex::Body> m_negModifierRing = std::make_shared<Moldex::Body>();
    ZyGeMatrix3d m_ringTransform;
    double m_complementLength = 0.0;
};
