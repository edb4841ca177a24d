// A display representation: one way of drawing one class of entity (plan, model, reflected ceiling, ...).
// The stream draws an entity through each representation of the view set that works with the entity's class:
// preDraw prepares the draw data and may refuse (eSkipDraw draws nothing, any other failure draws the broken
// symbol on streams that show editor symbols), draw draws, and postDraw always runs, with draw data that a
// failed preDraw may have left half filled.
#pragma once

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

#include "HoskErrorStatus.h"

#include <memory>

class KalDispRepTData;
class KalStreamHosk;
class ZyDbEntity;
class ZyRxClass;

class KalDbDispRep : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRep);

    KalDbDispRep() : KalDbObject(true) {}
    ~KalDbDispRep() override;

    // The entity class this representation draws; null draws nothing.
    virtual const ZyRxClass* worksWith() const;
    // The class of the draw data, which must derive from KalDispRepTData and have a constructor.
    virtual const ZyRxClass* transientDataType() const;
    std::unique_ptr<KalDispRepTData> createTransientData() const;

    [[nodiscard]] virtual Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                    KalDispRepTData* data) const;
    // The result says whether anything was drawn; it is never an error.
    virtual bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const;
    virtual void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const;
    // The sign of an entity that could not be drawn; by default the standard one.
    virtual void drawBrokenSymbol(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const;

    // A sign at the current origin: a square with its diagonals, of the size in drawing units.
    static void drawStandardBrokenSymbol(KalStreamHosk& stream, double size = kBrokenSymbolSize);
    static constexpr double kBrokenSymbolSize = 10.0;
};
