#pragma once

#include "platform/ui/Label.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {

/// Names and locks the chapters each time their screen is shown.
class MenuTriarCapitolController : public Component {
public:
    void ActualitzarNomAliments();
    void ActualitzarLockeds();

    void onCreate() override;
    void onEnable() override;

    /// By chapter.
    std::array<Ref<Object>, chapterCount + 1> imatgeLockedArray;
    std::array<Ref<Label>, chapterCount + 1> nomAliment;

private:
    Ref<DadesGuardadesManager> myDadesGuardadesManager;
};

}  // namespace trunvale
