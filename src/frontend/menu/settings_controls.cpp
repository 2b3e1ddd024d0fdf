/*
 * Translates between what the menu's widgets hold, an index or an on/off state, and the integers
 * in the settings store. At start, a stored value that matches no entry leaves its dropdown or
 * toggle untouched. The controls do not call each other but meet in the store: the difficulty
 * dropdown writes the difficulty and the extreme-fog flag, and the texts and hardship toggles read
 * them again in each frame.
 */
#include "frontend/menu/settings_controls.h"

#include <algorithm>

#include "platform/render/graphics.h"

namespace frontend {
namespace {

/// What is stored for each quality level: the middle one is 0, so that it holds until the player chooses.
constexpr std::array storedQualities{1, 0, 2};

// Gives the position of the first match, or nothing, so that an unknown value is not mistaken for
// index 0.
std::optional<int> indexIn(const auto& values, auto value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::nullopt : std::optional(int(found - values.begin()));
}

// Searches the table backwards: a stored 0 gives index 1, a stored 1 gives index 0, and a stored 3
// gives nothing.
std::optional<int> storedQualityLevel(const SettingsStore& settings) {
    return indexIn(storedQualities, settings.get(keys::graphics));
}

/// Nothing for a value other than 0 and 1.
std::optional<bool> storedFlag(const SettingsStore& settings, std::string_view key) {
    const int value = settings.get(key);
    return value == 0 || value == 1 ? std::optional(value == 1) : std::nullopt;
}

}  // namespace

void dropDownOptions::onStart() {
    // The time scale outlives a scene, so a pause from the last one would still hold here.
    app().clock().setTimeScale(1);
    if (const auto index = indexIn(entries, difficultyOf(settings()))) dropdownOptions->setIndex(*index);
}

void dropDownOptions::diffOptions() {
    const auto index = std::size_t(dropdownOptions->index());
    // A negative index becomes a huge one in the cast, so this one test refuses both ends of the
    // range.
    if (index >= entries.size()) return;
    settings().set(keys::difficulty, int(entries[index]));
    // Must change together with the difficulty, since HardshipToggle::isForced() looks at this
    // flag alone.
    settings().set(keys::extremeFog, entries[index] == Difficulty::extreme);
}

void DiffEasyTextCheck::onFrame() {
    const Difficulty chosen = difficultyOf(settings());
    if (!indexIn(dropDownOptions::entries, chosen)) return;
    diffNormalText->setActive(chosen == Difficulty::normal);
    diffEasyText->setActive(chosen == Difficulty::easy);
    diffHardText->setActive(chosen == Difficulty::hard);
    diffExtremeText->setActive(chosen == Difficulty::extreme);
    diffPractiseText->setActive(chosen == Difficulty::practice);
    holdToggles(chosen == Difficulty::extreme);
}

void DiffEasyTextCheck::holdToggles(bool held) {
    for (Toggle* toggle : {&*darkerToggle, &*extraLockToggle}) {
        // Letting go makes the toggle usable again but does not switch it off.
        if (held) toggle->setOn(true);
        toggle->setInteractable(!held);
    }
}

void StoredToggle::onStart() {
    // Has to come first: the listener and showStored() both reach the toggle through m_Toggle.
    m_Toggle = get<Toggle>();
    m_Toggle->onChange([control = Ref(*this)](bool) { control->ToggleValueChanged(*control->m_Toggle); });
    showStored();
}

void HardshipToggle::ToggleValueChanged(Toggle&) {
    // An "on" under extreme may be forced, so it is not stored. With a key of 0, the key stays 0
    // and the toggle can go back to off once extreme is left.
    if (!m_Toggle->isOn() || !isForced()) settings().set(key_, m_Toggle->isOn());
}

void HardshipToggle::showStored() {
    const auto chosen = storedFlag(settings(), key_);
    // A stored 0 is held back while extreme is on; otherwise this call, made in each frame, would
    // switch off a toggle that is being held on.
    if (chosen && (*chosen || !isForced())) m_Toggle->setOn(*chosen);
}

void nightmareOnOff::ToggleValueChanged(Toggle&) {
    settings().set(keys::nightmare, m_Toggle->isOn());
    extraScaryText->setActive(m_Toggle->isOn());
}

void nightmareOnOff::showStored() {
    if (const auto on = storedFlag(settings(), keys::nightmare)) show(*on);
}

void nightmareOnOff::show(bool on) {
    m_Toggle->setOn(on);
    extraScaryText->setActive(on);
}

void ClickOnOffMusic::ToggleValueChanged(Toggle&) {
    // The key has the opposite sense of the toggle: on stores 0 and off stores 1, which
    // showStored() turns round again.
    settings().set(keys::musicOff, !m_Toggle->isOn());
    AudioPlayer& music = musicHolder->get<AudioPlayer>();
    m_Toggle->isOn() ? music.play() : music.stop();
}

void ClickOnOffMusic::showStored() {
    if (const auto off = storedFlag(settings(), keys::musicOff)) m_Toggle->setOn(!*off);
}

void graphicsSettings::onStart() {
    const auto level = storedQualityLevel(settings());
    if (!level) return;
    dropdownOptions->setIndex(*level);
    showWarningFor(*level);
}

void graphicsSettings::SetQuality(int qualityindex) {
    app().graphics().setQualityLevel(qualityindex);
    if (std::size_t(qualityindex) >= storedQualities.size()) return;
    // Stores the table's number and not the index, so index 0 is kept as 1 and index 1 as 0.
    settings().set(keys::graphics, storedQualities[qualityindex]);
    showWarningFor(qualityindex);
}

void graphicsSettings::showWarningFor(int level) {
    varningTextMedium->setActive(level == 1);
    varningTextHigh->setActive(level == 2);
}

void setGameQuality::onStart() {
    if (const auto level = storedQualityLevel(settings())) app().graphics().setQualityLevel(*level);
}

}  // namespace frontend
