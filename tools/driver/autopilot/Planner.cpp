/*
 * Keeps one plan alive from move to move. Each call drops the move already made and rehearses the
 * rest against the present outlook. Then it tries random changes to the best plan so far, keeping
 * a change only if it loses less. The winner's first move is returned, and the rest is where the
 * next call starts.
 */
#include "driver/autopilot/Planner.h"

#include <algorithm>

#include "driver/autopilot/Rehearsal.h"

namespace trunvale::autopilot {
namespace {

constexpr int easyTries = 20, hardTries = 160;
/// A plan that loses less than this needs little more thought.
constexpr float goodEnough = 0.4F;

}  // namespace

Move Planner::nextMove(const Grip& grip, const Outlook& outlook) {
    std::shift_left(plan_.begin(), plan_.end(), 1);
    // The shift leaves the old last move where it was, so its steering is repeated and only the
    // pedal is reset.
    plan_.back().pedal = Pedal::Turbo;
    float least = rehearse(plan_, grip, outlook);
    // The limit is read anew each time round: if try 50 brings the loss below 0.4, the loop ends
    // there.
    for (int tries = 0; tries < (least < goodEnough ? easyTries : hardTries); ++tries) {
        const Plan plan = varied(plan_);
        const float loss = rehearse(plan, grip, outlook);
        if (loss >= least) continue;
        least = loss;
        plan_ = plan;
    }
    return plan_.front();
}

Plan Planner::varied(Plan plan) {
    // Drawn beyond both ends, so that many changes begin at once or last to the end.
    const int from = std::max(random_.below(-2, moveCount), 0);
    const int to = std::min(from + random_.below(1, moveCount), moveCount);
    const int briefly = std::min(from + random_.below(1, 5), moveCount);
    const auto steerFor = [&](float across) {
        for (int i = from; i < to; ++i) plan[i].across = std::clamp(across, -2.86F, 2.8F);
    };
    const auto hold = [&](Pedal pedal, int until) {
        for (int i = from; i < until; ++i) plan[i].pedal = pedal;
    };
    switch (random_.below(0, 10)) {
        case 0: hold(Pedal::Turbo, to); break;
        case 1: hold(Pedal::Hide, briefly); break;
        case 2: hold(random_.below(0, 2) == 0 ? Pedal::Hide : Pedal::None, to); break;
        case 3: steerFor(plan[from].across + random_.between(-0.5F, 0.5F)); break;
        case 4: steerFor(plan[random_.below(0, moveCount)].across); break;
        case 5: hold(Pedal::Turbo, to); [[fallthrough]];
        // Draws reach past the aisle and are clamped, so that its very edges get tried too.
        default: steerFor(random_.between(-3.1F, 3.1F));
    }
    return plan;
}

}  // namespace trunvale::autopilot
