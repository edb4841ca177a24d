#include "KalStdSizes/KalDbStdSizeOpeningList.h"

#include "App/QuintorAppDescription.h"
#include "Dictionaries/KalExtDict.h"
#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbTransactionManager.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

// Closes a dictionary that the running transaction does not hold.
void closeUnlessResident(ZyDbDictionary* dictionary)
{
    if (dictionary != nullptr && !dictionary->isTransactionResident()) {
        static_cast<void>(dictionary->close());
    }
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbStdSizeOpeningList, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, KalDbStdSizeOpeningList::kKey,
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalDbStdSizeOpeningList::KalDbStdSizeOpeningList()
{
    setImp(std::make_unique<KalImpStdSizeOpeningList>());
}

Hosk::ErrorStatus KalDbStdSizeOpeningList::getFromObject(ZyDbObject* owner, ZyDbObjectId& listId)
{
    ZyDbDictionary* extensions = nullptr;
    const Hosk::ErrorStatus opened =
        Kal::openSubExtDict(owner, kExtensionsDictionary, ZyDb::kForRead, false, extensions);
    if (opened != Hosk::eOk) {
        return Hosk::eKeyNotFound;
    }
    const Hosk::ErrorStatus status = extensions->getAt(kKey, listId);
    closeUnlessResident(extensions);
    return status;
}

void KalDbStdSizeOpeningList::appendSummaryOf(ZyDbObject* owner, KalSummaryInfo& summary)
{
    ZyDbObjectId listId;
    if (owner == nullptr || getFromObject(owner, listId) != Hosk::eOk) {
        return;
    }
    const KalDbObjectPointer<KalDbStdSizeOpeningList> list(listId, ZyDb::kForRead);
    if (list.openStatus() == Hosk::eOk) {
        static_cast<void>(list->summaryInfo(summary));
    }
}

Hosk::ErrorStatus KalDbStdSizeOpeningList::addToExtDictAndClose(ZyDbObject* owner,
                                                                std::unique_ptr<KalDbStdSizeOpeningList>& list,
                                                                ZyDbObjectId& listId)
{
    ZyDbDictionary* extensions = nullptr;
    if (list == nullptr ||
        Kal::openSubExtDict(owner, kExtensionsDictionary, ZyDb::kForWrite, true, extensions) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    KalDbStdSizeOpeningList* stored = list.get();
    const Hosk::ErrorStatus status = extensions->setAt(kKey, list, listId);
    if (status != Hosk::eOk) {
        if (!extensions->isTransactionResident()) {
            static_cast<void>(extensions->close());
            list.reset();
        }
        Kal::rxErrorAlert(status);
        return status;
    }
    closeUnlessResident(extensions);
    ZyDbDatabase* database = stored->database();
    if (database != nullptr && database->transactionManager().numActiveTransactions() > 0) {
        return database->transactionManager().addNewlyCreatedZyDbObject(stored);
    }
    static_cast<void>(stored->close());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbStdSizeOpeningList::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbStdSizeOpeningList::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
