// The opening shape profile editor: reshapes, in place, the custom shape of a door, a window or a bare opening,
// the profile definition that gives an opening of the custom shape type its outline. At the start the object
// gets temporary copies of its style and of the profile definition, so that the edit shows on this object
// alone, and the copy is sized to the object; while the user edits, the object's width and height follow the
// profile's extents and its wall anchor keeps the unchanged edges in place; at the end the shape goes into the
// old style (a bare opening keeps it itself) and the object takes its old style back, or a discard puts style,
// size, anchor offsets and shape back as they were.
#pragma once

#include "InPlaceEdit/KalDbProfileDefEditor.h"
#include "InPlaceEdit/KalImpProfileDefEditor.h"

#include "ZyDbObjectId.h"
#include "ZyGePoint3d.h"

#include <cstdint>
#include <optional>
#include <vector>

class KalDbOpeningBase;

class KalImpOpeningShapeProfileEditor : public KalImpProfileDefEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpOpeningShapeProfileEditor);

    // The object's size before the edit until the start sets it.
    static constexpr double kDefaultSize = 30.0;

    // The state before the edit: the style (null for a bare opening), the temporary style the object uses
    // while the edit runs, the size and the offsets of the wall anchor. A value equal to the stored one (ids
    // as ids, sizes within the point tolerance) changes nothing.
    ZyDbObjectId oldStyleId() const { return m_oldStyleId; }
    [[nodiscard]] Hosk::ErrorStatus setOldStyleId(const ZyDbObjectId& id);
    ZyDbObjectId newStyleId() const { return m_newStyleId; }
    [[nodiscard]] Hosk::ErrorStatus setNewStyleId(const ZyDbObjectId& id);
    double oldWidth() const { return m_oldWidth; }
    [[nodiscard]] Hosk::ErrorStatus setOldWidth(double width);
    double oldHeight() const { return m_oldHeight; }
    [[nodiscard]] Hosk::ErrorStatus setOldHeight(double height);
    double oldXOffset() const { return m_oldXOffset; }
    [[nodiscard]] Hosk::ErrorStatus setOldAnchorXOffset(double offset);
    double oldZOffset() const { return m_oldZOffset; }
    [[nodiscard]] Hosk::ErrorStatus setOldAnchorZOffset(double offset);

    // The start for a window, a door or a bare opening of the custom shape; eInvalidInput for another object,
    // another shape, a missing style or profile, or a copy that fails; eNullObjectId for a door or window
    // without a style.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    // The object takes its old style back.
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    // Style, size, anchor offsets (or, without a wall anchor, the location) and, for a bare opening, the custom
    // shape as they were.
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    // The temporary style, then the components' temporary definitions.
    void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const override;

    // What every kind of start shares: the ids and the size before the edit, the anchor's offsets, the
    // temporary definition scaled to the object, and the one component.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingCommonData(ZyDbObjectId oldStyleId, ZyDbObjectId newStyleId,
                                                                ZyDbObjectId oldProfileId, ZyDbObjectId newProfileId,
                                                                double width, double height);
    void setInplaceEditingCommonDataForAnchors();
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForWindow();
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForDoor();
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForOpening();
    // A door or window takes its old style back.
    void setToOldStyle();

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The start of a door or window: temporary copies of its style and of the style's custom shape.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForFiller(KalDbOpeningBase& filler);
    [[nodiscard]] Hosk::ErrorStatus setSize(double& field, double value);

    ZyDbObjectId m_oldStyleId;
    ZyDbObjectId m_newStyleId;
    double m_oldWidth = kDefaultSize;
    double m_oldHeight = kDefaultSize;
    double m_oldXOffset = 0.0;
    double m_oldZOffset = 0.0;
    // Where an object without a wall anchor stood at the start, which the edit moves to keep the outline's
    // unchanged edges; held for the run of the edit only, not filed, so that a drawing opened again in the
    // middle of an edit leaves the object where the edit put it.
    std::optional<ZyGePoint3d> m_oldLocation;
};

class KalDbOpeningShapeProfileEditor : public KalDbProfileDefEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbOpeningShapeProfileEditor);

    KalDbOpeningShapeProfileEditor();
    explicit KalDbOpeningShapeProfileEditor(bool noImplementation) : KalDbProfileDefEditor(noImplementation) {}

    KalImpOpeningShapeProfileEditor* openingShapeProfileEditorImp() { return impAs<KalImpOpeningShapeProfileEditor>(); }
    const KalImpOpeningShapeProfileEditor* openingShapeProfileEditorImp() const
    {
        return impAs<KalImpOpeningShapeProfileEditor>();
    }

    ZyDbObjectId oldStyleId() const { return openingShapeProfileEditorImp()->oldStyleId(); }
    ZyDbObjectId newStyleId() const { return openingShapeProfileEditorImp()->newStyleId(); }
    double oldWidth() const { return openingShapeProfileEditorImp()->oldWidth(); }
    double oldHeight() const { return openingShapeProfileEditorImp()->oldHeight(); }
    double oldXOffset() const { return openingShapeProfileEditorImp()->oldXOffset(); }
    double oldZOffset() const { return openingShapeProfileEditorImp()->oldZOffset(); }
    [[nodiscard]] Hosk::ErrorStatus setOldStyleId(const ZyDbObjectId& id)
    {
        return openingShapeProfileEditorImp()->setOldStyleId(id);
    }
    [[nodiscard]] Hosk::ErrorStatus setNewStyleId(const ZyDbObjectId& id)
    {
        return openingShapeProfileEditorImp()->setNewStyleId(id);
    }
    [[nodiscard]] Hosk::ErrorStatus setOldWidth(double width)
    {
        return openingShapeProfileEditorImp()->setOldWidth(width);
    }
    [[nodiscard]] Hosk::ErrorStatus setOldHeight(double height)
    {
        return openingShapeProfileEditorImp()->setOldHeight(height);
    }
    [[nodiscard]] Hosk::ErrorStatus setOldAnchorXOffset(double offset)
    {
        return openingShapeProfileEditorImp()->setOldAnchorXOffset(offset);
    }
    [[nodiscard]] Hosk::ErrorStatus setOldAnchorZOffset(double offset)
    {
        return openingShapeProfileEditorImp()->setOldAnchorZOffset(offset);
    }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
