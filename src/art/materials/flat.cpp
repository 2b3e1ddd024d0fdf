/*
 * Gives each material a texture of a single colour, with its own shine, tile size and blending.
 * The public functions do nothing but call flat() with their constants; nightmare() keeps only the
 * texture recipe of the result. Where finishes.cpp has a material of the same name, tile size,
 * shine and blending are the same in both.
 */
#include "art/materials/materials.h"

namespace art::materials {
using namespace platform;
namespace {
// Builds a material without noise or painter. Its texture is filled with `hex`, and `shine` and
// `tileSize` go through unchanged.
Material flat(const std::string& name, std::uint32_t hex, float tileSize, float shine,
              Blending blending = Blending::opaque) {
    Color color = rgb(hex);
    // Only alpha blending gets this opacity, one value for glass, stains, steam and cobwebs alike.
    // Cutout and additive materials keep the alpha that rgb() gives.
    if (blending == Blending::alpha) color.a = 0.2f;
    Material material;
    // The colour is captured by value because the recipe can be run after flat() has returned.
    // Four by four texels are enough, as they are all alike.
    material.texture = {"materials/" + name, [color] { return TextureData(4, 4, toBytes(color)); }};
    material.shine = shine;
    material.blending = blending;
    // Whatever can be seen through or glows, that is cutout, alpha and additive, is shown from
    // both sides; opaque materials from one.
    material.twoSided = blending != Blending::opaque;
    material.tileSize = tileSize;
    return material;
}
}  // namespace

Material bark() {
    return flat("bark", 0x524a40, 1.50f, 0.00f);
}
Material wicker() {
    return flat("wicker", 0x9c8156, 0.80f, 0.00f);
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
// As cutout the lace is two-sided, but its single colour has one alpha throughout, so it has no
// holes.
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
// Additive blending adds the colour to what is behind, so a bright colour glows strongly and black
// would not show at all.
Material flame() {
    return flat("flame", 0xffb050, 1.00f, 0.00f, Blending::additive);
}
// Dark on purpose of the blending: 0x20 out of 0xff in each channel adds only a faint glow, and
// the shaft below adds half of that.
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
// Numbers from 0 up wrap round, so that rugCount names the same texture as 0. The number changes
// only the name, not the colour.
Material rug(int number) {
    return flat("rug_" + std::to_string(number % rugCount), 0x6a4038, 2, 0);
}
Material painting(int number) {
    return flat("painting_" + std::to_string(number % paintingCount), 0x403828, 1, 0);
}
// The name holds the enumerator's number, so reordering Stain renames the textures.
Material stain(Stain kind) {
    return flat("stain_" + std::to_string(int(kind)), 0x302418, 1, 0, Blending::alpha);
}
// Reads nothing but the name of `material`. The suffix keeps the recipe apart from the ordinary
// one; shine, blending and tile size are dropped, since only a texture is returned.
TextureRecipe nightmare(const Material& material) {
    return flat(material.texture.name + "_nightmare", 0x502420, 1, 0).texture;
}
}  // namespace art::materials
