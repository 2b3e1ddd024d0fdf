#pragma once

#include "common/player_zone.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen_texture.h"

namespace player {

/// A sign that slides down for three seconds and then hides, ready to be shown again. Its height is the object's local
/// y; a sign on the screen is moved with it, by `pixelsPerUnit` reference pixels for each unit that it drops.
class TextInactivate : public ScriptComponent {
public:
    bool travelDown = false;
    float timer = showSeconds;

    explicit TextInactivate(float startHeight = 14.15f) : startHeight_(startHeight) {}

    void onStart() override;
    void onFrame() override;
    void show();

private:
    static constexpr float showSeconds = 3;
    static constexpr float pixelsPerUnit = 80;

    void setHeight(float height);

    float startHeight_;
    float restingOffset_ = 0;  ///< where the layout put it on the screen
};

class TextInactive2 : public TextInactivate {
public:
    TextInactive2() : TextInactivate(14.27f) {}
};

/// Shows a sign the first time that the player comes by.
class NeedToGetOuttrigger : public PlayerZone {
public:
    Ref<SceneObject> needToGetOutText;

private:
    void onPlayerEnter() override;
};

/// Fades a screen texture out, two seconds after it starts.
class fadeText1 : public ScriptComponent {
public:
    Ref<ScreenTexture> text;
    float fadeTextSpeed = 0;  ///< whole fades a second

    void onStart() override { startRoutine(fadeOutLater()); }
    TimedRoutine Fade(float startLevel, float endLevel, float duration);

private:
    TimedRoutine fadeOutLater();
};

class DestroyText : public ScriptComponent {
public:
    void onStart() override { startRoutine(vanish()); }

private:
    TimedRoutine vanish();
};

class CountBooks : public ScriptComponent {
public:
    int books = 0;
    Ref<Text> bookText;
    bool findAllBooks = false;
    Ref<SceneObject> allaBooksSkylt;  ///< the sign that says that all are found

    void onFrame() override;
    void countUpBooks() { ++books; }
};

class CountKeys : public ScriptComponent {
public:
    int keys = 0;
    Ref<SceneObject> keyCounterParent;

    void onFrame() override { keyCounterParent->get<Text>().setText(std::to_string(keys)); }
    void countUpkeys() { ++keys; }
    void countDownkeys() { --keys; }
};

}  // namespace player
