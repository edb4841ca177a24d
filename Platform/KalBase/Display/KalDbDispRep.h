// A display representation: one way of drawing one class of entity (plan, model, reflected ceiling, ...).
// The stream draws an entity through each representation of the view set that works with the entity's class:
// preDraw prepares the draw data and may refuse (eSkipDraw draws nothing, any other failure draws the broken
// symbol on streams that show editor symbols), draw draws, and postDraw always runs, with draw data that a
// failed preDraw may have left half filled.
#pragma once

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

#include "HoskErrorStatus.h"

#include "ZyDbEntityCodes.h"
#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KalDbDispProps;
class KalDispCompEnt;
class KalDispCompPushPopData;
class KalDispRepTData;
class KalGiDispCompSharable;
class KalGiDispRepSharable;
class KalRmCString;
class KalStreamHosk;
class ZyDbEntity;
class ZyDbObject;
class ZyGeVector3d;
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

    // The snap points of the entity that its geometry alone does not give, for the snap mode, appended to the
    // list; none by default. A representation answers eInvalidInput for an entity it does not draw.
    [[nodiscard]] virtual Hosk::ErrorStatus
    getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode, std::int64_t gsSelectionMark,
                          const ZyGePoint3d& pickPoint, const ZyGePoint3d& lastPoint, const ZyGeMatrix3d& viewTransform,
                          std::vector<ZyGePoint3d>& snapPoints) const;

    // Grip editing and stretching of the entity as this representation shows it, in world coordinates, with
    // indices into the representation's own lists: the entity gathers the lists of its representations in the
    // current viewport and hands each only the indices of its own. The base representation gives no grips or
    // stretch points and moves nothing.
    [[nodiscard]] virtual Hosk::ErrorStatus getGripPoints(const ZyDbEntity* entity,
                                                          std::vector<ZyGePoint3d>& gripPoints,
                                                          std::vector<int>& osnapModes,
                                                          std::vector<int>& geometryIds) const;
    [[nodiscard]] virtual Hosk::ErrorStatus moveGripPointsAt(ZyDbEntity* entity, const std::vector<int>& indices,
                                                             const ZyGeVector3d& offset) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getStretchPoints(const ZyDbEntity* entity,
                                                             std::vector<ZyGePoint3d>& stretchPoints) const;
    [[nodiscard]] virtual Hosk::ErrorStatus moveStretchPointsAt(ZyDbEntity* entity, const std::vector<int>& indices,
                                                                const ZyGeVector3d& offset) const;

    // Geometry sharing: the sharable of the whole representation, or of the display component of the name, for
    // the draw of the data; null, the default, for a piece that is not shared.
    virtual KalGiDispRepSharable* getDispRepSharable(KalDispRepTData* data) const;
    virtual KalGiDispCompSharable* getDispCompSharable(const KalRmCString& componentName, KalDispRepTData* data) const;
    // Pushes the component as the stream's pushDisplayProps does, after the stream, when it shares, has recorded
    // the variables of the component's sharable. Popped by popSharableDisplayProps.
    bool pushSharableDisplayProps(KalStreamHosk& stream, KalDispRepTData* data, const KalDispCompEnt* component,
                                  const std::string& componentName) const;
    // The same from push data, which may draw the component by material (KalStreamHosk::pushDisplayProps).
    bool pushSharableDisplayProps(KalStreamHosk& stream, KalDispRepTData* data,
                                  const KalDispCompPushPopData& pushPopData) const;
    static bool popSharableDisplayProps(KalStreamHosk& stream);

    // Whether the selection markers that the representation pushes tell its pieces apart; true by default.
    virtual bool hasReliableGsMarkers() const;
    // Whether the entity's snaps may be taken from what an earlier draw found for them; true by default.
    virtual bool useOSnapCache() const;
    // Whether the draw is a quick pass for object snaps, which a representation answers by drawing nothing; it
    // would then tell the snap mode asked for and whether the pass is the first. This host makes no such pass:
    // the answer is always false and the arguments are left alone.
    static bool doQuickSnap(const KalStreamHosk& stream, ZyDb::OsnapMode& mode, bool& first);
    // The sign of an entity whose external reference is not loaded, drawn in its place; nothing by default.
    virtual void drawUnloadedEnhancedReferenceSymbol(const ZyDbEntity* entity, KalStreamHosk& stream) const;

    // The name the representation is filed under among its drawing's representations: its class's name for
    // the one the manager makes, the name of a user copy for that. eKeyNotFound, with the name emptied, when
    // it is filed under none.
    [[nodiscard]] Hosk::ErrorStatus findDisplayRepName(KalRmCString& name) const;

    // The representations of other kinds of object that this one resembles, as class names separated by ";",
    // which a class declares in its constructor, so that a quick draw may stand one for the other. Not stored.
    void setIsSimilarTo(const std::wstring& classNames);
    bool isSimilarTo(const ZyRxClass* representationClass) const;
    const std::vector<std::wstring>& similarRepresentations() const { return m_similarTo; }

    // Whether display configurations show the representation before they are told otherwise; true unless its
    // class says so at construction. Stored with the representation.
    bool defaultVisibility() const;
    void setDefaultVisibility(bool visible);

    // The name of the view this representation draws, as a user picks it; empty by default.
    virtual void viewTypeDisplayName(KalRmCString& name) const;
    // The name of a standard kind of representation by its number: 1 plan, 2 model, 3 schematic, 4 reflected
    // ceiling, 5 elevation, 6 plan at 1:100, 7 plan at 1:50, 10 nominal; empty for any other number.
    static void standardRepTypeName(int type, KalRmCString& name);
    // Which appearance of their materials the representation's components take: 0 none, 1 plan linework, 2
    // model bodies. None by default.
    virtual int materialGraphicsType() const;

    // Display properties. The class of this representation's properties; null for none.
    virtual const ZyRxClass* displayPropsClass() const;
    // What the defaults, and the overrides made from them, differ in; then what the representation enforces
    // whatever the user set. Nothing by default.
    virtual void setOverriddenDispPropsDefaults(KalDbDispProps* properties) const;
    virtual void setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const;
    // New properties of displayPropsClass that name this representation, not yet in a drawing.
    [[nodiscard]] Hosk::ErrorStatus createNewDispProps(std::unique_ptr<KalDbDispProps>& properties) const;
    ZyDbObjectId defaultDisplayProps() const;
    // The default properties opened for read; the caller closes them.
    [[nodiscard]] Hosk::ErrorStatus getDefaultDisplayProps(KalDbDispProps*& properties) const;
    void setDefaultDisplayProps(ZyDbObjectId properties);
    // The places where an object's display properties for this representation may be overridden, in the order
    // they are searched (the object, then its style, ...), with the name a user knows each by, appended.
    // None by default.
    virtual void displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                       std::vector<std::wstring>& names) const;
    // The properties that apply to the first of the objects (an entity, then its style, ...) that overrides
    // them for this representation, else the defaults.
    ZyDbObjectId getDisplayPropsId(const std::vector<ZyDbObjectId>& objects) const;
    // The same, opened for read; the caller closes it.
    [[nodiscard]] Hosk::ErrorStatus getDisplayProps(const std::vector<ZyDbObjectId>& objects,
                                                    KalDbDispProps*& properties) const;
    // Makes the default properties when there are none: createNewDispProps, their database defaults, their
    // standard values, then setDispRepDefaults; they go into "KAL_DISPLAY_PROPS_DEFAULTS".
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // Copies the default visibility, not the default display properties: a copy has properties of its own.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

    // Draws a sign at each of the entity's warnings that arose along the stream's current block path, in the
    // current coordinates, on streams that show editor symbols. Size 0 takes the sign's default.
    static void drawWarnings(const ZyDbEntity* entity, KalStreamHosk& stream, double size = 0.0);
    // Whether warning signs are drawn at all; they are by default.
    static void setWarningSymbolsVisibility(bool visible);
    static bool warningSymbolsVisibility();

    static constexpr const wchar_t* kDefaultsDictionary = L"KAL_DISPLAY_PROPS_DEFAULTS";

    // A sign at the current origin: a square with its diagonals, of the size in drawing units.
    static void drawStandardBrokenSymbol(KalStreamHosk& stream, double size = kBrokenSymbolSize);
    static constexpr double kBrokenSymbolSize = 10.0;

    // The first stored version that holds the default visibility; an older record keeps the one its class is
    // made with.
    static constexpr std::int16_t kDefaultVisibilityVersion = KalVersion::kCurrent + 1;
    static constexpr std::int16_t kStoredVersion = kDefaultVisibilityVersion;

protected:
    void subClose() override;

private:
    // Records the variables of the named component's sharable on a stream that shares.
    void recordComponentSharable(KalStreamHosk& stream, KalDispRepTData* data, const std::string& componentName) const;

    ZyDbObjectId m_defaultDisplayProps;
    bool m_defaultVisibility = true;
    std::vector<std::wstring> m_similarTo;
};
