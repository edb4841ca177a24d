/*
 * Passes a failed body operation's error to the user message; the text and bodies go unused.
 */
#include "KalOpeningEndcaps/KalOesDbg.h"

#include "Modeler/KalModelerUtils.h"

void KalOesDbg::handleFailedBodyOperation(const Moldex::ErrorCode& error, const std::wstring& /*text*/,
                                          const Moldex::Body* /*first*/, const Moldex::Body* /*second*/)
{
    KalModelerUtils::displayFailedBodyMsg(error);
}
