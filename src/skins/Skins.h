#pragma once

#include "platform/animation/Animator.h"
#include "skins/SkinTable.h"

namespace trunvale {

/// Dresses a puppet of the cast by its table. It begins in skin 0, and when it starts it draws one of the skins that
/// the player has switched on, unless one has been chosen.
class Skins : public Component {
public:
    explicit Skins(Animator& puppet);

    /// A number that is none of its skins is remembered, but changes nothing.
    void TriarSkinAlMenu(int numSkin);
    int skin() const { return skin_; }
    int count() const { return static_cast<int>(table_.skins.size()); }

    void onStart() override;

    bool randomitzar = true;

private:
    void CanviarSkin();

    Ref<Animator> puppet_;
    const SkinTable& table_;
    int skin_ = 0;
};

/// Puts a puppet of the cast in that skin for good, if it is one that has skins.
void dressIn(int skin, Animator& puppet);

/// The members that other components look for.
class ProtagonistaSkins : public Skins {
public:
    using Skins::Skins;
    int DemanarQuinaSkinTeProtagonista() const { return skin(); }
};

class EvilOldLadySkins : public Skins {
public:
    using Skins::Skins;
    int DemanarQuinaSkinEvil() const { return skin(); }
};

class ThiefSkins : public Skins {
public:
    using Skins::Skins;
    int DemanarQuinaSkinThief() const { return skin(); }
};

/// On the Sprite of a squashed old lady.
class EvilAplastadaSkins : public Component {
public:
    void CanviarSkin(bool avall, int numSkin);
};

}  // namespace trunvale
