// The data of an endcap style: the outlines that close the free end of a wall, one per wall-style component
// that it serves, and one return offset for the whole end.
//
// A cap outline lies in the cap's own frame: y runs across the component from one face (y = 0) to the other,
// x points out of the wall's end. It starts at the origin and ends on the positive y axis; the y of its end is
// the cap width, the largest x of its extent the cap length. The caps and their component indices are
// parallel arrays, and a component has at most one cap.
#pragma once

#include "Dictionaries/KalImpDictRecord.h"
#include "Objects/KalImpArray.h"

#include "ZyArray.h"

#include <cstdint>
#include <memory>

class KalGePolyline2d;
class KalStreamHosk;

class KalImpEndcapStyle : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpEndcapStyle);

    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kReturnOffsetParam = 0,
        kCapsParam = 1,
    };
    // The size that a missing cap answers for its length and width.
    static constexpr double kMissingCapSize = 1.0;

    KalImpEndcapStyle();
    KalImpEndcapStyle(const KalImpEndcapStyle& other);
    KalImpEndcapStyle& operator=(const KalImpEndcapStyle&) = delete;
    ~KalImpEndcapStyle() override;

    int numCaps() const { return m_caps.count(); }
    // Appends or inserts a cap for the component; the style owns the outline afterwards. eInvalidInput, with
    // the outline left with the caller, for an outline that breaks the cap rule or a component that has a cap.
    [[nodiscard]] Hosk::ErrorStatus addCap(std::unique_ptr<KalGePolyline2d>& outline, std::int32_t component);
    [[nodiscard]] Hosk::ErrorStatus insertCapAt(int position, std::unique_ptr<KalGePolyline2d>& outline,
                                                std::int32_t component);
    [[nodiscard]] Hosk::ErrorStatus removeCapAt(int position);
    // The outline, owned by the style; null out of range.
    KalGePolyline2d* getCapAt(int position) const;
    // Whether the component has a cap; the position is set only then.
    bool findCapIndexForComponent(std::int32_t component, int& position) const;
    std::int32_t componentIndex(int position) const;
    double capLengthAt(int position) const;
    double capWidthAt(int position) const;

    double returnOffset() const { return m_returnOffset; }
    // Changes within the global tolerance are none.
    void setReturnOffset(double offset);

    // The caps top to bottom, each cap's highest point on the previous cap's lowest, the first's at y = 0.
    bool drawSample(KalStreamHosk& stream, bool drawNothing) const;

    // The outline starts at the origin and ends on the positive y axis, beyond the tolerance.
    static bool isValidCap(const KalGePolyline2d& outline);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    // One cap for component 0: a square end across the whole component.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    KalImpArray m_caps{L"KAL_ENDCAP_PLINES"};
    ZyArray<std::int32_t> m_componentIndices;
    double m_returnOffset = 0.0;
};
