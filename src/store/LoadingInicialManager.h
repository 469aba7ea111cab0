#pragma once

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

namespace trunvale {

/// A load's progress as the player reads it: "42%".
std::string percentLoaded(float progress);

/// On the logo: keeps it up while the menu loads, and lets the menu in once the logo has made its exit.
class LoadingInicialManager : public Component {
public:
    /// The event at the end of the logo's exit.
    void PermetreCanviarScene() { ferCanviEscena = true; }

    void onStart() override;

    Ref<Label> textPercentatgeCarregat;

private:
    Sequence keepLogoUp();
    Sequence loadMenu();

    Ref<Animator> myAnimator;
    bool ferCanviEscena = false;
    bool encaraCarrega = true;
    bool logoEntrat = false;
};

/// Goes on to the menu as soon as that has loaded, for a scene with nothing to wait for.
class LoadingIniciManager : public Component {
public:
    void onStart() override;

    Ref<Label> loadingText;
};

}  // namespace trunvale
