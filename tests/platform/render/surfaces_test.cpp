/*
 * Draws small scenes off screen and checks the pixels that come back, to pin down how materials,
 * light, fog, skins and the interface look. The tests place panels before a camera at the origin,
 * then ask for the colour at a point or count pixels in a whole picture. Each request takes a new
 * picture, so a change to an object or a setting shows in the next check. A point only picks the
 * pixel to read: what shows there is whatever the camera sees in that direction, at any depth.
 * Many colours are compared by hue, because light changes their strength.
 */
#include "platform/ui/graphic.h"
#include "render/studio.h"

namespace {

// The middle of the picture. A panel of the default size placed here spans -1 to 1 in x and y.
constexpr Vec3 ahead{0, 0, 4};

/// Red at the top left, green at the top right, blue at the bottom left, and clear at the bottom right.
TextureData quarters() {
    const Color colors[] = {red, green, blue, Color(0)};
    TextureData picture(16, 16);
    // The half of the row gives 0 or 1 and the half of the column adds 0 or 2. Pixel 200 is column
    // 8 of row 12, so it takes colour 1 + 2 = 3, the clear one.
    for (int i = 0; i < 16 * 16; ++i) picture.pixels[i] = toBytes(colors[i % 16 / 8 + 2 * (i / 128)]);
    return picture;
}

TEST(Drawing, ShowsATextureUprightAtEveryQualityLevel) {
    Studio studio;
    studio.place(panel({.texture = {"quarters", quarters}}), {ahead});
    for (const int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        studio.graphics().setQualityLevel(level);
        EXPECT_EQ(hueOf(studio.colorAt({-0.5f, 0.5f, 4})), "red");
        EXPECT_EQ(hueOf(studio.colorAt({0.5f, 0.5f, 4})), "green");
        EXPECT_EQ(hueOf(studio.colorAt({-0.5f, -0.5f, 4})), "blue");
        // The panel ends at x = -1, so the background shows here.
        EXPECT_EQ(hueOf(studio.colorAt({-1.2f, 0.5f, 4})), "black");
    }
}

TEST(Drawing, EdgesAreBlurredAtTheLowestLevelHardInTheMiddleAndSmoothedAtTheTop) {
    Studio studio;
    // The roll makes the edges cross pixels at a slant; upright edges could fall between two
    // pixels and give no half tones at any level.
    studio.place(panel({}), {ahead, fromEuler({0, 0, 20})});
    const auto halfTones = [&](int level) {
        studio.graphics().setQualityLevel(level);
        // Counts pixels that are neither background nor fully lit panel, which leaves those along
        // the edges.
        return std::ranges::count_if(studio.shoot().pixels, [](Rgba8 pixel) { return pixel.g > 20 && pixel.g < 170; });
    };
    EXPECT_EQ(halfTones(1), 0);
    EXPECT_GT(halfTones(2), 100);
    EXPECT_GT(halfTones(0), halfTones(2));
}

TEST(Drawing, LeavesOutBackFacesButNotThoseOfTwoSidedOrMirroredThings) {
    Studio studio;
    const Quat turned = fromEuler({0, 180, 0});
    // Turned half round, the panel has its back to the camera, so it must not be drawn.
    studio.place(panel({.color = red}), {{-2.5f, 0, 5}, turned});
    studio.place(panel({.color = green, .twoSided = true}), {{0, 0, 5}, turned});
    // This one still faces the camera, but a scale of -1 reverses the winding of its triangles.
    // Culling that ignored the mirroring would take it for a back face.
    studio.place(panel({.color = blue}), {{2.5f, 0, 5}}).self().setLocalScale({-1, 1, 1});
    EXPECT_EQ(hueOf(studio.colorAt({-2.5f, 0, 5})), "black");
    EXPECT_EQ(hueOf(studio.colorAt({0, 0, 5})), "green");
    EXPECT_EQ(hueOf(studio.colorAt({2.5f, 0, 5})), "blue");
}

TEST(Drawing, AChangedMaterialBelongsToItsRendererAlone) {
    Studio studio;
    MeshRenderer& changed = studio.place(panel({.texture = {"quarters", quarters}}), {{-1, 0, 4}});
    // The twin is made from the same mesh, so a change that reached the shared material would show
    // on it too.
    studio.scene().create("Twin", {{1, 0, 4}}).add<MeshRenderer>(changed.mesh());

    // The point checked lies a quarter of the way across the panel. The offset moves its u from
    // 0.25 to 0.75, from the red quarter into the green.
    changed.material().textureOffset = {0.5f, 0};
    EXPECT_EQ(hueOf(studio.colorAt({-1.5f, 0.5f, 4})), "green");
    changed.material().mainTexture = Texture::of(TextureData(2, 2, toBytes(blue)));
    EXPECT_EQ(hueOf(studio.colorAt({-1.5f, 0.5f, 4})), "blue");
    EXPECT_EQ(hueOf(studio.colorAt({0.5f, 0.5f, 4})), "red");
    changed.setEnabled(false);
    EXPECT_EQ(hueOf(studio.colorAt({-1.5f, 0.5f, 4})), "black");
    EXPECT_THROW(changed.material(1), Fault);
}

TEST(Drawing, TheLightMapLightsASurfaceFromItsOwnPlaceInTheMap) {
    Studio studio;
    MeshData mesh = panel({});
    // Gives the light map coordinates of its own, here equal to those of the texture, so that
    // places in the map are easy to work out.
    for (const Vertex& vertex : mesh.vertices) mesh.light.push_back({.uv = vertex.uv});
    MeshRenderer& wall = studio.place(mesh, {ahead});
    // In the first map 128 of 255 stands for a light of one, so it must leave the wall as it
    // looked before an index was set.
    studio.graphics().lightMaps = {Texture::of(TextureData(1, 1, {128, 128, 128, 255})), Texture::of(quarters())};

    const Vec3 underLightOfOne = studio.colorAt(ahead);
    wall.lightMapIndex = 0;
    EXPECT_TRUE(isNear(studio.colorAt(ahead), underLightOfOne, 0.02f));
    wall.lightMapIndex = 1;
    // Scales by a half, then shifts u by a half, so the whole wall reads the top right quarter of
    // the map. At the point checked u goes from 0.25 to 0.625, and the green comes from the light
    // alone.
    wall.lightMapScaleOffset = {0.5f, 0.5f, 0.5f, 0};
    EXPECT_EQ(hueOf(studio.colorAt({-0.5f, -0.5f, 4})), "green");
}

TEST(Drawing, AShinySurfaceHasAHighlightThatMovesWithTheEye) {
    Studio studio;
    // Light and eye are both at the origin, so the highlight starts straight ahead. The dim probes
    // and the grey panel leave it room to stand out.
    studio.addCell(Bounds::around(Vec3(0), Vec3(20)), Vec3(0.3f)).lights = {{.position = Vec3(0)}};
    studio.place(panel({.color = rgb(0x808080), .shine = 0.8f}, 10), {ahead});
    EXPECT_GT(studio.colorAt(ahead).g, studio.colorAt({2, 0, 4}).g + 0.1f);
    studio.camera->self().setPosition({4, 0, 0});
    // With the eye at x = 4, the light at x = 0 and both 4 from the wall, the mirror point is
    // halfway between them, at x = 2.
    EXPECT_LT(studio.colorAt({0.5f, 0, 4}).g, studio.colorAt({2, 0, 4}).g - 0.1f);
}

TEST(Drawing, CutoutsHaveHolesAndBlendedThingsMixInTheOrderOfDistanceThenQueue) {
    Studio studio;
    const Vec3 hole{0.5f, -0.5f, 4};
    // The nearer panel is created first, so drawing in order of creation would put the farther one
    // on top of it.
    MeshRenderer& near = studio.place(panel({.color = {1, 0, 0, 0.8f}, .blending = Blending::alpha}, 9), {{0, 0, 5}});
    studio.place(panel({.color = {0, 1, 0, 0.8f}, .blending = Blending::alpha}, 9), {{0, 0, 6}});
    studio.place(panel({.texture = {"quarters", quarters}, .blending = Blending::cutout}), {ahead});

    EXPECT_EQ(hueOf(studio.colorAt({-0.5f, -0.5f, 4})), "blue");
    EXPECT_EQ(hueOf(studio.colorAt(hole)), "red");
    // Red covers 0.8 of what is behind it, so a fifth of the green still has to come through.
    EXPECT_GT(studio.colorAt(hole).g, 0.05f);
    // The queue counts before the distance: red is now drawn first and green is painted over it,
    // although green is farther away. This also needs blended things to leave the depth buffer
    // alone.
    near.material().renderQueue = 2002;
    EXPECT_EQ(hueOf(studio.colorAt(hole)), "green");
}

TEST(Drawing, AdditiveThingsShineInTheDarkAndHideNothing) {
    Studio studio;
    // With no light at all, red shows only by its glow and green only because additive things are
    // not lit.
    studio.graphics().lightWithoutProbes = Vec3(0);
    studio.place(panel({.color = red, .glow = Vec3(1)}), {{0, 0, 5}});
    studio.place(panel({.color = green, .blending = Blending::additive}), {ahead});
    const Vec3 sum = studio.colorAt(ahead);
    EXPECT_GT(sum.r, 0.7f);
    EXPECT_GT(sum.g, 0.7f);
}

TEST(Drawing, ASolidThingFadesWithoutShowingItsInsides) {
    Studio studio;
    MeshData mesh = panel({});
    MeshData inside = panel({}, 1);
    for (Vertex& vertex : inside.vertices) vertex.color = toBytes(red);
    // Puts a smaller red panel half a unit behind the white one, where it stands for the inside of
    // a solid thing.
    mesh.append(inside, Pose{{0, 0, 0.5f}}.matrix());
    LiveMaterial& material = studio.place(mesh, {ahead}).material();
    const Vec3 solid = studio.colorAt(ahead);

    material.shader = findShader("transparent");
    material.color.a = 0.5f;
    // Over a black background half the opacity gives half the colour. Were the red panel blended
    // in as well, the red channel would come out too high.
    EXPECT_TRUE(isNear(studio.colorAt(ahead), solid / 2.0f, 0.02f));
}

TEST(Drawing, AStainInThePlaneOfItsWallCoversItWhole) {
    Studio studio;
    const Pose slanted{{0, 0, 6}, fromEuler({10, 65, 0})};
    studio.place(panel({.color = red}, 3.7f), slanted);
    // The panels share a plane but not their corners, so their depths at a pixel can differ by
    // rounding. The stain has to win everywhere, and being larger it must hide the rim of the wall
    // too.
    studio.place(panel({.color = green, .blending = Blending::alpha}, 4), slanted);
    EXPECT_EQ(std::ranges::count_if(studio.shoot().pixels, [](Rgba8 pixel) { return pixel.r > 9; }), 0);
}

TEST(Drawing, TheItemInTheHandNeverPokesIntoAWall) {
    Studio studio;
    // The wall is ten times nearer than the item, so by depth alone it hides the item.
    studio.place(panel({.color = red}), {{0, 0, 0.2f}});
    MeshRenderer& item = studio.place(panel({.color = green}, 0.3f), {{0, 0, 2}});
    EXPECT_EQ(hueOf(studio.colorAt(ahead)), "red");
    item.heldInHand = true;
    EXPECT_EQ(hueOf(studio.colorAt(ahead)), "green");
}

TEST(Drawing, ThingsFadeOutBeforeTheFarPlaneAndIntoFog) {
    Studio studio;
    studio.camera->farPlane = 18;
    SceneObject& wall = studio.place(panel({}), {}).self();
    // Moves the wall but reads the same middle pixel each time, so only the distance can change
    // the colour.
    const auto colorFrom = [&](float distance) {
        wall.setPosition({0, 0, distance});
        return studio.colorAt(ahead);
    };
    EXPECT_NEAR(colorFrom(11).g, colorFrom(3).g, 0.01f);
    EXPECT_LT(colorFrom(15).g, 0.6f * colorFrom(3).g);
    EXPECT_EQ(hueOf(colorFrom(17.95f)), "black");

    studio.graphics().fog = {.enabled = true, .color = blue, .end = 10};
    EXPECT_EQ(hueOf(colorFrom(1)), "grey");
    EXPECT_TRUE(isNear(colorFrom(10), blue, 0.02f));
    // Fog that ends at 0 has no distance to build up over; it must come out as full fog, not as
    // the result of a division by zero.
    studio.graphics().fog.end = 0;
    EXPECT_TRUE(isNear(colorFrom(1), blue, 0.02f));
}

TEST(Drawing, ASkinFollowsItsJointsFarFromWhereItWasModelled) {
    Studio studio;
    MeshData mesh = panel({.color = green});
    // The chest hangs from the hip, so in the model it sits at -1 + 1 = 0 in y, rolled by 90
    // degrees. That modelled pose has to be taken out again before the joint moves the skin.
    mesh.skeleton = {{"hip", -1, {{0, -1, 0}}}, {"chest", 0, {{0, 1, 0}, fromEuler({0, 0, 90})}}};
    // Ties all four corners to joint 1, the chest.
    mesh.skin.assign(4, {.joints = {1}});
    SceneObject& figure = studio.place(mesh, {ahead}).self();
    const auto joints = addJoints(figure, mesh.skeleton);
    EXPECT_EQ(hueOf(studio.colorAt({0.8f, 0.8f, 4})), "green");

    // The figure itself is now behind the camera. Leaving it out by its own place, not by that of
    // its joints, would lose the skin.
    figure.setPosition({0, 0, -20});
    // Set in world space after the figure has moved, since the move carries the joints along.
    joints[1]->setPosition({2, 0, 4});
    EXPECT_EQ(hueOf(studio.colorAt({2.8f, 0.8f, 4})), "green");
    EXPECT_EQ(hueOf(studio.colorAt(ahead)), "black");
}

TEST(Drawing, AContactShadowDarkensTheFloorUnderAFigure) {
    Studio studio;
    // A quarter turn about x makes the panel face up, as a floor.
    studio.place(panel({}, 20), {{0, -2, 5}, fromEuler({90, 0, 0})});
    const Vec3 feet{0, -2, 6};
    const float bare = studio.colorAt(feet).g;
    // The figure has no mesh, so nothing but its shadow can darken the floor.
    studio.scene().create("Figure", {feet}).add<MeshRenderer>().contactShadow = 1;
    EXPECT_LT(studio.colorAt(feet).g, 0.6f * bare);
}

TEST(Drawing, TheInterfaceLiesUprightOverTheSceneAtEveryQualityLevel) {
    Studio studio;
    studio.place(panel({}, 20), {ahead});
    SceneObject& icon = studio.scene().create("Icon");
    // Covers the bottom left quarter of the screen: x from 0 to 160 and, counted from the top as
    // in the picture, y from 90 to 180.
    icon.add<UiRect>(Placement{.anchor = anchor::bottomLeft, .stretch = {0.5f, 0.5f}});
    icon.add<Image>(Texture::of(quarters()));
    for (const int level : {0, 1, 2}) {
        studio.graphics().setQualityLevel(level);
        studio.frame();
        const TextureData picture = studio.shoot();
        const auto hueAt = [&](int x, int y) { return hueOf(fromBytes(picture.at(x, y))); };
        EXPECT_EQ(hueAt(40, 110), "red");
        EXPECT_EQ(hueAt(40, 160), "blue");
        // The clear quarter of the icon lets the wall behind it show.
        EXPECT_EQ(hueAt(120, 160), "grey");
        EXPECT_EQ(hueAt(40, 40), "grey");
    }
}

TEST(Drawing, ASceneIsSentWholeWhenItOpensAndFreedWhenAnotherDoes) {
    Studio studio;
    int made = 0;
    // Counts how often the pixels are made, apart from how often they are sent to the renderer.
    const TextureRecipe texture("counted", [&] { return ++made, quarters(); });
    studio.defineScene("furnished", [&](Scene& scene) {
        scene.create("Camera").add<Camera>();
        SceneObject& hidden = scene.create("Hidden", {ahead});
        hidden.add<MeshRenderer>(scene.load(MeshRecipe("panel", [&] { return panel({.texture = texture}); })));
        // An inactive object is never drawn, so its texture can only be counted if the scene is
        // sent as a whole.
        hidden.setActive(false);
    });
    studio.defineScene("bare", [](Scene&) {});
    const auto texturesIn = [&](std::string_view sceneName) {
        studio.openScene(sceneName);
        studio.shoot();
        return studio.renderer.counts().texturesHeld;
    };

    // Whatever the renderer holds for an empty scene is the base for the counts that follow.
    const std::size_t stock = texturesIn("bare");
    EXPECT_EQ(texturesIn("furnished"), stock + 1);
    // Opening the same scene again must neither keep a second copy nor run the recipe again.
    EXPECT_EQ(texturesIn("furnished"), stock + 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(texturesIn("bare"), stock);
}

}  // namespace
