// Drawing settings: records of the drawing's dictionary "KAL_VARS", one per kind, found by a key that need not
// be the class's name. get makes a missing record with its standard values. A modified close calls
// onModified, then initStateFlags, so that a record can pass its change on and recompute what it derives.
#pragma once

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

#include <string>

class KalDbVars : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbVars);

    static constexpr const wchar_t* kDictionaryName = L"KAL_VARS";

    KalDbVars() = default;
    explicit KalDbVars(bool noImplementation) : KalDbObject(noImplementation) {}

    // The record under the key, or null.
    static ZyDbObjectId find(ZyDbDatabase* database, const std::wstring& key);
    // The record of the class under the key, made with its standard values when missing, opened in the
    // mode; null when the drawing has no such record and it cannot be made.
    static KalDbVars* get(ZyDbDatabase* database, const std::wstring& key, const ZyRxClass* cls, ZyDb::OpenMode mode);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    virtual void onModified();
    virtual void initStateFlags();
    void subClose() override;
};
