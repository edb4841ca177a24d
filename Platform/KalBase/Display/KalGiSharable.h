// Geometry sharing. A representation, or one display component of it, that takes part hands the stream a
// sharable: an object that names its piece of graphics and, through the draw data of the draw under way, lists
// the values on which that graphics depends. Entities whose pieces of one name list equal values could share
// those graphics. A stream that shares records the lists of every draw; it never hands one entity's graphics to
// another, since a picture also depends on its placement, the view and other objects.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class KalDispRepTData;

// The values of one piece, in the order they were added.
class KalGiSharableVarCollection {
public:
    using Value = std::variant<double, ZyDbObjectId, bool>;
    struct Variable {
        std::wstring name;
        Value value;
        // How the value takes part in the comparison; kept as given.
        std::int32_t flag = 0;
    };

    void addDouble(std::wstring_view name, double value, std::int32_t flag);
    void addObjectId(std::wstring_view name, ZyDbObjectId value, std::int32_t flag);
    void addBool(std::wstring_view name, bool value, std::int32_t flag);

    const std::vector<Variable>& variables() const { return m_variables; }
    bool isEmpty() const { return m_variables.empty(); }
    // The value of the first variable of the name, or null.
    const Value* find(std::wstring_view name) const;

    // Equal when both hold the same names, kinds, values and flags in the same order; doubles compare by their
    // bits, so that a value equals only itself.
    bool operator==(const KalGiSharableVarCollection& other) const;

private:
    std::vector<Variable> m_variables;
};

class KalGiSharable : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalGiSharable);

    // Graphics are shared between pieces of equal variables.
    static constexpr std::int32_t kShareByVariables = 2;

    KalGiSharable() = default;
    explicit KalGiSharable(std::wstring name) : m_name(std::move(name)) {}
    ~KalGiSharable() override;

    const std::wstring& name() const { return m_name; }
    virtual std::int32_t getShareMethod() const;

    // Whether graphics of equal variables hold across viewports (their display configurations), across view
    // directions and across display sets. The base says no to all three: its graphics are taken to depend on
    // each, so a stream records them beside the variables.
    virtual bool isViewportShare() const;
    virtual bool isViewDirShare() const;
    virtual bool isDisplaySystemShare() const;

    // The objects and the values the graphics depend on: what the draw data handed over names under the
    // sharable's name; nothing without draw data.
    virtual void getDependentObjects(std::vector<ZyDbObjectId>& objects) const;
    virtual void getDependentVariables(KalGiSharableVarCollection& variables) const;

protected:
    void setTData(KalDispRepTData* data) { m_data = data; }

private:
    std::wstring m_name;
    // The draw data of the draw under way; not owned.
    KalDispRepTData* m_data = nullptr;
};

// The sharable of a whole representation, named by the representation's class.
class KalGiDispRepSharable : public KalGiSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispRepSharable);

    using KalGiSharable::KalGiSharable;
    ~KalGiDispRepSharable() override;

    void setDispRepSharableTData(KalDispRepTData* data) { setTData(data); }
};

// The sharable of one display component, named by the component.
class KalGiDispCompSharable : public KalGiSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompSharable);

    using KalGiSharable::KalGiSharable;
    ~KalGiDispCompSharable() override;

    void setDispCompSharableTData(KalDispRepTData* data) { setTData(data); }
};
