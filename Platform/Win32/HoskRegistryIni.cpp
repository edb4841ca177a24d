#include "HoskRegistryIni.h"

#include "HoskRegistry.h"
#include "HoskUtf.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ini.h>
#include <unistd.h>
#include <vector>

namespace Hosk {

namespace {

// The ini reader takes lines of up to 200 bytes with their line break; a few bytes are kept in hand.
constexpr std::size_t kLongestLine = 190;
constexpr std::string_view kContinuationMark = "%+";
constexpr std::string_view kContinuationIndent = " ";
// An empty value name, which the ini reader would not continue onto a further line, is written as this.
constexpr std::string_view kEmptyName = "%@";
constexpr std::wstring_view kMachineRoot = L"Machine";
constexpr std::wstring_view kUsersRoot = L"Users";

bool isReserved(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F || std::strchr(";#[]=:\\%", byte) != nullptr;
}

std::string escapeByte(unsigned char byte)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    return {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
}

// One token per character, so that a split never falls inside a character or an escape.
std::vector<std::string> encodeTokens(std::wstring_view text)
{
    std::vector<std::string> tokens;
    tokens.reserve(text.size());
    for (wchar_t ch : text) {
        std::string bytes = toUtf8(std::wstring_view(&ch, 1));
        if (bytes.size() == 1 && isReserved(static_cast<unsigned char>(bytes[0])))
            bytes = escapeByte(static_cast<unsigned char>(bytes[0]));
        tokens.push_back(std::move(bytes));
    }
    return tokens;
}

bool isBlank(const std::string& token)
{
    return token == " " || token == "\t";
}

// Joins tokens, escaping blanks at either end, which the ini reader would trim.
std::string joinTokens(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last)
{
    std::string joined;
    for (auto it = first; it != last; ++it) {
        const bool atEdge = it == first || it + 1 == last;
        joined += atEdge && isBlank(*it) ? escapeByte(static_cast<unsigned char>((*it)[0])) : *it;
    }
    return joined;
}

std::string encodeName(std::wstring_view name)
{
    const std::vector<std::string> tokens = encodeTokens(name);
    return joinTokens(tokens.begin(), tokens.end());
}

// The value's chunks: the first goes after "name=", each further one on a continuation line.
std::vector<std::string> encodeValue(std::wstring_view text, std::size_t firstRoom)
{
    constexpr std::size_t kEdgeGrowth = 4; // two blanks at the edges of a chunk grow by two bytes each
    const std::size_t laterRoom = kLongestLine - kContinuationIndent.size() - kContinuationMark.size();
    const std::vector<std::string> tokens = encodeTokens(text);
    std::vector<std::string> chunks;
    auto start = tokens.begin();
    std::size_t room = firstRoom - kEdgeGrowth;
    std::size_t length = 0;
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        if (length + it->size() > room) {
            chunks.push_back(joinTokens(start, it));
            start = it;
            length = 0;
            room = laterRoom - kEdgeGrowth;
        }
        length += it->size();
    }
    chunks.push_back(joinTokens(start, tokens.end()));
    return chunks;
}

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// Undoes the escapes; a "%" that starts no escape stays as it is.
std::string decodeBytes(std::string_view encoded)
{
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%' && i + 2 < encoded.size() && hexDigit(encoded[i + 1]) >= 0 &&
            hexDigit(encoded[i + 2]) >= 0) {
            bytes += static_cast<char>(hexDigit(encoded[i + 1]) * 16 + hexDigit(encoded[i + 2]));
            i += 2;
        } else {
            bytes += encoded[i];
        }
    }
    return bytes;
}

struct SectionWriter {
    std::string text;
    std::string error;

    bool key(const RegistryKey& key, const std::string& path)
    {
        const auto values = key.values();
        if (!values.empty()) {
            if (path.size() + 2 > kLongestLine) {
                error = "the key path " + path + " is too long for the ini file";
                return false;
            }
            text += "[" + path + "]\n";
            for (const auto& [name, value] : values) {
                const std::string encodedName = name.empty() ? std::string(kEmptyName) : encodeName(name);
                if (encodedName.size() + 1 + 8 > kLongestLine) {
                    error = "the value name " + encodedName + " is too long for the ini file";
                    return false;
                }
                const std::vector<std::string> chunks = encodeValue(value, kLongestLine - encodedName.size() - 1);
                text += encodedName + "=" + chunks.front() + "\n";
                for (std::size_t i = 1; i < chunks.size(); ++i)
                    text += std::string(kContinuationIndent) + std::string(kContinuationMark) + chunks[i] + "\n";
            }
        }
        for (const std::wstring& name : key.subKeyNames()) {
            if (!this->key(*key.subKey(name), path + "\\" + encodeName(name)))
                return false;
        }
        return true;
    }
};

