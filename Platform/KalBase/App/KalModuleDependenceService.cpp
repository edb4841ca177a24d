#include "App/KalModuleDependenceService.h"

#include <cassert>

KalModuleDependenceService::~KalModuleDependenceService() = default;

boost::any KalModuleDependenceService::takeArgument()
{
    assert(!m_arguments.empty());
    boost::any first = std::move(m_arguments.front());
    m_arguments.erase(m_arguments.begin());
    return first;
}
