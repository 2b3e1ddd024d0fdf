/*
 * Runs each random-place script on forty small stages with different seeds and checks that the
 * number it drew matches the one spot it switched on. The numbers are collected across the stages
 * to show that each spot gets its turn.
 */
#include "house/props/random_places.h"

#include <set>

#include "support/stage.h"

using namespace house;

namespace {

/// Over many visits: each shows exactly the spot that it drew, and every spot is drawn in some visit.
template <class Script>
void expectFairDraws(std::vector<Ref<SceneObject> Script::*> places) {
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Stage stage({.seed = seed});
        Script& script = stage.add([&](Scene& scene) -> Script& {
            Script& made = scene.create("RandomPlace").add<Script>();
            for (auto place : places) {
                // Spots start switched off, so one that is active later was switched on by the
                // script.
                made.*place = scene.create("Spot");
                (made.*place)->setActive(false);
            }
            return made;
        });
        stage.frame();
        ASSERT_GE(script.number, 1);
        ASSERT_LE(script.number, int(places.size()));
        for (std::size_t i = 0; i < places.size(); ++i) {
            // The number counts from 1 and the list from 0: a draw of 2 must show places[1] and no
            // other.
            EXPECT_EQ((script.*places[i])->isActive(), int(i) + 1 == script.number) << "seed " << seed;
        }
        drawn.insert(script.number);
    }
    // Each number was checked to lie between 1 and the number of spots, so a set of that size
    // holds them all.
    EXPECT_EQ(drawn.size(), places.size());
}

TEST(RandomPlaces, EachShowsTheOneSpotThatItDrewAndDrawsEveryOne) {
    expectFairDraws<RandomDunkPlace>({&RandomDunkPlace::dunkPlace1, &RandomDunkPlace::dunkPlace2,
                                      &RandomDunkPlace::dunkPlace3, &RandomDunkPlace::dunkPlace4});
    expectFairDraws<RandomKeyPlace>(
        {&RandomKeyPlace::keyPlace1, &RandomKeyPlace::keyPlace2, &RandomKeyPlace::keyPlace3});
    expectFairDraws<RandomKofotPlace>(
        {&RandomKofotPlace::kofotPlace1, &RandomKofotPlace::kofotPlace2, &RandomKofotPlace::kofotPlace3});
}

}  // namespace
