// A door as the drawing stores it ("KAL_DOOR"): an opening filler hosted in a wall, drawn from its door style.
#pragma once

#include "KalDoor/KalImpDoor.h"

#include "KalOpening/KalDbOpenFiller.h"

class KalDbDoor : public KalDbOpenFiller {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDoor);

    KalDbDoor();
    explicit KalDbDoor(bool noImplementation) : KalDbOpenFiller(noImplementation) {}

    KalImpDoor* doorImp() { return impAs<KalImpDoor>(); }
    const KalImpDoor* doorImp() const { return impAs<KalImpDoor>(); }

    KalDbDoorStyle* openDoorStyle(ZyDb::OpenMode mode) const { return doorImp()->openDoorStyle(mode); }
    double frameWidth() const { return doorImp()->frameWidth(); }
    double roughHeight() const { return doorImp()->roughHeight(); }
    ZyDbObjectId getMaterialId(int component) const { return doorImp()->getMaterialId(component); }
    [[nodiscard]] Hosk::ErrorStatus
    getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId displayPropsId, ZyDbObjectId displayRepId,
                                                 const KalRmCString& displayComponentName,
                                                 KalRmCString& materialComponentName) const
    {
        return doorImp()->getObjectMaterialComponentNameForDisplayComp(displayPropsId, displayRepId,
                                                                       displayComponentName, materialComponentName);
    }

    // A change of the door itself, or a message that does not come through its anchor, lets the frame and
    // stop bodies go before the base reacts.
    void message(int kind, const ZyDbObject* sender, int relationKind) override;
    // Something the door depends on changed: only the bodies go, since the door itself is unchanged.
    void recordForRegen() override;
    void clearRegenCache() override { doorImp()->clearRegenCache(); }

    bool supportsShadows() const { return true; }
    bool supportsGeometrySharing() const { return true; }
    // "DOOR": new doors go on the layer of this key.
    const wchar_t* getLayerKey(std::wstring& key) const;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void subClose() override;
};
