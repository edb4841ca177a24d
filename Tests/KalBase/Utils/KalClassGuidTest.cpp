// Class identifiers derived from names, and the texts and alerts of statuses.
#include "Utils/KalClassGuid.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbPrintSink.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Pins the identifiers that class names turn into, and the texts and alerts made from statuses. A
// name first goes through constructClassID, and the entity or object function then derives an
// identifier from that text; KalClassGuidCache gives the same result for one fixed name and form.
// The guid helper parses the expected identifiers from literals. The alert test swaps in a print
// sink of its own to see what is shown.
KalClassGuid guid(const char* text)
{
    return boost::uuids::string_generator()(text);
}

} // namespace

// The identifiers are stored by the host, so they must never change: these were computed apart from this code,
// as name-based (SHA-1) identifiers of the texts "KalClass:<name>" in the two namespaces of KalClassGuid.cpp.
TEST(KalClassGuid, DerivesTheSameIdentifierFromANameInEveryRun)
{
    KalClassGuid id{};
    ASSERT_EQ(Kal::getEntityClassIdFromString(Kal::constructClassID(L"KalWall"), id), Hosk::eOk);
    EXPECT_EQ(id, guid("3f90ea5c-8998-553c-85f0-ba34c2cd69a7"));
    ASSERT_EQ(Kal::getObjectClassIdFromString(Kal::constructClassID(L"KalWallStyle"), id), Hosk::eOk);
    EXPECT_EQ(id, guid("f91e94f7-d502-59ce-94d4-73b921154015"));
    // Version 5 is the digit that opens the third group (59ce), and the variant is the top bits 10
    // of the fourth (94d4).
    EXPECT_EQ(id.version(), boost::uuids::uuid::version_name_based_sha1);
    EXPECT_EQ(id.variant(), boost::uuids::uuid::variant_rfc_4122);
}

TEST(KalClassGuid, TheEntityAndObjectFormsOfOneNameDiffer)
{
    const std::wstring text = Kal::constructClassID(L"KalWall");
    KalClassGuid entity{};
    KalClassGuid object{};
    ASSERT_EQ(Kal::getEntityClassIdFromString(text, entity), Hosk::eOk);
    ASSERT_EQ(Kal::getObjectClassIdFromString(text, object), Hosk::eOk);
    EXPECT_NE(entity, object);
}

TEST(KalClassGuid, ATextNotMadeForAClassIsRefusedAndLeavesTheIdentifier)
{
    const KalClassGuid before = guid("01234567-89ab-cdef-0123-456789abcdef");
    // An empty text, a name without the prefix, and a prefix without a name are all refused.
    for (const std::wstring& text :
         {std::wstring(), std::wstring(L"KalWall"), Kal::constructClassID(L""), std::wstring(L"KalClass:")}) {
        // Starts again from a known value in each round, so a write by either function would show
        // in the last comparison.
        KalClassGuid id = before;
        EXPECT_EQ(Kal::getEntityClassIdFromString(text, id), Hosk::eInvalidInput);
        EXPECT_EQ(Kal::getObjectClassIdFromString(text, id), Hosk::eInvalidInput);
        EXPECT_EQ(id, before);
    }
}

TEST(KalClassGuid, ACacheKeepsItsFirstSuccessAndPassesOnAFailure)
{
    KalClassGuidCache wall(L"KalWall", KalClassGuidCache::Form::kEntity);
    KalClassGuid first{};
    KalClassGuid again{};
    ASSERT_EQ(wall.get(first), Hosk::eOk);
    ASSERT_EQ(wall.get(again), Hosk::eOk);
    EXPECT_EQ(first, guid("3f90ea5c-8998-553c-85f0-ba34c2cd69a7"));
    EXPECT_EQ(again, first);

    KalClassGuidCache unnamed(L"", KalClassGuidCache::Form::kObject);
    // Holds a valid identifier beforehand, so a failing get that cleared or replaced it would be
    // noticed.
    KalClassGuid untouched = first;
    EXPECT_EQ(unnamed.get(untouched), Hosk::eInvalidInput);
    EXPECT_EQ(untouched, first);
}

TEST(KalStatusText, NamesAStatusAndNumbersOneWithoutAWording)
{
    EXPECT_EQ(Kal::rxErrorStr(Hosk::eWasErased), L"object was erased");
    EXPECT_EQ(Kal::rxErrorStr(Hosk::eNullObjectId), L"null object reference");
    EXPECT_EQ(Kal::rxErrorStr(Hosk::eWrongClass), L"object of the wrong class");
    // Two meanings of one number share its wording.
    EXPECT_EQ(Kal::rxErrorStr(Hosk::eNoTransactionManager), Kal::rxErrorStr(Hosk::eInvalidInput));
    // The number is printed in decimal with its sign, as the -39 of the next status shows.
    EXPECT_EQ(Kal::rxErrorStr(Hosk::eAlreadyRegistered), L"status 20051");
    EXPECT_EQ(Kal::rxErrorStr(Hosk::ePropertyNotFound), L"status -39");
}

TEST(KalStatusText, AlertsReachTheHostsAlertChannelAndReturnAtOnce)
{
    std::vector<std::pair<ZyDbPrintSink::Channel, std::wstring>> shown;
    const ZyDbPrintSink::Sink before = ZyDbPrintSink::replace(
        [&](ZyDbPrintSink::Channel channel, const std::wstring& text) { shown.emplace_back(channel, text); });
    Kal::alertBox(L"The wall could not be cleaned up.");
    Kal::rxErrorAlert(Hosk::eWasErased);
    // The sink writes into the local vector, so the former one goes back before the ASSERT below,
    // which leaves the test at once when it fails.
    ZyDbPrintSink::replace(before);

    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].first, ZyDbPrintSink::Channel::kAlert);
    EXPECT_EQ(shown[0].second, L"The wall could not be cleaned up.");
    EXPECT_EQ(shown[1].first, ZyDbPrintSink::Channel::kAlert);
    EXPECT_EQ(shown[1].second, Kal::statusReportText(Hosk::eWasErased));
}
