// Small services that display and filing code across the module share: substring substitution, guarded
// setters of implementation fields, names of dictionary records, and conversions between the host's and the
// base library's containers of ids (KalMvkEquipment.cpp); the standard records, display properties, classes and
// spaces of a drawing, and entity properties taken from a display component (KalMvkEquipmentQueries.cpp).
#pragma once

#include "Relations/KalDbObjectId.h"
#include "Relations/KalObjectId.h"

#include "HoskErrorStatus.h"
#include "ZyArray.h"
#include "ZyDbObjectId.h"

#include <string>
#include <string_view>
#include <vector>

class KalDbDispProps;
class KalDispCompEnt;
class KalImpObj;
class ZyDbDatabase;
class ZyDbEntity;
class ZyDbObject;
class ZyRxClass;

namespace KalMvkEquipment {

// The longest text that setString stores, in characters.
inline constexpr std::size_t kMaxSetStringLength = 255;

// Replaces every occurrence of `search`, left to right and never inside a replacement; an empty search text
// leaves the string as it is.
void multipleSubst(std::wstring& text, std::wstring_view search, std::wstring_view replacement);

// Stores `text` in the implementation's field after asserting its parent open for write: eInvalidInput for no
// object, eTextTooLong for a text above kMaxSetStringLength, eOk without a change for an equal text.
[[nodiscard]] Hosk::ErrorStatus setString(const KalImpObj* imp, const std::wstring& text, std::wstring& field);
// Stores a style's id in the implementation's field and records that the parent's references changed:
// eNullPointer for no object, eNullObjectId for a null id, eOk without a change for an equal id.
[[nodiscard]] Hosk::ErrorStatus setStyleReference(const KalImpObj* imp, ZyDbObjectId id, ZyDbObjectId& field);

// The id of the drawing's table that a standard record is looked for in, as &ZyDbDatabase::textStyleTableId.
using SymbolTableOf = ZyDbObjectId (ZyDbDatabase::*)() const;

// The standard record of a symbol table, of the record class. In an ordinary drawing it is the record named as
// the host names standard records, and eKeyNotFound when there is none, so that callers take the drawing's
// current record. In an external reference's drawing, whose records carry the reference's name before a bar,
// it is the first record, in the table's order, whose name contains the bar and the standard name in any
// letter case; eKeyNotFound when none does. eInvalidInput without a class, a table or a drawing; `id` is
// changed only on success.
[[nodiscard]] Hosk::ErrorStatus standardRecordId(const ZyRxClass* recordClass, SymbolTableOf table,
                                                 ZyDbDatabase* database, ZyDbObjectId& id);

// The display properties that the object's drawing applies to the object for the representation class, with
// the second object after it in the path when given (a style, a block reference); open for read, and the
// caller closes them. Null when the object, the class, the drawing's representation or its properties are
// missing.
KalDbDispProps* getDisplayProperty(const ZyDbObject* object, const ZyRxClass* representationClass,
                                   const ZyDbObject* second);

// Appends every registered class derived from the class, each before its subclasses, subclasses in name
// order; the class itself comes first unless leaving it out. eInvalidInput without a class.
[[nodiscard]] Hosk::ErrorStatus getClassesFor(const ZyRxClass* cls, std::vector<const ZyRxClass*>& classes,
                                              bool includeSelf);
// Appends the name of each class as users read it.
void convertToDisplayNames(const std::vector<const ZyRxClass*>& classes, std::vector<std::wstring>& names);

// Whether the drawing is the drawing of an external reference, which belongs to a block of its host.
bool isXref(const ZyDbDatabase* database);
// Whether the drawing has the plain dictionary of that name already; asking makes none.
bool isRegularDictionaryInitialized(const std::wstring& name, ZyDbDatabase* database);
// Whether the entity lies directly in the block of its drawing's current space.
bool isCurrentSpaceMember(const ZyDbEntity* entity);

// Gives the entity, open for write, the component's layer, colour, line type, line type scale and line weight.
// A component on layer zero of its drawing (of the host's working drawing for a component in none) puts the
// entity on the fallback layer instead, when one is given. Nothing for no component or no entity.
void matchDispProps(const KalDispCompEnt* component, ZyDbEntity* entity, ZyDbObjectId fallbackLayer);

// Appends the name of each dictionary record; a record that does not open gives an empty name.
void convertToDictRecNames(const std::vector<ZyDbObjectId>& records, std::vector<std::wstring>& names);

// The target emptied and given every id of the source, as plain ids or as references without a path.
void vector2array(const std::vector<ZyDbObjectId>& source, ZyArray<ZyDbObjectId>& target);
void vector2array(const std::vector<KalDbObjectId>& source, ZyArray<ZyDbObjectId>& target);
void vector2array(const std::vector<KalObjectId>& source, ZyArray<ZyDbObjectId>& target);
void array2vector(const ZyArray<ZyDbObjectId>& source, std::vector<ZyDbObjectId>& target);
void array2vector(const ZyArray<ZyDbObjectId>& source, std::vector<KalDbObjectId>& target);
void array2vector(const ZyArray<ZyDbObjectId>& source, std::vector<KalObjectId>& target);
void KalDbObjectIdVect2ZyDbObjectIdVect(const std::vector<KalDbObjectId>& source, std::vector<ZyDbObjectId>& target);
void ZyDbObjectIdVect2KalDbObjectIdVect(const std::vector<ZyDbObjectId>& source, std::vector<KalDbObjectId>& target);
void KalObjectIdVect2ZyDbObjectIdVect(const std::vector<KalObjectId>& source, std::vector<ZyDbObjectId>& target);
void ZyDbObjectIdVect2KalObjectIdVect(const std::vector<ZyDbObjectId>& source, std::vector<KalObjectId>& target);

} // namespace KalMvkEquipment

namespace kaltl {

// The name of a dictionary record, as a function object for the standard algorithms; empty when the record
// does not open.
struct recordIdToName {
    std::wstring operator()(ZyDbObjectId record) const;
};

} // namespace kaltl
