// A region of space given as a list of clip operations, each of which trims a solid body in place: a section
// by a plane, or an intersection with another body. Volumes that copy each other share their operations.
#pragma once

#include "Utils/KalRefPtr.h"

#include "Moldex/Body.h"
#include "Moldex/Plane.h"

#include <vector>

class KalBodyClipOperation {
public:
    virtual ~KalBodyClipOperation() = default;
    // Trims the body in place; a modeler failure leaves it as it was and throws Moldex::ErrorCode.
    virtual void clip(Moldex::Body& body) const = 0;
};

// Keeps the part of a body on the side opposite to the plane's normal.
class KalBodyClipOperationSection : public KalBodyClipOperation {
public:
    explicit KalBodyClipOperationSection(const Moldex::Plane& plane) : m_plane(plane) {}
    void clip(Moldex::Body& body) const override;

private:
    Moldex::Plane m_plane;
};

// Keeps the part of a body inside the stored one.
class KalBodyClipOperationIntersection : public KalBodyClipOperation {
public:
    explicit KalBodyClipOperationIntersection(const Moldex::Body& body) : m_body(body) {}
    void clip(Moldex::Body& body) const override;

private:
    Moldex::Body m_body;
};

class KalBodyClipOperationFactory {
public:
    static KalRefPtr<KalBodyClipOperation> create(const Moldex::Plane& plane);
    // The operation keeps its own copy of the body.
    static KalRefPtr<KalBodyClipOperation> create(const Moldex::Body& body);
};

class KalBodyClipVolume {
public:
    void addOperation(KalRefPtr<KalBodyClipOperation> operation) { m_operations.push_back(std::move(operation)); }
    const std::vector<KalRefPtr<KalBodyClipOperation>>& operations() const { return m_operations; }

private:
    std::vector<KalRefPtr<KalBodyClipOperation>> m_operations;
};
