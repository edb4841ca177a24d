#include "ZyDbHostApplicationServices.h"

ZyDbHostApplicationServices* zydbHostApplicationServices()
{
    static ZyDbHostApplicationServices services;
    return &services;
}
