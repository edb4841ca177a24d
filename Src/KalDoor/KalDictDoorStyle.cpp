/*
 * Defines the door style dictionary by handing the base class the dictionary's name and the class
 * descriptors of the style and the door.
 */
#include "KalDoor/KalDictDoorStyle.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDoorStrings.h"

namespace {

constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictDoorStyle, KalDict,
                    ZyRxClassSpec::shortForm(0).withResources(kDoorStyleDictName, kNoResource));

KalDictDoorStyle::KalDictDoorStyle(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbDoorStyle::desc(), KalDbDoor::desc(), true, database)
{
}
