#pragma once

#include "common/script.h"
#include "platform/ui/dropdown.h"

/// Each control shows what is stored, and stores every change at once.
namespace frontend {

class dropDownOptions : public ScriptComponent {
public:
    /// In the order of the dropdown's entries.
    static constexpr std::array entries{Difficulty::extreme, Difficulty::hard, Difficulty::normal, Difficulty::easy,
                                        Difficulty::practice};

    Ref<Dropdown> dropdownOptions;

    void onStart() override;
    void diffOptions();
};

/// Shows the line that tells of the chosen difficulty, and holds two toggles on while that is extreme.
class DiffEasyTextCheck : public ScriptComponent {
public:
    Ref<SceneObject> diffEasyText, diffHardText, diffNormalText, diffExtremeText, diffPractiseText;
    Ref<Toggle> darkerToggle, extraLockToggle;

    void onStart() override { holdToggles(settings().get(keys::extremeFog) == 1); }
    void onFrame() override;

private:
    void holdToggles(bool held);
};

/// Ties the toggle on its own object to a stored key.
class StoredToggle : public ScriptComponent {
public:
    OptionalRef<Toggle> m_Toggle;

    void onStart() final;
    virtual void ToggleValueChanged(Toggle& change) = 0;

private:
    virtual void showStored() = 0;
};

/// A hardship that extreme forces on. Its key keeps the player's own choice meanwhile.
class HardshipToggle : public StoredToggle {
public:
    void onFrame() override { showStored(); }
    void ToggleValueChanged(Toggle& change) override;

protected:
    explicit HardshipToggle(std::string_view key) : key_(key) {}

private:
    void showStored() override;
    bool isForced() const { return settings().get(keys::extremeFog) != 0; }

    std::string_view key_;
};

class FogOnOff : public HardshipToggle {
public:
    FogOnOff() : HardshipToggle(keys::darkerFog) {}
};

class LocksOnOff : public HardshipToggle {
public:
    LocksOnOff() : HardshipToggle(keys::extraLocks) {}
};

class nightmareOnOff : public StoredToggle {
public:
    Ref<SceneObject> extraScaryText;

    void onFrame() override { show(settings().get(keys::nightmare) != 0); }
    void ToggleValueChanged(Toggle& change) override;

private:
    void showStored() override;
    void show(bool on);
};

class ClickOnOffMusic : public StoredToggle {
public:
    Ref<SceneObject> musicHolder;  ///< its source plays the menu's music

    void ToggleValueChanged(Toggle& change) override;

private:
    void showStored() override;
};

/// The dropdown's entries are the quality levels.
class graphicsSettings : public ScriptComponent {
public:
    Ref<Dropdown> dropdownOptions;
    Ref<SceneObject> varningTextMedium, varningTextHigh;

    void onStart() override;
    void SetQuality(int qualityindex);

private:
    void showWarningFor(int level);
};

/// Applies the stored quality level.
class setGameQuality : public ScriptComponent {
public:
    void onStart() override;
};

}  // namespace frontend
