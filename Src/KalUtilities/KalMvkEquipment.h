// Small services that display and filing code across the module share: substring substitution, guarded
// setters of implementation fields, names of dictionary records, and conversions between the host's and the
// base library's containers of ids.
#pragma once

#include "Relations/KalDbObjectId.h"
#include "Relations/KalObjectId.h"

#include "HoskErrorStatus.h"
#include "ZyArray.h"
#include "ZyDbObjectId.h"

#include <string>
#include <string_view>
#include <vector>

class KalImpObj;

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
