// The wall's stored form by version, its copying and scaling, and what it tells the relation graph.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalStyleAudit.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalScaleInfo.h"
#include "Relations/KalObjReferenceMap.h"
#include "Relations/KalObjectId.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbDatabase.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

// The versions at which items joined the stored form.
constexpr std::int16_t kFirstVersion = 1;
// A version gates what the reader expects: version 1 holds neither the cleanup group nor mergers,
// version 20 adds the cleanup group id right after the style id, 30 adds the merge and custom
// geometry arrays, and 60 adds the component overrides at the end.
constexpr std::int16_t kCleanupGroupVersion = 20;
constexpr std::int16_t kMergersVersion = 30;
constexpr std::int16_t kCompOverridesVersion = 60;

// Reads an embedded roof or floor line into its slot; a stored null leaves the slot empty.
Hosk::ErrorStatus readCutLine(ZyDbPmfFiler* filer, std::unique_ptr<KalWallCutLine>& line, KalImpWall* owner)
{
    // The object read is held here first, so that an early return for a failed read or a wrong
    // class frees it and leaves the wall's slot untouched.
    std::unique_ptr<KalImpObj> object;
    const Hosk::ErrorStatus status = Kal::readObject(filer, object, KalOwner(owner));
    if (status != Hosk::eOk) {
        return status;
    }
    // The cast gives null both for a stored null and for an object of another class; the test on
    // the object itself tells the two apart, and the second case alone is an error.
    KalWallCutLine* read = KalWallCutLine::cast(object.get());
    if (object != nullptr && read == nullptr) {
        return Hosk::eWrongClass;
    }
    // Both pointers name the same object, so ownership is given up here before the slot takes it;
    // otherwise it would be deleted twice.
    static_cast<void>(object.release());
    line.reset(read);
    return Hosk::eOk;
}

} // namespace

// The order of the writes is the stored layout and has to match pmfInFields item by item: ids,
// doubles, roof line before floor line, five arrays, flags, component overrides. A new item needs
// a new version and a matching condition in the reader.
Hosk::ErrorStatus KalImpWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpGeo>(this, filer, [&] {
        filer->writeHardPointerId(m_styleId);
        filer->writeHardPointerId(m_cleanupGroupDefId);
        filer->writeDouble(m_baseHeight);
        filer->writeDouble(m_justificationValue);
        filer->writeDouble(m_instanceWidth);
        filer->writeDouble(m_cleanupRadius);
        // An empty slot is written too, as a null object, so the reader can always expect two line
        // records.
        for (const KalWallCutLine* line : {m_roofLine.get(), m_floorLine.get()}) {
            const Hosk::ErrorStatus status = Kal::writeObject(filer, line);
            if (status != Hosk::eOk) {
                return status;
            }
        }
        for (const KalImpArray* array :
             {&m_modifiers, &m_styleOverrides, &m_interference, &m_mergers, &m_customGeometry}) {
            const Hosk::ErrorStatus status = array->pmfOutFields(filer);
            if (status != Hosk::eOk) {
                return status;
            }
        }
        // The flags come between the arrays and the component overrides because versions before 60
        // end with them.
        filer->writeUInt16(m_flags);
        return m_compOverrides.pmfOutFields(filer);
    });
}

