// Shared ownership of a transient object that several holders keep alive together, such as the graphics cache
// that a wall shares with its cleanup sections: the last holder that lets go deletes the object. The deleter is
// fixed where the object is made, so holders may see its class only declared.
#pragma once

#include <memory>

template <class T>
using KalRefPtr = std::shared_ptr<T>;
