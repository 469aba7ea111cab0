/*
 * Keeps the racers in order and shows the part of the ranking around the player. The list is
 * gathered once the countdown is over; sorting it also finds the player's place, from which the
 * panel chooses its entries, so sorting must come before showing. Places count from 1, while the
 * list counts from 0.
 */
#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "run/DistanciaALaMeta.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "run/Tags.h"
#include "skins/Skins.h"
#include "skins/Stills.h"

namespace trunvale {
namespace {

constexpr std::pair<tags::Tag, Character> rivalsByTag[] = {
    {tags::evilOldLady, Character::evil},
    {tags::office, Character::office},
    {tags::angry, Character::angry},
    {tags::sports, Character::sports},
    {tags::teen, Character::teen},
    {tags::mum, Character::mum},
    {tags::frightened, Character::frightened},
    {tags::country, Character::country},
    {tags::despistat, Character::despistat},
    {tags::happy, Character::happy},
    {tags::avar, Character::avar},
    {tags::nerd, Character::kid},
    {tags::thief, Character::thief},
    {tags::sneething, Character::sneezing},
};

}  // namespace

void PartidaManager::JaPodemCrearRanking() {
    myRankingList = world().findAll<DistanciaALaMeta>();
    rankingCreat = true;
    ranking.myRankingUI->setActive(true);
    llistaPremis->setActive(false);

    const int skin = world().find<ProtagonistaSkins>().DemanarQuinaSkinTeProtagonista();
    // The rivals' portraits come from rivalsByTag, which has no entry for the protagonist, so the
    // player's own is set here, in the skin being worn.
    ranking.rankingTu.sprite->picture = &portraitOf(world(), puppetOf(Character::protagonista), skin);
    sortRacers();
    showRanking();
}

// Gives null for a place outside the ranking, such as 0 or one past the last.
Object* PartidaManager::racerAt(int place) const {
    return place >= 1 && place <= racerCount() ? &myRankingList[place - 1]->object() : nullptr;
}

bool PartidaManager::sortRacers() {
    const auto leads = [](const DistanciaALaMeta* a, const DistanciaALaMeta* b) {
        // The smaller key is ahead, whatever the field's name suggests.
        return a->distanciaRecorreguda < b->distanciaRecorreguda;
    };
    // By insertion: it is stable, allocates nothing, and hardly anyone changes place in one frame.
    bool changed = false;
    for (auto racer = myRankingList.begin(); racer != myRankingList.end(); ++racer) {
        if (racer == myRankingList.begin() || !leads(*racer, *(racer - 1))) continue;
        // Puts the racer behind those it does not beat and shifts the rest back by one. With keys
        // 3, 5, 4, the 4 is rotated in front of the 5. On a tie the racer already ahead stays
        // there.
        std::rotate(std::upper_bound(myRankingList.begin(), racer, *racer, leads), racer, racer + 1);
        changed = true;
    }
    for (int place = 1; place <= racerCount(); ++place) {
        if (racerAt(place) == &myPlayer->object()) posicioProtaAlRanking = place;
    }
    return changed;
}

// Shows the two racers before the player and the one after, plus the leader once he falls outside
// that window. Place 4 gives 1, 2, 3, 4, 5 with no gap; place 7 gives 1, dots, 5, 6, 7, 8. In last
// place the entry after the player is hidden.
void PartidaManager::showRanking() const {
    const int place = posicioProtaAlRanking;
    showRacer(ranking.rankingPrimer, 1, place >= 4);
    ranking.puntsSuspensius->setActive(place >= 5);
    Object& leader = *ranking.rankingPrimer.object;
    const float leaderX = place >= 5 ? RankingPanel::leaderPastDots : RankingPanel::leaderBeside;
    leader.setLocalPosition({leaderX, leader.localPosition().y, 0});
    showRacer(ranking.rankingDosAbans, place - 2, place >= 3);
    showRacer(ranking.rankingAbans, place - 1, place >= 2);
    showRacer(ranking.rankingTu, place, true);
    showRacer(ranking.rankingDespres, place + 1, place < racerCount());
}

void PartidaManager::showRacer(const RankingPanel::Entry& entry, int place, bool shown) const {
    entry.object->setActive(shown);
    // Has to come before racerAt is used: in first place, the entry before the player would be
    // place 0, which has no racer.
    if (!shown) return;
    entry.text->setText(std::to_string(place));
    for (const auto& [tag, who] : rivalsByTag) {
        if (racerAt(place)->tag() == tag) entry.sprite->picture = &portraitOf(world(), puppetOf(who));
    }
}

}  // namespace trunvale
