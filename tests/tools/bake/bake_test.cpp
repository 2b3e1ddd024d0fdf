/*
 * Bakes a small made-up scene into a scratch folder and checks what later runs redo, restore,
 * remove or report. The fixture's fields are the scene's ingredients: a test changes them, or the
 * scratch source files, and the next `run` builds the scene afresh from their present values.
 * Outputs and cache stay on disk between the runs of one test, so the second run shows what was
 * kept. The last two tests bake nothing and try source stamps and mesh reduction by themselves.
 */
#include "baking/bake.h"

#include <gmock/gmock.h>

#include "art/kit/shape.h"
#include "baking/meshes.h"
#include "baking/source_stamps.h"
#include "platform/core/files.h"
#include "platform/render/cell.h"
#include "platform/scene/scene.h"

namespace baking {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Three cells in a row, a, b and c, with a lamp in the first and a texture whose recipe lies in a scratch file.
class Bake : public testing::Test {
protected:
    Bake() {
        // A killed process with the same number may have left its folder behind, and an old cache
        // would make a first run look like a repeat.
        fs::remove_all(folder);
        edit("src/art/paint.cpp", "#include \"art/brush.h\"");
        edit("src/art/brush.h", "");
        // Ties the recipe to the scratch file, so that an edit to what paint.cpp includes counts
        // as a change to the texture.
        paint.sourceFile = paintFile;
    }
    ~Bake() override { fs::remove_all(folder); }

    // Takes a path within the scratch folder or a full one from `fileOf`, because joining a path
    // with an absolute one yields the latter. A failed assertion leaves only this function, not
    // the test.
    void edit(const fs::path& file, std::string_view text) const { ASSERT_TRUE(replaceFile(folder / file, text)); }

    Cell& addCell(Scene& scene, const std::string& name, float x) const {
        Cell& cell = scene.create(name).add<Cell>(name);
        // Cells are 2 wide and stand 2 apart, so b reaches from x = 1 to 3 and shares a side with
        // each neighbour.
        cell.volume = {Bounds::around({x, 1, 0}, Vec3(2))};
        // The maker holds its own copy of the recipe and so does not depend on the fixture when it
        // is called.
        const auto makeFloor = [paint = paint] {
            const art::Shape shape;
            shape.with({.texture = paint}).slab({0, -0.1f, 0}, {2, 0.2f, 2});
            return shape.mesh();
        };
        cell.pieces = {{makeFloor, {{x, 0, 0}}}};
        return cell;
    }

    void buildScene(Scene& scene) const {
        const std::array cells{&addCell(scene, "a", 0), &addCell(scene, "b", 2), &addCell(scene, "c", 4)};
        cells[0]->lights = {{.position = {0, lampHeight, 0}}};
        // The openings are flat and lie where two cells meet, at x = 1 and x = 3. There is none
        // between a and c.
        for (int i = 0; i < 2; ++i) {
            Portal& portal = scene.create("portal").add<Portal>();
            portal.first = *cells[i];
            portal.second = *cells[i + 1];
            portal.opening = Bounds::around({2 * i + 1, 1, 0}, {0, 2, 2});
        }
        scene.makeTemplate("thing", [this, &scene](SceneObject&) {
            for (const MeshRecipe& recipe : meshes) {
                const Mesh mesh = scene.load(recipe);
                // Reads the mesh from the scene's own code instead of merely naming it. A block
                // has six sides of two triangles, hence 12.
                if (readsMeshes) {
                    EXPECT_EQ(mesh->triangleCount(), 12u);
                }
            }
        });
    }

    // Without an argument all cells are lit; with a name, only that one.
    BakeReport run(std::string only = {}) const {
        const auto define = [this](Application& app) { app.defineScene("row", [this](Scene& s) { buildScene(s); }); };
        return bake(define, {.outFolder = folder / "out",
                             .cacheFolder = folder / "cache",
                             .buildFolder = bakedFolderBesideProgram().parent_path(),
                             .draft = true,
                             .only = std::move(only),
                             .jobs = 2});
    }

    fs::path fileOf(std::string_view kind, std::string_view name) const {
        return folder / "out" / assetPath(kind, name);
    }
    // The point is the middle of b, whatever cell is named. Entry 1 is the light from the side of
    // -x, where the lamp stands at x = 0.
    float lightIn(const std::string& cell) const {
        return Assets(folder / "out").load(Recipe<ProbeGrid>(cell))->sample({2, 0.5f, 0})[1].g;
    }