// Reads the layout of pmfOutFields, leaving out what the stored version did not have yet, then
// rebuilds what depends on the fields. Cut lines and arrays report failure at once, while errors
// of the plain reads gather in the filer's status, which is returned at the end.
Hosk::ErrorStatus KalImpWall::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = Kal::readFields<KalImpGeo>(this, filer, [&](std::int16_t version) {
        // Versions between these steps carry no wall fields. Version 25, for example, is neither 1
        // nor 20 and is below 30, so nothing is read, the members keep their values and the result
        // is still eOk.
        const bool hasFields =
            version == kFirstVersion || version == kCleanupGroupVersion || version >= kMergersVersion;
        if (!hasFields) {
            return Hosk::eOk;
        }
        filer->readHardPointerId(&m_styleId);
        if (version != kFirstVersion) {
            filer->readHardPointerId(&m_cleanupGroupDefId);
        }
        filer->readDouble(&m_baseHeight);
        filer->readDouble(&m_justificationValue);
        filer->readDouble(&m_instanceWidth);
        filer->readDouble(&m_cleanupRadius);
        for (std::unique_ptr<KalWallCutLine>* line : {&m_roofLine, &m_floorLine}) {
            const Hosk::ErrorStatus lineStatus = readCutLine(filer, *line, this);
            if (lineStatus != Hosk::eOk) {
                return lineStatus;
            }
        }
        // Version 20 reads these three arrays, version 30 and later all five. The two later ones
        // are appended, which keeps the order in which pmfOutFields writes them.
        std::vector<KalImpArray*> arrays = {&m_modifiers, &m_styleOverrides, &m_interference};
        if (version >= kMergersVersion) {
            arrays.push_back(&m_mergers);
            arrays.push_back(&m_customGeometry);
        }
        for (KalImpArray* array : arrays) {
            const Hosk::ErrorStatus arrayStatus = array->pmfInFields(filer);
            if (arrayStatus != Hosk::eOk) {
                return arrayStatus;
            }
        }
        filer->readUInt16(&m_flags);
        if (version >= kCompOverridesVersion) {
            const Hosk::ErrorStatus overrides = m_compOverrides.pmfInFields(filer);
            if (overrides != Hosk::eOk) {
                return overrides;
            }
        }
        // The first walls had no cleanup group: they take the drawing's standard one, which is no edit.
        if (version == kFirstVersion && filer->filerStatus() == Hosk::eOk) {
            ZyDbDatabase* drawing = database();
            const ZyDbObjectId standard =
                drawing != nullptr ? KalDictCleanupGroupDef::getStandardCleanupGroupDef(drawing) : ZyDbObjectId::kNull;
            // Without a drawing or a standard group, the id keeps the value it had before the
            // read.
            if (!standard.isNull()) {
                m_cleanupGroupDefId = standard;
            }
        }
        return Hosk::eOk;
    });
    if (status != Hosk::eOk) {
        return status;
    }
    // What follows applies to walls loaded from a drawing file; reads through other kinds of filer
    // skip it, so they neither clear the sections nor list the wall for processing after opening.
    if (filer->filerType() == ZyDb::kFileFiler) {
        // The results are dropped: a reference that does not verify must not make the whole wall
        // unreadable.
        for (KalImpArray* array : {&m_interference, &m_mergers, &m_modifiers, &m_customGeometry}) {
            static_cast<void>(array->verifyReferences(false));
        }
        m_sections.clear();
        const ZyDbObject* wall = dbParent();
        KalDatabaseDataQuintor* data = QuintorServices::service() != nullptr && wall != nullptr
                                           ? QuintorServices::service()->getDatabaseData(wall->database())
                                           : nullptr;
        if (data != nullptr) {
            // Every read lists the wall, a second read a second time: the open-time cleanup copes with both.
            data->readInWalls().append(wall->objectId());
            // Set only when the wall was also listed, so the flag and the list of read walls go
            // together.
            m_requiresInitialProcessing = true;
        }
    }
    // The height range is not stored but derived, so it has to follow the reading of the fields
    // and lines.
    updateMinMaxHeight();
    return filer->filerStatus();
}

// Makes this wall a deep copy of another one. The base part is copied before the class is checked,
// so a source that is not a wall still reaches the base and then yields eInvalidInput.
Hosk::ErrorStatus KalImpWall::copyFrom(const ZyRxObject* source)
{
    static_cast<void>(KalImpGeo::copyFrom(source));
    const KalImpWall* wall = cast(source);
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Copying a wall onto itself has to stop here: the loop below resets each line before copying
    // from the source, which would then be the line just deleted.
    if (wall == this) {
        return Hosk::eOk;
    }
    m_styleId = wall->m_styleId;
    m_cleanupGroupDefId = wall->m_cleanupGroupDefId;
    m_baseHeight = wall->m_baseHeight;
    m_justificationValue = wall->m_justificationValue;
    m_instanceWidth = wall->m_instanceWidth;
    m_flags = wall->m_flags;
    m_cleanupRadius = wall->m_cleanupRadius;
    for (const auto& [target, other] :
         {std::pair{&m_floorLine, wall->m_floorLine.get()}, std::pair{&m_roofLine, wall->m_roofLine.get()}}) {
        // Resetting first means that a line the source lacks also disappears here. A line it has
        // is cloned, as each wall owns its own, and the clone is parented to this wall.
        target->reset();
        if (other != nullptr) {
            *target = std::make_unique<KalWallCutLine>(*other);
            (*target)->setParent(this);
        }
    }
    const std::pair<KalImpArray*, const KalImpArray*> arrays[] = {
        {&m_modifiers, &wall->m_modifiers},
        {&m_compOverrides, &wall->m_compOverrides},
        {&m_styleOverrides, &wall->m_styleOverrides},
        {&m_interference, &wall->m_interference},
        {&m_mergers, &wall->m_mergers},
        {&m_customGeometry, &wall->m_customGeometry},
    };
    for (const auto& [target, other] : arrays) {
        const Hosk::ErrorStatus status = target->copyFrom(other);
        if (status != Hosk::eOk) {
            return status;
        }
    }
    // The height range and both caches were computed from the previous geometry, so they are
    // renewed after all the data they could depend on has been replaced.
    updateMinMaxHeight();
    resetCompCurvesCache();
    resetRoofFloorLineProfileCache();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWall::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpGeo::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // A setter that refuses the scaled value (a base height scaled by 0) leaves the field as it was.
    static_cast<void>(setBaseHeight(std::fabs(scale.zFactor()) * m_baseHeight));
    // Absolute factors keep sizes positive under mirroring: with a y factor of -2 a width of 100
    // becomes 200, not -200. Height follows z, width y and cleanup radius x.
    static_cast<void>(setInstanceWidth(std::fabs(scale.yFactor()) * m_instanceWidth));
    static_cast<void>(setCleanupRadius(std::fabs(scale.xFactor()) * m_cleanupRadius));
    for (KalWallCutLine* line : {m_floorLine.get(), m_roofLine.get()}) {
        if (line != nullptr) {
            const Hosk::ErrorStatus lineStatus = line->scaleBy(scale);
            if (lineStatus != Hosk::eOk) {
                return lineStatus;
            }
        }
    }
    // Interference and merge records name other objects, which scale themselves.
    for (KalImpArray* array : {&m_modifiers, &m_compOverrides, &m_styleOverrides, &m_customGeometry}) {
        const Hosk::ErrorStatus arrayStatus = array->scaleBy(scale);
        if (arrayStatus != Hosk::eOk) {
            return arrayStatus;
        }
    }
    return Hosk::eOk;
}

