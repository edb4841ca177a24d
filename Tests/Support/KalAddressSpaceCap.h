// Bounds the address space of a test process for a while, so that a runaway allocation fails at once.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

// Limits the process's address space while it lives to what it holds now and `growth` bytes more, so that an
// allocation out of all proportion to the work fails at once as std::bad_alloc instead of taking the machine's
// memory. The address sanitizer reserves terabytes of address space for itself, so under it no limit is set and
// isSet() is false.
class KalAddressSpaceCap {
public:
    explicit KalAddressSpaceCap(rlim_t growth)
    {
#if !defined(__SANITIZE_ADDRESS__)
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        if (pages <= 0 || ::getrlimit(RLIMIT_AS, &m_former) != 0)
            return;
        rlimit capped = m_former;
        capped.rlim_cur = std::min(m_former.rlim_max,
                                   static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + growth);
        m_set = ::setrlimit(RLIMIT_AS, &capped) == 0;
#else
        static_cast<void>(growth);
#endif
    }
    KalAddressSpaceCap(const KalAddressSpaceCap&) = delete;
    KalAddressSpaceCap& operator=(const KalAddressSpaceCap&) = delete;
    ~KalAddressSpaceCap()
    {
        if (m_set)
            static_cast<void>(::setrlimit(RLIMIT_AS, &m_former));
    }
    bool isSet() const
    {
        return m_set;
    }

private:
    rlimit m_former{};
    bool m_set = false;
};
