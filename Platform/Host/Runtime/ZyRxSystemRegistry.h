// The host's system registry: the dictionary through which everything global is found by name.
//
// It holds, under the names below, the class dictionary (every runtime class by name), the service dictionary
// (the services of the loaded modules), the dynamic linker, and the event object, which the drawing database
// enters when it starts. The registry is made on first use, so that static initialisers of any library may
// register classes, and it is never destroyed: it must outlive every static object of every module.
#pragma once

#include <string_view>

class ZyRxDictionary;
class ZyRxObject;

namespace ZyRx {

inline constexpr std::wstring_view kClassDictionary = L"ClassDictionary";
inline constexpr std::wstring_view kServiceDictionary = L"ServiceDictionary";
inline constexpr std::wstring_view kDynamicLinker = L"DynamicLinker";
inline constexpr std::wstring_view kEventObject = L"ZyRxEvent";

} // namespace ZyRx

ZyRxDictionary* zyrxSysRegistry();

// The registry's class and service dictionaries.
ZyRxDictionary* zyrxClassDictionary();
ZyRxDictionary* zyrxServiceDictionary();

// The entry of the system registry under the name, or null.
ZyRxObject* zyrxSysRegistryAt(std::wstring_view name);
