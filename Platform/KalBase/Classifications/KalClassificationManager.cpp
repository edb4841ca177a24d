#include "Classifications/KalClassificationManager.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"

namespace {

// The entry of `dictionaryId` under `name`, else under `otherName` when that is another name.
Hosk::ErrorStatus findEntry(ZyDbObjectId dictionaryId, const std::wstring& name, const std::wstring& otherName,
                            ZyDbObjectId& id)
{
    id = ZyDbObjectId::kNull;
    ZyDbObjectPointer<ZyDbDictionary> dictionary(dictionaryId, ZyDb::kForRead);
    if (dictionary.openStatus() != Hosk::eOk)
        return dictionary.openStatus();
    Hosk::ErrorStatus status = dictionary->getAt(name, id);
    if (status != Hosk::eOk && otherName != name)
        status = dictionary->getAt(otherName, id);
    if (status != Hosk::eOk)
        id = ZyDbObjectId::kNull;
    return status;
}

// A new, empty dictionary under `name` in `dictionaryId`.
Hosk::ErrorStatus addEntry(ZyDbObjectId dictionaryId, const std::wstring& name, ZyDbObjectId& id)
{
    id = ZyDbObjectId::kNull;
    ZyDbObjectPointer<ZyDbDictionary> dictionary(dictionaryId, ZyDb::kForWrite);
    if (dictionary.openStatus() != Hosk::eOk)
        return dictionary.openStatus();
    auto entry = std::make_unique<ZyDbDictionary>();
    ZyDbDictionary* raw = entry.get();
    const Hosk::ErrorStatus status = dictionary->setAt(name, entry, id);
    if (status == Hosk::eOk)
        static_cast<void>(raw->close());
    return status;
}

// Moves the entry under `from` to `to`, unless there is none or `to` is taken.
void renameEntry(ZyDbObjectId dictionaryId, const std::wstring& from, const std::wstring& to)
{
    if (from == to)
        return;
    {
        ZyDbObjectPointer<ZyDbDictionary> dictionary(dictionaryId, ZyDb::kForRead);
        if (dictionary.openStatus() != Hosk::eOk || !dictionary->has(from) || dictionary->has(to))
            return;
    }
    ZyDbObjectPointer<ZyDbDictionary> dictionary(dictionaryId, ZyDb::kForWrite);
    if (dictionary.openStatus() != Hosk::eOk)
        return;
    ZyDbObjectId moved;
    if (dictionary->remove(from, moved) != Hosk::eOk)
        return;
    if (dictionary->setAt(to, moved) != Hosk::eOk)
        static_cast<void>(dictionary->setAt(from, moved)); // keep the entry where it was
}

// The drawing's dictionary of classifications, made when `create` allows.
Hosk::ErrorStatus classificationsDictionary(ZyDbDatabase* database, bool create, ZyDbObjectId& id)
{
    const ZyDbObjectId namedId = database->namedObjectsDictionaryId();
    const Hosk::ErrorStatus found = findEntry(namedId, KalClassificationManager::kClassificationsDictionary,
                                              KalClassificationManager::kClassificationsDictionary, id);
    if (found == Hosk::eOk || !create)
        return found;
    return addEntry(namedId, KalClassificationManager::kClassificationsDictionary, id);
}

} // namespace

KalClassificationManager::KalClassificationManager(const ZyRxClass* appliesTo, std::wstring title)
    : m_appliesTo(appliesTo), m_title(std::move(title))
{
}

KalClassificationManager::~KalClassificationManager() = default;

void KalClassificationManager::initTranslator() {}

void KalClassificationManager::setTranslator(std::unique_ptr<KalNameTranslatorDictRecordName> translator)
{
    m_translator = std::move(translator);
}

std::wstring KalClassificationManager::otherName(const std::wstring& name) const
{
    if (m_translator == nullptr)
        return name;
    const std::wstring local = m_translator->toLocal(name);
    return local != name ? local : m_translator->toEnglish(name);
}

Hosk::ErrorStatus KalClassificationManager::definitionDictionary(ZyDbDatabase* database, bool translateNames,
                                                                 bool create, ZyDbObjectId& id) const
{
    ZyDbObjectId topId;
    const Hosk::ErrorStatus top = classificationsDictionary(database, create, topId);
    if (top != Hosk::eOk) {
        id = ZyDbObjectId::kNull;
        return top;
    }
    const Hosk::ErrorStatus found = findEntry(topId, m_title, translateNames ? otherName(m_title) : m_title, id);
    if (found == Hosk::eOk || !create)
        return found;
    return addEntry(topId, m_title, id);
}

Hosk::ErrorStatus KalClassificationManager::getClassification(ZyDbDatabase* database, const std::wstring& name,
                                                              ZyDbObjectId& id, bool translateNames,
                                                              bool createIfMissing)
{
    id = ZyDbObjectId::kNull;
    if (database == nullptr || name.empty())
        return Hosk::eInvalidInput;
    ZyDbObjectId definitionId;
    const Hosk::ErrorStatus definition = definitionDictionary(database, translateNames, createIfMissing, definitionId);
    if (definition != Hosk::eOk)
        return definition;
    const Hosk::ErrorStatus found = findEntry(definitionId, name, translateNames ? otherName(name) : name, id);
    if (found == Hosk::eOk || !createIfMissing)
        return found;
    return addEntry(definitionId, name, id);
}

void KalClassificationManager::updateAlternateName(ZyDbDatabase* database)
{
    if (database == nullptr || m_translator == nullptr)
        return;
    ZyDbObjectId topId;
    if (classificationsDictionary(database, false, topId) != Hosk::eOk)
        return;
    renameEntry(topId, m_title, m_translator->toLocal(m_title));
    ZyDbObjectId definitionId;
    if (findEntry(topId, m_title, m_translator->toLocal(m_title), definitionId) != Hosk::eOk)
        return;
    for (const auto& [englishName, localName] : m_translator->entries())
        renameEntry(definitionId, englishName, localName);
}
