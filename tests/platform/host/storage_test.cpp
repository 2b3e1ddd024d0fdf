/*
 * Checks what reaches the disk and comes back: the settings file, the folder for user data and
 * sealed assets. Most settings tests write with one SettingsStore and read with a second one on
 * the same folder, so that values come from the file and not from memory. The log is shared or
 * renewed on purpose, because the number of warnings is part of what is checked. The kill test
 * forks a real writer, and the draft test sets file times back, since the clean-up goes by both
 * the name and the age of a draft.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/assets/sound_data.h"
#include "platform/core/files.h"
#include "platform/host/settings_store.h"
#include "platform/host/window_loop.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SettingsStore, KeepsEveryReadableLineOfADamagedFileAndTheFileItself) {
    const ScratchFolder folder;
    // Two lines are good: "volume=7", in spite of its carriage return, and "debt=-2", in spite of
    // the missing line end. Of the others, "half" has no number, "huge" does not fit an int,
    // "tail" has a letter after its digit and "no sign" has no equals sign.
    const std::string damaged = "volume=7\r\n\x01\xff=3\nhalf=\nhuge=99999999999\ntail=4x\nno sign\ndebt=-2";
    ASSERT_TRUE(replaceFile(folder / "settings.txt", damaged));
    Log log(Log::Echo::nothing);
    // The temporary store reads the damaged file, writes the new one and is gone at the end of the
    // statement, before the next store reads.
    SettingsStore(log, folder.path()).set("fresh", 1);

    const SettingsStore store(log, folder.path());
    EXPECT_EQ(store.get("volume"), 7);
    EXPECT_EQ(store.get("debt"), -2);
    EXPECT_EQ(store.get("fresh"), 1);
    // The bitwise or is 0 only if all three values are 0, whereas a sum could hide values that
    // cancel out.
    EXPECT_EQ(store.get("huge") | store.get("tail") | store.get("never written"), 0);
    EXPECT_EQ(readFile(folder / "settings.damaged.txt"), damaged);
    // Both stores used this log, so the one warning also shows that the rewritten file was read
    // without complaint.
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST(SettingsStore, WarnsOnceAndLivesInMemoryWhereItCannotWrite) {
    const ScratchFolder folder;
    // A plain file stands where the folder should be, so nothing can be created below it, whatever
    // rights the user running the test has.
    ASSERT_TRUE(replaceFile(folder / "not a folder", ""));
    Log log(Log::Echo::nothing);
    SettingsStore store(log, folder / "not a folder");
    store.set("a", 1);
    store.set("b", 2);
    EXPECT_EQ(store.get("a") + store.get("b"), 3);
    // Two values were set, but the failure to write is reported once.
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST(SettingsStore, LosesNothingToAKillInTheMiddleOfAWrite) {
    const ScratchFolder folder;
    Log log;
    SettingsStore(log, folder.path()).set("precious", 42);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            SettingsStore store(log, folder.path());
            // The child never leaves this loop by itself; only the signal ends it, so it never
            // runs on into the rest of the test.
            for (int count = 1;; ++count) store.set("count", count);
        }
        // The wait grows from 3000 to 10030 microseconds over the 20 attempts, so that the kills
        // fall at different moments of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 370 * attempt));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // The child has been waited for, so nothing writes any more. The value must be there
        // whichever moment the kill hit.
        ASSERT_EQ(SettingsStore(log, folder.path()).get("precious"), 42);
    }
    // This covers the stores of the parent: a forked child warns into its own copy of the log.
    EXPECT_TRUE(log.warnings().empty());

    // The drafts that the kills left are cleared once they are old.
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++left;
        // Setting the time back an hour stands in for waiting until the drafts count as old.
        std::filesystem::last_write_time(entry.path(), entry.last_write_time() - std::chrono::hours(1));
    }
    ASSERT_GT(left, 1u) << "no kill fell in the middle of a write";
    SettingsStore(log, folder.path()).set("precious", 42);
    // The one entry left is the settings file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SettingsStore, KeepsTheLongestKeysAndNumbersThatItWrites) {
    const ScratchFolder folder;
    const std::string longest(SettingsStore::longestKey, 'k');
    {
        Log log;
        SettingsStore store(log, folder.path());
        for (const auto& [key, value] : {std::pair<std::string, int>{"low", std::numeric_limits<int>::min()},
                                         {"high", std::numeric_limits<int>::max()},
                                         {longest, -1}}) {
            store.set(key, value);
        }
    }
    Log log;
    const SettingsStore store(log, folder.path());
    EXPECT_EQ(store.get("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.get("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.get(longest), -1);
    EXPECT_TRUE(log.warnings().empty());
}

TEST(SettingsStore, KeepsNoLineOrKeyTooLongToBeOneOfOurs) {
    // 20 << 20 is 20,971,520 characters.
    const std::string good = "debt=-2\nvolume=7\n", huge(20 << 20, 'k');
    const std::string cases[] = {
        good + huge + "=1\n",                                    // a key of 20 MB
        "debt=-2\n" + std::string(100, 'k') + "=1\nvolume=7\n",  // a key far longer than any of ours
        good + "zero=" + std::string(20 << 20, '0') + "1\n",     // a number of 20 MB
        good + std::string(20 << 20, '\n'),                      // a file larger than ours ever is
    };
    for (const std::string& damaged : cases) {
        const ScratchFolder folder;
        ASSERT_TRUE(replaceFile(folder / "settings.txt", damaged));
        Log log(Log::Echo::nothing);
        SettingsStore(log, folder.path()).set("fresh", 1);

        EXPECT_EQ(log.warnings().size(), 1u);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts of 20 MB on a
        // failure.
        EXPECT_TRUE(readFile(folder / "settings.damaged.txt") == damaged) << "the file as it was, whole";
        // Cut short, so that a long line written again does not fill the screen.
        EXPECT_EQ(readFile(folder / "settings.txt").value_or("").substr(0, 100), "debt=-2\nfresh=1\nvolume=7\n");
    }
}

TEST(SettingsStore, ClearsWhatWritesCutOffByAKillLeftBesideIt) {
    const ScratchFolder folder;
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // A user's own copies may have any name that a draft's would have without its mark.
    const std::vector<std::string> stale = {"settings.txt.draft-Ab3xZ9", "settings.txt.draft-000000",
                                            "settings.damaged.txt.draft-qQ7wW1"},
                                   kept = {"settings.txt.draft-Ab3xZ", "settings.txt.draft-Ab3xZ9.old",
                                           "notes.txt.draft-Ab3xZ9",   "settings.txt.draft-Ab-xZ9",
                                           "settings.txt.backup",      "settings.txt.Ab3xZ9"};
    for (const std::string& name : stale) {
        ASSERT_TRUE(replaceFile(folder / name, "half="));
        std::filesystem::last_write_time(folder / name, longAgo);
    }
    for (const std::string& name : kept) {
        ASSERT_TRUE(replaceFile(folder / name, "half="));
        // These are made as old as the stale drafts, so only their names can save them. The time
        // is set after the write, which would otherwise renew it.
        std::filesystem::last_write_time(folder / name, longAgo);
    }
    // One that another copy of the game may be writing at this moment.
    ASSERT_TRUE(replaceFile(folder / "settings.txt.draft-fReSh1", "half="));
    Log log;
    SettingsStore(log, folder.path()).set("fresh", 1);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"settings.txt", "settings.txt.draft-fReSh1"});
    // A directory is listed in no particular order, so the names are compared as a set.
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(log.warnings().empty());
}

TEST(UserDataFolder, IsUnderHomeWhereXdgDataHomeIsEmptyOrNoAbsolutePath) {
    const ScratchFolder home;
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        // No value removes the variable, which is another case than setting it to an empty string.
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    };
    const auto was = [](const char* name) {
        const char* value = std::getenv(name);
        // The value is copied, since the pointer from getenv may no longer hold once setenv
        // changes the environment.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> homeWas = was("HOME"), dataHomeWas = was("XDG_DATA_HOME");
    set("HOME", home.path().string());
    const std::filesystem::path underHome = home / ".local/share/vorma-test";
    const std::pair<std::optional<std::string>, std::filesystem::path> cases[] = {
        {std::nullopt, underHome},
        {"", underHome},
        {"relative/data", underHome},
        {(home / "data").string(), home / "data/vorma-test"},
    };
    for (const auto& [dataHome, expected] : cases) {
        set("XDG_DATA_HOME", dataHome);
        const auto folder = userDataFolder("vorma-test");
        ASSERT_TRUE(folder) << dataHome.value_or("unset");
        // equivalent asks the file system and needs existing paths, so this also shows that the
        // folder has been created. It accepts two spellings of one folder.
        EXPECT_TRUE(std::filesystem::equivalent(*folder, expected)) << *folder;
    }
    set("HOME", homeWas);
    set("XDG_DATA_HOME", dataHomeWas);
}

TEST(BakedAssets, AreLoadedWithoutRunningTheRecipeAndRefusedWhenMissingOrDamaged) {
    const ScratchFolder folder;
    // The recipe throws if it is run, and not a FatalError, so a load that fell back to making the
    // sound would fail the test.
    const SoundRecipe recipe("beep", []() -> SoundData { throw std::logic_error("the game only loads"); });
    const auto load = [&] { return Assets(folder.path()).load(recipe)->unpacked(); };
    EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr("missing")));

    const auto path = folder / assetPath(SoundData::kind, recipe.name);
    const std::string whole = encodeAsset(SoundData{.samples = {1, 2, 3}});
    ASSERT_TRUE(replaceFile(path, whole));
    EXPECT_THAT(load(), testing::ElementsAre(1, 2, 3));

    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // One bit is changed at each position in turn, in the seal as well as in the samples, and
        // the file is also cut to each length from 0 to one byte short of whole.
        flipped[at] ^= 0x10;
        for (const std::string& bytes : {flipped, whole.substr(0, at)}) {
            ASSERT_TRUE(replaceFile(path, bytes));
            EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr("damaged")));
        }
    }
}

}  // namespace
