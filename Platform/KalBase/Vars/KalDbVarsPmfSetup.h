// The drawing's setup record: how finely the drawing's curves become facets in bodies and pictures, the linear
// unit in which the base library takes the drawing's lengths, the two switches of superscript dimension texts,
// and the annotation scale by which texts drawn beside objects are sized. A new facet deviation, committed or
// undone, is announced as "KALDBVARSPMFSETUP|FACETDEV", so that caches of bodies built at the old one can let
// them go.
#pragma once

#include "Objects/KalScaleInfo.h"
#include "Vars/KalDbVars.h"

#include <cstdint>

class KalDbVarsPmfSetup : public KalDbVars {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbVarsPmfSetup);

    static constexpr const wchar_t* kKey = L"KAL_VARS_PMFSETUP";
    static constexpr const wchar_t* kFacetDeviationChanged = L"KALDBVARSPMFSETUP|FACETDEV";
    // The greatest distance, in drawing units, of a facet from the curve it stands for.
    static constexpr double kStandardFacetDeviation = 0.5;
    // The most facets a full circle is divided into.
    static constexpr std::int32_t kStandardMaxFacets = 128;
    // Drawing units per unit of annotation as it is meant to be read: 1 for a drawing read at 1:1, 100 for one
    // read at 1:100.
    static constexpr double kStandardAnnotationScale = 1.0;

    KalDbVarsPmfSetup();

    // The drawing's record, or null.
    static ZyDbObjectId find(ZyDbDatabase* database);
    // The drawing's record opened in the mode, made with the standard values when missing; null when it
    // cannot be opened.
    static KalDbVarsPmfSetup* get(ZyDbDatabase* database, ZyDb::OpenMode mode);

    double facetDeviation() const;
    // eInvalidInput unless the deviation is positive and finite.
    [[nodiscard]] Hosk::ErrorStatus setFacetDeviation(double deviation);
    std::int32_t maxFacets() const;
    // eInvalidInput below the fewest facets a circle is ever divided into.
    [[nodiscard]] Hosk::ErrorStatus setMaxFacets(std::int32_t maxFacets);

    // The record's unit (a KalUnit::Length code) when the drawing has a record, else the unit of the drawing's
    // own units; inches without a drawing.
    static std::int32_t getLinearUnit(const ZyDbDatabase* database);
    // The unit code of a drawing's units: its insertion units when they are a length, else millimetres in a
    // metric drawing and inches in an imperial one.
    static std::int32_t unitOfDrawing(const ZyDbDatabase* database);
    // The record's annotation scale when the drawing has a record, else the standard one.
    static double getAnnotationScale(const ZyDbDatabase* database);
    // Set the switch in the drawing's record, made when missing.
    [[nodiscard]] static Hosk::ErrorStatus setSuperScript(ZyDbDatabase* database, bool superScript);
    [[nodiscard]] static Hosk::ErrorStatus setSuperScriptZeroSupression(ZyDbDatabase* database, bool suppress);

    std::int32_t linearUnit() const;
    // eInvalidInput for a code that is no length unit.
    [[nodiscard]] Hosk::ErrorStatus setLinearUnit(std::int32_t unit);
    double annotationScale() const;
    // eInvalidInput unless the scale is positive and finite.
    [[nodiscard]] Hosk::ErrorStatus setAnnotationScale(double scale);
    bool superScript() const;
    [[nodiscard]] Hosk::ErrorStatus setSuperScript(bool superScript);
    bool superScriptZeroSupression() const;
    [[nodiscard]] Hosk::ErrorStatus setSuperScriptZeroSupression(bool suppress);

    // The standard facets, and the unit of the drawing's own units.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void onModified() override;

private:
    double m_facetDeviation = kStandardFacetDeviation;
    std::int32_t m_maxFacets = kStandardMaxFacets;
    // The deviation that the drawing's listeners last knew of: the one read from the file or last announced.
    double m_announcedDeviation = kStandardFacetDeviation;
    // The unit of a record that no drawing set up.
    std::int32_t m_linearUnit = KalUnit::kInches;
    bool m_superScript = false;
    bool m_superScriptZeroSupression = false;
    double m_annotationScale = kStandardAnnotationScale;
};