void KalImpWall::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpGeo::getReferencedObjects(references);
    references.add(m_styleId, KalRelation::kPlain);
    references.add(m_cleanupGroupDefId, KalRelation::kPlain);
    for (const KalImpArray* array : {&m_styleOverrides, &m_modifiers, &m_interference, &m_mergers, &m_customGeometry}) {
        array->getReferencedObjects(references);
    }
}

// Both checks run even if the first one fails, so interference records are always verified. The
// base's error takes precedence; the interference status is returned when the base reports eOk.
Hosk::ErrorStatus KalImpWall::verifyReferences(bool fixErrors)
{
    const Hosk::ErrorStatus status = KalImpGeo::verifyReferences(fixErrors);
    const Hosk::ErrorStatus interference = m_interference.verifyReferences(fixErrors);
    return status != Hosk::eOk ? status : interference;
}

// Looks at the newest change record. If it comes from a class in the table, a record for the
// wall's own parameter is appended behind it and the base is not called; otherwise, or with no
// records, the base handles the change.
void KalImpWall::parameterChanged(KalParamContainer& records)
{
    // A change of an owned record is a change of the wall's parameter that covers it.
    struct Owned {
        // Held as a function rather than as its result, so the table can be a compile-time
        // constant and the class is looked up on each call.
        ZyRxClass* (*desc)();
        Parameter parameter;
    };
    static constexpr Owned kOwned[] = {
        {&KalWallCutLine::desc, kCutLineParam},
        {&KalWallModifier::desc, kModifiersParam},
        {&KalWallCompOverride::desc, kCompOverridesParam},
        {&KalWallStyleEndcapOverride::desc, kStyleOverridesParam},
        {&KalWallStylePriorityOverride::desc, kStyleOverridesParam},
        {&KalWallCleanupRadiusOverride::desc, kStyleOverridesParam},
        {&KalWallInterference::desc, kInterferenceParam},
        {&KalWallMergeInfo::desc, kMergedWallsParam},
    };
    const KalParamInfo* last = records.last();
    if (last != nullptr) {
        for (const Owned& owned : kOwned) {
            if (last->comesFrom(owned.desc())) {
                records.append(owned.parameter, KalDbWall::desc(), KalParam::kAllFlags, dbParent());
                return;
            }
        }
    }
    KalImpGeo::parameterChanged(records);
}

// Problems are reported through the audit info, not the return value: each partial result is
// dropped so that one failing item does not stop the others from being audited.
Hosk::ErrorStatus KalImpWall::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpGeo::audit(info));
    ZyDbObject* wall = dbParent();
    if (wall == nullptr || info == nullptr) {
        return Hosk::eOk;
    }
    // The standard style is supplied as a callback, and a replacement goes through setStyleId
    // rather than straight into the field.
    static_cast<void>(Kal::auditStyleReference(
        info, wall, m_styleId, KalDbWallStyle::desc(),
        [wall] { return KalDictWallStyle::getStandardWallStyle(wall->database()); },
        [this](ZyDbObjectId standard) { return setStyleId(standard); }));
    for (KalWallCutLine* line : {m_roofLine.get(), m_floorLine.get()}) {
        if (line != nullptr) {
            static_cast<void>(line->audit(info));
        }
    }
    for (KalImpArray* array : {&m_modifiers, &m_styleOverrides, &m_interference, &m_mergers, &m_customGeometry}) {
        static_cast<void>(array->audit(info));
    }
    if (info->fixErrors()) {
        for (KalImpArray* array : {&m_interference, &m_mergers, &m_modifiers, &m_customGeometry}) {
            static_cast<void>(array->verifyReferences(false));
        }
    }
    return Hosk::eOk;
}

void KalImpWall::enhancedReferenceMessage(int kind, ZyDbObjectId id)
{
    // An unloaded reference changes nothing that the wall keeps.
    if (kind == KalEnhancedMessage::kReferenceUnloaded) {
        return;
    }
    // The base hears of the message first, then the interference records; the wall's other arrays
    // are not told from here.
    KalImpGeo::enhancedReferenceMessage(kind, id);
    m_interference.enhancedReferenceMessage(kind, id);
}
