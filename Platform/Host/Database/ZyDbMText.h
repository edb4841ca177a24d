// Multiline text, as data: where it stands, how it hangs from that point, its height, width, rotation,
// style and contents. It is not laid out or measured here.
#pragma once

#include "ZyDbEntity.h"

class ZyDbMText : public ZyDbEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbMText);

    ZyDbMText();

    ZyGePoint3d location() const;
    [[nodiscard]] Hosk::ErrorStatus setLocation(const ZyGePoint3d& location);
    ZyGeVector3d normal() const;
    [[nodiscard]] Hosk::ErrorStatus setNormal(const ZyGeVector3d& normal);
    // Radians about the normal from the frame's x axis.
    double rotation() const;
    [[nodiscard]] Hosk::ErrorStatus setRotation(double rotation);
    double textHeight() const;
    // 3 for a height that is not positive.
    [[nodiscard]] Hosk::ErrorStatus setTextHeight(double height);
    // The width of the column; 0 means no wrapping.
    double width() const;
    [[nodiscard]] Hosk::ErrorStatus setWidth(double width);
    ZyDb::AttachmentPoint attachment() const;
    [[nodiscard]] Hosk::ErrorStatus setAttachment(ZyDb::AttachmentPoint attachment);
    ZyDbObjectId textStyle() const;
    [[nodiscard]] Hosk::ErrorStatus setTextStyle(ZyDbObjectId styleId);
    std::wstring contents() const;
    [[nodiscard]] Hosk::ErrorStatus setContents(const std::wstring& contents);

    bool subWorldDraw(ZyGiDrawContext& context) const override;

    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyGePoint3d mLocation;
    ZyGeVector3d mNormal{0.0, 0.0, 1.0};
    double mRotation = 0.0;
    double mTextHeight = 1.0;
    double mWidth = 0.0;
    ZyDb::AttachmentPoint mAttachment = ZyDb::kTopLeft;
    ZyDbObjectId mTextStyle;
    std::wstring mContents;
};
