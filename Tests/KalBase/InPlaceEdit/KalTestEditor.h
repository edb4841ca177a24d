// A small edited entity and its editor, standing for the module's editors: the entity takes its shape from a
// profile definition; the editor points it at a temporary copy of the definition while the user reshapes the
// copy through an edit profile, and saves the shape into the definition or puts the entity back.
#pragma once

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalImpInplaceEditor.h"
#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalImpGeo.h"

class KalImpTestShape : public KalImpGeo {
public:
    KAL_DECLARE_MEMBERS(KalImpTestShape);
    enum Parameter : std::int32_t { kShapeParam = 30 };

    ZyDbObjectId shapeId() const { return m_shapeId; }
    void setShapeId(ZyDbObjectId id);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;

private:
    ZyDbObjectId m_shapeId;
};

class KalDbTestShape : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestShape);
    KalDbTestShape();

    ZyDbObjectId shapeId() const { return impAs<KalImpTestShape>()->shapeId(); }
    void setShapeId(ZyDbObjectId id) { impAs<KalImpTestShape>()->setShapeId(id); }

    // How many changes of an edit entity the entity took.
    static int& changesTaken();

    void getReferencedObjects(KalObjReferenceMap& references) const override;
    void message(int kind, const ZyDbObject* sender, int relationKind) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalTestEditorComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalTestEditorComponent);

    // When set, the set-up fails after it pointed the entity at its temporary copy.
    static bool& failSetUp();

    ZyDbObjectId oldShapeId() const { return m_oldShapeId; }
    ZyDbObjectId newShapeId() const { return m_newShapeId; }

    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    void handleInplaceEditEntityErase() override;
    void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDbTestShape* shape() const;

    ZyDbObjectId m_oldShapeId;
    ZyDbObjectId m_newShapeId;
};

class KalImpTestEditor : public KalImpInplaceEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpTestEditor);

    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    // Turning the shape is refused while it is edited.
    bool invalidSpecialCommandNotAllowedDuringInPlaceEditing(const KalRmCString& commandName,
                                                             CommandStatus& status) const override;
};

class KalDbTestEditor : public KalDbInplaceEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestEditor);
    KalDbTestEditor();
};
