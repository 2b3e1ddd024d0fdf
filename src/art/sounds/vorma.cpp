/*
 * Vorma's voice and footsteps are built up from small helpers. Breath, croak and layered speech
 * combine into laughs and mutters, which perform turns from table rows into numbered recipes; heel
 * and dragged foot serve both as single steps and as halves of a limp. The helpers return bare
 * waves, and the public functions add name, loudness and room. Randomness comes from the dice
 * passed down, so takes differ while keeping their shape.
 */
#include "art/sounds/vorma.h"

#include <array>

#include "art/sounds/foley.h"

namespace art::sounds {

namespace {

/// Air dragged in through a narrow throat, with a whistle in it.
Wave wheeze(Random& dice, float seconds) {
    const Curve level{0, 0.6f, 1, 0.8f, 0};
    // Drawn once and used for both ends of the glide, so the whistle rises by 1.3 wherever it
    // starts: 600 Hz climbs to 780.
    const float whistle = dice.between(520, 680);
    return mix({{0, 1, utter(dice, {.breath = 1}, "Eei", seconds, 200, level)},
                {0, 0.45f, utter(dice, {.rasp = 0.9f}, "Eei", seconds, {whistle, whistle * 1.3f}, level)}});
}

/// The slow clicking of folds too slack to sing.
Wave croak(Random& dice, float seconds) {
    // The pitch sinks to 22 Hz, slow enough for the pulses to be heard one by one instead of as a
    // note.
    return utter(dice, {.size = 1.08f, .rasp = 1, .breath = 0.06f}, "aaEE", seconds, {70, 42, 30, 22},
                 {0.5f, 1, 0.8f, 0});
}

/// Her voice, with a whisper that does not quite keep time with it and a growl an octave below.
Wave say(Random& dice, const Throat& throat, std::string_view sounds, float seconds, const Curve& pitch,
         const Curve& level = {0.7f, 1, 0.8f, 0.6f, 0.15f}) {
    // All three layers share length and level, so they swell together. The growl's 0.47 is a
    // little under a true octave: 300 Hz gives 141, not 150, which keeps it from blending into the
    // voice.
    return mix({{0, 1, driven(utter(dice, throat, sounds, seconds, pitch, level), 1.5f)},
                {0.012f, 0.16f, utter(dice, vormaWhisper, sounds, seconds, pitch, level)},
                {0, 0.2f, utter(dice, {.size = 1.35f, .rasp = 1}, sounds, seconds, pitch.times(0.47f), level)}});
}

// One row of the laugh table. `count` covers the repeated syllable alone; `last` is sung once more
// after those.
struct Laugh {
    std::string_view syllable, last;
    int count;
    float pace;  ///< seconds from one syllable to the next, at first
    float firstHz, highestHz, lastHz;
};

/// Syllables that slow and sink as her air runs out, one drawn out, and the gasp that follows.
Wave laugh(Random& dice, const Laugh& manner) {
    // The third point lies midway between highest and last, 355 Hz for 440 and 270, so that the
    // laugh sinks in two stages.
    const Curve pitch{manner.firstHz, manner.highestHz, (manner.highestHz + manner.lastHz) / 2, manner.lastHz};
    const Curve strength{0.7f, 1, 0.8f, 0.55f};
    Wave wave;
    float time = 0;
    for (int syllable = 0; syllable < manner.count; ++syllable) {
        // Stays below 1: seven syllables end at 6/7, about 0.86. The drawn-out syllable after the
        // loop completes the fall to lastHz.
        const float progress = float(syllable) / float(manner.count);
        const float hz = pitch.at(progress) * dice.between(0.94f, 1.06f);
        // Syllables lengthen by up to 35 % as the laugh goes on. A pace of 0.16 s has grown to
        // about 0.21 s by the seventh, before the random 8 % either way.
        const float seconds = manner.pace * (1 + 0.35f * progress) * dice.between(0.92f, 1.08f);
        // The voice fills 85 % of its slot, and the rest is the gap that keeps the syllables
        // apart.
        add(wave, time, strength.at(progress),
            say(dice, vormaThroat, manner.syllable, seconds * 0.85f, {hz, hz * 1.12f, hz * 0.82f},
                {0.3f, 0.7f, 1, 0.6f, 0}));
        time += seconds;
    }
    add(wave, time, 0.55f,
        say(dice, vormaThroat, manner.last, 0.65f, Curve{1.05f, 1, 0.75f, 0.45f}.times(manner.lastHz)));
    // `time` still marks the start of the last syllable, which lasts 0.65 s. The croak therefore
    // overlaps its end, and the gasp comes after the croak has stopped at 0.9 s.
    add(wave, time + 0.5f, 0.2f, croak(dice, 0.4f));
    add(wave, time + 0.95f, 0.2f, wheeze(dice, 0.55f));
    // The sum depends on how many layers overlap and on the dice, so it is brought to a common
    // level here.
    return normalized(std::move(wave));
}

// One row of the mutter table. `seconds` is the length of the words alone; the breath before and
// the croak after come on top.
struct Mutter {
    std::string_view words;
    Throat throat;
    float seconds, firstHz, highestHz, lastHz;
};

Wave mutter(Random& dice, const Mutter& line) {
    // Two rises, the second weaker, then a fall: 230, 330 and 150 Hz give 230, 330, 230, 280, 207,
    // 150.
    const Curve pitch{line.firstHz,           line.highestHz,      line.firstHz,
                      line.highestHz * 0.85f, line.firstHz * 0.9f, line.lastHz};
    // The words start at 0.45 s, so the croak at seconds + 0.3 sets in 0.15 s before they end. For
    // 2.3 s of words that is 2.6 s, and the whole lasts 3.05 s.
    return mix({{0, 0.25f, wheeze(dice, 0.4f)},
                {0.45f, 1, say(dice, line.throat, line.words, line.seconds, pitch)},
                {line.seconds + 0.3f, 0.25f, croak(dice, 0.45f)}});
}

// Turns each row into a recipe of its own. `voice` is a plain function pointer, which is why
// `laugh` and `mutter` share one signature.
template <class Row, std::size_t count>
std::vector<SoundRecipe> perform(const std::string& name, Loudness loudness, const std::array<Row, count>& rows,
                                 Wave (*voice)(Random&, const Row&)) {
    std::vector<SoundRecipe> recipes;
    for (const Row& row : rows) {
        // Numbers start at 1 and follow the table, so reordering rows renames sounds. The row is
        // captured by copy because the tables are locals of the callers, and a reference would
        // dangle once they return; its string views point at literals, which live on.
        recipes.push_back(effect(name + "_" + std::to_string(recipes.size() + 1), loudness, rooms::stairwell,
                                 [row, voice](Random& dice) { return voice(dice, row); }));
    }
    return recipes;
}

Wave heel(Random& dice) {
    // One draw tunes the whole step, so knock, click and thud belong to the same heel: 80 Hz goes
    // with 376 and 56.
    const float hz = dice.between(76, 92);
    return mix({{0, 1, strike(dice, wood(hz, 0.26f), 0.55f)},
                {0, 0.7f, strike(dice, wood(hz * 4.7f, 0.06f), 0.8f)},
                {0, 0.4f, thud(dice, hz * 0.7f, 0.2f)},
                {0.07f, dice.between(0.02f, 0.12f), boardGroan(dice, 0.28f)}});
}

Wave draggedFoot(Random& dice) {
    const float seconds = dice.between(0.3f, 0.4f);
    // The foot is set down 0.03 s before the drag ends, whatever length was drawn, so no silence
    // opens between them.
    return mix({{0, 0.7f, scrape(dice, wood(dice.between(150, 200), 0.05f), seconds, {0.1f, 0.8f, 1, 0.7f})},
                {0, 0.4f, air(dice, seconds, {1100, 2100}, 1.2f, {0, 1, 0.8f, 0.2f})},
                {0, 0.2f, crackle(dice, seconds, 130, 2600, 1)},
                {seconds - 0.03f, 1, strike(dice, wood(105, 0.16f), 0.38f)}});
}

Wave heelOnGravel(Random& dice) {
    return mix({{0, 0.8f, thud(dice, 72, 0.15f)},
                {0, 1, crackle(dice, 0.26f, 1300, 1500)},
                {0, 0.6f, rattle(dice, stone(480, 0.04f), 0.2f, 60)}});
}

Wave draggedOnGravel(Random& dice) {
    const Curve level{0.2f, 0.8f, 1, 0.7f, 0};
    return mix({{0, 1, crackle(dice, 0.48f, 1000, 2000, level)}, {0, 0.5f, scrape(dice, stone(380), 0.45f, level)}});
}

}  // namespace

std::vector<SoundRecipe> vormaLaughs() {
    // Quick laughs have more syllables and slow ones fewer: count times pace stays between 1.08
    // and 1.25 s in all five rows, before slowing.
    constexpr std::array<Laugh, 5> laughs{{
        {"he", "heeE", 7, 0.16f, 340, 440, 270},
        {"hm", "hmmEE", 4, 0.27f, 210, 250, 175},
        {"hi", "hiie", 10, 0.125f, 480, 640, 390},
        {"hA", "hAAa", 6, 0.2f, 400, 520, 300},
        {"hE", "hEEo", 3, 0.38f, 175, 190, 140},
    }};
    return perform("vorma/laugh", loud, laughs, laugh);
}

std::vector<SoundRecipe> vormaMutters() {
    constexpr std::array<Mutter, 5> mutters{{
        {"kuule ruSka  kuule", vormaThroat, 2.3f, 230, 330, 150},
        {"sessa hiime ta sooven", vormaWhisper, 2.4f, 170, 200, 120},
        {"nA nA  dorrEm viskaa", vormaThroat, 2.2f, 190, 260, 120},
        {"SSS  liine liine SSS", vormaWhisper, 2.8f, 240, 310, 200},
        {"ooolu  meeerEn", vormaThroat, 2.1f, 300, 410, 230},
    }};
    return perform("vorma/mutter", plain, mutters, mutter);
}

std::vector<SoundRecipe> vormaHeelSteps() {
    return takes(4, "vorma/heel_steps", plain, rooms::timber, [](Random& dice) { return heel(dice); });
}

std::vector<SoundRecipe> vormaDragSteps() {
    return takes(4, "vorma/drag_steps", plain, rooms::timber, [](Random& dice) { return draggedFoot(dice); });
}

std::vector<SoundRecipe> vormaSteps() {
    return takes(6, "vorma/steps", plain, rooms::timber, [](Random& dice) {
        // The drag follows at well under half the heel's gain, and its varying delay keeps the
        // limp from sounding mechanical.
        return mix({{0, 1, heel(dice)}, {dice.between(0.17f, 0.22f), 0.3f, draggedFoot(dice)}});
    });
}

std::vector<SoundRecipe> vormaStepsOnGravel() {
    return takes(6, "vorma/steps_on_gravel", plain, rooms::close, [](Random& dice) {
        return mix({{0, 1, heelOnGravel(dice)}, {dice.between(0.16f, 0.21f), 0.4f, draggedOnGravel(dice)}});
    });
}

SoundRecipe vormaBreath() {
    return effectLoop("vorma/breath", soft, rooms::timber, 7, [](Random& dice) {
        // Two breaths of unlike length fill the loop. The last layer ends at 6.45 s, which leaves
        // quiet before the seam at 7 s.
        return mix({{0.1f, 0.7f, wheeze(dice, 1.1f)},
                    {1.35f, 1, utter(dice, vormaWhisper, "haaEh", 1.5f, {110, 70})},
                    {1.7f, 0.45f, croak(dice, 1)},
                    {3.7f, 0.8f, wheeze(dice, 0.9f)},
                    {4.75f, 0.9f, utter(dice, vormaWhisper, "hEEoh", 1.7f, {100, 60})},
                    {5.5f, 0.4f, croak(dice, 0.9f)}});
    });
}

SoundRecipe vormaHumming() {
    return effect("vorma/humming", plain, rooms::stairwell, [](Random& dice) {
        constexpr float beat = 0.52f;
        Wave tune;
        float before = 400;
        for (const Note& note : score("A4:2 F4 | E4:1.5 F4:0.5 D4 | Bb4:2 G4 | G#4:1.5 A4:2")) {
            // Sung about a fourth below the written note and slightly off each time: 440 Hz lands
            // between 326 and 334.
            const float hz = note.hz * dice.between(0.74f, 0.76f);
            // Each note slides in from halfway between the previous pitch and its own, and runs
            // 0.08 s into the next, so the hum is not broken up. The 400 set before the loop
            // stands in as the previous pitch for the first note.
            add(tune, note.beat * beat, 1,
                utter(dice, vormaThroat, "mmum", note.beats * beat + 0.08f, {(before + hz) / 2, hz, hz, hz, hz * 0.98f},
                      {0.6f, 1, 0.9f, 0.5f}));
            before = hz;
        }
        return tune;
    });
}

SoundRecipe vormaCackle() {
    return effect("vorma/cackle", loud, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, shriek(dice, "iAAAh", 0.7f, {420, 780, 720})},
                    {0.68f, 0.9f, laugh(dice, {"hA", "hAAaa", 9, 0.155f, 640, 680, 330})}});
    });
}

