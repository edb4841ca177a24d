// What a module offers to modules that do not link against it: methods called by name. The caller puts the
// arguments, as typed values, into the service's list in the method's order; the method takes them from the
// front and may leave a result object, which the service owns until another replaces it or the service ends.
#pragma once

#include "ZyRxObject.h"

#include <boost/any.hpp>

#include <memory>
#include <string>
#include <vector>

class KalModuleDependenceService {
public:
    KalModuleDependenceService() = default;
    virtual ~KalModuleDependenceService();
    KalModuleDependenceService(const KalModuleDependenceService&) = delete;
    KalModuleDependenceService& operator=(const KalModuleDependenceService&) = delete;

    // Runs the method on the arguments in the list; false when the name is unknown or the arguments do not
    // fit it.
    virtual bool invokeMethod(const std::wstring& method) = 0;

    void addArgument(boost::any argument) { m_arguments.push_back(std::move(argument)); }
    const std::vector<boost::any>& arguments() const { return m_arguments; }
    void clearArguments() { m_arguments.clear(); }

    // What the last method left; null when it left nothing.
    ZyRxObject* result() const { return m_result.get(); }

protected:
    // The first argument, taken off the list, which must not be empty.
    boost::any takeArgument();
    void setResult(std::unique_ptr<ZyRxObject> result) { m_result = std::move(result); }

private:
    std::vector<boost::any> m_arguments;
    std::unique_ptr<ZyRxObject> m_result;
};
