/*
 * Applies the changes of a SkinTable to the parts of a live puppet. A Skins component dresses it
 * on construction, and onStart may replace that skin with a random one from the store's active
 * list. TriarSkinAlMenu prevents the draw by clearing randomitzar, so it has to come before
 * onStart to fix the skin.
 */
#include "skins/Skins.h"

#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "skins/Stills.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

std::string nameOf(const Animator& puppet) {
    const std::string& animation = puppet.animation().name;
    // "cast/office" gives "office". Without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    return animation.substr(animation.rfind('/') + 1);
}

}  // namespace

Skins::Skins(Animator& puppet) : puppet_(puppet), table_(puppet.world().assets().get<SkinTable>(nameOf(puppet))) {
    CanviarSkin();
}

void Skins::TriarSkinAlMenu(int numSkin) {
    randomitzar = false;
    skin_ = numSkin;
    CanviarSkin();
}

void Skins::onStart() {
    if (!randomitzar) return;
    const std::vector<bool>& active = world().find<DadesGuardadesManager>().skinsActivades[table_.key];
    std::vector<int> llistaSkinsActivades;
    for (int i = 0; i < std::ssize(active); ++i) {
        if (table_.key == Character::protagonista) world().log(std::to_string(active.size()));
        if (active[i]) llistaSkinsActivades.push_back(i);
    }
    // With nothing switched on, the puppet keeps the skin it has.
    if (llistaSkinsActivades.empty()) return;
    skin_ = llistaSkinsActivades[world().random().below(0, static_cast<int>(llistaSkinsActivades.size()))];
    CanviarSkin();
}

void Skins::CanviarSkin() {
    if (skin_ < 0 || skin_ >= count()) return;
    for (const SkinTable::Change& change : table_.skins[skin_]) {
        Object& part = puppet_->part(change.part);
        // An unset field means that this skin has no say in the matter, so the part keeps its
        // current state.
        if (change.picture) part.get<Sprite>().picture = change.picture;
        if (change.shown) part.setActive(*change.shown);
        if (change.order) part.get<Sprite>().order = *change.order;
    }
}

void dressIn(int skin, Animator& puppet) {
    // Asked first because the constructor of Skins fetches the table at once.
    if (!SkinTable::exists(puppet.world().assets(), nameOf(puppet))) return;
    puppet.object().add<Skins>(puppet).TriarSkinAlMenu(skin);
}

void EvilAplastadaSkins::CanviarSkin(bool avall, int numSkin) {
    if (numSkin < 0 || numSkin >= std::ssize(world().assets().get<SkinTable>("evil").skins)) return;
    object().get<Sprite>().picture =
        &pictureOf(world(), {"evil", numSkin, avall ? "aplastadaAvall" : "aplastadaAmunt"});
}

}  // namespace trunvale
