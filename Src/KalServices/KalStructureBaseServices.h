// The service of structural members and column grids, entered as "KalStructureBaseServices": it reaches the
// module's packet of a drawing and keeps the callback through which a user-interface module asks the user about
// a column grid that would become irregular. Once deleted it is gone for the rest of the process.
#pragma once

#include "ZyRxService.h"

#include "HoskErrorStatus.h"

#include <vector>

class KalAppMvk;
class KalDatabaseDataMgrDictionary;
class KalDatabaseDataQuintor;
class ZyDbDatabase;

class KalStructureBaseServices : public ZyRxService {
public:
    ZYRX_DECLARE_MEMBERS(KalStructureBaseServices);

    static constexpr const wchar_t* kServiceName = L"KalStructureBaseServices";

    // Answers whether to go on with the edit.
    using RegularityWarningCallback = bool (*)();

    KalStructureBaseServices();
    ~KalStructureBaseServices() override;

    // Makes and enters the service on the first call and adds a dependency on every call. eServiceShutDown once
    // the service has been deleted; eNullPointer when the host has no service dictionary; eDuplicateKey when
    // the dictionary refuses it.
    [[nodiscard]] static Hosk::ErrorStatus registerService(KalAppMvk* application);
    // Removes one dependency and deletes the service with the last one.
    static void unRegisterService(KalAppMvk* application);
    static KalStructureBaseServices* service();

    // The drawing's packet of the module; null without a drawing or a packet.
    KalDatabaseDataQuintor* getDatabaseData(const ZyDbDatabase* database) const;
    // The packets of every living drawing, in the order the drawings were made.
    void getAllDatabaseData(std::vector<KalDatabaseDataQuintor*>& packets) const;

    RegularityWarningCallback getCustomColumnGridRegularityWarningDialogCallback() const { return m_callback; }
    void setCustomColumnGridRegularityWarningDialogCallback(RegularityWarningCallback callback)
    {
        m_callback = callback;
    }

private:
    KalDatabaseDataMgrDictionary* m_databaseDataManager = nullptr;
    RegularityWarningCallback m_callback = nullptr;
};
