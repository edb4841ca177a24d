#include "Modeler/KalStorageBody.h"

#include "Moldex/Body.h"

KalStorageBody::KalStorageBody() : m_body(std::make_unique<Moldex::Body>()) {}

KalStorageBody::KalStorageBody(const Moldex::Body& body) : m_body(std::make_unique<Moldex::Body>(body)) {}

KalStorageBody::KalStorageBody(std::unique_ptr<Moldex::Body> body)
    : m_body(body ? std::move(body) : std::make_unique<Moldex::Body>())
{
}

KalStorageBody::~KalStorageBody() = default;

KalStorageBody::KalStorageBody(const KalStorageBody& other) : m_body(std::make_unique<Moldex::Body>(*other.m_body)) {}

KalStorageBody& KalStorageBody::operator=(const KalStorageBody& other)
{
    if (this != &other)
        *m_body = *other.m_body;
    return *this;
}

bool KalStorageBody::isEmpty() const
{
    return m_body->isEmpty();
}

void KalStorageBody::setBody(const Moldex::Body& body)
{
    *m_body = body;
}

std::unique_ptr<Moldex::Body> KalStorageBody::releaseBody()
{
    auto released = std::move(m_body);
    m_body = std::make_unique<Moldex::Body>();
    return released;
}
