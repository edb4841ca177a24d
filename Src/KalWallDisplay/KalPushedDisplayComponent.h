// A display component pushed onto a draw stream for a scope, with its name for streams that take names;
// shown() says whether the stream draws it. Nothing is pushed, and nothing popped, for a null component.
#pragma once

#include "Display/KalDispCompPushPopData.h"
#include "Display/KalStreamHosk.h"

#include "HoskUtf.h"

#include <string>

class KalPushedDisplayComponent {
public:
    KalPushedDisplayComponent(KalStreamHosk& stream, const KalDispCompEnt* component, const std::wstring& name = {})
        : m_stream(stream), m_pushed(component != nullptr && stream.pushDisplayProps(component, Hosk::toUtf8(name)))
    {
    }
    // The same from push data, which may draw the component by material.
    KalPushedDisplayComponent(KalStreamHosk& stream, const KalDispCompPushPopData& data)
        : m_stream(stream), m_pushed(data.component() != nullptr && stream.pushDisplayProps(data))
    {
    }
    KalPushedDisplayComponent(const KalPushedDisplayComponent&) = delete;
    KalPushedDisplayComponent& operator=(const KalPushedDisplayComponent&) = delete;
    ~KalPushedDisplayComponent()
    {
        if (m_pushed)
            static_cast<void>(m_stream.popDisplayProps());
    }
    bool shown() const { return m_pushed; }

private:
    KalStreamHosk& m_stream;
    bool m_pushed;
};
