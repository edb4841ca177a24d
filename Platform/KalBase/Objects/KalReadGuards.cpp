#include "Objects/KalReadGuards.h"

#include "Objects/KalDbServices.h"
#include "Objects/KalImpObj.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbObject.h"
#include "ZyDbPmfFiler.h"

namespace {

KalDbServices* ownerOf(KalImpObj* object)
{
    return object != nullptr ? object->dbServices() : nullptr;
}

} // namespace

KalRegisterRelgraph::KalRegisterRelgraph(ZyDbPmfFiler* filer, KalImpObj* object, const ZyRxClass* cls)
    : KalRegisterRelgraph(filer, ownerOf(object), cls)
{
}

KalRegisterRelgraph::KalRegisterRelgraph(ZyDbPmfFiler* filer, KalDbServices* object, const ZyRxClass*)
    : m_object(object), m_fromFile(filer != nullptr && filer->filerType() == ZyDb::kFileFiler)
{
    if (m_object != nullptr) {
        ++m_object->m_relgraphGuardDepth;
    }
}

KalRegisterRelgraph::~KalRegisterRelgraph()
{
    if (m_object != nullptr && --m_object->m_relgraphGuardDepth == 0) {
        m_object->recordReferencesModified();
        if (m_fromFile) {
            if (KalObjRelGraph* graph = KalObjRelGraph::forDatabase(m_object->hostObject()->database())) {
                graph->noteReadFromFile(m_object->hostObject()->objectId());
            }
        }
    }
}

KalConvertLegacyExtendData::KalConvertLegacyExtendData(ZyDbPmfFiler* filer, KalImpObj* object, const ZyRxClass* cls)
    : KalConvertLegacyExtendData(filer, ownerOf(object), cls)
{
}

KalConvertLegacyExtendData::KalConvertLegacyExtendData(ZyDbPmfFiler* filer, KalDbServices* object, const ZyRxClass*)
    : m_object(object), m_fromFile(filer != nullptr && filer->filerType() == ZyDb::kFileFiler)
{
    if (m_object != nullptr) {
        ++m_object->m_legacyGuardDepth;
    }
}

KalConvertLegacyExtendData::~KalConvertLegacyExtendData()
{
    if (m_object != nullptr && --m_object->m_legacyGuardDepth == 0 && m_fromFile) {
        m_object->convertLegacyExtendData();
    }
}
