// Kinds of building-object entity whose own libraries are not part of this system: grid assemblies (curtain
// walls and window assemblies), building-object block references and mass groups. Other objects test for
// them by class, which these classes make possible; they hold nothing beyond a placed entity's fields, and a
// drawing that holds one of them files, draws and audits it as such an entity.
#pragma once

#include "Objects/KalDbGeo.h"

class KalDbGridAssembly : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbGridAssembly);
};

class KalDbBlockRef : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbBlockRef);
};

class KalDbMassGroup : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbMassGroup);
};
