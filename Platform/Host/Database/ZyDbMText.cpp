#include "ZyDbMText.h"

#include "ZyDbEntityFiling.h"
#include "ZyDbEntityFrame.h"
#include "ZyRxRegistration.h"

#include <cmath>

ZYRX_DEFINE_MEMBERS(ZyDbMText, ZyDbEntity,
                    ZyRxClassSpec::longForm(0, 0, 0, L"MTEXT", L"ZYDB").withConstructor().withVersions(1, 1));

ZyDbMText::ZyDbMText() = default;

ZyGePoint3d ZyDbMText::location() const
{
    assertReadEnabled();
    return mLocation;
}

Hosk::ErrorStatus ZyDbMText::setLocation(const ZyGePoint3d& location)
{
    return setProperty(mLocation, location);
}

ZyGeVector3d ZyDbMText::normal() const
{
    assertReadEnabled();
    return mNormal;
}

Hosk::ErrorStatus ZyDbMText::setNormal(const ZyGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Hosk::eDegenerateDirection;
    return setProperty(mNormal, normal.normal());
}

double ZyDbMText::rotation() const
{
    assertReadEnabled();
    return mRotation;
}

Hosk::ErrorStatus ZyDbMText::setRotation(double rotation)
{
    return setProperty(mRotation, rotation);
}

double ZyDbMText::textHeight() const
{
    assertReadEnabled();
    return mTextHeight;
}

Hosk::ErrorStatus ZyDbMText::setTextHeight(double height)
{
    if (!(height > 0.0))
        return Hosk::eInvalidInput;
    return setProperty(mTextHeight, height);
}

double ZyDbMText::width() const
{
    assertReadEnabled();
    return mWidth;
}

Hosk::ErrorStatus ZyDbMText::setWidth(double width)
{
    if (width < 0.0)
        return Hosk::eNegativeValue;
    return setProperty(mWidth, width);
}

ZyDb::AttachmentPoint ZyDbMText::attachment() const
{
    assertReadEnabled();
    return mAttachment;
}

Hosk::ErrorStatus ZyDbMText::setAttachment(ZyDb::AttachmentPoint attachment)
{
    if (attachment < ZyDb::kTopLeft || attachment > ZyDb::kBottomRight)
        return Hosk::eInvalidInput;
    return setProperty(mAttachment, attachment);
}

ZyDbObjectId ZyDbMText::textStyle() const
{
    assertReadEnabled();
    return mTextStyle;
}

Hosk::ErrorStatus ZyDbMText::setTextStyle(ZyDbObjectId styleId)
{
    return setProperty(mTextStyle, styleId);
}

std::wstring ZyDbMText::contents() const
{
    assertReadEnabled();
    return mContents;
}

Hosk::ErrorStatus ZyDbMText::setContents(const std::wstring& contents)
{
    return setProperty(mContents, contents);
}

Hosk::ErrorStatus ZyDbMText::transformBy(const ZyGeMatrix3d& transform)
{
    if (!transform.isUniScaledOrtho())
        return Hosk::eInvalidInput;
    // The text's direction is carried as a vector, so that its new rotation is read in the new frame.
    const ZyDbEntityFrame axes(mNormal);
    ZyGeVector3d direction = axes.xAxis * std::cos(mRotation) + axes.yAxis * std::sin(mRotation);
    ZyGeVector3d xImage = axes.xAxis;
    ZyGeVector3d yImage = axes.yAxis;
    ZyGePoint3d location = mLocation;
    direction.transformBy(transform);
    xImage.transformBy(transform);
    yImage.transformBy(transform);
    location.transformBy(transform);
    const double scale = xImage.length();
    const ZyGeVector3d newNormal = xImage.crossProduct(yImage).normal();
    const ZyDbEntityFrame newAxes(newNormal);
    Hosk::ErrorStatus status = setLocation(location);
    if (status == Hosk::eOk)
        status = setNormal(newNormal);
    if (status == Hosk::eOk)
        status = setRotation(std::atan2(direction.dotProduct(newAxes.yAxis), direction.dotProduct(newAxes.xAxis)));
    if (status == Hosk::eOk)
        status = setTextHeight(mTextHeight * scale);
    if (status == Hosk::eOk)
        status = setWidth(mWidth * scale);
    return status;
}

Hosk::ErrorStatus ZyDbMText::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    std::int32_t attachment = ZyDb::kTopLeft;
    filer->readPoint3d(&mLocation);
    filer->readVector3d(&mNormal);
    filer->readDouble(&mRotation);
    filer->readDouble(&mTextHeight);
    filer->readDouble(&mWidth);
    filer->readInt32(&attachment);
    filer->readHardPointerId(&mTextStyle);
    filer->readString(&mContents);
    const bool known = attachment >= ZyDb::kTopLeft && attachment <= ZyDb::kBottomRight;
    mAttachment = known ? static_cast<ZyDb::AttachmentPoint>(attachment) : ZyDb::kTopLeft;
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbMText::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    filer->writePoint3d(mLocation);
    filer->writeVector3d(mNormal);
    filer->writeDouble(mRotation);
    filer->writeDouble(mTextHeight);
    filer->writeDouble(mWidth);
    filer->writeInt32(mAttachment);
    filer->writeHardPointerId(mTextStyle);
    filer->writeString(mContents);
    return filer->filerStatus();
}
