// Wall model display properties of releases before 4: those releases gave wall model views, and the overrides
// of walls and wall styles for them, display properties of the common wall class. An insert converts what it
// brings in.
#include "App/QuintorEventReactor.h"
#include "App/QuintorEventReactorImp.h"

#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Dictionaries/KalExtDict.h"
#include "Objects/KalDbEntity.h"
#include "Objects/KalDbObject.h"
#include "Objects/KalDbObjectPointer.h"
#include "Overrides/KalOverride.h"

#include "ZyDbDictionary.h"
#include "ZyDbIdMapping.h"
#include "ZyDbOpen.h"

#include <algorithm>
#include <memory>

namespace {

// The typed open does the test: it succeeds only for an object of the wall model class. False
// therefore covers both common wall properties and an identifier that cannot be opened at all; the
// copy that follows tells those two apart.
bool isWallModelProps(ZyDbObjectId properties)
{
    const ZyDbObjectPointer<KalDbDispPropsWallModel> opened(properties, ZyDb::kForRead);
    return opened.openStatus() == Hosk::eOk;
}

// Shared body of the two public overloads, for entities and for other objects. Each matching
// override gets a filled copy first, then the copy enters the dictionary, the override is pointed
// at it, and the old entry is taken out last. With three overrides of which only the second serves
// a listed representation, the first and third are left alone.
template <class Owner>
Hosk::ErrorStatus updateOverridesOf(Owner* owner, const std::vector<ZyDbObjectId>& representations, bool byMaterial)
{
    if (owner == nullptr) {
        return Hosk::eNullPointer;
    }
    for (int index = 0; index < owner->overrideCount(); ++index) {
        auto* override = KalOverrideDispProps::cast(owner->getOverrideAt(index));
        // Skipped are overrides of another kind, those for a view outside the list, and those
        // converted already, so running this twice changes nothing more.
        if (override == nullptr ||
            std::find(representations.begin(), representations.end(), override->viewId()) == representations.end() ||
            isWallModelProps(override->displayPropsId())) {
            continue;
        }
        auto converted = std::make_unique<KalDbDispPropsWallModel>();
        // A failed copy skips just this override, before the owner is touched; the new object is
        // freed by its pointer.
        if (QuintorEventReactorImp::copyWallDispPropsFromBaseClass(override->displayPropsId(), converted.get()) !=
            Hosk::eOk) {
            continue;
        }
        QuintorEventReactorImp::turnMaterialsOn(converted.get(), byMaterial);
        // The overrides dictionary takes new entries only from an owner open for write.
        const KalReadToWrite writable(owner);
        if (writable.status() != Hosk::eOk) {
            return writable.status();
        }
        // The call below takes a reference to a pointer of the base type, which a pointer to the
        // derived type cannot bind to, hence the move into a second variable.
        std::unique_ptr<ZyDbObject> added = std::move(converted);
        ZyDbObjectId convertedId;
        if (const Hosk::ErrorStatus status = KalOverride::addToOverrideExtDictAndClose(owner, added, convertedId);
            status != Hosk::eOk) {
            return status;
        }
        // Read before the next step overwrites it; the removal below needs the old identifier.
        const ZyDbObjectId old = override->displayPropsId();
        owner->assertWriteEnabled();
        override->setDisplayPropsId(convertedId);
        // If the removal fails, the override already uses the new properties and only the old
        // dictionary entry remains.
        if (const Hosk::ErrorStatus status = QuintorEventReactorImp::removeOrphanDispPropFromDict(owner, old);
            status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

} // namespace

Hosk::ErrorStatus QuintorEventReactorImp::updateWallModelDispRep(KalDbDispRepWallModel* representation,
                                                                 ZyDbDatabase* database, bool byMaterial)
{
    if (representation == nullptr || database == nullptr) {
        return Hosk::eNullPointer;
    }
    // Kept because the reference is cleared below, while the copy still needs the old properties
    // as its source.
    const ZyDbObjectId old = representation->defaultDisplayProps();
    if (isWallModelProps(old)) {
        return Hosk::eOk;
    }
    representation->setDefaultDisplayProps(ZyDbObjectId());
    if (const Hosk::ErrorStatus status = representation->subSetDatabaseDefaults(database); status != Hosk::eOk) {
        return status;
    }
    // The identifier is read again here: it now names the defaults just set up, not the old ones.
    ZyDbObjectPointer<KalDbDispPropsWall> defaults(representation->defaultDisplayProps(), ZyDb::kForWrite);
    if (defaults.openStatus() != Hosk::eOk) {
        return defaults.openStatus();
    }
    const Hosk::ErrorStatus status = copyWallDispPropsFromBaseClass(old, defaults.object());
    // Runs even if the copy failed, so the new defaults get their material switches either way;
    // the caller still receives the copy's status.
    turnMaterialsOn(defaults.object(), byMaterial);
    return status;
}

// The new properties must not be null, as they are used without a test. They may be of the wall
// model class, which both callers pass or expect.
Hosk::ErrorStatus QuintorEventReactorImp::copyWallDispPropsFromBaseClass(ZyDbObjectId oldProperties,
                                                                         KalDbDispPropsWall* newProperties)
{
    const ZyDbObjectPointer<KalDbDispPropsWall> old(oldProperties, ZyDb::kForRead);
    if (old.openStatus() != Hosk::eOk) {
        return old.openStatus();
    }
    return newProperties->copyFrom(old.object());
}

void QuintorEventReactorImp::turnMaterialsOn(KalDbDispPropsWall* properties, bool byMaterial)
{
    // A component may follow its material (the first switch) and does so when the second is on as well.
    const KalImpArray& components = properties->components();
    for (int index = 0; index < components.count(); ++index) {
        // Entries of another class give null and are left as they are.
        if (auto* component = components.atAs<KalDispCompEnt>(index)) {
            static_cast<void>(component->setByMaterial(true));
            static_cast<void>(component->setByMaterialDisplay(byMaterial));
        }
    }
    // Done after the loop, so the warning ends with both switches off even if the array holds it
    // too. With byMaterial false the other components end as on and off, with true as on and on.
    if (KalDispCompEnt* warning = properties->warningComponentProps()) {
        static_cast<void>(warning->setByMaterial(false));
        static_cast<void>(warning->setByMaterialDisplay(false));
    }
}

Hosk::ErrorStatus QuintorEventReactorImp::updateDispPropsOverrides(KalDbEntity* owner,
                                                                   const std::vector<ZyDbObjectId>& representations,
                                                                   bool byMaterial)
{
    return updateOverridesOf(owner, representations, byMaterial);
}

Hosk::ErrorStatus QuintorEventReactorImp::updateDispPropsOverrides(KalDbObject* owner,
                                                                   const std::vector<ZyDbObjectId>& representations,
                                                                   bool byMaterial)
{
    return updateOverridesOf(owner, representations, byMaterial);
}

// Finds the entry by the identifier of its object, so the caller need not know its key.
Hosk::ErrorStatus QuintorEventReactorImp::removeOrphanDispPropFromDict(ZyDbObject* owner, ZyDbObjectId oldProperties)
{
    ZyDbDictionary* overrides = nullptr;
    const Hosk::ErrorStatus opened =
        Kal::openSubExtDict(owner, KalOverride::kOverridesDictionary, ZyDb::kForWrite, false, overrides);
    if (opened != Hosk::eOk) {
        return opened;
    }
    const Hosk::ErrorStatus status = overrides->remove(oldProperties);
    // Closed whether or not the removal worked; the removal's status is the one returned.
    static_cast<void>(overrides->close());
    return status;
}

// Walks the clones of an insert and converts wall styles through their overrides and wall model
// representations through their defaults.
void QuintorEventReactor::sEndDeepCloneV4WallModelDispPropsUpdate(const ZyDbIdMapping& mapping)
{
    // Other kinds of deep clone, such as a copy within a drawing, are left alone.
    if (mapping.deepCloneContext() != ZyDb::kDcInsert && mapping.deepCloneContext() != ZyDb::kDcInsertCopy) {
        return;
    }
    ZyDbDatabase* destination = mapping.destDb();
    std::vector<ZyDbObjectId> representations;
    // Gathered once for the whole drawing, so a style's override may serve a representation that
    // was there before the insert. If the list is empty, no style override matches, but cloned
    // representations are still converted below.
    sGetObjectsOfType(representations, destination, KalDbDispRepWallModel::desc(), true);
    for (ZyDbIdMappingIter iterator(mapping); !iterator.done(); iterator.next()) {
        ZyDbIdPair pair;
        // Pairs that were mapped without being cloned name objects the insert did not create.
        if (!iterator.getMap(pair) || !pair.isCloned || pair.value.isNull()) {
            continue;
        }
        KalDbObjectPointer<KalDbObject> clone(pair.value, ZyDb::kForRead);
        if (clone.openStatus() != Hosk::eOk) {
            continue;
        }
        if (KalDbWallStyle::cast(clone.object()) != nullptr) {
            // The status is dropped so that one style that fails does not stop the others.
            static_cast<void>(QuintorEventReactorImp::updateDispPropsOverrides(clone.object(), representations, true));
        } else if (auto* representation = KalDbDispRepWallModel::cast(clone.object())) {
            // The clone was opened for read; only a representation about to change is raised to
            // write, and the guard lasts for this branch alone.
            const KalReadToWrite writable(representation);
            if (writable.status() == Hosk::eOk) {
                static_cast<void>(QuintorEventReactorImp::updateWallModelDispRep(representation, destination, false));
            }
        }
    }
}