struct IniReader {
    Registry registry;
    std::string lastSection;
    std::string lastName;
    RegistryKey* lastKey = nullptr;
    std::string error;

    RegistryKey* keyOf(std::string_view section)
    {
        std::vector<std::wstring> names;
        std::size_t start = 0;
        while (true) {
            const std::size_t separator = section.find('\\', start);
            names.push_back(fromUtf8(decodeBytes(section.substr(start, separator - start))));
            if (separator == std::string_view::npos)
                break;
            start = separator + 1;
        }
        const RegistryNameLess less;
        const auto same = [&less](std::wstring_view a, std::wstring_view b) { return !less(a, b) && !less(b, a); };
        RegistryKey* key = nullptr;
        std::size_t next = 1;
        if (same(names[0], kMachineRoot)) {
            key = &registry.machine();
        } else if (same(names[0], kUsersRoot) && names.size() >= 2) {
            key = &registry.user(names[1]);
            next = 2;
        } else {
            return nullptr;
        }
        for (; next < names.size(); ++next)
            key = &key->createSubKey(names[next]);
        return key;
    }

    static std::wstring decodeName(std::string_view name)
    {
        return name == kEmptyName ? std::wstring() : fromUtf8(decodeBytes(name));
    }

    bool entry(const char* section, const char* name, const char* value)
    {
        const std::string_view text(value);
        const bool continues = text.starts_with(kContinuationMark);
        if (continues) {
            if (lastKey == nullptr || lastSection != section || lastName != name) {
                error = std::string("a continuation line without its value in section ") + section;
                return false;
            }
            const std::wstring name16 = decodeName(name);
            lastKey->setValue(name16, lastKey->value(name16).value_or(L"") +
                                          fromUtf8(decodeBytes(text.substr(kContinuationMark.size()))));
            return true;
        }
        RegistryKey* key = lastKey != nullptr && lastSection == section ? lastKey : keyOf(section);
        if (key == nullptr) {
            error = std::string("the section ") + section + " is neither under Machine nor under Users";
            return false;
        }
        key->setValue(decodeName(name), fromUtf8(decodeBytes(text)));
        lastKey = key;
        lastSection = section;
        lastName = name;
        return true;
    }

    static int handler(void* user, const char* section, const char* name, const char* value)
    {
        return static_cast<IniReader*>(user)->entry(section, name, value) ? 1 : 0;
    }
};

std::string systemError(const std::string& what, const std::filesystem::path& file)
{
    return what + " " + file.string() + ": " + std::strerror(errno);
}

} // namespace

bool writeRegistryIni(const Registry& registry, const std::filesystem::path& file, std::string& error)
{
    SectionWriter writer;
    if (!writer.key(registry.machine(), toUtf8(kMachineRoot))) {
        error = writer.error;
        return false;
    }
    for (const std::wstring& profile : registry.profiles()) {
        if (!writer.key(*registry.findUser(profile), toUtf8(kUsersRoot) + "\\" + encodeName(profile))) {
            error = writer.error;
            return false;
        }
    }

    std::filesystem::path temporary = file;
    temporary += ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) {
        error = systemError("cannot create", temporary);
        return false;
    }
    const bool written = std::fwrite(writer.text.data(), 1, writer.text.size(), out) == writer.text.size() &&
                         std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    const std::string writeError = written ? std::string() : systemError("cannot write", temporary);
    if (std::fclose(out) != 0 || !written) {
        error = written ? systemError("cannot close", temporary) : writeError;
        std::filesystem::remove(temporary);
        return false;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, file, renameError);
    if (renameError) {
        error = "cannot replace " + file.string() + ": " + renameError.message();
        std::filesystem::remove(temporary);
        return false;
    }
    return true;
}

bool readRegistryIni(Registry& registry, const std::filesystem::path& file, std::string& error)
{
    IniReader reader;
    const int result = ini_parse(file.c_str(), &IniReader::handler, &reader);
    if (result < 0) {
        error = result == -1 ? systemError("cannot open", file) : "cannot read " + file.string();
        return false;
    }
    if (result > 0) {
        error =
            file.string() + ", line " + std::to_string(result) + ": " +
            (reader.error.empty() ? std::string("not an ini line, or longer than an ini line may be") : reader.error);
        return false;
    }
    registry.swapRoots(reader.registry);
    return true;
}

} // namespace Hosk
