// Display properties of the edit profiles that in-place editors show: the profile's outline, the edges that
// the editor marks invisible (such as the closing edges at a joint), and a hatch of the whole profile. The
// outline shows and the other two are off until the user turns them on, so that an edit profile drawn over
// the object being edited hides nothing of it. The outline takes a colour of its own as standard, so that the
// user can tell it from the object it lies on.
#pragma once

#include "Display/KalDbDispPropsEnt.h"
#include "Display/KalDispCompHatch.h"

class KalDbDispPropsEditInPlaceProfile : public KalDbDispPropsEnt {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsEditInPlaceProfile);

    KalDbDispPropsEditInPlaceProfile();
    ~KalDbDispPropsEditInPlaceProfile() override;

    static constexpr const wchar_t* kInvisibleEdgesName = L"Invisible Edges";
    static constexpr const wchar_t* kHatchName = L"Hatch";
    // The standard colour of the outline: magenta, which no standard object component uses.
    static constexpr std::int16_t kStandardOutlineColor = 6;

    // The components, for reading; the properties must be open for read.
    const KalDispCompEnt* entProps() const { return &component(); }
    const KalDispCompEnt* invisibleEdgeProps() const;
    const KalDispCompHatch* hatchProps() const;
    // The same for changes; the properties must be open for write.
    KalDispCompEnt* entPropsForWrite() { return &componentForWrite(); }
    KalDispCompEnt* invisibleEdgePropsForWrite();
    KalDispCompHatch* hatchPropsForWrite();

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;

    // The standard look, with the outline in its own colour.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDispCompEnt m_invisibleEdges;
    KalDispCompHatch m_hatch;
};
