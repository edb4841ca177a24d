// Module handles of the compatibility library: which loaded file holds an address, the handle of a loaded file,
// and the record that a module keeps of itself while it is attached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The system's handle of a loaded module; null for none.
using HoskModuleHandle = void*;

// What a module keeps of itself between attach and detach: initialised (1) or not (0), its handle, and the
// handle its resources come from (null: its own).
struct HoskExtensionModule {
    std::int32_t initialized = 0;
    HoskModuleHandle module = nullptr;
    HoskModuleHandle resources = nullptr;
};

// Writes the full file name of the loaded file that holds the address into the buffer, ended by a zero, and
// answers its length; 0, with the buffer emptied, when no loaded file holds the address or the name does not fit.
std::size_t GetCurrentModuleNameW(wchar_t* buffer, std::size_t capacity, const void* addressInModule);

// The handle of a file that is loaded already, by the name it was loaded under; null when it is not loaded.
// Nothing is loaded by asking.
HoskModuleHandle GetModuleHandle(const wchar_t* fileName);

// The text as 8-bit characters, in UTF-8.
std::string ConvertUTF32ToAnsii(const wchar_t* text);
