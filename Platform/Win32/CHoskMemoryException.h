// The exception of exhausted memory of the compatibility library. It is thrown as a pointer to one object that
// exists from the start, because when memory has run out nothing new can be made to report it:
//
//     try { ... } catch (CHoskMemoryException* exception) { exception->Delete(); return Hosk::eOutOfMemory; }
//
// Delete is there for catchers written for exceptions that own themselves; on this one it does nothing.
#pragma once

class CHoskMemoryException {
public:
    CHoskMemoryException(const CHoskMemoryException&) = delete;
    CHoskMemoryException& operator=(const CHoskMemoryException&) = delete;

    static CHoskMemoryException* instance();
    [[noreturn]] static void raise();

    void Delete() {}
    const wchar_t* message() const { return L"Out of memory."; }

private:
    CHoskMemoryException() = default;
};
