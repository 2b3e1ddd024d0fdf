/*
 * Adds two copies of a template with two maps to a stage that already holds three, and checks that
 * each renderer's index leads into its own copy's pair.
 */
#include "daycycle/light_maps.h"

#include "platform/render/graphics.h"
#include "support/stage.h"

namespace daycycle {
namespace {

TEST(TemplateLightmapData, EachCopyAppendsItsMapsAndPointsAtItsOwn) {
    Stage stage;
    const Texture first = Texture::of({}), second = Texture::of({});
    stage.graphics().lightMaps.assign(3, first);
    // The first copy appends maps 3 and 4, so its local index 1 becomes 4; the second appends 5
    // and 6 and gets 6.
    for (const int expected : {4, 6}) {
        const MeshRenderer& renderer = stage.add([&](Scene& scene) -> MeshRenderer& {
            auto& made = scene.create("Group").add<MeshRenderer>();
            auto& light = made.self().add<TemplateLightmapData>();
            light.m_Lightmaps = {first, second};
            light.m_RendererInfo = {{made, 1}};
            return made;
        });
        EXPECT_EQ(renderer.lightMapIndex, expected);
        EXPECT_EQ(stage.graphics().lightMaps.at(std::size_t(expected)), second);
    }
}

}  // namespace
}  // namespace daycycle
