#pragma once

#include "rivals/LaneRunner.h"

namespace trunvale {

/// Sprays disinfectant ahead and behind, bolts when the player first comes near, and freezes for good if touched.
/// The alien sprays further out, and never freezes.
class FrightenedController : public Component {
public:
    LaneRunner runner{*this};
    Template desinfectantPrefab;

    bool isInShock() const { return velocitatFrightened == 0; }

    // Events of his clips.
    void DispararDesinfectantEndavant() { spray(true); }
    void DispararDesinfectantEnrere() { spray(false); }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatSprintNormal = 3, sprintDuration = 2;

    bool estaEsprintant() const { return tempsRestantSprint > 0; }
    void takeFright();
    void goIntoShock();
    void spray(bool endavant) const;

    float velocitatFrightened = 8;
    float tempsRestantSprint = 0;
    bool jaHaEstatEspantat = false;
};

}  // namespace trunvale
