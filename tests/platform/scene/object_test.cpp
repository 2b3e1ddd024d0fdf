/*
 * Checks how objects are placed, found, destroyed and copied from templates. A parent's pose and
 * activity reach its children, while references notice when their target is gone. Destruction is
 * only noted at the call and carried out at the end of a frame, so the tests run frames between
 * cause and check. Templates are filled in by a function, and scripts are created only after it
 * has returned.
 */
#include "platform/assets/sound_data.h"
#include "scene/probe.h"

namespace {

TEST(Space, IsLeftHandedWithEulerAnglesAppliedZThenXThenY) {
    EXPECT_TRUE(isNear(fromEuler({0, 90, 0}) * axis::forward, axis::right));
    EXPECT_TRUE(isNear(fromEuler({90, 0, 0}) * axis::forward, axis::down));
    // Traces the order: z turns right to up, x turns up to forward, and y turns forward to right.
    // Other orders need not end there.
    EXPECT_TRUE(isNear(fromEuler({90, 90, 90}) * axis::right, axis::right));
    // Angles come back from 0 to 360, so -20 returns as 340.
    EXPECT_TRUE(isNear(toEuler(fromEuler({-20, 200, 35})), {340, 200, 35}));
    EXPECT_TRUE(isNear(toEuler(lookRotation({-1, -1, 0})), {45, 270, 0}));
}

TEST(SceneObject, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMovedToAnother) {
    Stage stage;
    SceneObject& cart = stage.scene().create("cart");
    SceneObject& load = cart.addChild("load", {{0, 0, 1}});
    EXPECT_TRUE(isNear(load.position(), {0, 0, 1}));
    cart.setPose({{5, 0, 0}, fromEuler({0, 90, 0})});
    cart.setLocalScale(Vec3(2));
    // The cart's scale makes the offset (0, 0, 2), its turn makes that (2, 0, 0), and its position
    // adds 5.
    EXPECT_TRUE(isNear(load.position(), {7, 0, 0}));

    // The world pose is kept, so the local one has to change: seen from the turned shelf the load
    // is now at (-7, -3, 0).
    load.setParent(&stage.scene().create("shelf", {{0, 3, 0}, fromEuler({0, 180, 0})}));
    EXPECT_TRUE(isNear(load.position(), {7, 0, 0}));
    EXPECT_TRUE(isNear(load.forward(), axis::right));
    EXPECT_TRUE(isNear(load.scale(), Vec3(2)));
}

TEST(SceneObject, LookupsFindTheOldestActiveOneAndFollowRenamesAndRetags) {
    Stage stage;
    Scene& scene = stage.scene();
    SceneObject& room = scene.create("room");
    SceneObject& older = room.addChild("vase");
    SceneObject& newer = scene.create("vase");
    // The newer one is tagged first, to show that the age of the object decides and not the order
    // of tagging.
    newer.setTag("china");
    older.setTag("china");
    EXPECT_EQ(scene.findByTag("china"), &older);

    room.setActive(false);
    // Its own switch is still on; the lookups pass it by because its parent is off.
    EXPECT_TRUE(older.isOn());
    EXPECT_EQ(scene.findByName("vase"), &newer);
    EXPECT_EQ(scene.findAllByTag("china").size(), 1u);

    newer.setName("shards");
    newer.setTag(untagged);
    // The older vase still has this name and tag, but its room is inactive, so nothing is found.
    EXPECT_FALSE(scene.findByName("vase") || scene.findByTag("china"));
    EXPECT_EQ(scene.findByName("shards"), &newer);
}

TEST(SceneObject, DestructionWaitsForTheFramesEndTakesTheChildrenAndEmptiesReferences) {
    Events events;
    Stage stage;
    // Held as references that can be tested after destruction; a plain C++ reference would dangle.
    const Ref<SceneObject> parent = stage.scene().create("parent");
    const Ref<SceneObject> child = parent->addChild("child");
    const Ref<Probe> script = child->add<Probe>(events);
    const Ref<SceneObject> lingerer = stage.scene().create("lingerer");

    child->destroy();
    parent->destroy();
    // Destroying an object twice, or after its child, has to be harmless.
    parent->destroy();
    lingerer->destroy(1);
    stage.frame();
    // The child was marked before the frame and still got its call in it.
    EXPECT_EQ(events.back(), "child frame");
    // New objects may take over the slots of the old ones. The old references must stay empty and
    // not point to the newcomers.
    for (int i = 0; i < 3; ++i) stage.scene().create("heir to its slot");
    EXPECT_FALSE(parent || child || script);
    EXPECT_THROW(child->name(), Fault);

    stage.run(0.9_s);
    EXPECT_TRUE(lingerer);
    stage.run(0.2_s);
    EXPECT_FALSE(lingerer);
}

// Has one field of each kind that a scene checks for being filled: single, array, optional and
// asset.
struct Wired : ScriptComponent {
    Ref<SceneObject> door;
    std::array<Ref<SceneObject>, 2> hinges;
    OptionalRef<SceneObject> knocker;
    SoundClip creak;
    bool doorWasThere = false;

    // Keeps what the script could see at its creation, for a test to read later.
    void onCreate() override { doorWasThere = bool(door); }
};

TEST(ObjectTemplate, ACopyIsNamedPlacedAndWhollyWiredBeforeItsScriptsAreCreated) {
    Stage stage;
    const ObjectTemplate gate = stage.scene().makeTemplate("Gate", [](SceneObject& copy) {
        Wired& script = copy.add<Wired>();
        // Set after the script was added, so it is only there at creation if that waits for the
        // whole function.
        script.door = copy.addChild("leaf", {axis::right});
    });
    const SceneObject& copy = stage.scene().instantiate(gate, {{0, 2, 0}});
    EXPECT_EQ(copy.name(), "Gate(Clone)");
    EXPECT_TRUE(copy.get<Wired>().doorWasThere);
    EXPECT_TRUE(isNear(copy.get<Wired>().door->position(), {1, 2, 0}));
    EXPECT_EQ(copy.findComponent("Wired"), &copy.get<Wired>());
}

TEST(Scene, ListsTheReferencesThatNothingFilledTemplatesIncluded) {
    Stage stage;
    stage.scene().makeTemplate("Gate", [](SceneObject& copy) {
        Wired& script = copy.add<Wired>();
        // Fills required fields 1 and 2, the door and the first hinge. The second hinge is number
        // 3 and stays unset, as does the sound; the optional knocker must not be listed.
        script.door = script.hinges[0] = copy;
    });
    // Builds the templates' objects, so that their references can be looked through without any
    // copy being made.
    stage.scene().unfoldTemplates();
    EXPECT_THAT(stage.scene().unsetReferences(),
                ElementsAre(HasSubstr("Wired on 'Gate': required field 3"), HasSubstr("SoundData")));
}

}  // namespace
