// The database base of every named record kept in a drawing dictionary: styles and definitions.
//
// The record holds no data of its own; its implementation does. Its name is its key in the owning dictionary.
#pragma once

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

#include <string>

class KalDbDictRecord : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDictRecord);

    KalDbDictRecord() = default;
    explicit KalDbDictRecord(bool noImplementation) : KalDbObject(noImplementation) {}

    // The key under which the owning dictionary holds the record; empty when it is in none.
    std::wstring getName() const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
