/*
 * Plays races from the session's pilot hook, before each frame. The outer object finds the race
 * and keeps one racer for as long as it lasts. The racer lets its lookout keep time on every
 * frame, but plans at a slower beat: the lookout's view goes to the planner, and the move that
 * comes back is steered and pressed for until the next plan. All of it reaches the game through
 * the fingers, whose beginFrame() has to come first.
 */
#include "driver/autopilot/Autopilot.h"

#include "driver/autopilot/Fingers.h"
#include "driver/autopilot/Lookout.h"
#include "driver/autopilot/Planner.h"
#include "driver/autopilot/Rehearsal.h"
#include "driver/autopilot/Weapons.h"
#include "platform/render/Camera.h"
#include "run/PartidaManager.h"

namespace trunvale::autopilot {
namespace {

constexpr std::string_view turboButton = "ApretarBotoTurbo", hideButton = "ApretarBotoAmagarse";

/// Plays one race.
class Racer {
public:
    Racer(const PartidaManager& race, Fingers& fingers)
        : race_(race),
          player_(race.world().find<ProtagonistaController>()),
          camera_(race.world().find<Camera>()),
          fingers_(fingers),
          lookout_(race, player_) {}

    void beforeFrame() {
        const float seconds = race_.world().time.frame;
        // This stands ahead of the early returns, so the stopwatches also advance on frames where
        // a panel is open.
        lookout_.afterFrame(seconds);
        secondsToNextMove_ -= seconds;
        // Counts how long a weapon has been held without a break, and starts again from 0 once
        // there is none.
        secondsArmed_ = race_.DemanarQuinaArmaTens() == Weapon::None ? 0 : secondsArmed_ + seconds;

        if (race_.guide.pantallaExplicacions->isActive()) return readGuide();
        if (race_.pauseMenu->isActive()) return fingers_.liftAll();
        // The slack of a quarter tick lets a countdown that ends a little above zero count as due,
        // and not wait for another frame.
        if (secondsToNextMove_ < tickSeconds / 4) think();
        steer();
        pressButtons();
    }

private:
    void readGuide() {
        fingers_.hold({});
        const bool lastPage = race_.guide.tancarPantallaExplicacionsButton->isActive();
        fingers_.tap(lastPage ? "ApretarBotoTancarExplicacio" : "ApretarBotoSeguentExplicacio");
    }

    void think() {
        secondsToNextMove_ = moveSeconds;
        const Outlook& outlook = lookout_.look();
        self_ = outlook.self;
        // During a lane change the planner is not asked: turbo is wanted, while the place across
        // the aisle and the decision to attack stay as they were.
        if (player_.DemanarSiEstaCanviantCarril()) {
            move_.pedal = Pedal::Turbo;
            return;
        }
        // The planner is told what the finger really holds, since a press that was wanted may have
        // come too soon or found no button.
        const std::string_view held = fingers_.held();
        const Pedal pedal = held == turboButton ? Pedal::Turbo : held == hideButton ? Pedal::Hide : Pedal::None;
        shake_ = -shake_;
        move_ = planner_.nextMove({{move_.across, pedal}, fingers_.secondsToNextTap(), shake_}, outlook);
        attacks_ = shouldUseWeapon(race_, player_, secondsArmed_);
    }

    /// The thumb goes to where the middle of the body should be, on the half of the screen without the buttons.
    void steer() {
        constexpr float toMiddleOfBody = 0.27F;
        const float lane = player_.DemanarLiniaActualProtagonista();
        // Plans are rarer than frames, so the place across the aisle is brought up to date here,
        // and the clinging time is dropped once nobody is carried.
        self_.across = player_.object().position().z - lane;
        if (!player_.DemanarSiTeOfficemanCarregat()) self_.clungFor = 0;
        const float z = lane + aimFor(self_, move_.across, shake_) + toMiddleOfBody;
        const float height = camera_.screenPointOf({0, 0, z}).y / race_.world().screenSize.y;
        // A direction of 1 puts the thumb at a quarter of the screen's width, and -1 at three
        // quarters.
        fingers_.steerAt({0.5F - 0.25F * player_.DemanarDireccioProtagonista(), std::clamp(height, 0.0F, 1.0F)});
    }

    void pressButtons() {
        if (move_.pedal == Pedal::Hide && self_.canHide) return fingers_.hold(hideButton);
        // Presses share one minimum interval, so their order is their priority: the held button,
        // then the one for keeping on pressing, then the attack.
        fingers_.hold(move_.pedal == Pedal::Turbo && self_.canTurbo ? turboButton : std::string_view{});
        if (race_.hud.botoKeepPressing->isActive()) fingers_.tap("ApretarBotoKeepPressing");
        if (attacks_ && race_.hud.botoArma->isActive()) fingers_.tap("ApretarBotoAtac");
    }

    const PartidaManager& race_;
    const ProtagonistaController& player_;
    const Camera& camera_;
    Fingers& fingers_;
    Lookout lookout_;
    Planner planner_;

    Self self_;
    Move move_;
    bool attacks_ = false;
    float shake_ = 1;
    float secondsToNextMove_ = 0, secondsArmed_ = 0;
};

class Autopilot {
public:
    explicit Autopilot(Session& session) : world_(session.world()), fingers_(session) {}

    void beforeFrame() {
        fingers_.beginFrame();
        // The racer keeps a plain reference to its race, so it is dropped as soon as the race is
        // gone.
        if (!race_) {
            racer_.reset();
            race_ = world_.tryFind<PartidaManager>();
        }
        if (!race_ || !race_->isRacing()) return fingers_.liftAll();
        if (!racer_) racer_.emplace(*race_, fingers_);
        racer_->beforeFrame();
    }

private:
    const World& world_;
    Fingers fingers_;
    Ref<PartidaManager> race_;
    std::optional<Racer> racer_;
};

}  // namespace
}  // namespace trunvale::autopilot

void trunvale::engageAutopilot(Session& session) {
    // std::function needs something it can copy, and the fingers cannot be copied, so the
    // autopilot is shared.
    session.pilot = [pilot = std::make_shared<autopilot::Autopilot>(session)] { pilot->beforeFrame(); };
}
