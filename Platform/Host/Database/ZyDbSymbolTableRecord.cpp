#include "ZyDbSymbolTableRecord.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kRecordSpec = ZyRxClassSpec::longForm(0, 0, 0, L"", L"ZyDb").withConstructor().withVersions(1, 1);

// Reads the version item of a record kind and refuses a newer one.
bool versionReadable(ZyDbPmfFiler* filer, std::int16_t current, std::int16_t& version)
{
    version = 0;
    filer->readInt16(&version);
    return filer->filerStatus() != Hosk::eOk || version <= current;
}

} // namespace

ZYRX_DEFINE_MEMBERS(ZyDbSymbolTableRecord, ZyDbObject, ZyRxClassSpec::longForm(0, 0, 0, L"", L"ZyDb"));
ZYRX_DEFINE_MEMBERS(ZyDbLinetypeTableRecord, ZyDbSymbolTableRecord, kRecordSpec);
ZYRX_DEFINE_MEMBERS(ZyDbTextStyleTableRecord, ZyDbSymbolTableRecord, kRecordSpec);
ZYRX_DEFINE_MEMBERS(ZyDbDimStyleTableRecord, ZyDbSymbolTableRecord, kRecordSpec);
ZYRX_DEFINE_MEMBERS(ZyDbRegAppTableRecord, ZyDbSymbolTableRecord, kRecordSpec);
ZYRX_DEFINE_MEMBERS(ZyDbViewTableRecord, ZyDbSymbolTableRecord, kRecordSpec);
ZYRX_DEFINE_MEMBERS(ZyDbUcsTableRecord, ZyDbSymbolTableRecord, kRecordSpec);
ZYRX_DEFINE_MEMBERS(ZyDbViewportTableRecord, ZyDbSymbolTableRecord, kRecordSpec);
ZYRX_DEFINE_MEMBERS(ZyDbLayerTableRecord, ZyDbSymbolTableRecord, kRecordSpec);

Hosk::ErrorStatus ZyDbSymbolTableRecord::setName(const std::wstring& name)
{
    if (name.empty()) {
        return Hosk::eEmptyName;
    }
    if (name == m_name) {
        return Hosk::eOk;
    }
    if (database() != nullptr && !isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    auto* table = ZyDbSymbolTable::cast(ZyDbOpenDetail::residentObject(ownerId()));
    if (table != nullptr) {
        ZyDbObjectId holder;
        if (table->getAt(name, holder) == Hosk::eOk && holder != objectId()) {
            return Hosk::eAlreadyExists;
        }
    }
    assertWriteEnabled();
    m_name = name;
    if (table != nullptr) {
        table->markIndexStale();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbSymbolTableRecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->writeInt16(recordVersion());
    filer->writeString(m_name);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbSymbolTableRecord::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    if (!versionReadable(filer, recordVersion(), m_readRecordVersion)) {
        return Hosk::eVersionTooNew;
    }
    std::wstring name;
    filer->readString(&name);
    if (filer->filerStatus() == Hosk::eOk) {
        if (name != m_name) {
            if (auto* table = ZyDbSymbolTable::cast(ZyDbOpenDetail::residentObject(ownerId()))) {
                table->markIndexStale();
            }
        }
        m_name = std::move(name);
    }
    return filer->filerStatus();
}

// ---- Line types and text styles

void ZyDbLinetypeTableRecord::setComments(const std::wstring& text)
{
    setField(m_comments, text);
}

void ZyDbLinetypeTableRecord::setPatternLength(double length)
{
    setField(m_patternLength, length);
}

Hosk::ErrorStatus ZyDbLinetypeTableRecord::setDashes(const std::vector<double>& dashes)
{
    if (!std::all_of(dashes.begin(), dashes.end(), [](double dash) { return std::isfinite(dash); })) {
        return Hosk::eInvalidInput;
    }
    setField(m_dashes, dashes);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLinetypeTableRecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->writeString(m_comments);
    filer->writeDouble(m_patternLength);
    filer->writeUInt32(static_cast<std::uint32_t>(m_dashes.size()));
    for (const double dash : m_dashes) {
        filer->writeDouble(dash);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbLinetypeTableRecord::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->readString(&m_comments);
    filer->readDouble(&m_patternLength);
    std::vector<double> dashes;
    if (readRecordVersion() >= kDashesVersion) {
        std::uint32_t count = 0;
        if (filer->readCount(&count, sizeof(double)) == Hosk::eOk) {
            dashes.resize(count);
            for (double& dash : dashes) {
                filer->readDouble(&dash);
            }
        }
    }
    if (filer->filerStatus() == Hosk::eOk) {
        m_dashes = std::move(dashes);
    }
    return filer->filerStatus();
}

void ZyDbTextStyleTableRecord::setFileName(const std::wstring& name)
{
    setField(m_fileName, name);
}

void ZyDbTextStyleTableRecord::setTextSize(double size)
{
    setField(m_textSize, size);
}

Hosk::ErrorStatus ZyDbTextStyleTableRecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->writeString(m_fileName);
    filer->writeDouble(m_textSize);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbTextStyleTableRecord::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->readString(&m_fileName);
    filer->readDouble(&m_textSize);
    return filer->filerStatus();
}

// ---- Layers

Hosk::ErrorStatus ZyDbLayerTableRecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->writeInt16(m_colorIndex);
    filer->writeHardPointerId(m_linetype);
    filer->writeBool(m_off);
    filer->writeBool(m_frozen);
    filer->writeBool(m_locked);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbLayerTableRecord::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->readInt16(&m_colorIndex);
    filer->readHardPointerId(&m_linetype);
    filer->readBool(&m_off);
    filer->readBool(&m_frozen);
    filer->readBool(&m_locked);
    return filer->filerStatus();
}
