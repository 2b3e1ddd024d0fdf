/*
 * Plays Vorma's steps, laughs and cries. Steps and laughs sound when other code calls for them,
 * while VormaCries watches the brain each frame and speaks only when her mood changes.
 */
#include "antagonist/voice.h"

#include "antagonist/brain/gait.h"
#include "antagonist/vorma.h"

namespace antagonist {
namespace {

const SoundClip& anyOf(const std::vector<SoundClip>& takes, Random& random) {
    // An empty list is an error rather than silence, so each list that is drawn from needs at
    // least one clip.
    if (takes.empty()) throw Fault("there is no sound to choose from");
    return takes[std::size_t(random.range(0, int(takes.size())))];
}

}  // namespace

void VormaFootstep::step() {
    get<AudioPlayer>().playOneShot(anyOf(walkGrus ? footstepGrusVorma : footstepVorma, random()));
}

void VormaSounds::startVormaSound() {
    auto& source = get<AudioPlayer>();
    source.clip = anyOf(Vlaugh, random());
    source.play();
}

void VormaSounds::vormaSkrattar() {
    app().audio().playAtPoint(skratt, self().position());
}

VormaCries::Mood VormaCries::mood() const {
    // The order ranks the moods: pain hides a blow, and a blow hides the hunt. Being frozen does
    // not count as pain.
    if (brain->isKnockedOut() && !brain->freeze) return Mood::hurt;
    if (brain->animationHolder->get<ClipAnimation>().isPlaying(clip::hit)) return Mood::striking;
    return brain->huntPlayer ? Mood::hunting : Mood::calm;
}

/// A cry cuts short whatever she was saying.
void VormaCries::onFrame() {
    const Mood before = std::exchange(mood_, mood());
    // Leaving a blow is silent, so going from striking back to hunting does not repeat the
    // screech.
    if (mood_ == before || mood_ == Mood::calm || before == Mood::striking) return;
    auto& source = get<AudioPlayer>();
    source.clip = mood_ == Mood::hurt ? hurt : anyOf(mood_ == Mood::hunting ? sighting : striking, random());
    source.play();
}

}  // namespace antagonist
