// Small classes standing for the module's objects: a style whose components hold a position, a wall whose
// implementation class changes, and sub-objects with and without a class identifier and a copyFrom.
#pragma once

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"
#include "Objects/KalImpArray.h"
#include "Objects/KalImpObj.h"

#include <cstdint>

class KalTestPosition : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestPosition);
    enum Parameter : std::int32_t { kOffsetParam = 3 };

    double offset() const { return m_offset; }
    void setOffset(double offset) { setField(m_offset, offset, desc(), kOffsetParam); }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    double m_offset = 0.0;
};

// A component: a position held by value, and a width; it adds its own record after its position's.
class KalTestComponent : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestComponent);
    enum Parameter : std::int32_t { kPositionParam = 5, kWidthParam = 6 };

    KalTestComponent() { m_position.setParent(this); }
    KalTestComponent(const KalTestComponent& other)
        : KalImpObj(other), m_position(other.m_position), m_width(other.m_width)
    {
        m_position.setParent(this);
    }

    KalTestPosition& position() { return m_position; }
    double width() const { return m_width; }
    void setWidth(double width) { setField(m_width, width, desc(), kWidthParam); }

    void parameterChanged(KalParamContainer& records) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalTestPosition m_position;
    double m_width = 0.0;
};

class KalTestStyleImp : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestStyleImp);
    enum Parameter : std::int32_t { kComponentsParam = 1 };

    KalTestStyleImp() { m_components.setParent(this); }

    KalImpArray& components() { return m_components; }
    KalTestComponent* componentAt(int index) { return m_components.atAs<KalTestComponent>(index); }

    void parameterChanged(KalParamContainer& records) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalImpArray m_components{L"KAL_TEST_COMPONENTS"};
};

class KalDbTestStyle : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestStyle);
    KalDbTestStyle();
    explicit KalDbTestStyle(bool noImplementation) : KalDbObject(noImplementation) {}

    KalTestStyleImp* styleImp() { return impAs<KalTestStyleImp>(); }
    const KalTestStyleImp* styleImp() const { return impAs<KalTestStyleImp>(); }
};

// A sub-object that declares no copyFrom: copies of it go through the copy filer. It has a class identifier.
class KalTestNoCopy : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestNoCopy);
    static constexpr std::uint16_t kClassId = 480;

    std::int32_t count = 0;
    double length = 0.0;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

// The implementations of a wall that can be straight or curved: the class changes on the live object.
class KalTestStraightWallImp : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestStraightWallImp);

    double length = 0.0;
    // Not filed: it must survive a read into the same object.
    int transientCounter = 0;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalTestCurvedWallImp : public KalTestStraightWallImp {
public:
    KAL_DECLARE_MEMBERS(KalTestCurvedWallImp);

    double radius = 0.0;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbTestWall : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestWall);
    KalDbTestWall();
};
