// The wall style's readers of the exchange form of older releases.
#include "KalWallStyles/KalImpWallStyle.h"

#include "ZyDbTqfFiler.h"

#include <variant>

namespace {

// The group codes of both older forms.
enum GroupCode : int {
    kDefaultWidthCode = 40,
    kDefaultBaseHeightCode = 41,
    kDefaultRooflineCode = 42,
    kDefaultFloorlineCode = 43,
    kDefaultCleanupRadiusCode = 44,
    kDefaultSettingsCode = 70,
    kDefaultCleanupEnabledCode = 71,
    kDefaultJustificationCode = 280,
    kWallEndcapStyleCode = 340,
    kLegacyOpeningEndcapStyleCode = 341,
    kCleanupGroupDefCode = 342,
    kOpeningEndcapStyleCode = 344,
    kDoorEndcapStyleCode = 345,
    kWindowEndcapStyleCode = 346,
    kWinAssemblyEndcapStyleCode = 347,
};

double asDouble(const ZyDbTqfFiler::Value& value)
{
    if (const double* number = std::get_if<double>(&value)) {
        return *number;
    }
    const std::int32_t* integer = std::get_if<std::int32_t>(&value);
    return integer != nullptr ? *integer : 0.0;
}

std::int32_t asInteger(const ZyDbTqfFiler::Value& value)
{
    const std::int32_t* integer = std::get_if<std::int32_t>(&value);
    return integer != nullptr ? *integer : 0;
}

ZyDbObjectId asId(const ZyDbTqfFiler::Value& value)
{
    const ZyDbObjectId* id = std::get_if<ZyDbObjectId>(&value);
    return id != nullptr ? *id : ZyDbObjectId::kNull;
}

// An item that both forms know; false for any other code. Negative sizes are ignored by their setters.
bool readCommonItem(KalImpWallStyle& style, const ZyDbTqfFiler::Item& item)
{
    switch (item.code) {
    case kDefaultWidthCode:
        static_cast<void>(style.setDefaultWidth(asDouble(item.value)));
        return true;
    case kDefaultBaseHeightCode:
        static_cast<void>(style.setDefaultBaseHeight(asDouble(item.value)));
        return true;
    case kDefaultRooflineCode:
        static_cast<void>(style.setDefaultRooflineOffset(asDouble(item.value)));
        return true;
    case kDefaultFloorlineCode:
        static_cast<void>(style.setDefaultFloorlineOffset(asDouble(item.value)));
        return true;
    case kDefaultCleanupRadiusCode:
        static_cast<void>(style.setDefaultCleanupRadius(asDouble(item.value)));
        return true;
    case kDefaultSettingsCode:
        static_cast<void>(style.setDefaultSettings(static_cast<std::uint16_t>(asInteger(item.value))));
        return true;
    case kDefaultCleanupEnabledCode:
        static_cast<void>(style.setDefaultCleanupEnabled(asInteger(item.value) != 0));
        return true;
    case kDefaultJustificationCode:
        static_cast<void>(style.setDefaultJustificationType(
            static_cast<KalArch::WallJustifType>(static_cast<std::int16_t>(asInteger(item.value)))));
        return true;
    case kWallEndcapStyleCode:
        static_cast<void>(style.setDefaultWallEndcapStyle(asId(item.value)));
        return true;
    case kCleanupGroupDefCode:
        static_cast<void>(style.setDefaultCleanupGroupDefId(asId(item.value)));
        return true;
    default:
        return false;
    }
}

// Reads items while `known` takes them; the first it does not take is put back.
template <class Known>
Hosk::ErrorStatus readUntilUnknown(ZyDbTqfFiler* filer, Known known)
{
    while (!filer->atEnd()) {
        ZyDbTqfFiler::Item item;
        const Hosk::ErrorStatus status = filer->readItem(item);
        if (status != Hosk::eOk) {
            return status;
        }
        if (!known(item)) {
            static_cast<void>(filer->pushBackItem());
            break;
        }
    }
    return Hosk::eEndOfExchangeData;
}

} // namespace

Hosk::ErrorStatus KalImpWallStyle::tqfInTobrask(ZyDbTqfFiler* filer, std::int16_t /*version*/)
{
    return readUntilUnknown(filer, [this](const ZyDbTqfFiler::Item& item) {
        // The one opening endcap style of these releases belongs to the opening endcap styles' migration; the
        // style keeps none of it.
        return item.code == kLegacyOpeningEndcapStyleCode || readCommonItem(*this, item);
    });
}

Hosk::ErrorStatus KalImpWallStyle::tqfInVandry(ZyDbTqfFiler* filer)
{
    return readUntilUnknown(filer, [this](const ZyDbTqfFiler::Item& item) {
        switch (item.code) {
        case kOpeningEndcapStyleCode:
            static_cast<void>(setDefaultOpeningOpeningEndcapStyle(asId(item.value)));
            return true;
        case kDoorEndcapStyleCode:
            static_cast<void>(setDefaultDoorOpeningEndcapStyle(asId(item.value)));
            return true;
        case kWindowEndcapStyleCode:
            static_cast<void>(setDefaultWindowOpeningEndcapStyle(asId(item.value)));
            return true;
        case kWinAssemblyEndcapStyleCode:
            static_cast<void>(setDefaultWinAssemblyOpeningEndcapStyle(asId(item.value)));
            return true;
        default:
            return readCommonItem(*this, item);
        }
    });
}
