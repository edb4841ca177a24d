// The display representation manager. Subsystems register their representation classes with the names of the
// standard sets they belong to; the manager makes, in each drawing, one representation of every registered
// class (in "KAL_DISP_REPS", keyed by class name), the standard sets with their members in registration order,
// and the standard configuration, which is view dependent: Plan from above, Elevation from the four
// horizontal axis directions and Model from any other direction. It makes them outside undo and adds only what
// is missing, so that a drawing that is saved and read again gains no duplicates.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <memory>
#include <string>
#include <vector>

class ZyDbDatabase;
class ZyRxClass;

class KalDispRepMgr {
public:
    static constexpr const wchar_t* kRepresentationsDictionary = L"KAL_DISP_REPS";
    static constexpr const wchar_t* kStandardConfiguration = L"Standard";

    KalDispRepMgr();
    ~KalDispRepMgr();
    KalDispRepMgr(const KalDispRepMgr&) = delete;
    KalDispRepMgr& operator=(const KalDispRepMgr&) = delete;

    // The manager of the process.
    static KalDispRepMgr& instance();

    // Registers a representation class as a member of the named standard sets. Registering again adds the new
    // set names; the class keeps its place in the order. While any class is registered, every drawing that is
    // created or read gets its missing records.
    static void registerView(const ZyRxClass* representationClass, const std::vector<std::wstring>& setNames);
    static void unregisterView(const ZyRxClass* representationClass);

    // Adds what the drawing lacks of the representations, sets and configuration, without an undo step.
    // Nothing happens while initialization is suspended.
    [[nodiscard]] Hosk::ErrorStatus ensureDrawingRecords(ZyDbDatabase* database);
    // Suspends the creation of missing records until the matching pop; pushes nest.
    void pushInitialization(bool enabled);
    void popInitialization();

    // The representation in another drawing that stands for this one: of the same class under the same name in
    // that drawing's representations, so that a user copy maps to the user copy of that name. eKeyNotFound when
    // the other drawing has none, and a failure to open the representation is returned as it came.
    [[nodiscard]] Hosk::ErrorStatus getViewIdFromXref(ZyDbObjectId representation, ZyDbDatabase* otherDrawing,
                                                      ZyDbObjectId& mapped) const;
    // A user copy of a representation: one of the same class with the same settings, filed in the template's
    // drawing under the name, with default display properties of its own that copy the template's. eInvalidInput
    // for an empty name, eDuplicateKey for one that a representation of the drawing already has; a template that
    // does not open gives its status. Out: the new representation and its properties, null on failure.
    [[nodiscard]] Hosk::ErrorStatus createUserRepFrom(ZyDbObjectId templateRepresentation, const std::wstring& name,
                                                      ZyDbObjectId& representation, ZyDbObjectId& properties) const;
    // The drawing's representation of exactly this class, ignoring user copies; null when it has none.
    ZyDbObjectId getViewId(ZyDbDatabase* database, const ZyRxClass* representationClass) const;
    // Appends the drawing's representations that draw the entity class, in registration order: each class's
    // own, then the user copies of that class in the order of their names.
    void getAllViewsFor(ZyDbDatabase* database, const ZyRxClass* entityClass, std::vector<ZyDbObjectId>& ids) const;
    // The representations that draw the entity class in the drawing's current viewport.
    std::vector<ZyDbObjectId> getViewIdsUsedInCurrentVport(ZyDbDatabase* database, const ZyRxClass* entityClass) const;
    // The current viewport's configuration, else the default one.
    ZyDbObjectId viewConfigIdForCurrentVport(ZyDbDatabase* database) const;
    ZyDbObjectId defaultViewConfigId(ZyDbDatabase* database) const;

private:
    class DrawingEvents;
    struct Registration {
        const ZyRxClass* representationClass;
        std::vector<std::wstring> setNames;
    };

    static std::wstring keyOf(const ZyRxClass* representationClass);
    ZyDbObjectId representationsDictionary(ZyDbDatabase* database, bool create) const;
    [[nodiscard]] Hosk::ErrorStatus ensureRepresentations(ZyDbDatabase* database);
    [[nodiscard]] Hosk::ErrorStatus ensureSets(ZyDbDatabase* database);
    [[nodiscard]] Hosk::ErrorStatus ensureConfiguration(ZyDbDatabase* database);

    std::vector<Registration> m_registrations;
    // The pushes of initialization, innermost last; the count of those that suspend.
    std::vector<bool> m_pushes;
    int m_suspended = 0;
    std::unique_ptr<DrawingEvents> m_events;
};
