// What editors and edited entities share of the in-place editing: temporary copies of dictionary records and
// profile definitions, and the two calls that an edited entity makes so that its edit entities reach it.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

class KalDbEntity;
class KalDict;
class KalObjReferenceMap;
class ZyDbDatabase;
class ZyDbObject;
class ZyRxClass;

class KalInplaceEditorUtils {
public:
    // Prefix of the names of the temporary records that an edit makes; users never see them.
    static constexpr const wchar_t* kTemporaryPrefix = L"*InPlaceEdit*";

    // A copy of the record in the dictionary under a temporary name, for the edit to work on. eNullObjectId
    // for a null record, eInvalidInput for a dictionary that does not exist, else the open or add status.
    [[nodiscard]] static Hosk::ErrorStatus
    createNewInplaceEditDictEntryFromOldDictEntry(ZyDbObjectId oldId, KalDict& dictionary, ZyDbObjectId& newId);
    // A copy of the record in the dictionary under a new name of its own ("Name (2)"), which the user keeps.
    [[nodiscard]] static Hosk::ErrorStatus createNewDictEntryFromOldDictEntry(ZyDbObjectId oldId, KalDict& dictionary,
                                                                              ZyDbObjectId& newId);
    // The same two for profile definitions, in the drawing's profile definitions.
    [[nodiscard]] static Hosk::ErrorStatus createNewInplaceEditProfileDefFromOldProfileDef(ZyDbObjectId oldId,
                                                                                           ZyDbObjectId& newId);
    [[nodiscard]] static Hosk::ErrorStatus createNewProfileDefFromOldProfileDef(ZyDbObjectId oldId,
                                                                                ZyDbObjectId& newId);

    // The editor of the edit that runs in the drawing, or null when none runs or there is no drawing.
    static ZyDbObjectId inplaceEditorIdInInPlaceEditMode(ZyDbDatabase* database);

    // Called by an edited entity that heard of a change of the sender: when the sender is an edit entity (of
    // the class) of the edit that runs on the entity, and no operation of that edit is under way, the
    // component that shows it saves the change into the entity, which is upgraded to write for it. True when
    // the change was taken.
    static bool handledModifiedMessageFromInplaceEditEntity(const ZyDbObject* sender, KalDbEntity* entity, bool upgrade,
                                                            const ZyRxClass* editEntityClass);
    // Adds the edit entities of the edit that runs on the entity to its references.
    static void getReferencedObjectsFromInplaceEditor(const KalDbEntity* entity, KalObjReferenceMap& references);
};
