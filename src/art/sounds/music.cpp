/*
 * Plays short written scores on synthesised instruments and mixes them into stereo pieces. play
 * reads a line with score, times each note by a Part and asks an instrument for its wave; the
 * small factory functions make those instruments, and playLullaby and playPulse combine several
 * lines. The pieces share one dice per rendering, so the order of the calls affects the random
 * draws. In a looped piece the beats of the main lines times the beat's length have to match the
 * period given to pieceLoop.
 */
#include "art/sounds/music.h"

#include <cmath>

#include "art/sounds/foley.h"

namespace art::sounds {

namespace {

// A colon gives a note's length in beats, one if there is none, and a dash is a rest. Question and
// answer are eight bars of three beats, 24 each, as are their chords, and playLullaby counts on
// that. The bass spans both with 48.
constexpr std::string_view lullabyQuestion =
    "A5:2 F5 | E5:1.5 F5:0.5 D5 | Bb5:2 G5 | G#5:1.5 A5:1.5 | "
    "A5 D6 C#6 | Bb5:1.5 A5:0.5 G5 | F5 G5 Eb5 | E5:3";
constexpr std::string_view lullabyAnswer =
    "A5:2 F5 | E5:1.5 F5:0.5 D5 | Bb5 D6 Eb6 | C#6:2 A5 | "
    "Bb5:1.5 G5:0.5 Eb5 | F5:1.5 E5:0.5 C#5 | D5:2 G#4 | A4:3";
constexpr std::string_view questionChords =
    "D4 F4 A4 | D4 A4 F4 | G3 D4 Bb4 | D4 F4 B4 | "
    "D4 F4 A4 | G3 D4 Bb4 | Bb3 Eb4 G4 | A3 G4 C#5";
constexpr std::string_view answerChords =
    "D4 F4 A4 | Bb3 F4 A4 | G3 D4 Bb4 | A3 E4 G4 | "
    "G3 Eb4 Bb4 | A3 E4 G4 | D4 F4 - | A3 E4 -";
constexpr std::string_view lullabyBass =
    "D2:6 G2:3 F2:3 | D2:3 G2:3 Eb2:3 A2:3 | D2:3 Bb1:3 G2:3 A2:3 | Eb2:3 A1:3 D2:3 A1:3";

/// Where and how a line is played.
struct Part {
    // In seconds from the beginning of the piece. Many calls fill these fields by position, so
    // their order matters.
    float start = 0;
    float beat;  ///< in seconds
    float gain = 1;
    float pan = 0;
    float limp = 0;  ///< how far the time drags and hurries, in seconds
};

/// `instrument` is given each note's pitch and length.
void play(Random& dice, Stereo& music, std::string_view line, const Part& part, auto instrument) {
    for (const Note& note : score(line)) {
        const float written = part.start + note.beat * part.beat;
        // The sine is taken from the written time, so lines with the same limp drag together. 1 +
        // sin runs from 0 to 2: with a limp of 0.04 it holds a note back by up to 0.08 s.
        const float at = written + part.limp * (1 + std::sin(written * 1.7f) + 0.3f * dice.unit());
        const float touch = dice.between(0.8f, 1);
        music.add(at, part.gain * touch, part.pan, instrument(note.hz, note.beats * part.beat));
    }
}

auto musicBox(Random& dice, float detune, float transpose = 1) {
    // The note's length is ignored. dice is captured by reference and belongs to the caller, so
    // the instrument can be used for as long as that Random lives.
    return [&dice, detune, transpose](float hz, float) { return tine(dice, hz * transpose, detune); };
}

/// Long bows that run into one another.
auto legato(Random& dice, float bite) {
    return [&dice, bite](float hz, float seconds) {
        // A note of 4 s is bowed for 5.4 s, so its fading end lies under the rise of the next one.
        return strings(dice, seconds * 1.35f, hz, bite, {0, 0.8f, 1, 0.7f, 0});
    };
}

auto spiccato(Random& dice, float bite) {
    return [&dice, bite](float hz, float seconds) {
        return strings(dice, seconds * 1.2f, hz, bite, {1, 0.8f, 0.3f, 0});
    };
}

/// One player whose finger slides off the note, to `bend` times its pitch.
auto sliding(Random& dice, float bite, float bend) {
    return [&dice, bite, bend](float hz, float seconds) {
        return fluttering(dice, bowed(dice, seconds, {hz, hz, hz * bend}, bite), 11, 0.45f);
    };
}

auto keys(Random& dice) {
    // The 2.5 s are added to the length, so a note of zero beats still rings; gameOverMusic
    // strikes its opening chord that way.
    return [&dice](float hz, float seconds) { return piano(dice, hz, 2.5f + seconds); };
}

auto drums(Random& dice) {
    return [&dice](float hz, float) { return drum(dice, hz, 0.55f); };
}

void playLullaby(Random& dice, Stereo& music, float beat, float limp, auto box) {
    // The answer enters when the question's 24 beats are over. The full 48 beats at 0.8 s make the
    // 38.4 s of menuTheme's loop, and at 0.5 s the 24 s of teddyMusic's.
    const float half = 24 * beat;
    play(dice, music, lullabyQuestion, {0, beat, 1, 0.25f, limp}, box);
    play(dice, music, questionChords, {0, beat, 0.42f, -0.35f, limp}, box);
    play(dice, music, lullabyAnswer, {half, beat, 1, 0.25f, limp}, box);
    play(dice, music, answerChords, {half, beat, 0.42f, -0.35f, limp}, box);
}

/// Bars of eight quick notes, grouped three, three and two, each over its own drums.
void playPulse(Random& dice, Stereo& music, float beat, std::initializer_list<std::string_view> bars,
               float drumGain = 0.8f) {
    float start = 0;
    for (const std::string_view bar : bars) {
        play(dice, music, bar, {start, beat, 0.8f, -0.3f}, spiccato(dice, 0.85f));
        // Eight beats, like the bar it accompanies, with hits on beats 0, 3, 6 and 7. start moves
        // on by eight beats whatever a bar holds, so a longer or shorter bar would overlap the
        // next or leave a hole.
        play(dice, music, "A1:3 A1:3 D2 D2", {start, beat, drumGain, 0.1f}, drums(dice));
        music.add(start + 6 * beat, 0.2f, 0.6f, strike(dice, metal(410, 0.4f), 0.9f));
        // One tick to a beat, cut off at 7.5 beats so that it has stopped before the next bar
        // starts its own.
        music.add(start, 0.1f, -0.6f, ratchet(dice, wood(900, 0.03f), 7.5f * beat, 1 / beat));
        start += 8 * beat;
    }
}

/// Music that plays while she comes is dipped where the thud of her steps lies, so that it does not mask them.
Stereo underHerSteps(Stereo music) {
    constexpr float steps = 150, width = 0.7f, cut = 0.5f;  // Hz, a q, and the share taken there: 6 dB
    for (Wave* side : {&music.left, &music.right}) {
        // The band is filtered from the whole side before the loop changes any sample, so the
        // subtraction never feeds on its own result.
        const Wave band = bandPassed(*side, steps, width);
        for (std::size_t i = 0; i < side->size(); ++i) (*side)[i] -= cut * band[i];
    }
    return music;
}

}  // namespace

SoundRecipe menuTheme() {
    return pieceLoop("music/menu_theme", plain, rooms::dream, 38.4f, [](Random& dice) {
        Stereo music;
        playLullaby(dice, music, 0.8f, 0.04f, musicBox(dice, 0.22f));
        play(dice, music, lullabyBass, {.beat = 0.8f, .gain = 0.5f}, legato(dice, 0.15f));
        return music;
    });
}

SoundRecipe teddyMusic() {
    return pieceLoop("music/teddy_music", plain, rooms::dream, 24, [](Random& dice) {
        Stereo music;
        playLullaby(dice, music, 0.5f, 0.07f, musicBox(dice, 0.55f, 1.414f));
        play(dice, music, "G#2:12 A2:12 G#2:12 D3:12", {.beat = 0.5f, .gain = 0.4f}, legato(dice, 0.55f));
        // Sixteen bars of 1.5 s fill the 24 s. The 0.27 s is the gap between the two hits of a
        // pair, not the music's beat.
        for (int bar = 0; bar < 16; ++bar) play(dice, music, "G#1 F1", {float(bar) * 1.5f, 0.27f, 0.6f}, drums(dice));
        music.add(0, 0.04f, 0.5f, ratchet(dice, metal(1500, 0.03f), 23.95f, 8));
        return music;
    });
}

SoundRecipe houseDrones() {
    return pieceLoop("music/house_drones", soft, rooms::dream, 48, [](Random& dice) {
        Stereo music;
        // The beat is one second here, so lengths and rests in these lines can be read as seconds.
        play(dice, music, "D2:12 D2:12 Bb1:12 C#2:12", {0, 1, 1, -0.25f}, legato(dice, 0.22f));
        play(dice, music, "-:5 A2:9 Bb2:8 -:4 F3:8 E3:7 G#2:9", {0, 1, 0.5f, 0.45f}, legato(dice, 0.15f));
        play(dice, music, "-:14 A5:7 -:16 Eb5:8", {0, 1, 0.07f, -0.7f}, sliding(dice, 0.3f, 0.97f));
        play(dice, music, "-:8 A4:2 F4 E4:4 -:16 Bb4:2 G4 G#4:4", {0, 1, 0.35f, 0.3f, 0.05f}, keys(dice));
        return music;
    });
}

SoundRecipe nightmareDrones() {
    return pieceLoop("music/nightmare_drones", soft, rooms::dream, 48, [](Random& dice) {
        Stereo music;
        play(dice, music, "C#2:12 C2:12 C#2:12 D2:12", {0, 1, 1, -0.3f}, legato(dice, 0.7f));
        play(dice, music, "-:4 G2:12 F#2:12 G2:12 G#2:12", {0, 1, 0.65f, 0.4f}, sliding(dice, 0.8f, 0.94f));
        play(dice, music, "-:9 D6:6 -:13 C#6:5 -:7 G6:6", {0, 1, 0.1f, 0.7f}, sliding(dice, 0.9f, 1.12f));
        play(dice, music, "-:2 G3:9 -:9 G#3:8 -:6 D4:9", {0, 1, 0.35f, -0.6f}, [&](float hz, float seconds) {
            return utter(dice, {.size = 1.3f, .breath = 0.45f, .tremor = 0.015f}, "uoaou", seconds, {hz, hz * 0.93f},
                         {0, 1, 0.7f, 0});
        });
        for (int beat = 0; beat < 24; ++beat) play(dice, music, "G1 E1", {float(beat) * 2, 0.33f, 0.5f}, drums(dice));
        // The time also sets pitch and place: at 13 s the metal is 117 and the pan about -0.46, at
        // 43 s they are 387 and 0.79.
        for (const float at : {13.0f, 30.0f, 43.0f})
            music.add(at, 0.25f, at / 24 - 1, scrape(dice, metal(at * 9, 1.5f), 3, {0, 0.3f, 1, 0}));
        return music;
    });
}

SoundRecipe huntMusic() {
    return pieceLoop("music/hunt_music", plain, rooms::stairwell, 24, [](Random& dice) {
        constexpr std::string_view low = "D2 D2 D3 D2 D2 Eb3 D2 C#3", turn = "D2 D2 D3 D2 G#2 A2 Bb2 A2";
        constexpr std::string_view high = "F2 F2 F3 F2 F2 F#3 F2 E3", climb = "G#2 G#2 A2 A2 Bb2 B2 C3 C#3";
        // Sixteen bars of eight beats are 128 beats, and 128 * 0.1875 s is the loop's 24 s.
        constexpr float beat = 0.1875f;
        Stereo music;
        // Softer drums than the escape's, whose beats would stand above her steps.
        playPulse(dice, music, beat,
                  {low, low, low, turn, low, low, low, turn, high, high, high, turn, low, low, high, climb}, 0.35f);
        play(dice, music, "-:32 A5:8 F5:4 E5:4 F5:4 D5:12 Bb5:8 G5:8 G#5:16 A5:8 D6:8 C#6:8 Eb6:8",
             {0, beat, 0.4f, 0.5f}, sliding(dice, 1, 1.03f));
        play(dice, music, "Eb5:3 Eb5:29 G#4:3 G#4:29 F#5:3 F#5:29 Eb5:3 Eb5:13 E5:3 E5", {0, beat, 0.5f, -0.6f},
             [&](float hz, float) {
                 // The written length is ignored and each stab lasts 0.35 s, so the 3 and 29 in
                 // the line only set the gaps: two quick stabs, then a long wait.
                 return strings(dice, 0.35f, hz, 1, {1, 0.5f, 0});
             });
        play(dice, music, "D1:32 D1:32 F1:32 D1:16", {0, beat, 0.7f}, keys(dice));
        return underHerSteps(std::move(music));
    });
}

SoundRecipe escapeMusic() {
    return piece("music/escape_music", loud, rooms::stairwell, [](Random& dice) {
        // The arrival falls after five bars of eight beats, at 7 s; adding a bar below means
        // changing the 40.
        constexpr float beat = 0.175f, arrival = 40 * beat;
        Stereo music;
        playPulse(dice, music, beat,
                  {"D2 D2 D3 D2 D2 D3 D2 A2", "F2 F2 F3 F2 F2 F3 F2 C3", "G2 G2 G3 G2 G2 G3 G2 D3",
                   "Bb2 Bb2 Bb3 Bb2 Bb2 Bb3 Bb2 F3", "A2 A2 A3 A2 A2 A3 C#3 E3"});
        play(dice, music, "A4:8 C5:8 D5:8 F5:8 E5:8", {0, beat, 0.5f, 0.45f}, legato(dice, 0.7f));
        float pan = -0.6f;
        // Only the pitches are used, so all six notes start together. pan moves before it is used,
        // which spreads them from -0.43 to 0.42.
        for (const Note& note : score("D2 A2 F#3 D4 A4 F#5"))
            music.add(arrival, 0.45f, pan += 0.17f, strings(dice, 4.5f, note.hz, 0.45f, {1, 0.8f, 0.4f, 0}));
        // The beat of 2 makes this note 2.5 + 2 = 4.5 s long, the same as the strings above it.
        play(dice, music, "D1", {arrival, 2}, keys(dice));
        play(dice, music, "A1", {arrival, 1}, drums(dice));
        return music;
    });
}

SoundRecipe gameOverMusic() {
    return piece("music/game_over_music", plain, rooms::dream, [](Random& dice) {
        Stereo music;
        music.add(0, 1, 0, drum(dice, 42, 2));
        play(dice, music, "D1:0 G#1:0 D2:3", {0, 1, 0.7f}, keys(dice));
        play(dice, music, "D2:2.5 C#2:3", {0, 1, 0.5f, -0.3f}, legato(dice, 0.4f));
        play(dice, music, "-:1.5 A5:2 F5:1.2 E5:2 F5:1 D5:2.6 C#5", {0, 0.5f, 0.7f, 0.3f}, musicBox(dice, 0.5f));
        return music;
    });
}

SoundRecipe endingMusic() {
    return piece("music/ending_music", plain, rooms::dream, [](Random& dice) {
        constexpr float beat = 0.66f;
        Stereo music;
        // The first three bars are those of lullabyQuestion an octave lower, with F sharp and B
        // natural for F and B flat. The line has 18 beats, so the music box below, after its rest
        // of 18, enters just as it ends.
        play(dice, music, "A4:2 F#4 | E4:1.5 F#4:0.5 D4 | B4:2 G4 | A4:3 | A4 D5 C#5 | Bb4:3",
             {0, beat, 0.8f, 0.2f, 0.03f}, keys(dice));
        play(dice, music, "D2:6 G2:3 D2:3 F#2:3 G2:3 D2:4", {0, beat, 0.45f, -0.3f}, legato(dice, 0.15f));
        play(dice, music, "A3:6 B3:3 F#3:3 A3:3 Eb3:3 F3:4", {0, beat, 0.25f, 0.5f}, legato(dice, 0.1f));
        play(dice, music, "-:18 A5:2 F5 E5:2 G#5", {0, beat, 0.6f, -0.2f}, musicBox(dice, 0.3f));
        return music;
    });
}

}  // namespace art::sounds
