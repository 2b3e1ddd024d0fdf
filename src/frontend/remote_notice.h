#pragma once

#include "common/script.h"

namespace frontend {

/// Reads one short remote text as the game starts: a control number, which above 1 raises a notice that blocks the
/// game, and a rating link. The first one made outlives every scene, so its panels belong under its object.
/// While either panel shows, the game stands still as in the pause, and when the last goes it goes on as it was.
class DURL : public ScriptComponent {
public:
    struct Shared {
        Ref<DURL> instance = nullptr;
        std::string OrlenLink;  ///< the rating link, just as it was sent
        int val = 0;            ///< the control number
    };

    std::string url;
    Ref<SceneObject> DarkPanel;   ///< says that there is no network, until a retry finds one
    Ref<SceneObject> DarkPanel2;  ///< the notice
    std::string Control;          ///< the control number as it was last sent
    int co = 1;                   ///< 2 in the frame after the network was found missing

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    /// Tries again.
    void Check();
    void Link();
    static void RateUs(Application& app);
    /// What lies between the first `strStart` and the first `strEnd` after it; empty when either is missing.
    static std::string getBetween(std::string_view strSource, std::string_view strStart, std::string_view strEnd);

private:
    TimedRoutine players2();
    TimedRoutine players();
    TimedRoutine Wait();

    Shared& shared() const { return app().shared<Shared>(); }
    bool isOffline() const;
    void reportOffline();
    void fetchBoth();
    /// False, and nothing changes, when `Control` is not a number.
    bool applyControl();
    /// Holds the game while a panel shows, and lets it go at the time scale it had.
    void holdWhileBlocked();

    bool holding_ = false;
    float heldScale_ = 1;
};

class OpenLink : public ScriptComponent {
public:
    void onStart() override { DURL::RateUs(app()); }
};

}  // namespace frontend
