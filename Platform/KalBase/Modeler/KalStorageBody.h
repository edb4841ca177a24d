// The value of a body cache entry: it owns one modeler body, which objects build once and draw many times.
#pragma once

#include <memory>

namespace Moldex {
class Body;
}

class KalStorageBody {
public:
    // An empty body.
    KalStorageBody();
    // Holds a copy of the body.
    explicit KalStorageBody(const Moldex::Body& body);
    // Takes the body over; null gives an empty one.
    explicit KalStorageBody(std::unique_ptr<Moldex::Body> body);
    ~KalStorageBody();
    KalStorageBody(const KalStorageBody& other);
    KalStorageBody& operator=(const KalStorageBody& other);

    const Moldex::Body& body() const { return *m_body; }
    Moldex::Body& body() { return *m_body; }
    bool isEmpty() const;
    // Replaces the body by a copy of the given one.
    void setBody(const Moldex::Body& body);
    // Hands the body over and keeps an empty one.
    std::unique_ptr<Moldex::Body> releaseBody();

private:
    std::unique_ptr<Moldex::Body> m_body;
};
