/*
 * Writes go to a uniquely named file that mkstemp makes next to the target, and commit syncs,
 * closes and renames it into place. Until commit sets m_committed, destruction closes the
 * descriptor and deletes the temporary file, which also covers an exception thrown between
 * construction and commit.
 */
#include "HoskOutputFile.h"

#include "HoskError.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// mkstemp replaces the six X.
constexpr const char* kTemporarySuffix = ".partial-XXXXXX";
// Permissions of a new output file before the umask, as any program's ordinary output.
constexpr mode_t kOutputMode = 0666;

std::string systemCause(int error)
{
    return std::strerror(error);
}

} // namespace

HoskOutputFile::HoskOutputFile(std::filesystem::path target) : m_target(std::move(target))
{
    std::string pattern = m_target.string() + kTemporarySuffix;
    // mkstemp writes the chosen name into its argument, so it needs a writable, null-terminated
    // copy; for plan.svg the pattern is plan.svg.partial-XXXXXX.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    m_descriptor = mkstemp(buffer.data());
    if (m_descriptor < 0)
        throw HoskError(m_target, "cannot write: " + systemCause(errno));
    m_temporary = buffer.data();
    // mkstemp makes the file private; the result should have the permissions of any new file.
    const mode_t mask = umask(0);
    // The mask can be read only by setting it, so the old one is put back at once; a mask of 022
    // gives 0644.
    umask(mask);
    static_cast<void>(fchmod(m_descriptor, kOutputMode & ~mask));
}

HoskOutputFile::~HoskOutputFile()
{
    if (!m_committed)
        discard();
}

void HoskOutputFile::discard()
{
    if (m_descriptor >= 0) {
        close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
    }
}

void HoskOutputFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw HoskError(m_target, "cannot write: " + systemCause(errno));
        }
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the last 6 go round
        // again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void HoskOutputFile::commit()
{
    if (fsync(m_descriptor) != 0 || close(m_descriptor) != 0) {
        const int error = errno;
        m_descriptor = -1;
        throw HoskError(m_target, "cannot write: " + systemCause(error));
    }
    m_descriptor = -1;
    std::error_code error;
    // Both names lie in one folder, so the rename replaces an existing target in one step.
    std::filesystem::rename(m_temporary, m_target, error);
    if (error)
        throw HoskError(m_target, "cannot write: " + error.message());
    m_committed = true;
}
