/*
 * Fills the level builder by handing it to the runners, then the figures.
 */
#include "scenes/rivals/Rivals.h"

#include "scenes/rivals/Figures.h"
#include "scenes/rivals/Runners.h"

namespace trunvale {

void giveRivalTemplates(NivellManager& builder) {
    giveRunners(builder);
    giveFigures(builder);
}

}  // namespace trunvale
