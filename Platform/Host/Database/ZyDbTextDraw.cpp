// How host text draws itself into the graphics interface.
#include "ZyDbMText.h"

#include "ZyGiDrawContext.h"

#include "HoskUtf.h"

#include <cmath>

namespace {

// Attachment points run by rows (top, middle, bottom) of three columns (left, centre, right).
constexpr int kAttachmentColumns = 3;

ZyGiTextAlignment alignmentOf(ZyDb::AttachmentPoint attachment)
{
    switch ((attachment - ZyDb::kTopLeft) % kAttachmentColumns) {
    case 1:
        return kZyGiTextCenter;
    case 2:
        return kZyGiTextRight;
    default:
        return kZyGiTextLeft;
    }
}

} // namespace

bool ZyDbMText::subWorldDraw(ZyGiDrawContext& context) const
{
    const ZyGeVector3d normal = this->normal().isZeroLength() ? ZyGeVector3d(0.0, 0.0, 1.0) : this->normal().normal();
    const ZyGeVector3d uAxis = normal.perpVector();
    const ZyGeVector3d vAxis = normal.crossProduct(uAxis);
    const ZyGeVector3d direction = uAxis * std::cos(rotation()) + vAxis * std::sin(rotation());
    const ZyGeVector3d up = normal.crossProduct(direction);
    // The text hangs from its location by its attachment's row; the column is the renderer's to align, since
    // it knows the letters' widths.
    const ZyDb::AttachmentPoint attachment = this->attachment();
    double drop = 0.0;
    if (attachment <= ZyDb::kTopRight)
        drop = textHeight();
    else if (attachment <= ZyDb::kMiddleRight)
        drop = textHeight() / 2.0;
    ZyGiText line;
    line.alignment = alignmentOf(attachment);
    line.position = location() - up * drop;
    line.normal = normal;
    line.direction = direction;
    line.height = textHeight();
    line.text = Hosk::toUtf8(contents());
    context.text(line);
    return true;
}
