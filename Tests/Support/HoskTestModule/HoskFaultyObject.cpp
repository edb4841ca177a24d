/*
 * Files a count after the base class's fields and a version number, and lets an audit report and
 * mend a negative one. Reading accepts either sign, so a count of -3 survives saving and loading
 * until an audit meets it.
 */
#include "HoskTestModule/HoskFaultyObject.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

#include <string>

namespace {

constexpr std::int16_t kVersion = 1;

} // namespace

ZYRX_DEFINE_MEMBERS(HoskFaultyObject, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"HOSK_FAULTY_OBJECT", L"HoskTests")
                        .withConstructor()
                        .withVersions(kVersion, kVersion));

Hosk::ErrorStatus HoskFaultyObject::audit(ZyDbAuditInfo* info)
{
    if (m_count >= 0)
        return Hosk::eOk;
    info->errorsFound(1);
    info->printError(L"Count", std::to_wstring(m_count), L"not negative", L"0");
    if (info->fixErrors()) {
        setCount(0);
        info->errorsFixed(1);
    }
    // The status is eOk even for a bad count: the caller learns of the error, and of its mending,
    // through info alone.
    return Hosk::eOk;
}

Hosk::ErrorStatus HoskFaultyObject::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfOutFields(filer);
    if (base != Hosk::eOk)
        return base;
    filer->writeInt16(kVersion);
    filer->writeInt32(m_count);
    return filer->filerStatus();
}

Hosk::ErrorStatus HoskFaultyObject::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfInFields(filer);
    if (base != Hosk::eOk)
        return base;
    std::int16_t version = 0;
    filer->readInt16(&version);
    // Tested before the count is read, so a record of version 2 leaves m_count untouched.
    if (version > kVersion)
        return Hosk::eVersionTooNew;
    filer->readInt32(&m_count);
    return filer->filerStatus();
}
