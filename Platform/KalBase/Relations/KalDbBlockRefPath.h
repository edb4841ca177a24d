// The stored path of block references of KalDbObjectId: a resident record, one per distinct path in a drawing,
// kept in the dictionary "KAL_BLOCKREF_PATHS", so that two references through the same block references hold
// the same path record and compare equal by id.
//
// Paths are interned per drawing in a hash table built from that dictionary on first use, so it is rebuilt
// for each drawing that is opened. Interning happens inside queries and leaves no undo step.
#pragma once

#include "ZyDbObject.h"
#include "ZyRxRegistration.h"

#include <vector>

class ZyDbDatabase;

class KalDbBlockRefPath : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(KalDbBlockRefPath);

    static constexpr const wchar_t* kDictionaryName = L"KAL_BLOCKREF_PATHS";

    const std::vector<ZyDbObjectId>& path() const { return m_path; }

    // The path record of the drawing for the path, made when missing; null for an empty path.
    static ZyDbObjectId intern(ZyDbDatabase* database, const std::vector<ZyDbObjectId>& path);
    // The path that a record holds; empty for a null id or a record that cannot be read.
    static std::vector<ZyDbObjectId> pathOf(ZyDbObjectId pathId);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::vector<ZyDbObjectId> m_path;
};
