// The registration pair on small classes: what desc, rxInit, isA, cast, the pseudo-constructor and the versions
// give, and cloning through the class.
#include "ZyRxDictionary.h"
#include "ZyRxRegistration.h"
#include "ZyRxSystemRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Both the registration of RegStoredSquare and the check of appName() use this constant, so the
// two sides cannot drift apart.
constexpr wchar_t kAppDescription[] = L"TestApp|Product Desc: tests|Company: none|WEB Address: none";

// The pure virtual area() rules out instances, so the class is registered without
// withConstructor() and create() on its descriptor answers null.
class RegShape : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(RegShape);
    virtual double area() const = 0;
};

class RegSquare : public RegShape {
public:
    ZYRX_DECLARE_MEMBERS(RegSquare);
    double side = 1.0;
    double area() const override { return side * side; }
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* other) override
    {
        const RegSquare* source = RegSquare::cast(other);
        // cast answers null for a null pointer as well as for an object of another class, so both
        // end here with side unchanged.
        if (source == nullptr)
            return Hosk::eWrongClass;
        side = source->side;
        return Hosk::eOk;
    }
    // The comparison is exact, and cast accepts derived classes, so a RegStoredSquare with the
    // same side also equals a RegSquare.
    bool isEqualTo(const ZyRxObject* other) const override
    {
        const RegSquare* square = RegSquare::cast(other);
        return square != nullptr && square->side == side;
    }
};

// Adds no state and inherits copyFrom and area; it gives the tree a third level below ZyRxObject
// and carries the long-form values.
class RegStoredSquare : public RegSquare {
public:
    ZYRX_DECLARE_MEMBERS(RegStoredSquare);
};

class RegUnrelated : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(RegUnrelated);
};

// Its construction fails, as a class whose constructor runs out of memory would.
class RegThrowing : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(RegThrowing);
    RegThrowing() { throw std::runtime_error("construction failed"); }
};

// A template registered under a name of its own, as the scale-specific variants of a class are.
template <int Scale>
class RegScaled : public RegSquare {
public:
    ZYRX_DECLARE_MEMBERS(RegScaled);
};
using RegScaled50 = RegScaled<50>;
// The registered name comes from withName and differs from both C++ names, RegScaled and
// RegScaled50, so the test can tell which one reached the descriptor.
ZYRX_DEFINE_TEMPLATE_MEMBERS(RegScaled50, RegSquare,
                             ZyRxClassSpec::shortForm(70).withName(L"RegSquarePlan50").withConstructor());

// Children before parents, as static initialisers of separate files may run.
ZYRX_DEFINE_MEMBERS(RegStoredSquare, RegSquare,
                    ZyRxClassSpec::longForm(23, 3, 129, L"REG_STORED_SQUARE", kAppDescription)
                        .withConstructor()
                        .withVersions(70, 30)
                        .withResources(14776, 14531));
