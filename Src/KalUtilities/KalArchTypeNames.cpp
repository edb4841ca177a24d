/*
 * Translates door, window and wall type numbers into display names and tells which types swing.
 * The type selects a position in an array of string numbers, whose texts a TypeNames object loads
 * once per enumeration; a number outside the array gets a text that shows the number itself. The
 * swing queries use separate lists of type values and load no text.
 */
#include "KalUtilities/KalArch.h"

#include "KalUtilities/KalArchStrings.h"

#include "App/QuintorApp.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The position is the door type, so the order must follow the type values: 0 gives "Custom Door"
// and 1 gives "Single". The 21 names cover 0 to 20, and the closing format turns 21 into "Door
// type 21". A new name belongs before that last entry.
constexpr int kDoorNames[] = {
    kDoorCustomName,         kDoorSingleName,         kDoorDoubleName,        kDoorSingleDhungName,
    kDoorDoubleDhungName,    kDoorDoubleOpposingName, kDoorUnevenName,        kDoorUnevenDhungName,
    kDoorUnevenOpposingName, kDoorBifoldName,         kDoorBifoldDoubleName,  kDoorPocketName,
    kDoorDoublePocketName,   kDoorSlidingDoubleName,  kDoorSlidingTripleName, kDoorOverheadName,
    kDoorRevolvingName,      kDoorPassThroughName,    kDoorAccordionName,     kDoorPanelName,
    kDoorCommunicatingName,  kDoorTypeUnknownFormat,
};
// Same layout with 16 names for types 0 to 15; type 16 gives "Window type 16".
constexpr int kWindowNames[] = {
    kWindowCustomName,        kWindowPictureName,         kWindowSingleHungName,       kWindowDoubleHungName,
    kWindowAwningName,        kWindowCasementName,        kWindowGliderName,           kWindowTransomName,
    kWindowPassThroughName,   kWindowSingleCasementName,  kWindowSingleHopperName,     kWindowSingleAwningName,
    kWindowVerticalPivotName, kWindowHorizontalPivotName, kWindowUnevenSingleHungName, kWindowUnevenDoubleHungName,
    kWindowTypeUnknownFormat,
};
// Indexed by wall type - 1; the last is the text of any other number.
constexpr int kWallNames[] = {kWallStraightName, kWallCurvedName, kWallTypeUnknownFormat};

// These are type values, unlike the string numbers above. A type that is not listed, known or not,
// counts as having no swing.
constexpr int kSwingingDoors[] = {KalArch::kDoorSingle, KalArch::kDoorDouble, KalArch::kDoorDoubleOpposing,
                                  KalArch::kDoorUneven, KalArch::kDoorUnevenOpposing};
constexpr int kSwingingWindows[] = {KalArch::kWindowAwning,         KalArch::kWindowCasement,
                                    KalArch::kWindowSingleCasement, KalArch::kWindowSingleHopper,
                                    KalArch::kWindowSingleAwning,   KalArch::kWindowVerticalPivot,
                                    KalArch::kWindowHorizontalPivot};

// The names of one enumeration, loaded on first use and kept for the process: they follow the language that the
// resource module had then. The last is the format of a number outside the enumeration.
template <std::size_t Count>
class TypeNames {
public:
    // Taking the array by reference lets the compiler deduce Count, so the text array has exactly
    // one place per number.
    explicit TypeNames(const int (&numbers)[Count])
    {
        std::transform(std::begin(numbers), std::end(numbers), m_names.begin(),
                       [](int number) { return QuintorApp::sStringFromResource(number, 0); });
    }
    // The name of the entry at the index, or the out-of-range text formatted with the type.
    const wchar_t* name(int index, int type, KalRmCString& out) const
    {
        // The last entry is the format and is kept out of the range of names. The cast makes the
        // comparison signed, as index may be negative.
        if (index >= 0 && index < static_cast<int>(Count) - 1) {
            out = m_names[static_cast<std::size_t>(index)];
        } else {
            out.FormatMessage(m_names.back().str(), type);
        }
        // The pointer leads into out, so it holds only while the caller keeps that string alive
        // and unchanged.
        return out.c_str();
    }

private:
    std::array<KalRmCString, Count> m_names;
};

bool listed(std::span<const int> types, int type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

KalArch::~KalArch() = default;

const wchar_t* KalArch::doorTypeToStr(int type, KalRmCString& name)
{
    // Built on the first call and shared by later ones; the language initializes a local static
    // once, even with several threads.
    static const TypeNames names(kDoorNames);
    return names.name(type, type, name);
}

const wchar_t* KalArch::windowTypeToStr(int type, KalRmCString& name)
{
    static const TypeNames names(kWindowNames);
    return names.name(type, type, name);
}

const wchar_t* KalArch::wallTypeToStr(int type, KalRmCString& name)
{
    static const TypeNames names(kWallNames);
    // Wall types start at kWallStraight, so the index is shifted while the unshifted type goes
    // into the fallback text.
    return names.name(type - kWallStraight, type, name);
}

bool KalArch::doorHasSwing(int type)
{
    return listed(kSwingingDoors, type);
}

bool KalArch::windowHasSwing(int type)
{
    return listed(kSwingingWindows, type);
}

KalRmCString KalArch::GetEndcapByStyleName(bool forOpenings)
{
    return QuintorApp::sStringFromResource(forOpenings ? kEndcapByOpeningStyleText : kEndcapByWallStyleText, 0);
}
