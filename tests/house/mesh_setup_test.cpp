/*
 * Checks that CombineMesh joins the mesh of an object and its switched-on child into one mesh on
 * that object, switches the child off, and leaves something for rays to hit.
 */
#include "house/setup/mesh_setup.h"

#include "art/kit/shape.h"
#include "platform/render/mesh_renderer.h"
#include "support/stage.h"

namespace house {
namespace {

TEST(CombineMesh, MergesWhatIsOnWhereItStandsAndMakesItSolid) {
    const art::Shape cube;
    cube.slab(Vec3(0), Vec3(1));
    Stage stage;
    SceneObject& group = stage.add([&](Scene& scene) -> SceneObject& {
        SceneObject& root = scene.create("Group", {{10, 0, 0}});
        root.addChild("Shown", {{0, 0, 3}});
        root.addChild("Hidden", {{0, 0, 6}}).setActive(false);
        for (SceneObject* part : root.tree()) part->add<MeshRenderer>(Mesh::of(cube.mesh()));
        root.add<CombineMesh>();
        return root;
    });
    stage.frame();

    EXPECT_TRUE(group.isActive() && !group.findDescendant("Shown")->isOn());
    // One cube gives 12 triangles, so 24 is the root's and Shown's; Hidden would make it 36.
    EXPECT_EQ(group.get<MeshRenderer>().mesh()->triangleCount(), 24u);
    // Shown stood at z 3, so a hit there proves its offset was kept.
    EXPECT_TRUE(stage.physics().raycast({10, 5, 3.1f}, axis::down));
    EXPECT_FALSE(stage.physics().raycast({10, 5, 6.1f}, axis::down));
}

}  // namespace
}  // namespace house
