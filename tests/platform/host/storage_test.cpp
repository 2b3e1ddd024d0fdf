#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/assets/sound_data.h"
#include "platform/core/files.h"
#include "platform/host/settings_store.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SettingsStore, KeepsEveryReadableLineOfADamagedFileAndTheFileItself) {
    const ScratchFolder folder;
    const std::string damaged = "volume=7\r\n\x01\xff=3\nhalf=\nhuge=99999999999\ntail=4x\nno sign\ndebt=-2";
    ASSERT_TRUE(replaceFile(folder / "settings.txt", damaged));
    Log log(Log::Echo::nothing);
    SettingsStore(log, folder.path()).set("fresh", 1);

    const SettingsStore store(log, folder.path());
    EXPECT_EQ(store.get("volume"), 7);
    EXPECT_EQ(store.get("debt"), -2);
    EXPECT_EQ(store.get("fresh"), 1);
    EXPECT_EQ(store.get("huge") | store.get("tail") | store.get("never written"), 0);
    EXPECT_EQ(readFile(folder / "settings.damaged.txt"), damaged);
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST(SettingsStore, WarnsOnceAndLivesInMemoryWhereItCannotWrite) {
    const ScratchFolder folder;
    ASSERT_TRUE(replaceFile(folder / "not a folder", ""));
    Log log(Log::Echo::nothing);
    SettingsStore store(log, folder / "not a folder");
    store.set("a", 1);
    store.set("b", 2);
    EXPECT_EQ(store.get("a") + store.get("b"), 3);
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
            for (int count = 1;; ++count) store.set("count", count);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 370 * attempt));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_EQ(SettingsStore(log, folder.path()).get("precious"), 42);
    }
    EXPECT_TRUE(log.warnings().empty());
}

TEST(BakedAssets, AreLoadedWithoutRunningTheRecipeAndRefusedWhenMissingOrDamaged) {
    const ScratchFolder folder;
    const SoundRecipe recipe("beep", []() -> SoundData { throw std::logic_error("the game only loads"); });
    const auto load = [&] { return Assets(folder.path()).load(recipe)->samples; };
    EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr("missing")));

    const auto path = folder / assetPath(SoundData::kind, recipe.name);
    const std::string whole = encodeAsset(SoundData{.samples = {1, 2, 3}});
    ASSERT_TRUE(replaceFile(path, whole));
    EXPECT_THAT(load(), testing::ElementsAre(1, 2, 3));

    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        flipped[at] ^= 0x10;
        for (const std::string& bytes : {flipped, whole.substr(0, at)}) {
            ASSERT_TRUE(replaceFile(path, bytes));
            EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr("damaged")));
        }
    }
}

}  // namespace
