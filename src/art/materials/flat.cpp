#include "art/materials/materials.h"

namespace art::materials {
using namespace platform;
namespace {
Material flat(const std::string& name, std::uint32_t hex, float tileSize, float shine,
              Blending blending = Blending::opaque) {
    Color color = rgb(hex);
    if (blending == Blending::alpha) color.a = 0.2f;
    Material material;
    material.texture = {"materials/" + name, [color] { return TextureData(4, 4, toBytes(color)); }};
    material.shine = shine;
    material.blending = blending;
    material.twoSided = blending != Blending::opaque;
    material.tileSize = tileSize;
    return material;
}
}  // namespace

Material wornBoards() {
    return flat("worn_boards", 0x7a6248, 3.00f, 0.10f);
}
Material darkBoards() {
    return flat("dark_boards", 0x4a3626, 3.00f, 0.25f);
}
Material atticPlanks() {
    return flat("attic_planks", 0x766a58, 3.50f, 0.00f);
}
Material parquet() {
    return flat("parquet", 0x85643c, 3.00f, 0.25f);
}
Material linoleum() {
    return flat("linoleum", 0x77806a, 3.00f, 0.20f);
}
Material checkerTile() {
    return flat("checker_tile", 0x77756c, 4.00f, 0.30f);
}
Material flagstone() {
    return flat("flagstone", 0x6c6b66, 4.00f, 0.05f);
}
Material concrete() {
    return flat("concrete", 0x7b7972, 5.00f, 0.00f);
}
Material earth() {
    return flat("earth", 0x4a3e31, 4.00f, 0.00f);
}
Material gravel() {
    return flat("gravel", 0x75706a, 2.50f, 0.00f);
}
Material deadGrass() {
    return flat("dead_grass", 0x6a6444, 4.00f, 0.00f);
}
Material water() {
    return flat("water", 0x1f2b26, 5.00f, 0.90f);
}
Material damaskPaper() {
    return flat("damask_paper", 0x6e3833, 3.50f, 0.00f);
}
Material stripedPaper() {
    return flat("striped_paper", 0x4f5f48, 3.50f, 0.00f);
}
Material floralPaper() {
    return flat("floral_paper", 0xa8957a, 3.50f, 0.00f);
}
Material nurseryPaper() {
    return flat("nursery_paper", 0x93a3a8, 3.50f, 0.00f);
}
Material geometricPaper() {
    return flat("geometric_paper", 0x9a7040, 3.50f, 0.00f);
}
Material sprigPaper() {
    return flat("sprig_paper", 0xaaa07c, 3.50f, 0.00f);
}
Material trellisPaper() {
    return flat("trellis_paper", 0x5f6f7c, 3.50f, 0.00f);
}
Material limewash() {
    return flat("limewash", 0xb5b1a3, 5.00f, 0.00f);
}
Material crackedPlaster() {
    return flat("cracked_plaster", 0xa39b8b, 5.00f, 0.00f);
}
Material lathAndPlaster() {
    return flat("lath_and_plaster", 0x90866f, 5.00f, 0.00f);
}
Material beadboard() {
    return flat("beadboard", 0x7f8d7c, 2.50f, 0.10f);
}
Material panelling() {
    return flat("panelling", 0x54392a, 2.50f, 0.20f);
}
Material wallTile() {
    return flat("wall_tile", 0xb5b6aa, 2.50f, 0.40f);
}
Material brick() {
    return flat("brick", 0x80503f, 3.00f, 0.00f);
}
Material sootyBrick() {
    return flat("sooty_brick", 0x4a3830, 3.00f, 0.00f);
}
Material fieldstone() {
    return flat("fieldstone", 0x6f6c65, 4.00f, 0.00f);
}
Material logWall() {
    return flat("log_wall", 0x68523b, 3.50f, 0.00f);
}
Material saunaBoards() {
    return flat("sauna_boards", 0x7a5733, 2.50f, 0.05f);
}
Material redSiding() {
    return flat("red_siding", 0x733229, 3.50f, 0.00f);
}
Material ceilingBoards() {
    return flat("ceiling_boards", 0xaaa48f, 3.50f, 0.00f);
}
Material shingles() {
    return flat("shingles", 0x5a5a50, 3.00f, 0.00f);
}
Material corrugatedIron() {
    return flat("corrugated_iron", 0x77706a, 3.00f, 0.15f);
}
Material darkWood() {
    return flat("dark_wood", 0x553a28, 2.00f, 0.25f);
}
Material paleWood() {
    return flat("pale_wood", 0xb39a72, 2.00f, 0.05f);
}
Material greyWood() {
    return flat("grey_wood", 0x7f786b, 2.00f, 0.00f);
}
Material bark() {
    return flat("bark", 0x524a40, 1.50f, 0.00f);
}
Material wicker() {
    return flat("wicker", 0x9c8156, 0.80f, 0.00f);
}
Material straw() {
    return flat("straw", 0xa08c55, 1.50f, 0.00f);
}
Material bone() {
    return flat("bone", 0xc8bc9c, 1.00f, 0.10f);
}
Material flesh() {
    return flat("flesh", 0x8a3a35, 1.00f, 0.60f);
}
Material plain() {
    return flat("plain", 0xe0ded8, 2.00f, 0.10f);
}
Material chippedPaint() {
    return flat("chipped_paint", 0xccc8ba, 2.00f, 0.10f);
}
Material enamel() {
    return flat("enamel", 0xd8d5c6, 2.00f, 0.45f);
}
Material porcelain() {
    return flat("porcelain", 0xdedcd2, 1.00f, 0.60f);
}
Material wax() {
    return flat("wax", 0xddd3b4, 0.60f, 0.20f);
}
Material iron() {
    return flat("iron", 0x3c3b3a, 1.50f, 0.25f);
}
Material rust() {
    return flat("rust", 0x70452c, 1.50f, 0.00f);
}
Material steel() {
    return flat("steel", 0x9c9fa0, 1.50f, 0.60f);
}
Material brass() {
    return flat("brass", 0xa08440, 1.00f, 0.65f);
}
Material rubber() {
    return flat("rubber", 0x2c2c2c, 1.00f, 0.10f);
}
Material glass() {
    return flat("glass", 0xb0c0bc, 2.00f, 0.90f, Blending::alpha);
}
Material windowPane() {
    return flat("window_pane", 0x8a9490, 2.00f, 0.60f, Blending::alpha);
}
Material mirror() {
    return flat("mirror", 0x5d6666, 2.00f, 1.00f);
}
Material linen() {
    return flat("linen", 0xc9c3b2, 1.50f, 0.00f);
}
Material wool() {
    return flat("wool", 0xb0aca4, 1.00f, 0.00f);
}
Material velvet() {
    return flat("velvet", 0xb0acaa, 1.50f, 0.05f);
}
Material ticking() {
    return flat("ticking", 0xa5a59c, 1.50f, 0.00f);
}
Material lace() {
    return flat("lace", 0xcfc8b2, 1.00f, 0.00f, Blending::cutout);
}
Material burlap() {
    return flat("burlap", 0x94805c, 0.80f, 0.00f);
}
Material leather() {
    return flat("leather", 0x6b4a32, 1.20f, 0.25f);
}
Material rope() {
    return flat("rope", 0x9a8660, 0.25f, 0.00f);
}
Material cardboard() {
    return flat("cardboard", 0x94794f, 2.00f, 0.00f);
}
Material paper() {
    return flat("paper", 0xcfc4a4, 1.00f, 0.00f);
}
Material newsprint() {
    return flat("newsprint", 0xb5ac90, 1.00f, 0.00f);
}
Material bookSpines() {
    return flat("book_spines", 0x5a4034, 1.40f, 0.00f);
}
Material labels() {
    return flat("labels", 0xa08a60, 1.00f, 0.10f);
}
Material clockFace() {
    return flat("clock_face", 0xcfc4a4, 1.00f, 0.30f);
}
Material cornerCobweb() {
    return flat("corner_cobweb", 0xc0c0b8, 1.00f, 0.00f, Blending::alpha);
}
Material hangingCobweb() {
    return flat("hanging_cobweb", 0xc0c0b8, 1.00f, 0.00f, Blending::alpha);
}
Material flame() {
    return flat("flame", 0xffb050, 1.00f, 0.00f, Blending::additive);
}
Material halo() {
    return flat("halo", 0x202020, 1.00f, 0.00f, Blending::additive);
}
Material lightShaft() {
    return flat("light_shaft", 0x101010, 1.00f, 0.00f, Blending::additive);
}
Material steamPuff() {
    return flat("steam_puff", 0xc0c0c0, 1.00f, 0.00f, Blending::alpha);
}
Material bareTree() {
    return flat("bare_tree", 0x202020, 1.00f, 0.00f, Blending::cutout);
}
Material spruce() {
    return flat("spruce", 0x182018, 1.00f, 0.00f, Blending::cutout);
}
Material grassTuft() {
    return flat("grass_tuft", 0x6a6444, 1.00f, 0.00f, Blending::cutout);
}
Material nightSky() {
    return flat("night_sky", 0x101828, 1.00f, 0.00f);
}
Material rug(int number) {
    return flat("rug_" + std::to_string(number % rugCount), 0x6a4038, 2, 0);
}
Material painting(int number) {
    return flat("painting_" + std::to_string(number % paintingCount), 0x403828, 1, 0);
}
Material stain(Stain kind) {
    return flat("stain_" + std::to_string(int(kind)), 0x302418, 1, 0, Blending::alpha);
}
TextureRecipe nightmare(const Material& material) {
    return flat(material.texture.name + "_nightmare", 0x502420, 1, 0).texture;
}
}  // namespace art::materials
