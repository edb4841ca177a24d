// The attribute that a segment may carry: what object a piece of outline came from, or a number of the
// caller's. A segment owns at most one and clones it with itself, so that every piece that a Boolean, a
// split or an offset cuts from a segment names the same object.
//
// KalAttributeKalId is stored and its identifiers are translated when drawings are copied (a space's only
// link to the walls that bound it); KalAttributeKalObjectId is transient and never written; a segment
// writes it as no attribute.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <vector>

class KalAttribute : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalAttribute);

    // Whether the attribute says the same as the other; false for another class.
    virtual bool isEqualTo(const KalAttribute* other) const;
    // Whether a segment writes the attribute with itself.
    virtual bool isPersistent() const { return true; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

// An object in a drawing, with the path of block references through which it is reached.
struct KalAttributeObjectPath {
    ZyDbObjectId objectId;
    std::vector<ZyDbObjectId> referencePath;

    bool operator==(const KalAttributeObjectPath&) const = default;
};

class KalAttributeKalId : public KalAttribute {
public:
    KAL_DECLARE_MEMBERS(KalAttributeKalId);

    KalAttributeKalId() = default;
    explicit KalAttributeKalId(KalAttributeObjectPath id) : m_id(std::move(id)) {}

    const KalAttributeObjectPath& id() const { return m_id; }
    void setId(const KalAttributeObjectPath& id);

    bool isEqualTo(const KalAttribute* other) const override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalAttributeObjectPath m_id;
};

class KalAttributeKalObjectId : public KalAttribute {
public:
    KAL_DECLARE_MEMBERS(KalAttributeKalObjectId);

    KalAttributeKalObjectId() = default;
    explicit KalAttributeKalObjectId(KalAttributeObjectPath id) : m_id(std::move(id)) {}

    const KalAttributeObjectPath& id() const { return m_id; }
    void setId(const KalAttributeObjectPath& id) { m_id = id; }

    bool isEqualTo(const KalAttribute* other) const override;
    bool isPersistent() const override { return false; }
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

private:
    KalAttributeObjectPath m_id;
};

class KalAttributeUInt32 : public KalAttribute {
public:
    KAL_DECLARE_MEMBERS(KalAttributeUInt32);

    KalAttributeUInt32() = default;
    explicit KalAttributeUInt32(std::uint32_t value) : m_value(value) {}

    std::uint32_t value() const { return m_value; }
    void setValue(std::uint32_t value) { m_value = value; }

    bool isEqualTo(const KalAttribute* other) const override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::uint32_t m_value = 0;
};
