#pragma once

#include "player/hiding/hide_button.h"

namespace player {

/// The local yaw at which a coffin's view starts.
inline constexpr float coffinViewYaw = -180;

class CoffinButton : public HideButton {
public:
    Ref<SceneObject> inCoffin;               ///< the view's rig, on only while he lies there
    Ref<SceneObject> coffinLock;             ///< the lid
    float lockRotXNer = 0, lockRotXUpp = 0;  ///< its local pitch when shut, and when open

protected:
    CoffinButton() : HideButton({.view = coffinViewYaw, .comeOut = 0}) {}

private:
    void setOccupied(bool occupied, antagonist::EnemyAIVorma& brain) final;
    virtual void tellHer(bool occupied, antagonist::EnemyAIVorma& brain) const = 0;
};

/// Of the coffin in the cellar.
class coffinButton : public CoffinButton {
    void tellHer(bool occupied, antagonist::EnemyAIVorma& brain) const override;
};

class coffinButtonBackyard : public CoffinButton {
    void tellHer(bool occupied, antagonist::EnemyAIVorma& brain) const override;
};

}  // namespace player
