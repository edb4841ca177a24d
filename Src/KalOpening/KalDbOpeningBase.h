// The base of every object that a wall hosts as a hole: doors and windows (KalDbOpenFiller) and bare openings
// (KalDbOpening). It answers the sizes of KalImpOpeningBase and what the wall subtracts (the plan cut profile,
// the cut body and the shape), and flags its wall for regeneration when it is anchored in it. Walls, spaces,
// dimensions, schedules, tags and displays read openings through this class.
#pragma once

#include "KalOpening/KalImpOpeningBase.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalDbRegistration.h"

#include <memory>
#include <string>

class KalDbOpeningBase : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbOpeningBase);

    // Derived classes give the implementation.
    KalDbOpeningBase() : KalDbGeo(true) {}
    explicit KalDbOpeningBase(bool noImplementation) : KalDbGeo(noImplementation) {}

    KalImpOpeningBase* openingBaseImp() { return impAs<KalImpOpeningBase>(); }
    const KalImpOpeningBase* openingBaseImp() const { return impAs<KalImpOpeningBase>(); }

    double width() const { return openingBaseImp()->width(); }
    double height() const { return openingBaseImp()->height(); }
    double rise() const { return openingBaseImp()->rise(); }
    [[nodiscard]] Hosk::ErrorStatus setWidth(double width) { return openingBaseImp()->setWidth(width); }
    [[nodiscard]] Hosk::ErrorStatus setHeight(double height) { return openingBaseImp()->setHeight(height); }
    [[nodiscard]] Hosk::ErrorStatus setRise(double rise) { return openingBaseImp()->setRise(rise); }
    double frameWidth() const { return openingBaseImp()->frameWidth(); }
    double roughWidth() const { return openingBaseImp()->roughWidth(); }
    double roughHeight() const { return openingBaseImp()->roughHeight(); }
    double innerWidth() const { return openingBaseImp()->innerWidth(); }
    double innerHeight() const { return openingBaseImp()->innerHeight(); }

    std::unique_ptr<KalOpenShape> openShape() const;
    [[nodiscard]] Hosk::ErrorStatus getCutBody(Moldex::Body& body, double depth, bool inWorld,
                                               ZyDbObjectId wallId) const
    {
        return openingBaseImp()->getCutBody(body, depth, inWorld, wallId);
    }
    std::unique_ptr<KalGeProfile> getCutProfile(double depth, bool inWorld, bool wholeRoughOpening,
                                                ZyDbObjectId wallId) const;

    // The line along the rough width at the bottom, with the opening's normal and the rough height as its
    // thickness; null for a rough width of 0.
    std::unique_ptr<ZyGeCurve3d> getBaseCurve() const override;
    // "OPENING": new doors, windows and openings go on the layer of this key.
    const wchar_t* getLayerKey(std::wstring& key) const;
    [[nodiscard]] Hosk::ErrorStatus setLocalExtents(const ZyDbExtents& extents, std::uint32_t options) override;
    // Also moves where the schedule data is shown by the signed factors.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // Anchoring in a wall flags the wall for regeneration, so that it cuts the opening out.
    [[nodiscard]] Hosk::ErrorStatus setAnchor(std::unique_ptr<KalDbAnchor>& anchor) override;

    // Gives the object a can-bound-spaces override of the value when it has none yet.
    [[nodiscard]] Hosk::ErrorStatus ensureCanBoundSpaces(std::int32_t value);

    // The edit profiles of an in-place edit of the object's shape are among its references, and a change of
    // one goes into the edit.
    void message(int kind, const ZyDbObject* sender, int relationKind) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
