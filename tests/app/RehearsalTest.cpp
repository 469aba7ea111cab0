#include <gtest/gtest.h>

#include "app/Rehearsal.h"
#include "driver/Session.h"
#include "platform/files/Files.h"
#include "store/SceneNames.h"

namespace trunvale {
namespace {

/// Runs frames until the rehearsal waits for files or is over.
Rehearsal::Turn playOn(Rehearsal& rehearsal) {
    for (int frame = 0; frame < 10000; ++frame) {
        if (const auto turn = rehearsal.frame(); turn != Rehearsal::Turn::Going) return turn;
    }
    return Rehearsal::Turn::Going;
}

TEST(Rehearsal, WaitsForTheRacesFilesInTheMenuAndRacesOnceTheyAreIn) {
    const TemporaryFolder data;
    Rehearsal rehearsal(assetsBesideProgram(), data.path());
    // Two folders that only a race needs, as if their delivery were on its way.
    std::vector<std::string> coming = rehearsal.assets().list("art/shop");
    for (const auto& file : rehearsal.assets().list("art/stages/1")) coming.push_back(file);
    rehearsal.assets().expect(0, coming);

    ASSERT_EQ(playOn(rehearsal), Rehearsal::Turn::Waiting);
    EXPECT_EQ(rehearsal.scene(), menuScene);
    // Nothing comes of frames while it waits.
    for (int frame = 0; frame < 60; ++frame) ASSERT_EQ(rehearsal.frame(), Rehearsal::Turn::Waiting);

    for (const auto& file : coming) rehearsal.assets().arrive(file);
    EXPECT_EQ(playOn(rehearsal), Rehearsal::Turn::Over);
    EXPECT_EQ(rehearsal.scene(), raceScene);
}

}  // namespace
}  // namespace trunvale
