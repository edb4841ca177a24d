// The checks that audits of the module's objects make of the records and entities they refer to. Each check
// that fails prints one audit line, naming the class that was expected, what was found and the standard value
// that would replace it; counting the error and mending it stay with the caller, which knows the field.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <vector>

class ZyDbAuditInfo;
class ZyDbDatabase;
class ZyDbEntity;
class ZyDbObject;
class ZyRxClass;

class KalAuditUtilities {
public:
    // A reference to a symbol or dictionary record of the class, neither null nor erased.
    [[nodiscard]] static Hosk::ErrorStatus verifySymbolReferenceAndPrintAuditError(ZyDbAuditInfo* info,
                                                                                   const ZyDbObject* referrer,
                                                                                   ZyDbObjectId id,
                                                                                   const ZyRxClass* cls);
    // A reference to an entity of the class in the referrer's drawing, neither null nor erased.
    [[nodiscard]] static Hosk::ErrorStatus verifyEntityReferenceAndPrintAuditError(ZyDbAuditInfo* info,
                                                                                   const ZyDbEntity* referrer,
                                                                                   ZyDbObjectId id,
                                                                                   const ZyRxClass* cls);
    // The same for a reference that a drawing keeps, which no object makes.
    [[nodiscard]] static Hosk::ErrorStatus verifyEntityReferenceAndPrintAuditError(ZyDbAuditInfo* info,
                                                                                   ZyDbDatabase* database,
                                                                                   ZyDbObjectId id,
                                                                                   const ZyRxClass* cls);
    // Whether the reference that the drawing keeps names an object of the class (any class without one): a null
    // id passes only when allowed and an erased object only when allowed; an object that does not open gives the
    // open's status.
    [[nodiscard]] static Hosk::ErrorStatus verifyEntityReference(ZyDbDatabase* database, ZyDbObjectId id,
                                                                 const ZyRxClass* cls, bool allowNull,
                                                                 bool allowErased);
    // The number of ids that are no sound references to records of the class; with remove, the ids keep only
    // the sound ones, in their order. Nothing is printed.
    static int verifySymbolReferences(const ZyDbObject* referrer, std::vector<ZyDbObjectId>& ids, const ZyRxClass* cls,
                                      bool allowNull, bool allowErased, bool remove);
};
