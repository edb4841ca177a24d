#include "Relations/KalDbBlockRefPath.h"

#include "Dictionaries/KalDict.h"
#include "Objects/KalRegistration.h"
#include "Relations/KalObjRelGraph.h"
#include "Utils/KalNoUndoScope.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

ZYRX_DEFINE_MEMBERS(KalDbBlockRefPath, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_BLOCKREF_PATH", L"").withConstructor());

namespace {

constexpr std::int16_t kVersion = KalVersion::kCurrent;
// The key under which a dictionary makes a fresh name.
constexpr const wchar_t* kFreshKey = L"*";

} // namespace

ZyDbObjectId KalDbBlockRefPath::intern(ZyDbDatabase* database, const std::vector<ZyDbObjectId>& path)
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database);
    if (path.empty() || graph == nullptr) {
        return ZyDbObjectId::kNull;
    }
    const ZyDbObjectId known = graph->findPathRecord(path);
    if (!known.isNull()) {
        return known;
    }
    const KalNoUndoScope noUndo(*database);
    KalDict dictionary(kDictionaryName, desc(), nullptr, true, database);
    ZyDbObjectPointer<ZyDbDictionary> paths(dictionary.dictionaryId(), ZyDb::kForWrite);
    if (!paths) {
        return ZyDbObjectId::kNull;
    }
    auto record = std::make_unique<KalDbBlockRefPath>();
    record->m_path = path;
    KalDbBlockRefPath* raw = record.get();
    ZyDbObjectId id;
    if (paths->setAt(kFreshKey, record, id) != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    static_cast<void>(raw->close());
    graph->addPathRecord(path, id);
    return id;
}

std::vector<ZyDbObjectId> KalDbBlockRefPath::pathOf(ZyDbObjectId pathId)
{
    const auto* record = KalDbBlockRefPath::cast(ZyDbOpenDetail::residentObject(pathId));
    return record != nullptr ? record->m_path : std::vector<ZyDbObjectId>{};
}

Hosk::ErrorStatus KalDbBlockRefPath::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus status = ZyDbObject::pmfOutFields(filer);
    if (status != Hosk::eOk) {
        return status;
    }
    filer->writeInt16(kVersion);
    filer->writeUInt32(static_cast<std::uint32_t>(m_path.size()));
    for (const ZyDbObjectId reference : m_path) {
        filer->writeSoftPointerId(reference);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus KalDbBlockRefPath::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = ZyDbObject::pmfInFields(filer);
    if (status != Hosk::eOk) {
        return status;
    }
    std::int16_t version = 0;
    filer->readInt16(&version);
    if (version > kVersion) {
        return Hosk::eVersionTooNew;
    }
    std::uint32_t count = 0;
    filer->readUInt32(&count);
    // The entries are ids, which the filer keeps beside its bytes: a count above the ids left is damage.
    if (filer->filerStatus() != Hosk::eOk || count > filer->idsRemaining()) {
        filer->setFilerStatus(Hosk::eEndOfData);
        return filer->filerStatus();
    }
    m_path.assign(count, ZyDbObjectId::kNull);
    for (ZyDbObjectId& reference : m_path) {
        filer->readSoftPointerId(&reference);
    }
    return filer->filerStatus();
}
