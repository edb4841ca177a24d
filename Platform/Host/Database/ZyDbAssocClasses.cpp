/*
 * Registers two ZyDbObject subclasses with the runtime class system, each with a record name, a
 * constructor and version pair 1, 1.
 */
#include "ZyDbAssocClasses.h"

#include "ZyRxRegistration.h"

ZYRX_DEFINE_MEMBERS(ZyDbDimAssoc, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"DIMASSOC", L"ZYDB").withConstructor().withVersions(1, 1));
ZYRX_DEFINE_MEMBERS(
    ZyDbAssocArrayActionBody, ZyDbObject,
    ZyRxClassSpec::longForm(0, 0, 0, L"ASSOCARRAYACTIONBODY", L"ZYDB").withConstructor().withVersions(1, 1));
