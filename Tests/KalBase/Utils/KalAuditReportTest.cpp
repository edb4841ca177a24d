// The lines that audits print, and the names of classes as users read them.
#include "KalScene.h"

#include "Utils/KalAuditReport.h"
#include "Utils/KalClassDisplayName.h"

#include "KalRmStringTable.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbHandle.h"
#include "ZyDbLine.h"
#include "ZyRxRegistration.h"

#include <gtest/gtest.h>

namespace {

// Checks how a class is named to users and how an audit line is worded. Two classes are registered
// with name resources, but the string table defined below words only one of them, so the lookup is
// seen both finding a text and falling back to the runtime name. The audit test prints several
// times through one ZyDbAuditInfo and then compares the lines it collected.
constexpr int kNamedThingName = 90417;
constexpr int kNamedThingDescription = 90418;
constexpr int kUnwordedName = 90419;

// Classes registered with name resources: one that its module words, one that no module does.
class KalTestNamedThing : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalTestNamedThing);
};
class KalTestUnwordedThing : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalTestUnwordedThing);
};

#define KAL_AUDIT_TEST_STRINGS(ROW)                                                                                    \
    ROW(kNamedThingNameText, kNamedThingName, L"Named Thing")                                                          \
    ROW(kNamedThingDescriptionText, kNamedThingDescription, L"A thing with a name of its own")

} // namespace

ZYRX_DEFINE_MEMBERS(KalTestNamedThing, ZyRxObject,
                    ZyRxClassSpec::shortForm(0).withResources(kNamedThingName, kNamedThingDescription));
// kUnwordedName has no row in the string table, which is what makes the lookup fall back to
// L"KalTestUnwordedThing".
ZYRX_DEFINE_MEMBERS(KalTestUnwordedThing, ZyRxObject, ZyRxClassSpec::shortForm(0).withResources(kUnwordedName, -1));
KAL_RM_DEFINE_TABLE(L"KalTestAuditReport", KAL_AUDIT_TEST_STRINGS);

TEST(KalClassDisplayName, IsTheClassesNameResourceElseItsRuntimeName)
{
    KalScene scene;
    EXPECT_EQ(Kal::classTypeToDisplayName(KalTestNamedThing::desc()), L"Named Thing");
    EXPECT_EQ(Kal::classTypeToDisplayName(KalTestUnwordedThing::desc()), L"KalTestUnwordedThing");
    EXPECT_EQ(Kal::classTypeToDisplayName(ZyDbLine::desc()), L"ZyDbLine");
    EXPECT_EQ(Kal::classTypeToDisplayName(nullptr), L"");
}

TEST(KalAuditReport, ALineIsToldUnderTheObjectThatRefers)
{
    KalScene scene;
    const ZyDbObjectId line = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    ZyDbAuditInfo info(true);
    {
        auto opened = scene.read<ZyDbLine>(line);
        Kal::printAuditError(&info, opened.object(), L"Style", L"object was erased", L"", L"Standard");
        // A null audit info is accepted and adds no line: the three calls that pass &info account
        // for the three lines counted below.
        Kal::printAuditError(nullptr, opened.object(), L"Style", L"object was erased", L"", L"Standard");
    }
    const ZyDbLine loose;
    Kal::printAuditError(&info, &loose, L"Layer", L"null object reference", L"must be set", L"");
    Kal::printAuditError(&info, nullptr, L"Layer", L"null object reference", L"must be set", L"");

    ASSERT_EQ(info.lines().size(), 3U);
    // An empty allowed value still leaves its parentheses "()", while an empty default, as in the
    // next line, drops the ", set to" tail.
    EXPECT_EQ(info.lines()[0],
              L"ZyDbLine " + line.handle().toText() + L": Style: object was erased (), set to Standard");
    // An object in no drawing has no handle to be told by.
    EXPECT_EQ(info.lines()[1], L"Layer: null object reference (must be set)");
    // A null object reads the same as the loose line: neither class name nor handle goes in front.
    EXPECT_EQ(info.lines()[2], info.lines()[1]);
    // Printing counts nothing: the caller does.
    EXPECT_EQ(info.numErrors(), 0);
}
