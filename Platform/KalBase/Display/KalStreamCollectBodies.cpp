/*
 * Gathers world bodies in drawing order and unites them only when getBody() is called. An
 * outermost view set empties the list, so the result must be fetched before the next one is
 * pushed.
 */
#include "Display/KalStreamCollectBodies.h"

#include "Moldex/ErrorCode.h"

#include <utility>

ZYRX_DEFINE_MEMBERS(KalStreamCollectBodies, KalStreamHosk, ZyRxClassSpec::shortForm());

KalStreamCollectBodies::KalStreamCollectBodies(ZyDbDatabase* database) : KalStreamHosk(database) {}

KalStreamCollectBodies::~KalStreamCollectBodies() = default;

void KalStreamCollectBodies::streamWcs(const Moldex::Body& body)
{
    m_bodies.push_back(body);
}

void KalStreamCollectBodies::viewSetPushed(bool outermost)
{
    // A nested set keeps what the outer one has collected so far.
    if (outermost)
        initBody();
}

bool KalStreamCollectBodies::convert3dSolidsToBodies() const
{
    return true;
}

void KalStreamCollectBodies::initBody()
{
    m_bodies.clear();
}

bool KalStreamCollectBodies::getBody(Moldex::Body& body, bool keepCollection)
{
    // Works on a copy, so that a union failing halfway leaves both the collection and the caller's
    // body untouched.
    std::vector<Moldex::Body> level = m_bodies;
    try {
        // Neighbours unite pairwise until one is left, so that no body takes part in more than log n unions.
        while (level.size() > 1) {
            std::vector<Moldex::Body> next;
            next.reserve((level.size() + 1) / 2);
            for (std::size_t index = 0; index + 1 < level.size(); index += 2)
                next.push_back(level[index] + level[index + 1]);
            // An odd last body moves up unpaired: five bodies become three, then two, then one.
            if (level.size() % 2 == 1)
                next.push_back(std::move(level.back()));
            level = std::move(next);
        }
    } catch (const Moldex::ErrorCode&) {
        return false;
    }
    body = level.empty() ? Moldex::Body() : std::move(level.front());
    // Reached only after success; a failed call never empties the collection, whatever
    // keepCollection says.
    if (!keepCollection)
        m_bodies.clear();
    return true;
}
