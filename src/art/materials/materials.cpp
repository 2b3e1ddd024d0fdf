/*
 * Makes altered copies of a material and collects the whole catalogue into one vector. tinted and
 * glowing take their material by value, so the caller's own stays as it was. all asks the listed
 * makers first, in the order written, and then counts through the rugs, paintings and stains.
 */
#include "art/materials/materials.h"

namespace art::materials {

Material tinted(Material material, platform::Color tint) {
    material.color *= tint;
    return material;
}

Material glowing(Material material, platform::Vec3 glow) {
    // Replaces an earlier glow, while tinted multiplies: two tints of 0.5 leave 0.25 of the
    // colour.
    material.glow = glow;
    return material;
}

std::vector<Material> all() {
    std::vector<Material> catalogue;
    // The list holds plain function pointers of one type, so makers that take a number need the
    // loops below. A new material appears in the result only once it is named here.
    for (auto* material :
         {wornBoards,     darkBoards,   atticPlanks,    parquet,       linoleum,     checkerTile,    flagstone,
          concrete,       earth,        gravel,         deadGrass,     water,        damaskPaper,    stripedPaper,
          floralPaper,    nurseryPaper, geometricPaper, sprigPaper,    trellisPaper, limewash,       crackedPlaster,
          lathAndPlaster, beadboard,    panelling,      wallTile,      brick,        sootyBrick,     fieldstone,
          logWall,        saunaBoards,  redSiding,      ceilingBoards, shingles,     corrugatedIron, darkWood,
          paleWood,       greyWood,     bark,           wicker,        straw,        bone,           flesh,
          plain,          chippedPaint, enamel,         porcelain,     wax,          iron,           rust,
          steel,          brass,        rubber,         glass,         windowPane,   mirror,         linen,
          wool,           velvet,       ticking,        lace,          burlap,       leather,        rope,
          cardboard,      paper,        newsprint,      bookSpines,    labels,       clockFace,      cornerCobweb,
          hangingCobweb,  flame,        halo,           lightShaft,    steamPuff,    wetRing,        bareTree,
          spruce,         grassTuft,    nightSky,       dawnSky}) {
        catalogue.push_back(material());
    }
    for (int i = 0; i < rugCount; ++i) catalogue.push_back(rug(i));
    for (int i = 0; i < paintingCount; ++i) catalogue.push_back(painting(i));
    for (int i = 0; i < stainCount; ++i) catalogue.push_back(stain(Stain(i)));
    return catalogue;
}

}  // namespace art::materials
