// Associative classes that drawings may hold and callers test for by class, without behaviour of their own
// here: the association of a dimension with geometry, and the action body of an associative array.
#pragma once

#include "ZyDbObject.h"

class ZyDbDimAssoc : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbDimAssoc);
};

class ZyDbAssocArrayActionBody : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbAssocArrayActionBody);
};