    // Blocks share the texture "label", which the scene does not mention: it comes to light only
    // through the mesh. Blocks of one name but different sizes are different things.
    static MeshRecipe block(std::string name, float size) {
        return {std::move(name), [size] {
                    const art::Shape shape;
                    shape.with({.texture = {"label", [] { return TextureData(1, 1); }}}).slab(Vec3(0), Vec3(size));
                    return shape.mesh();
                }};
    }

    // Must be declared before `paintFile`, which is initialised from it. The process number keeps
    // tests that run at the same time apart.
    const fs::path folder = fs::temp_directory_path() / ("vorma-bake-test-" + std::to_string(getpid()));
    const std::string paintFile = folder / "src/art/paint.cpp";
    TextureRecipe paint{"paint", [] { return TextureData(2, 2, Rgba8(200)); }};
    std::vector<MeshRecipe> meshes;
    bool readsMeshes = false;
    float lampHeight = 1;
};

TEST_F(Bake, RedoesOnlyWhatChanged) {
    const BakeReport first = run();
    EXPECT_THAT(first.problems, IsEmpty());
    EXPECT_THAT(first.cooked, ElementsAre("texture/paint"));
    EXPECT_THAT(first.lit, ElementsAre("a", "b", "c"));
    EXPECT_GT(lightIn("b"), 0.1) << "the neighbour's lamp shines in";

    const BakeReport again = run();
    EXPECT_THAT(again.cooked, IsEmpty());
    EXPECT_THAT(again.lit, IsEmpty());

    // The lamp's light enters b through the portal, so b is lit again along with a. Cell c borders
    // only on b and keeps its light.
    lampHeight = 1.5f;
    EXPECT_THAT(run().lit, ElementsAre("a", "b"));

    // The stamp of paint.cpp covers the header, so the texture is cooked again; as its pixels come
    // out the same, no light has to be redone.
    edit("src/art/brush.h", "// another brush, the same colour");
    const BakeReport repainted = run();
    EXPECT_THAT(repainted.cooked, ElementsAre("texture/paint"));
    EXPECT_THAT(repainted.lit, IsEmpty());
}

TEST_F(Bake, SculptsASlowFigureOnceEvenIfTheSceneReadsItAndStillWritesItsTextures) {
    int sculpted = 0;
    meshes = {{"figure", [&sculpted](const Workshop& workshop) {
                   ++sculpted;
                   // Burns 0.4 seconds of processor time. Sleeping would not do, since
                   // `std::clock` does not count it.
                   for (const std::clock_t start = std::clock(); std::clock() - start < CLOCKS_PER_SEC * 0.4;) continue;
                   return block("body", 1).make(workshop);
               }}};
    readsMeshes = true;
    run();
    // With the outputs gone but the cache kept, the second run has to restore the label without
    // sculpting the figure that bears it. The count spans both runs.
    fs::remove_all(folder / "out");
    EXPECT_THAT(run().problems, IsEmpty());
    EXPECT_EQ(sculpted, 1);
    EXPECT_TRUE(fs::exists(fileOf("texture", "label")));
}

TEST_F(Bake, MendsDamagedOutputsAndCacheEntriesAndRemovesOnlyItsOwnStaleFiles) {
    meshes = {block("crate", 1)};
    run();
    EXPECT_TRUE(fs::exists(fileOf("texture", "label")));
    const auto lightMap = readFile(fileOf("texture", "light/a"));

    // Leaves crate and its label without a user, so both files are now stale, while notes.bin was
    // not written by a bake at all.
    meshes.clear();
    edit("out/notes.bin", "not baked");
    edit(fileOf("texture", "light/a"), "damaged");
    fs::remove(fileOf("texture", "paint"));
    // Cutting the entries short means that the damaged light map cannot simply be copied back from
    // the cache. It must be worked out again, and to the same bytes.
    for (const auto& entry : fs::directory_iterator(folder / "cache")) fs::resize_file(entry, 20);
    EXPECT_THAT(run().problems, IsEmpty());

    EXPECT_EQ(readFile(fileOf("texture", "light/a")), lightMap);
    EXPECT_TRUE(fs::exists(fileOf("texture", "paint")));
    EXPECT_TRUE(fs::exists(folder / "out/notes.bin"));
    EXPECT_FALSE(fs::exists(fileOf("mesh", "crate")));
    EXPECT_FALSE(fs::exists(fileOf("texture", "label")));
}

TEST_F(Bake, SketchesTheCellsThatAreNotAskedForUnlessTheyHaveLight) {
    EXPECT_THAT(run("b").lit, ElementsAre("b"));
    const auto sketch = readFile(fileOf("mesh", "cell/a")), lit = readFile(fileOf("mesh", "cell/b"));
    ASSERT_TRUE(sketch);

    // Now a is asked for and its sketch gives way to real light, while b, not asked for this time,
    // keeps the light it has.
    EXPECT_THAT(run("a").lit, ElementsAre("a"));
    EXPECT_NE(readFile(fileOf("mesh", "cell/a")), sketch);
    EXPECT_EQ(readFile(fileOf("mesh", "cell/b")), lit);
}

TEST_F(Bake, ReportsFailingRecipesAndClashingNamesAndBakesTheRest) {
    // The return type must be spelled out: a body that only throws would be deduced to return
    // void.
    const MeshRecipe broken("broken", []() -> MeshData { throw std::runtime_error("no glue"); });
    meshes = {block("twin", 1), block("twin", 1), block("clash", 1), block("clash", 2), broken};
    // The twins yield the same block and so do not clash. Problems come in a fixed order, with
    // broken first although it is last in `meshes`.
    EXPECT_THAT(run().problems, ElementsAre("mesh/broken: no glue", HasSubstr("mesh/clash: two different things")));
    EXPECT_TRUE(fs::exists(fileOf("mesh", "twin")));
    EXPECT_TRUE(fs::exists(fileOf("mesh", "cell/c")));
}

TEST_F(Bake, StampsFollowIncludesIntoTheirImplementation) {
    // Builds new stamps at each call, so that they see the latest edits. By default no file can be
    // newer than the build.
    const auto stamp = [this](fs::file_time_type builtAt = fs::file_time_type::max()) {
        return SourceStamps(folder / "src", builtAt).of("art/paint.cpp");
    };
    // The edits pile up, so their order matters: hair.h counts only because brush.cpp already
    // includes it. strokes.cpp has no header of its own and is taken as part of brush.h's
    // implementation, whereas easel.cpp has easel.h and merely uses the brush.
    const struct {
        std::string_view file, text;
        bool matters;
    } edits[] = {
        {"src/art/brush.cpp", "#include \"base/hair.h\"", true},
        {"src/base/hair.h", "1", true},
        {"src/art/strokes.cpp", "#include \"art/brush.h\"", true},
        {"src/art/easel.h", "#include \"art/brush.h\"", false},
        {"src/art/easel.cpp", "#include \"art/brush.h\"", false},
    };
    for (const auto& [file, text, matters] : edits) {
        const CacheKey before = stamp();
        edit(file, text);
        EXPECT_EQ(stamp() != before, matters) << file;
    }
    // The files were written just now, after a build said to be an hour old, so there is no stamp
    // to be had.
    EXPECT_FALSE(stamp(fs::file_time_type::clock::now() - std::chrono::hours(1))) << "changed since the build";
}

TEST(Reduce, KeepsTheShapeAndEachVertexsSkin) {
    const art::Shape shape;
    shape.ellipsoid(Vec3(0), Vec3(1), 48);
    MeshData ball = shape.mesh();
    // Binds the upper half to joint 1 and the rest to joint 0, so that a vertex's position tells
    // which joint it must still have after the reduction.
    for (const Vertex& vertex : ball.vertices) ball.skin.push_back({.joints = {vertex.position.y > 0}});

    const MeshData less = reduced(ball, 400);
    EXPECT_NEAR(double(less.triangleCount()), 400, 40);
    EXPECT_LT(less.vertices.size(), ball.vertices.size() / 2);
    EXPECT_NEAR(less.bounds().size().y, 2, 0.1);
    for (std::size_t i = 0; i < less.vertices.size(); ++i) {
        ASSERT_EQ(less.skin[i].joints[0], less.vertices[i].position.y > 0);
    }
}

}  // namespace
}  // namespace baking
