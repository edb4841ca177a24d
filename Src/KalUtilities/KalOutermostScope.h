// A memo kept while the outermost of nested scopes lives: the first scope to open makes it and names it the
// active one, scopes opened inside share it, and it is no longer active once the scope that made it ends. A scope
// owns the memo it made; each kind of memo has its own active pointer, one per thread.
#pragma once

#include <memory>

template <class Memo>
void openOutermostScope(std::unique_ptr<Memo>& owned, Memo*& active)
{
    if (active == nullptr) {
        owned = std::make_unique<Memo>();
        active = owned.get();
    }
}

template <class Memo>
void closeOutermostScope(const std::unique_ptr<Memo>& owned, Memo*& active)
{
    if (owned != nullptr) {
        active = nullptr;
    }
}
