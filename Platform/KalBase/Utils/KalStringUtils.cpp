/*
 * Formats a number for display through a single %g format.
 */
#include "Utils/KalStringUtils.h"

#include "HoskFormat.h"

std::wstring Kal::doubleToStr(double value)
{
    return Hosk::format(L"%g", value);
}
