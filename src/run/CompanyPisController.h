#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace trunvale {

class Animator;
class ProtagonistaController;

/// The summoned flatmate, who goes along with the player for a while and throws slippers.
class CompanyPisController : public Component {
public:
    Ref<Animator> myAnimator;
    Ref<Object> puntDisparo, companyPis_direccio;
    Template sabatillaPrefab;

    void DispararSabatilla();

    void onStart() override;
    void onFrame(float dt) override;

private:
    Sequence CorrutinaTempsEnEscena();
    void keepUp();

    Ref<ProtagonistaController> myPlayer;
};

}  // namespace trunvale
