/*
 * Feeds damaged bytes to the settings reader and to the loader of baked assets, and checks that
 * both end in a defined way. Settings fall back to what is readable and keep a copy of the damaged
 * file, while an asset is refused with a FatalError that names it. The random damage comes from
 * generators with fixed seeds, so a failure comes back in the next run. The asset tests copy a
 * file into a scratch folder, damage it there and load it through a new Assets object each time.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/animation/clip_data.h"
#include "platform/assets/font_data.h"
#include "platform/assets/light_data.h"
#include "platform/assets/mesh_data.h"
#include "platform/assets/sound_data.h"
#include "platform/assets/texture_data.h"
#include "platform/core/files.h"
#include "platform/host/settings_store.h"
#include "platform/navigation/nav_surface.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

namespace {

using testing::HasSubstr;

std::string randomBytes(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(random() & 0xff);
    return bytes;
}

/// Random bytes, truncated and bit-flipped copies of `good`, and the shapes that break hand-written readers.
std::vector<std::string> damagedCopiesOf(const std::string& good, std::uint32_t seed) {
    std::mt19937 random(seed);
    // The explicit length 8 keeps the bytes after the NUL, which would otherwise end the string.
    // -2147483649 is one below the smallest 32-bit int. The byte order mark stands in a literal of
    // its own because its last hex escape would swallow the "a" that follows.
    std::vector<std::string> inputs = {
        "",
        std::string(1 << 20, 'k') + "=1",
        std::string(100000, '\n'),
        std::string("a=1\0b=2\n", 8),
        "a=1\rb=2\r",
        "a=99999999999999999999\n",
        "a=-2147483649\n",
        "a=\n=\n==\n",
        "\xef\xbb\xbf"
        "a=1\n",
    };
    for (int time = 0; time < 40; ++time) inputs.push_back(randomBytes(random, random() % 300));
    for (int time = 0; time < 40; ++time) {
        std::string flipped = good;
        // One, two or three flips in turn, as time % 3 goes through 0, 1 and 2.
        for (int flip = 0; flip < 1 + time % 3; ++flip) flipped[random() % flipped.size()] ^= char(1 << random() % 8);
        inputs.push_back(std::move(flipped));
        inputs.push_back(good.substr(0, random() % good.size()));
    }
    return inputs;
}

TEST(SettingsStore, AnyBytesGiveTheReadableLinesOrTheDefaultsAndASettledFile) {
    const std::string good = "DiffData=2\nslideData=250\r\nmusikOnOff=1\nrandomNR=-3\n";
    for (const std::string& bytes : damagedCopiesOf(good, 7)) {
        // Only the first 60 bytes are shown, since one of the inputs is over a megabyte long.
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 60)));
        const ScratchFolder folder;
        ASSERT_TRUE(replaceFile(folder / "settings.txt", bytes));
        Log log(Log::Echo::nothing);
        const SettingsStore store(log, folder.path());
        ASSERT_LE(log.warnings().size(), 1u);
        // The warning serves as the sign of damage, and the copy must exist exactly when it was
        // given. The folder is new for each input, so no earlier copy can be mistaken for this
        // one.
        const bool damaged = !log.warnings().empty();
        EXPECT_EQ(exists(folder / "settings.damaged.txt"), damaged);
        if (damaged) {
            EXPECT_EQ(readFile(folder / "settings.damaged.txt"), bytes);
        }
        // A key that comes whole from the good file keeps its value.
        if (bytes.starts_with("DiffData=2\n")) {
            EXPECT_EQ(store.get("DiffData"), 2);
        }

        // What it rewrote reads back the same, without a warning.
        Log again(Log::Echo::nothing);
        const SettingsStore reread(again, folder.path());
        EXPECT_TRUE(again.warnings().empty());
        for (const std::string_view key : {"DiffData", "slideData", "musikOnOff", "randomNR"}) {
            EXPECT_EQ(reread.get(key), store.get(key)) << key;
        }
    }
}

/// One real file of each kind, as the bake left it.
template <class Data>
void expectDamageNamed(const std::string& name, std::uint32_t seed) {
    SCOPED_TRACE(std::string(Data::kind) + "/" + name);
    // The same relative path is used below the baked folder and below the scratch folder, so the
    // loader finds the copy where it looks for the real file.
    const std::filesystem::path relative = assetPath(Data::kind, name);
    const auto good = readFile(bakedFolderBesideProgram() / relative);
    ASSERT_TRUE(good) << "bake the data first";
    const auto payload = unsealAsset(*good);
    ASSERT_TRUE(payload);

    const ScratchFolder folder;
    const std::filesystem::path path = folder / relative;
    const Recipe<Data> recipe(name);
    const auto load = [&] { (void)*Assets(folder.path()).load(recipe); };
    ASSERT_TRUE(replaceFile(path, *good));
    // The untouched copy has to load first, or the refusals below could come from a wrong path
    // instead of the damage.
    ASSERT_NO_THROW(load());

    std::mt19937 random(seed);
    const auto flippedAt = [&](std::string bytes, std::size_t from) {
        // Three flips can never cancel out: two may hit the same bit and restore it, but the third
        // then still leaves a change.
        for (int flip = 0; flip < 3; ++flip) {
            bytes[from + random() % (bytes.size() - from)] ^= char(1 << random() % 8);
        }
        return bytes;
    };
    // Damage that the seal sees: each is refused by a message naming the file.
    for (int time = 0; time < 20; ++time) {
        for (const std::string& bytes : {flippedAt(*good, 0), good->substr(0, random() % good->size())}) {
            ASSERT_TRUE(replaceFile(path, bytes));
            EXPECT_THAT(load, testing::ThrowsMessage<FatalError>(HasSubstr("damaged (" + path.string() + ")")));
        }
    }
    // Damage behind a good seal, as from a faulty bake: it may load, or be refused the same way, but never worse.
    for (int time = 0; time < 20; ++time) {
        const std::string inner(*payload);
        for (const std::string& bytes : {flippedAt(inner, 0), inner.substr(0, random() % inner.size())}) {
            // The damaged payload is sealed anew, so the seal matches and the reader of this kind
            // of data has to cope with the bytes itself.
            ASSERT_TRUE(replaceFile(path, sealAsset(bytes)));
            try {
                // A load without an exception passes too. An exception of another type is not
                // caught here and fails the test.
                load();
            } catch (const FatalError& error) {
                EXPECT_THAT(error.what(), HasSubstr("damaged (" + path.string() + ")"));
            }
        }
    }
}

TEST(BakedAssets, AFlagThatIsNeitherZeroNorOneIsDamage) {
    ArchiveWriter writer;
    writer(TextureData(1, 1));
    // The loop below overwrites the last byte, so this makes sure that it is the flag; in a new
    // texture it is 1.
    ASSERT_EQ(writer.bytes.back(), 1) << "the texture ends with its flag";
    const ScratchFolder folder;
    const TextureRecipe recipe("flag");
    for (const char flag : {'\0', '\1', '\2', '\xff'}) {
        writer.bytes.back() = flag;
        ASSERT_TRUE(replaceFile(folder / assetPath(TextureData::kind, recipe.name), sealAsset(writer.bytes)));
        const auto load = [&] { return Assets(folder.path()).load(recipe)->repeats; };
        if (flag == '\0' || flag == '\1') {
            EXPECT_EQ(load(), flag == '\1');
        } else {
            // Cast to int so that a failure prints 2 or a number for the last flag, not an
            // unprintable character.
            EXPECT_THAT(load, testing::ThrowsMessage<FatalError>(HasSubstr("damaged"))) << int(flag);
        }
    }
}

TEST(BakedAssets, DamagedFilesOfEveryKindAreRefusedByName) {
    expectDamageNamed<ClipData>("leaf/still", 1);
    expectDamageNamed<FontData>("interface/typeface", 2);
    expectDamageNamed<MeshData>("car/shadow", 3);
    expectDamageNamed<NavMeshData>("house", 4);
    expectDamageNamed<ProbeGrid>("duct", 5);
    expectDamageNamed<SoundData>("sting/menu_click", 6);
    expectDamageNamed<TextureData>("interface/crosshair", 7);
}

}  // namespace
