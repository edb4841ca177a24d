// Protocol extensions found through the parent classes, and services with their dependencies.
#include "ZyRxDictionary.h"
#include "ZyRxDynamicLinker.h"
#include "ZyRxRegistration.h"
#include "ZyRxService.h"
#include "ZyRxSystemRegistry.h"

#include <gtest/gtest.h>

namespace {

// Checks that an object finds a protocol implementation through its class, and that services and
// registry entries are found by name. addX stores an extension on a class under a key class, and
// queryX starts at the object's own class and climbs through the parents until one holds that key.
// styleOf turns the outcome into a number: 1 for the straight version, 2 for the curved one, -1
// for none. Extensions stay on the shared class objects, so a test has to remove what it adds or
// delete the key.
class ExtWall : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ExtWall);
};

class ExtCurvedWall : public ExtWall {
public:
    ZYRX_DECLARE_MEMBERS(ExtCurvedWall);
};

// The protocol, used as the key, and two implementations of it.
class ExtDrawProtocol : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ExtDrawProtocol);
    // The base value 0 differs from both overrides and from the -1 of a failed lookup, so a
    // comparison would show if the wrong version answered.
    virtual int style() const { return 0; }
};

// Declares no class of its own with ZYRX_DECLARE_MEMBERS, so it goes by the one of
// ExtDrawProtocol, which is what the cast in styleOf asks for.
class ExtStraightDraw : public ExtDrawProtocol {
public:
    int style() const override { return 1; }
};

class ExtCurvedDraw : public ExtDrawProtocol {
public:
    int style() const override { return 2; }
};

