// Geometry sharing of the door plan display: the values that each shared piece reports, so that doors whose
// pieces differ never report equal values for them.
#include "KalDoorPlanFixture.h"

#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"

#include "Display/KalGiSharable.h"

#include <cwctype>
#include <map>

using namespace KalDoorPlanTest;

namespace {

// The values of each shared piece of a door's plan draw, by the piece's name, in the order recorded.
std::multimap<std::wstring, KalGiSharableVarCollection> sharedPieces(DoorScene& scene, ZyDbObjectId door)
{
    // Sharing has to be switched on before the draw, since a stream without it records no pieces
    // and every later look-up by name would fail.
    KalRecording stream(scene.database());
    stream.setGeometryShareEnabled(true);
    scene.draw(door, KalDbDispRepDoorPlan::desc(), stream);
    std::multimap<std::wstring, KalGiSharableVarCollection> pieces;
    // A door can record several pieces of one name, such as the two swings of an uneven door. A
    // multimap keeps them all, equal names in the order of insertion, where a map would keep only
    // the first.
    for (const KalStreamHosk::SharedPiece& piece : stream.sharedPieces())
        pieces.emplace(piece.name, piece.variables);
    return pieces;
}

// Gives the first piece of the name. The reference leads into the map passed in, so the caller
// must keep that map in a variable. A missing name fails the test but does not stop it.
const KalGiSharableVarCollection& piece(const std::multimap<std::wstring, KalGiSharableVarCollection>& pieces,
                                        const std::wstring& name)
{
    const auto found = pieces.find(name);
    EXPECT_NE(found, pieces.end()) << std::string(name.begin(), name.end());
    // Static, because a reference to it is returned and must outlive the call.
    static const KalGiSharableVarCollection none;
    return found != pieces.end() ? found->second : none;
}

// Besides the pieces named after components, a draw records one under the name of the
// representation's class, and this is the name to find it by.
const std::wstring& representationName()
{
    static const std::wstring name = KalDbDispRepDoorPlan::desc()->name();
    return name;
}

// Two doors that differ in one size are compared piece by piece. Pieces whose lines do not use
// that size must report equal values, or they could never be shared; pieces that use it must
// differ, or one door would show the other's lines.
TEST(KalDoorPlanSharing, EachPieceReportsWhatItsLinesDependOn)
{
    DoorScene scene;
    const ZyDbObjectId deeperStop = scene.style(KalArch::kDoorSingle);
    // The standard stop is 1.5 deep, so 2.5 changes the stop and leaves the frame, leaf and swing
    // as they were.
    scene.editStyle<KalDbDoorStyle>(deeperStop,
                                    [](KalDbDoorStyle& style) { ASSERT_EQ(style.setStopDepth(2.5), Hosk::eOk); });
    const auto standard = sharedPieces(scene, scene.door(scene.standardStyle()));
    const auto stop = sharedPieces(scene, scene.door(deeperStop));
    // A sharing stream that does not share records nothing.
    KalRecording plain(scene.database());
    scene.draw(scene.door(scene.standardStyle()), KalDbDispRepDoorPlan::desc(), plain);
    EXPECT_TRUE(plain.sharedPieces().empty());

    EXPECT_EQ(piece(standard, KalDbDispPropsDoor::frameDispCompName()),
              piece(stop, KalDbDispPropsDoor::frameDispCompName()));
    EXPECT_EQ(piece(standard, KalDbDispPropsDoor::panelDispCompName()),
              piece(stop, KalDbDispPropsDoor::panelDispCompName()));
    EXPECT_EQ(piece(standard, KalDbDispPropsDoor::swingDispCompName()),
              piece(stop, KalDbDispPropsDoor::swingDispCompName()));
    EXPECT_FALSE(piece(standard, KalDbDispPropsDoor::stopDispCompName()) ==
                 piece(stop, KalDbDispPropsDoor::stopDispCompName()));
    // The representation's piece stands for the door's drawing as a whole, so a change in one
    // component must show in it too.
    EXPECT_FALSE(piece(standard, representationName()) == piece(stop, representationName()));
    // The stop reports the door thickness under its own spelling.
    EXPECT_NE(piece(stop, KalDbDispPropsDoor::stopDispCompName()).find(L"thickness"), nullptr);
    // The panel's key is spelled differently from the stop's, and a look-up has to use the
    // spelling of its own piece.
    EXPECT_NE(piece(stop, KalDbDispPropsDoor::panelDispCompName()).find(L"thinkness"), nullptr);

    // Doors that differ only in height: the overhead outline is drawn from it.
    const ZyDbObjectId overhead = scene.style(KalArch::kDoorOverhead);
    const ZyDbObjectId low = scene.door(overhead);
    const ZyDbObjectId high = scene.door(overhead);
    // Both doors were made 84 high, so this is their only difference.
    scene.edit<KalDbDoor>(high, [](KalDbDoor& door) { ASSERT_EQ(door.setHeight(96.0), Hosk::eOk); });
    const auto lowPieces = sharedPieces(scene, low);
    const auto highPieces = sharedPieces(scene, high);
    EXPECT_FALSE(piece(lowPieces, representationName()) == piece(highPieces, representationName()));
    EXPECT_FALSE(piece(lowPieces, KalDbDispPropsDoor::swingDispCompName()) ==
                 piece(highPieces, KalDbDispPropsDoor::swingDispCompName()));
    // Seen from above, the jambs are the same at either height, so the frame stays shareable.
    EXPECT_EQ(piece(lowPieces, KalDbDispPropsDoor::frameDispCompName()),
              piece(highPieces, KalDbDispPropsDoor::frameDispCompName()));
}

// With a leaf width of 12 the 36 wide door has leaves of 24 and 12, and both swings are recorded
// under one component name. Equal values would let one arc stand in for the other.
TEST(KalDoorPlanSharing, UnevenLeavesAndTheirSwingsNeverReportEqualValues)
{
    DoorScene scene;
    const ZyDbObjectId uneven = scene.style(KalArch::kDoorUneven);
    const auto pieces = sharedPieces(scene, scene.door(uneven, 50.0, 12.0));
    const auto swings = pieces.equal_range(KalDbDispPropsDoor::swingDispCompName());
    // Asserted, because the next line reads the second swing through std::next.
    ASSERT_EQ(std::distance(swings.first, swings.second), 2);
    EXPECT_FALSE(swings.first->second == std::next(swings.first)->second);
    // The leaves' widths are the panel's too.
    const auto other = sharedPieces(scene, scene.door(uneven, 50.0, 10.0));
    // A leaf width of 10 gives leaves of 26 and 10 in place of 24 and 12.
    EXPECT_FALSE(piece(pieces, KalDbDispPropsDoor::panelDispCompName()) ==
                 piece(other, KalDbDispPropsDoor::panelDispCompName()));
}

// The doors are separate entities of the same style and sizes, so nothing that belongs to one
// entity alone, such as its id, may enter the reported values.
TEST(KalDoorPlanSharing, EqualDoorsReportEqualValuesAndNamesMatchWithoutRegardToCase)
{
    DoorScene scene;
    const ZyDbObjectId one = scene.door(scene.standardStyle());
    const ZyDbObjectId other = scene.door(scene.standardStyle());
    const auto first = sharedPieces(scene, one);
    const auto second = sharedPieces(scene, other);
    EXPECT_EQ(piece(first, representationName()), piece(second, representationName()));
    // A sharable is found by a name that differs in case only.
    KalRecording stream(scene.database());
    stream.setGeometryShareEnabled(true);
    const auto representation = scene.read<KalDbDispRepDoorPlan>(scene.representation(KalDbDispRepDoorPlan::desc()));
    KalDispRepTDataDoorPlan data;
    // The look-up runs outside a draw here, so its data has to be given the stream by hand.
    data.stream = &stream;
    std::wstring upper = KalDbDispPropsDoor::frameDispCompName();
    for (wchar_t& character : upper)
        character = static_cast<wchar_t>(std::towupper(character));
    EXPECT_NE(representation->getDispCompSharable(KalRmCString(upper), &data), nullptr);
    // A name that is none of the plan's components gives null, not some default piece.
    EXPECT_EQ(representation->getDispCompSharable(KalRmCString(L"Glass"), &data), nullptr);
}

} // namespace
