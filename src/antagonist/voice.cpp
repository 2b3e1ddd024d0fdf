#include "antagonist/voice.h"

namespace antagonist {
namespace {

const SoundClip& anyOf(const std::vector<SoundClip>& takes, Random& random) {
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

}  // namespace antagonist
