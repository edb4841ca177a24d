// The registry written to an ini file and read back: every name and value survives, and failures change nothing.
#include "HoskRegistry.h"
#include "HoskRegistryIni.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The stream is a temporary, closed at the end of the statement, so the content is in the file
// before a test reads it.
void writeFile(const std::filesystem::path& file, const std::string& content)
{
    std::ofstream(file, std::ios::binary) << content;
}

// Every key with its values, one line each, for comparing two trees.
void dump(const Hosk::RegistryKey& key, const std::wstring& path, std::wstring& out)
{
    for (const auto& [name, value] : key.values())
        out += path + L"|" + name + L"=" + value + L"\n";
    for (const std::wstring& name : key.subKeyNames())
        dump(*key.subKey(name), path + L"\\" + name, out);
}

// The text of the whole registry, the machine's tree first and then each profile's. A key with
// neither values nor subkeys adds no line, so trees that differ only in such keys compare equal.
std::wstring dump(const Hosk::Registry& registry)
{
    std::wstring out;
    dump(registry.machine(), L"Machine", out);
    for (const std::wstring& profile : registry.profiles())
        dump(*registry.findUser(profile), L"Users\\" + profile, out);
    return out;
}

// Gives each test a folder of its own process, made before the test and removed with all it holds
// afterwards, so that test processes running at once don't write over each other's file.
class RegistryIniTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = "registry-ini-";
        name.append(std::to_string(::getpid()));
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
        file = folder / "Defaults.ini";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
    std::string error;
};

TEST_F(RegistryIniTest, EveryNameAndValueSurvivesARoundTrip)
{
    Hosk::Registry saved;
    Hosk::RegistryKey& preferences = saved.machine().createSubKey(L"Software\\Kal\\KalQuintor70\\Preferences");
    preferences.setDouble(L"BaseHeight", 0.1);
    preferences.setValue(L"Empty", L"");
    // Name and value hold the characters that ini syntax itself uses, such as the equals sign,
    // brackets and comment marks, so they must come back as text.
    preferences.setValue(L"Reserved ;#[]=:%\\ name", L"a ; b # c [d] e=f g:h 100% \\path");
    preferences.setValue(L"Edges", L"  padded\t ");
    preferences.setValue(L"Lines", L"first\nsecond\r\nthird");
    preferences.setValue(L"Wide", L"T\u00FCr \u0394 \u6587 \U0001F6AA");
    std::wstring longText;
    for (int i = 0; i < 120; ++i)
        longText += L"segment " + std::to_wstring(i) + (i % 7 == 0 ? L" ; " : L" ");
    // About 1,370 characters, far more than one line may hold, so the value must be split over
    // several lines and joined again without loss. The semicolons put comment marks inside the
    // pieces.
    preferences.setValue(L"Long", longText);
    // Wherever the value is split, pieces made of blanks alone arise, and these are lost if a
    // reader trims them.
    preferences.setValue(L"LongBlanks", std::wstring(500, L' ') + L"x" + std::wstring(500, L' '));
    // The value has an empty name, and the long text makes it continue over lines as well.
    saved.machine().createSubKey(L"Defaults").setValue(L"", longText);
    saved.user(L"Default").createSubKey(L"Preferences\\KalQuintor70").setBool(L"AutosnapNewWalls", false);
    saved.user(L"Metric [ISO]").createSubKey(L"Preferences").setInt(L"StairOsnapMode", 4);
    saved.machine().setValue(L"AtRoot", L"1");

    ASSERT_TRUE(Hosk::writeRegistryIni(saved, file, error)) << error;
    const std::string content = readFile(file);
    for (const char* section : {"[Machine]\n", "[Users\\Default\\Preferences\\KalQuintor70]\n"})
        EXPECT_NE(content.find(section), std::string::npos) << section;
    std::istringstream lines(readFile(file));
    for (std::string line; std::getline(lines, line);)
        EXPECT_LT(line.size(), 200U) << "no line longer than the reader takes";

    Hosk::Registry loaded;
    // Not in the file, so the dumps agree only if the read replaces the tree instead of merging
    // into it.
    loaded.machine().setValue(L"Stale", L"gone after the read");
    ASSERT_TRUE(Hosk::readRegistryIni(loaded, file, error)) << error;
    EXPECT_EQ(dump(loaded), dump(saved));
    // 0.1 has no exact binary form; exact equality holds only if the text written has enough
    // digits to give the same double back.
    EXPECT_EQ(loaded.machine().subKey(L"Software\\Kal\\KalQuintor70\\Preferences")->doubleValue(L"BaseHeight"), 0.1);

    // The same tree gives the same bytes.
    const std::string first = readFile(file);
    // This time the file exists already, so the write must also replace an earlier one, and leave
    // no temporary file beside it.
    ASSERT_TRUE(Hosk::writeRegistryIni(loaded, file, error)) << error;
    EXPECT_EQ(readFile(file), first);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(RegistryIniTest, AFileWrittenByHandReads)
{
    // Unlike the writer's own output, this has blanks around an equals sign, both comment marks,
    // an inline comment and the root's name in capitals.
    writeFile(file, "; user defaults\n"
                    "[Users\\Default\\Preferences]\n"
                    "Thickness = 150.0\n"
                    "# a comment\n"
                    "Name=Wall ; the inline comment goes\n"
                    "[MACHINE\\Software]\n"
                    "Flag=true\n");
    Hosk::Registry loaded;
    ASSERT_TRUE(Hosk::readRegistryIni(loaded, file, error)) << error;
    const Hosk::RegistryKey* preferences = loaded.user(L"Default").subKey(L"Preferences");
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->doubleValue(L"Thickness"), 150.0);
    EXPECT_EQ(preferences->value(L"Name"), L"Wall");
    EXPECT_EQ(loaded.machine().subKey(L"Software")->boolValue(L"Flag"), true);
}

