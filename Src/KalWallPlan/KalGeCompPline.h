// The polyline of a single-line wall component and the ring of a component outline: chains that know which
// style component they outline and, while the cleanup builds them, the wall section they belong to.
//
// Only the component index is stored (as an unsigned 16-bit number, so -1 reads back as 65535); the section
// is a transient link that the cleanup graph owns.
#pragma once

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include <cstdint>
#include <memory>

class KalWallSection;

class KalGeCompPline : public KalGePolyline2d {
public:
    KAL_DECLARE_MEMBERS(KalGeCompPline);

    // The component index of a polyline that outlines no component yet.
    static constexpr int kNoComponent = -1;

    KalGeCompPline() = default;
    KalGeCompPline(const KalGeCompPline& other) = default;
    KalGeCompPline& operator=(const KalGeCompPline&) = delete;
    ~KalGeCompPline() override = default;

    KalWallSection* section() const { return m_section; }
    [[nodiscard]] Hosk::ErrorStatus setSection(KalWallSection* section);
    int componentIndex() const { return m_componentIndex; }
    [[nodiscard]] Hosk::ErrorStatus setComponentIndex(int componentIndex);

    // A new, empty polyline of this class: the open chain that parts of it are cut into.
    std::unique_ptr<KalGeCompCurve2d> getNewOpenCompCurve() const override;

    // The kept segment of a join takes the larger marker of the two.
    void transferSegmentDataForJoin(KalGeSegment2d& kept, const KalGeSegment2d& removed) override;

    // eInvalidInput, after the chain's own copy, for a source of another class.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    KalWallSection* m_section = nullptr;
    int m_componentIndex = kNoComponent;
};

class KalGeCompRing : public KalGeRing {
public:
    KAL_DECLARE_MEMBERS(KalGeCompRing);

    static constexpr int kNoComponent = -1;

    KalGeCompRing() = default;
    KalGeCompRing(const KalGeCompRing& other) = default;
    KalGeCompRing& operator=(const KalGeCompRing&) = delete;
    ~KalGeCompRing() override = default;

    KalWallSection* section() const { return m_section; }
    [[nodiscard]] Hosk::ErrorStatus setSection(KalWallSection* section);
    int componentIndex() const { return m_componentIndex; }
    [[nodiscard]] Hosk::ErrorStatus setComponentIndex(int componentIndex);

    void transferSegmentDataForJoin(KalGeSegment2d& kept, const KalGeSegment2d& removed) override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    KalWallSection* m_section = nullptr;
    int m_componentIndex = kNoComponent;
};
