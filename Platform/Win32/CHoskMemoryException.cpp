#include "CHoskMemoryException.h"

CHoskMemoryException* CHoskMemoryException::instance()
{
    static CHoskMemoryException exception;
    return &exception;
}

void CHoskMemoryException::raise()
{
    throw instance();
}
