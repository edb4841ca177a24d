// A database object that refers to others with given kinds, logs the messages it hears and, when told to,
// passes a change on by modifying itself, as a style does.
#pragma once

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"
#include "Objects/KalImpObj.h"
#include "Relations/KalObjReferenceMap.h"

#include <vector>

class KalTestLinkedImp : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestLinkedImp);

    std::vector<KalObjReference> references;
    bool passesChangesOn = false;

    void getReferencedObjects(KalObjReferenceMap& map) const override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbTestLinked : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestLinked);
    KalDbTestLinked();

    struct Heard {
        ZyDbObjectId receiver;
        int kind;
        ZyDbObjectId sender;
        int relationKind;
    };
    // Every message any linked object heard, in order.
    static std::vector<Heard>& log();

    KalTestLinkedImp* linked() { return impAs<KalTestLinkedImp>(); }
    void message(int kind, const ZyDbObject* sender, int relationKind) override;
};

// A subclass, for the class index.
class KalDbTestLinkedChild : public KalDbTestLinked {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestLinkedChild);
};
