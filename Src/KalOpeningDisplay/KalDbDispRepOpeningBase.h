// The base of the displays of doors, windows and bare openings. Before drawing it moves the stream into the
// opening's coordinate system (after a projection that a plan display may use to lay the opening onto its
// wall's base plane); it tells where the opening lies against the cut plane of the wall that holds it or of the
// display configuration; and it places, scales and mirrors custom blocks against the opening's size box.
#pragma once

#include "KalOpeningDisplay/KalCustomOpeningBlock.h"

#include "Display/KalDbDispRep.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <initializer_list>
#include <vector>

class KalDbDispPropsOpeningBase;
class KalDbGeo;
class KalDbOpeningBase;

class KalDbDispRepOpeningBase : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepOpeningBase);

    KalDbDispRepOpeningBase() = default;
    ~KalDbDispRepOpeningBase() override;

    // eInvalidInput for an entity that is no opening; otherwise pushes the projection and the opening's system.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // False: the displays of openings, doors and windows push no markers of their own, so a snap on one of
    // them takes every curve it draws.
    bool hasReliableGsMarkers() const override;
    // Plan linework takes its materials' plan appearance; the model displays take the model one.
    int materialGraphicsType() const override;
    // The node snaps of an opening, in world coordinates: for a door or window the four corners of its frame's
    // box and its middle, for another opening its two ends and its middle along its width. eInvalidInput for an
    // entity that is no opening; other snap modes add nothing.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

    // The world vector by which the opening's drawing is moved before its coordinate system applies; none here.
    virtual ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const;
    // The vector that lays the opening onto the base plane of the object that its anchor ties it to; none for
    // an opening that is not tied to a placed object.
    static ZyGeVector3d projectionOntoHostBase(const KalDbOpeningBase& opening);
    // The defaults that properties made by an older release take for this display; none here.
    virtual void setR15DispPropDefaults(KalDbDispPropsOpeningBase* properties) const;
    // Draws the custom block against a size box of the sizes, placed by the transform when there is one.
    virtual void drawCustomBlockGraphics(KalStreamHosk& stream, const KalCustomOpeningBlock& block, double sizeX,
                                         double sizeY, double sizeZ, const ZyGeMatrix3d* transform) const;

    // Whether the block shows for an opening at the position.
    static bool displayCustomBlock(const KalCustomOpeningBlock& block,
                                   Kal::EntityPositionWithRespectToCutPlane position);

    // Where an opening `height` high lies against the cut plane that applies to it: that of the wall holding
    // it, or of the display configuration when the wall's plan display follows the configuration. Anything
    // that cannot be found makes it cut.
    static Kal::EntityPositionWithRespectToCutPlane
    getOpeningPositionWithRespectToCutPlane(const KalDbGeo& opening, const KalStreamHosk& stream, double height);
    // Against the host's own cut planes (a wall's plan display properties), its location in the host's system.
    static Kal::EntityPositionWithRespectToCutPlane
    getOpeningPositionWithRespectToCutPlaneFromParentEntity(ZyDbObjectId hostId, ZyDbObjectId planPropertiesId,
                                                            double height, const ZyGePoint3d& location);
    // Against the configuration's cut plane and displayed range; hidden without a configuration.
    static Kal::EntityPositionWithRespectToCutPlane
    getOpeningPositionWithRespectToCutPlaneFromViewConfig(const KalStreamHosk& stream, const ZyGePoint3d& location,
                                                          double height);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // The opening whose node snaps are asked for; null, with the status to answer, for another snap mode (0) or
    // an entity that is no opening (eInvalidInput).
    static const KalDbOpeningBase* nodeSnapOpening(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                   Hosk::ErrorStatus& status);
    // Appends the points, given in the opening's own coordinates, in world coordinates.
    static void appendInWorld(const KalDbOpeningBase& opening, std::initializer_list<ZyGePoint3d> points,
                              std::vector<ZyGePoint3d>& snapPoints);
};