// Initialisers in one file run from top to bottom, so RegStoredSquare is recorded before this
// class, and this class before RegShape. Putting the parents first would lose the case of a child
// that arrives early.
ZYRX_DEFINE_MEMBERS(RegSquare, RegShape, ZyRxClassSpec::shortForm(70).withConstructor().withVersions(70, 1));
ZYRX_DEFINE_MEMBERS(RegShape, ZyRxObject, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(RegUnrelated, ZyRxObject, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(RegThrowing, ZyRxObject, ZyRxClassSpec::shortForm(70).withConstructor());

TEST(Registration, DescIsACastFollowTheClassTree)
{
    // An ASSERT, because the lines below dereference this descriptor.
    ASSERT_NE(RegStoredSquare::desc(), nullptr);
    RegStoredSquare stored;
    RegSquare square;
    RegUnrelated unrelated;

    EXPECT_EQ(stored.isA(), RegStoredSquare::desc());
    EXPECT_EQ(std::wstring(RegStoredSquare::desc()->name()), L"RegStoredSquare");
    EXPECT_EQ(RegStoredSquare::desc()->myParent(), RegSquare::desc());
    EXPECT_EQ(RegShape::desc()->myParent(), ZyRxObject::desc());
    EXPECT_TRUE(stored.isKindOf(RegShape::desc()));
    EXPECT_FALSE(square.isKindOf(RegStoredSquare::desc()));

    EXPECT_EQ(RegShape::cast(&stored), &stored);
    EXPECT_EQ(RegStoredSquare::cast(&square), nullptr);
    EXPECT_EQ(RegShape::cast(&unrelated), nullptr);
    // cast takes const and non-const pointers, and a bare nullptr would not say which is meant.
    EXPECT_EQ(RegShape::cast(static_cast<ZyRxObject*>(nullptr)), nullptr);
    const ZyRxObject& constStored = stored;
    EXPECT_EQ(RegSquare::cast(&constStored), &stored);
}

TEST(Registration, RxInitCreatesTheClassOnce)
{
    // The class is already registered when the count is taken, so a repeated rxInit has to hand
    // back the existing descriptor; a second entry would raise the count.
    const std::size_t classes = zyrxClassDictionary()->numEntries();
    ZyRxClass* first = RegSquare::rxInit();
    EXPECT_EQ(RegSquare::rxInit(), first);
    EXPECT_EQ(RegSquare::desc(), first);
    EXPECT_EQ(zyrxClassDictionary()->numEntries(), classes);
}

TEST(Registration, TheTwoFormsCarryTheirValues)
{
    const ZyRxClass* stored = RegStoredSquare::desc();
    EXPECT_EQ(std::wstring(stored->dxfName()), L"REG_STORED_SQUARE");
    EXPECT_EQ(std::wstring(stored->appName()), kAppDescription);
    EXPECT_EQ(stored->dwgVersion(), 23);
    EXPECT_EQ(stored->maintenanceVersion(), 3);
    EXPECT_EQ(stored->proxyFlags(), 129);
    EXPECT_EQ(RegStoredSquare::currentVersion(), 70);
    EXPECT_EQ(RegStoredSquare::birthVersion(), 30);
    EXPECT_EQ(RegStoredSquare::classSpec().firstResource, 14776);

    const ZyRxClass* square = RegSquare::desc();
    EXPECT_EQ(square->customFlags(), 70);
    EXPECT_EQ(std::wstring(square->dxfName()), L"");
    EXPECT_NE(square->constructor(), nullptr);
    EXPECT_EQ(RegShape::desc()->constructor(), nullptr);
    EXPECT_EQ(RegShape::desc()->create(), nullptr) << "an abstract class creates nothing";

    std::unique_ptr<ZyRxObject> made = RegStoredSquare::desc()->create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), RegStoredSquare::desc());
    // The exception has to leave create() as it is; a creator that caught it and answered null
    // would fail here.
    EXPECT_THROW((void)RegThrowing::desc()->create(), std::runtime_error) << "the creator's exception passes through";
}

TEST(Registration, ATemplateRegistersUnderItsOwnName)
{
    const ZyRxClass* scaled = RegScaled50::desc();
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(std::wstring(scaled->name()), L"RegSquarePlan50");
    EXPECT_EQ(scaled->myParent(), RegSquare::desc());
    RegScaled50 object;
    EXPECT_EQ(RegSquare::cast(&object), &object);
}

TEST(Registration, DeletingAClassClearsItsCacheAndRxInitBringsItBack)
{
    // The deletion affects the whole process, and the clone test below uses the same class, so
    // rxInit at the end also restores the state other tests rely on. The old pointer is not
    // dereferenced after the deletion.
    ZyRxClass* before = RegUnrelated::desc();
    ASSERT_TRUE(deleteZyRxClass(before));
    EXPECT_EQ(RegUnrelated::gpDesc, nullptr);
    EXPECT_EQ(RegUnrelated::desc(), nullptr) << "unregistered: desc answers null";
    // This one object fails the cast while its class is unregistered and passes it after rxInit,
    // without being built again.
    RegUnrelated object;
    EXPECT_EQ(RegUnrelated::cast(&object), nullptr);

    ZyRxClass* after = RegUnrelated::rxInit();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(RegUnrelated::desc(), after);
    EXPECT_EQ(RegUnrelated::cast(&object), &object);
}

TEST(Registration, CloneGoesThroughThePseudoConstructorAndCopyFrom)
{
    RegSquare square;
    square.side = 3.0;
    // A new square starts with side 1.0. Only copyFrom brings over 3.0, so an area of 9.0 rather
    // than 1.0 shows that both steps ran.
    std::unique_ptr<ZyRxObject> copy = square.clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->isA(), RegSquare::desc());
    EXPECT_TRUE(copy->isEqualTo(&square));
    EXPECT_EQ(copy->comparedTo(&square), ZyRx::kEqual);
    EXPECT_DOUBLE_EQ(RegSquare::cast(copy.get())->area(), 9.0);

    RegUnrelated unrelated;
    EXPECT_EQ(unrelated.clone(), nullptr) << "no pseudo-constructor, no clone";
    // The two classes are neither the same nor related, so the answer is unordered rather than
    // merely unequal.
    EXPECT_EQ(unrelated.comparedTo(&square), ZyRx::kUnordered);
}

TEST(Registration, ObjectsCopyByValue)
{
    RegSquare first;
    first.side = 2.0;
    // The C++ copy constructor is at work here, not clone(): side 2.0 comes across and gives the
    // area 4.0.
    RegSquare second = first;
    EXPECT_EQ(second.isA(), RegSquare::desc());
    EXPECT_DOUBLE_EQ(second.area(), 4.0);
}

} // namespace
