#include "HoskModule.h"

#include "HoskUtf.h"

#include <cwchar>
#include <dlfcn.h>

std::size_t GetCurrentModuleNameW(wchar_t* buffer, std::size_t capacity, const void* addressInModule)
{
    if (buffer == nullptr || capacity == 0)
        return 0;
    buffer[0] = L'\0';
    Dl_info info{};
    if (addressInModule == nullptr || dladdr(addressInModule, &info) == 0 || info.dli_fname == nullptr)
        return 0;
    const std::wstring name = Hosk::fromUtf8(info.dli_fname);
    if (name.size() + 1 > capacity)
        return 0;
    std::wmemcpy(buffer, name.c_str(), name.size() + 1);
    return name.size();
}

HoskModuleHandle GetModuleHandle(const wchar_t* fileName)
{
    if (fileName == nullptr)
        return nullptr;
    const std::string path = Hosk::toUtf8(fileName);
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr)
        return nullptr;
    // Asking raised the file's use count; the handle stays valid while the file stays loaded.
    dlclose(handle);
    return handle;
}

std::string ConvertUTF32ToAnsii(const wchar_t* text)
{
    return text == nullptr ? std::string() : Hosk::toUtf8(text);
}
