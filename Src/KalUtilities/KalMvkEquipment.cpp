#include "KalUtilities/KalMvkEquipment.h"

#include "Dictionaries/KalDbDictRecord.h"
#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalImpObj.h"

#include "ZyDbOpen.h"

void KalMvkEquipment::multipleSubst(std::wstring& text, std::wstring_view search, std::wstring_view replacement)
{
    if (search.empty()) {
        return;
    }
    std::wstring result;
    std::size_t from = 0;
    for (std::size_t found = text.find(search); found != std::wstring::npos; found = text.find(search, from)) {
        result.append(text, from, found - from);
        result.append(replacement);
        from = found + search.size();
    }
    result.append(text, from);
    text = std::move(result);
}

namespace {

ZyDbObjectId plainId(ZyDbObjectId id)
{
    return id;
}
ZyDbObjectId plainId(const KalDbObjectId& id)
{
    return id.objectId();
}
ZyDbObjectId plainId(const KalObjectId& id)
{
    return id.id;
}

// A reference without a path, interned in the drawing of the object it names.
template <class Target>
Target referenceTo(ZyDbObjectId id);
template <>
ZyDbObjectId referenceTo<ZyDbObjectId>(ZyDbObjectId id)
{
    return id;
}
template <>
KalObjectId referenceTo<KalObjectId>(ZyDbObjectId id)
{
    return KalObjectId{id, {}};
}
template <>
KalDbObjectId referenceTo<KalDbObjectId>(ZyDbObjectId id)
{
    KalDbObjectId reference;
    reference.set(KalObjectId{id, {}}, id.database());
    return reference;
}

template <class Source>
void toPlainVector(const std::vector<Source>& source, std::vector<ZyDbObjectId>& target)
{
    target.clear();
    target.reserve(source.size());
    for (const Source& id : source) {
        target.push_back(plainId(id));
    }
}

template <class Target>
void fromPlainVector(const std::vector<ZyDbObjectId>& source, std::vector<Target>& target)
{
    target.clear();
    target.reserve(source.size());
    for (const ZyDbObjectId id : source) {
        target.push_back(referenceTo<Target>(id));
    }
}

template <class Source>
void toArray(const std::vector<Source>& source, ZyArray<ZyDbObjectId>& target)
{
    target.setLogicalLength(0);
    for (const Source& id : source) {
        target.append(plainId(id));
    }
}

template <class Target>
void fromArray(const ZyArray<ZyDbObjectId>& source, std::vector<Target>& target)
{
    target.clear();
    target.reserve(static_cast<std::size_t>(source.length()));
    for (int index = 0; index < source.length(); ++index) {
        target.push_back(referenceTo<Target>(source[index]));
    }
}

} // namespace

Hosk::ErrorStatus KalMvkEquipment::setString(const KalImpObj* imp, const std::wstring& text, std::wstring& field)
{
    if (imp == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (text.size() > kMaxSetStringLength) {
        return Hosk::eTextTooLong;
    }
    if (text == field) {
        return Hosk::eOk;
    }
    imp->assertParentWriteEnabled();
    field = text;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMvkEquipment::setStyleReference(const KalImpObj* imp, ZyDbObjectId id, ZyDbObjectId& field)
{
    if (imp == nullptr) {
        return Hosk::eNullPointer;
    }
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (id == field) {
        return Hosk::eOk;
    }
    imp->assertParentWriteEnabled();
    field = id;
    imp->recordParentReferencesModified();
    return Hosk::eOk;
}

void KalMvkEquipment::convertToDictRecNames(const std::vector<ZyDbObjectId>& records, std::vector<std::wstring>& names)
{
    const kaltl::recordIdToName nameOf;
    for (const ZyDbObjectId record : records) {
        names.push_back(nameOf(record));
    }
}

void KalMvkEquipment::vector2array(const std::vector<ZyDbObjectId>& source, ZyArray<ZyDbObjectId>& target)
{
    toArray(source, target);
}
void KalMvkEquipment::vector2array(const std::vector<KalDbObjectId>& source, ZyArray<ZyDbObjectId>& target)
{
    toArray(source, target);
}
void KalMvkEquipment::vector2array(const std::vector<KalObjectId>& source, ZyArray<ZyDbObjectId>& target)
{
    toArray(source, target);
}
void KalMvkEquipment::array2vector(const ZyArray<ZyDbObjectId>& source, std::vector<ZyDbObjectId>& target)
{
    fromArray(source, target);
}
void KalMvkEquipment::array2vector(const ZyArray<ZyDbObjectId>& source, std::vector<KalDbObjectId>& target)
{
    fromArray(source, target);
}
void KalMvkEquipment::array2vector(const ZyArray<ZyDbObjectId>& source, std::vector<KalObjectId>& target)
{
    fromArray(source, target);
}
void KalMvkEquipment::KalDbObjectIdVect2ZyDbObjectIdVect(const std::vector<KalDbObjectId>& source,
                                                         std::vector<ZyDbObjectId>& target)
{
    toPlainVector(source, target);
}
void KalMvkEquipment::ZyDbObjectIdVect2KalDbObjectIdVect(const std::vector<ZyDbObjectId>& source,
                                                         std::vector<KalDbObjectId>& target)
{
    fromPlainVector(source, target);
}
void KalMvkEquipment::KalObjectIdVect2ZyDbObjectIdVect(const std::vector<KalObjectId>& source,
                                                       std::vector<ZyDbObjectId>& target)
{
    toPlainVector(source, target);
}
void KalMvkEquipment::ZyDbObjectIdVect2KalObjectIdVect(const std::vector<ZyDbObjectId>& source,
                                                       std::vector<KalObjectId>& target)
{
    fromPlainVector(source, target);
}

std::wstring kaltl::recordIdToName::operator()(ZyDbObjectId record) const
{
    const KalDbObjectPointer<KalDbDictRecord> opened(record, ZyDb::kForRead);
    return opened.openStatus() == Hosk::eOk ? opened->getName() : std::wstring();
}