// The child is defined before its parent, so the link between them cannot rest on the order of
// these lines.
ZYRX_DEFINE_MEMBERS(ExtCurvedWall, ExtWall, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(ExtWall, ZyRxObject, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(ExtDrawProtocol, ZyRxObject, ZyRxClassSpec::shortForm());

// The key only selects the entry; the result is cast to ExtDrawProtocol whatever the key was. That
// lets the same helper read a draw object stored under ZyRxObject.
int styleOf(const ZyRxObject* object, const ZyRxClass* key)
{
    const auto* protocol = ExtDrawProtocol::cast(object->queryX(key));
    return protocol == nullptr ? -1 : protocol->style();
}

TEST(ProtocolExtensions, QueryXSearchesTheParentsAndTheNearestWins)
{
    ExtWall wall;
    ExtCurvedWall curved;
    EXPECT_EQ(styleOf(&curved, ExtDrawProtocol::desc()), -1);

    // addX returns the extension that was under the key before, so null means the slot was empty.
    // The class takes over the new object through the unique_ptr.
    EXPECT_EQ(ExtWall::desc()->addX(ExtDrawProtocol::desc(), std::make_unique<ExtStraightDraw>()), nullptr);
    EXPECT_EQ(styleOf(&wall, ExtDrawProtocol::desc()), 1);
    EXPECT_EQ(styleOf(&curved, ExtDrawProtocol::desc()), 1) << "inherited from the parent class";

    EXPECT_EQ(ExtCurvedWall::desc()->addX(ExtDrawProtocol::desc(), std::make_unique<ExtCurvedDraw>()), nullptr);
    EXPECT_EQ(styleOf(&curved, ExtDrawProtocol::desc()), 2);
    EXPECT_EQ(styleOf(&wall, ExtDrawProtocol::desc()), 1);

    // Ownership comes back to the caller, so the object can still be asked for its style after the
    // class has let go of it.
    std::unique_ptr<ZyRxObject> removed = ExtCurvedWall::desc()->delX(ExtDrawProtocol::desc());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(ExtDrawProtocol::cast(removed.get())->style(), 2);
    EXPECT_EQ(ExtCurvedWall::desc()->delX(ExtDrawProtocol::desc()), nullptr);
    // The parent's entry was hidden, not replaced, so it answers again once the nearer one is
    // gone.
    EXPECT_EQ(styleOf(&curved, ExtDrawProtocol::desc()), 1);

    // Any class may be the key, the root included, and keys do not mix.
    ExtWall::desc()->addX(ZyRxObject::desc(), std::make_unique<ExtCurvedDraw>()).reset();
    EXPECT_EQ(styleOf(&curved, ZyRxObject::desc()), 2);
    EXPECT_EQ(styleOf(&curved, ExtDrawProtocol::desc()), 1);

    // Replacing hands back the former extension.
    std::unique_ptr<ZyRxObject> former =
        ExtWall::desc()->addX(ExtDrawProtocol::desc(), std::make_unique<ExtCurvedDraw>());
    ASSERT_NE(former, nullptr);
    EXPECT_EQ(ExtDrawProtocol::cast(former.get())->style(), 1);
    EXPECT_EQ(styleOf(&wall, ExtDrawProtocol::desc()), 2);

    // ExtWall's class outlives this test, so both keys are cleared; a leftover would still answer
    // queries made later in the process.
    ExtWall::desc()->delX(ExtDrawProtocol::desc()).reset();
    ExtWall::desc()->delX(ZyRxObject::desc()).reset();
    EXPECT_EQ(styleOf(&curved, ExtDrawProtocol::desc()), -1);
}

TEST(ProtocolExtensions, DeletingTheKeyClassDropsItsExtensions)
{
    ZyRxClass* key = newZyRxClass(L"ExtTemporaryKey", L"ZyRxObject");
    ExtWall::desc()->addX(key, std::make_unique<ExtStraightDraw>()).reset();
    ASSERT_NE(ExtWall::desc()->getX(key), nullptr);
    ASSERT_TRUE(deleteZyRxClass(key));
    ZyRxClass* sameName = newZyRxClass(L"ExtTemporaryKey", L"ZyRxObject");
    // The new class has the old name but is a different key: the entry went with the deleted class
    // and does not pass to its namesake.
    EXPECT_EQ(ExtWall::desc()->getX(sameName), nullptr);

    // A class that holds an extension may go first; its key then has nothing to take back.
    ZyRxClass* holder = newZyRxClass(L"ExtTemporaryHolder", L"ZyRxObject");
    holder->addX(sameName, std::make_unique<ExtStraightDraw>()).reset();
    EXPECT_TRUE(deleteZyRxClass(holder));
    EXPECT_TRUE(deleteZyRxClass(sameName));
}

TEST(Services, DependenciesDecideWhetherAServiceIsUnloadable)
{
    constexpr wchar_t name[] = L"TestDraftingService";
    ZyRxDynamicLinker* linker = zyrxDynamicLinker();
    ASSERT_EQ(ZyRxDynamicLinker::cast(zyrxSysRegistryAt(ZyRx::kDynamicLinker)), linker);
    EXPECT_FALSE(zyrxServiceIsRegistered(name));

    ZyRxService* service = linker->registerService(name, std::make_unique<ZyRxService>());
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(zyrxServiceIsRegistered(name));
    EXPECT_EQ(zyrxService(name), service);
    EXPECT_EQ(linker->registerService(name, std::make_unique<ZyRxService>()), nullptr) << "one service per name";
    EXPECT_EQ(zyrxService(name), service);

    EXPECT_TRUE(service->unloadable());
    // Dependencies are counted, not flagged: two adds give 2, the first removal leaves 1 and the
    // second 0, and the service is unloadable again just at 0.
    service->addDependency();
    service->addDependency();
    EXPECT_FALSE(service->unloadable());
    EXPECT_TRUE(service->removeDependency());
    EXPECT_EQ(service->dependencyCount(), 1);
    EXPECT_TRUE(service->removeDependency());
    EXPECT_FALSE(service->removeDependency()) << "the count stays at zero";
    EXPECT_TRUE(service->unloadable());

    EXPECT_NE(linker->unregisterService(name), nullptr);
    EXPECT_FALSE(zyrxServiceIsRegistered(name));
    EXPECT_EQ(linker->unregisterService(name), nullptr);
}

TEST(SystemRegistry, HoldsItsDictionariesUnderTheirNames)
{
    EXPECT_EQ(ZyRxDictionary::cast(zyrxSysRegistryAt(ZyRx::kClassDictionary)), zyrxClassDictionary());
    EXPECT_EQ(ZyRxDictionary::cast(zyrxSysRegistryAt(ZyRx::kServiceDictionary)), zyrxServiceDictionary());
    EXPECT_EQ(zyrxSysRegistryAt(L"NoSuchEntry"), nullptr);
    for (const wchar_t* system : {L"ZyRxObject", L"ZyRxClass", L"ZyRxDictionary", L"ZyRxService", L"ZyRxDynamicLinker"})
        EXPECT_NE(zyrxFindClass(system), nullptr);
    EXPECT_TRUE(ZyRxService::desc()->isDerivedFrom(ZyRxObject::desc()));

    // The class dictionary walks in name order.
    const auto entries = zyrxClassDictionary()->entries();
    // Starts at 1 to compare each entry with the one before it. The strict comparison also rules
    // out equal names.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].first, entries[i].first);
}

} // namespace
