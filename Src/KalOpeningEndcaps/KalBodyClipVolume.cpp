#include "KalOpeningEndcaps/KalBodyClipVolume.h"

void KalBodyClipOperationSection::clip(Moldex::Body& body) const
{
    // The modeler's section is all or nothing: a failure keeps the body whole.
    body.section(m_plane);
}

void KalBodyClipOperationIntersection::clip(Moldex::Body& body) const
{
    body *= m_body;
}

KalRefPtr<KalBodyClipOperation> KalBodyClipOperationFactory::create(const Moldex::Plane& plane)
{
    return std::make_shared<KalBodyClipOperationSection>(plane);
}

KalRefPtr<KalBodyClipOperation> KalBodyClipOperationFactory::create(const Moldex::Body& body)
{
    return std::make_shared<KalBodyClipOperationIntersection>(body);
}
