// A display set: the representations that are shown together, in order, as a named record of the drawing's
// set dictionary. Erased members are skipped. Which of them draw an entity class is kept in a table per
// class, dropped whenever the set changes, so that no draw scans the members again.
#pragma once

#include "Dictionaries/KalDbDictRecord.h"

#include "ZyDbObjectId.h"

#include <map>
#include <vector>

class ZyRxClass;

class KalDbDispRepSet : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepSet);

    KalDbDispRepSet() : KalDbDictRecord(true) {}
    ~KalDbDispRepSet() override;

    int viewCount() const;
    // Null out of range.
    ZyDbObjectId getViewAt(int index) const;
    // The index of the representation, or -1.
    int findView(ZyDbObjectId representation) const;
    // eInvalidInput for a null id, eDuplicateKey for a member.
    [[nodiscard]] Hosk::ErrorStatus appendView(ZyDbObjectId representation);
    // eOutOfRange for an index outside the members.
    [[nodiscard]] Hosk::ErrorStatus removeViewAt(int index);

    // Whether the set is one of the standard ones that the drawing keeps.
    bool isStandardSet() const { return getStandardFlag(); }
    bool getStandardFlag() const;
    void setStandardFlag(bool standard);

    // The members that draw an entity of the class: those whose worksWith is the nearest ancestor of the
    // class that any member serves, in set order.
    std::vector<ZyDbObjectId> worksWith(const ZyRxClass* entityClass) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void subClose() override;

private:
    void changed();

    std::vector<ZyDbObjectId> m_views;
    bool m_standard = false;
    // Looked up by class; what it holds never depends on the order of the keys.
    mutable std::map<const ZyRxClass*, std::vector<ZyDbObjectId>> m_viewsByClass;
};