TEST_F(RegistryIniTest, AFailedReadOrWriteChangesNothing)
{
    Hosk::Registry registry;
    registry.machine().setValue(L"Kept", L"1");
    // Taken before the first failure; Kept would be missing from a later dump if a read emptied
    // the registry before it had accepted the whole file.
    const std::wstring before = dump(registry);

    EXPECT_FALSE(Hosk::readRegistryIni(registry, folder / "missing.ini", error));
    EXPECT_NE(error.find("missing.ini"), std::string::npos);
    std::vector<std::string> badFiles{
        "[Elsewhere]\nName=1\n",             // a root that does not exist
        "[Machine]\nNo value line\n",        // not an ini line
        "[Machine]\n %+continues nothing\n", // a continuation without its value
    };
    std::string tooLong = "[Machine]\nName=";
    // With "Name=" the line comes to 405 characters.
    tooLong.append(400, 'x');
    tooLong.push_back('\n');
    badFiles.push_back(tooLong); // longer than a line may be
    for (const std::string& content : badFiles) {
        writeFile(file, content);
        // Cleared each time, so that a message left by the previous file can't pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(Hosk::readRegistryIni(registry, file, error)) << content;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(dump(registry), before);
    }

    writeFile(file, "former content\n");
    // The target's folder doesn't exist, so this write fails without touching the file written
    // above.
    EXPECT_FALSE(Hosk::writeRegistryIni(registry, folder / "no-such-folder" / "Defaults.ini", error));
    Hosk::Registry deep;
    // A section header for this key would take 210 characters: 9 for "[Machine\", 200 for the name
    // and 1 for the closing bracket. The write is refused, and the former content must still be
    // there.
    deep.machine().createSubKey(std::wstring(200, L'k')).setValue(L"Name", L"1");
    EXPECT_FALSE(Hosk::writeRegistryIni(deep, file, error));
    EXPECT_EQ(readFile(file), "former content\n") << "a refused write leaves the file";
}

} // namespace