std::vector<SoundRecipe> vormaSeesPlayer() {
    return takes(3, "vorma/sees_player", loud, rooms::stairwell, [](Random& dice) {
        // The gasp is over at 0.28 s, just before the screech. A single factor scales the whole
        // contour, so takes differ in pitch but keep the same rise and fall.
        return mix({{0, 0.4f, wheeze(dice, 0.28f)},
                    {0.3f, 1,
                     shriek(dice, "hiAAAah", dice.between(0.8f, 1.1f),
                            Curve{0.6f, 1, 1.05f, 0.9f, 0.5f}.times(dice.between(620, 820)))}});
    });
}

std::vector<SoundRecipe> vormaStrikes() {
    return takes(3, "vorma/strikes", loud, rooms::timber, [](Random& dice) {
        return shriek(dice, "hrAah", dice.between(0.4f, 0.5f),
                      Curve{0.8f, 1.1f, 1, 0.6f}.times(dice.between(330, 420)));
    });
}

SoundRecipe vormaHurt() {
    return effect("vorma/hurt", loud, rooms::stairwell, [](Random& dice) {
        // The croak enters at 1.15 s, under the last quarter second of a howl that has sunk
        // towards 190 Hz.
        return mix({{0, 1, shriek(dice, "AAaaooE", 1.4f, {700, 860, 600, 380, 190})}, {1.15f, 0.4f, croak(dice, 1)}});
    });
}

SoundRecipe vormaFalls() {
    return effect("vorma/falls", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, bodyFall(dice)}, {0.2f, 0.5f, bounce(dice, wood(310, 0.12f), 0.15f)}});
    });
}

}  // namespace art::sounds
