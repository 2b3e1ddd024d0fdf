/*
 * Saves each sound and draws it on a contact sheet. writeSounds() groups the recipes by the part
 * of their name before the slash, and writeSubject() loads each group's sounds, writes the WAV
 * files and pastes a caption and a spectrogram for each into a grid.
 */
#include "tour/sounds.h"

#include <fmt/format.h>

#include <map>

#include "art/paint/canvas.h"
#include "art/sounds/sounds.h"
#include "art/synth/spectrogram.h"
#include "platform/assets/assets.h"
#include "platform/assets/export.h"
#include "platform/core/files.h"

namespace tour {
namespace {

using namespace platform;

constexpr int columns = 6, tileWidth = 312, tileHeight = 150, captionHeight = 36, gap = 6;

float headroomDecibels(const SoundData& sound) {
    // Starting at 1 keeps silence from dividing by zero and gives it about 90 dB. A peak of 16384,
    // half the full scale, gives about 6 dB.
    int peak = 1;
    for (const int sample : sound.unpacked()) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(32768 / float(peak));
}

TextureData caption(std::string name, const SoundData& sound) {
    using namespace art::paint;
    for (char& letter : name) letter = letter == '_' ? ' ' : char(std::toupper(letter));
    const std::string figures =
        fmt::format("{:.0f} MS   HEADROOM {:.0f} DB", sound.seconds() * 1000, headroomDecibels(sound));
    Canvas strip = sheet({tileWidth, captionHeight}, ink(0x202020));
    Pen(strip).fill(lettering(name, {0.5f, 0.033f}, 0.034f, 0.005f), ink(0xffffff));
    Pen(strip).fill(lettering(figures, {0.5f, 0.085f}, 0.026f, 0.004f), ink(0xb0b0b0));
    return strip.texture();
}

void paste(const TextureData& picture, TextureData& sheet, int left, int top) {
    // Copies row by row without clipping, so the picture must fit into the sheet at the given
    // place.
    for (int y = 0; y < picture.height; ++y) std::copy_n(&picture.at(0, y), picture.width, &sheet.at(left, top + y));
}

void writeSubject(const std::string& subject, const std::vector<SoundRecipe>& recipes,
                  const std::filesystem::path& folder) {
    Assets assets(bakedFolderBesideProgram());
    constexpr int across = tileWidth + gap, down = captionHeight + tileHeight + gap;
    const int count = int(recipes.size());
    // Rounds the number of rows up: 13 sounds in 6 columns make (13 + 5) / 6 = 3 rows.
    TextureData sheet(columns * across, (count + columns - 1) / columns * down);
    for (int i = 0; i < count; ++i) {
        const SoundClip sound = assets.load(recipes[i]);
        writeWav(folder / "sounds" / (recipes[i].name + ".wav"), *sound);
        // Fills the grid row by row. The sound at index 8 goes to column 2 of row 1, at 2 * 318 =
        // 636 across and 192 down.
        const int left = i % columns * across, top = i / columns * down;
        // Cuts off the subject and its slash, which the name of the sheet already tells.
        paste(caption(recipes[i].name.substr(subject.size() + 1), *sound), sheet, left, top);
        paste(art::spectrogram(*sound, tileWidth, tileHeight), sheet, left, top + captionHeight);
    }
    const auto file = folder / fmt::format("sounds-{}.png", subject);
    writePng(file, sheet);
    fmt::print("{}  {} sounds\n", file.string(), count);
}

}  // namespace

void writeSounds(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<SoundRecipe>> subjects;
    for (const SoundRecipe& recipe : art::sounds::all())
        subjects[recipe.name.substr(0, recipe.name.find('/'))].push_back(recipe);
    // The map hands out the subjects in alphabetical order, while the sounds within each keep the
    // order of the recipes.
    for (const auto& [subject, recipes] : subjects) writeSubject(subject, recipes, folder);
}

}  // namespace tour
