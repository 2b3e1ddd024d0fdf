#pragma once

#include <vector>

#include "platform/assets/mesh_data.h"

/// Every surface in the house. Asking for one is cheap; its picture is painted by the bake. Unless its comment says
/// otherwise a material tiles both ways, once every `tileSize` units. On walls u runs along and v runs down.
namespace art::materials {

using platform::Material;

// Floors
Material wornBoards();   ///< mid-brown pine, bare where trodden; boards along u, eight to a tile
Material darkBoards();   ///< narrow, stained nearly black-brown and once varnished; along u
Material atticPlanks();  ///< wide, raw, dusty grey-brown with open gaps; along u
Material parquet();      ///< honey oak herringbone
Material linoleum();     ///< green and cream squares with a printed star, worn through
Material checkerTile();  ///< charcoal and ivory, eight by eight
Material flagstone();    ///< grey slabs in dirty joints
Material concrete();     ///< stained and cracked grey; also for walls
Material earth();        ///< dark trodden soil with small stones
Material gravel();       ///< grey and pink granite
Material deadGrass();    ///< matted straw and olive
Material water();        ///< black-green with scum; opaque and wet

// Walls and ceilings
Material damaskPaper();     ///< oxblood red
Material stripedPaper();    ///< bottle green and old gold, upright
Material floralPaper();     ///< faded roses on buff
Material nurseryPaper();    ///< moons, stars and rocking horses on pale blue
Material geometricPaper();  ///< orange and brown rings
Material sprigPaper();      ///< small olive sprigs on yellowed cream
Material trellisPaper();    ///< slate blue diamonds
Material limewash();        ///< chalky off-white, flaking
Material crackedPlaster();  ///< warm grey, cracked and water-marked; also for ceilings
Material lathAndPlaster();  ///< plaster fallen away from laths that run along u
Material beadboard();       ///< chipped grey-green paint; upright boards
Material panelling();       ///< dark framed panels, two across a tile and one high
Material wallTile();        ///< crazed white squares in black grout
Material brick();           ///< dull red, courses along u
Material sootyBrick();      ///< the same, blackened
Material fieldstone();      ///< granite boulders in mortar
Material logWall();         ///< hewn brown logs along u, chinked with moss
Material saunaBoards();     ///< smoke-darkened amber; along u
Material redSiding();       ///< weathered iron-oxide red; upright boards and battens
Material ceilingBoards();   ///< yellowed white paint; along u
Material shingles();        ///< grey mossy wood; rows along u, v runs down the roof
Material corrugatedIron();  ///< rusting zinc; ridges along v

// Wood and other things that grew. Grain runs along u.
Material darkWood();  ///< polished walnut brown
Material paleWood();  ///< bare pine; tints to any stain
Material greyWood();  ///< weathered and split
Material bark();      ///< grey-brown, furrowed along v
Material wicker();    ///< tan basket weave
Material straw();     ///< dull yellow, lying along u
Material bone();      ///< stained ivory
Material flesh();     ///< raw, marbled and wet

// Hard finishes. The pale ones are meant to be tinted by vertex colour.
Material plain();         ///< nearly white and a little grimy: plastic, food, anything small
Material chippedPaint();  ///< off-white over dark wood, brushed along u
Material enamel();        ///< glossy cream-white with black chips: stove, bath, car
Material porcelain();     ///< crazed glossy white
Material wax();           ///< tallow white, run along v
Material iron();          ///< pitted near-black
Material rust();          ///< scabbed orange-brown
Material steel();         ///< scratched light grey, brushed along u
Material brass();         ///< tarnished yellow
Material rubber();        ///< dusty black
Material glass();         ///< faint, alpha-blended
Material windowPane();    ///< alpha-blended, filthy toward the edges; one pane over uv 0..1
Material mirror();        ///< dim foxed silver, opaque; one glass over uv 0..1

// Soft goods
Material linen();      ///< stained off-white; to be tinted
Material wool();       ///< light grey twill; to be tinted
Material velvet();     ///< light grey crushed pile; to be tinted
Material ticking();    ///< stained mattress cloth, blue stripes along v
Material lace();       ///< yellowed white; cutout and two-sided
Material burlap();     ///< coarse tan
Material leather();    ///< creased mid-brown
Material rope();       ///< tan, laid diagonally so that it may run along u or v
Material cardboard();  ///< damp brown
Material paper();      ///< blank and foxed
Material newsprint();  ///< yellowed columns of print

// Printed things
inline constexpr int booksPerTile = 16;
Material bookSpines();  ///< `booksPerTile` upright spines of equal width along u, their height over v 0..1
inline constexpr int labelCount = 8;
Material labels();     ///< `labelCount` equal strips stacked along v; u 0..1 goes once round a tin or jar
Material clockFace();  ///< a dial without hands, filling the circle inside uv 0..1

// Pictures: each covers uv 0..1 once with v = 0 at the top. Numbers wrap round.
inline constexpr int rugCount = 6;
Material rug(int number);  ///< 0 to 2 are rag rugs, which also repeat along u; 3 to 5 carpets, 3 along u by 2

/// The numbers of the paintings. Those before `lake` are upright, 3 by 4; the others lie, 4 by 3.
enum Painting {
    patriarch,
    widow,
    paleGirl,
    scratchedOutFace,
    weddingPhotograph,
    sampler,
    lake,
    farmInWinter,
    forestPath,
    shipwreck,
    familyPhotograph,
    childsDrawing,
    paintingCount
};
Material painting(int number);

/// `damp` runs down from v = 0, `soot` rises from v = 1, `dragMarks` run along u.
enum class Stain { damp, mould, blood, soot, dragMarks, tally, handprints, clawMarks, waterRing, grime };
inline constexpr int stainCount = 10;
Material stain(Stain kind);  ///< alpha-blended, clear at its edges

Material cornerCobweb();   ///< alpha, two-sided; spun from the corner uv (0, 0), within the triangle u + v < 1
Material hangingCobweb();  ///< alpha, two-sided; sags from the edge v = 0
Material flame();          ///< additive, two-sided; 1 wide by 2 or 3 high, tip at v = 0
Material halo();           ///< additive, two-sided, round and white; to be tinted
Material lightShaft();     ///< additive, two-sided and white; brightest at v = 0, soft at both sides
Material steamPuff();      ///< alpha, two-sided
Material wetRing();        ///< alpha: dark water clinging round what floats, and a ripple; round, to be mapped whole
Material bareTree();       ///< cutout, two-sided; square, root at the middle of v = 1
Material spruce();         ///< cutout, two-sided; 1 wide by 2 high
Material grassTuft();      ///< cutout, two-sided
/// Glows by itself. u goes once round the horizon, which lies at v = 0.5; the moon is at u = 0.5, 35 degrees up.
Material nightSky();
/// Laid out like nightSky. Day is breaking at u = 0.4.
Material dawnSky();

/// `material` with its colour multiplied by `tint`. It is another material to draw: prefer vertex colours.
Material tinted(Material material, platform::Color tint);
/// `material` shining with a light of its own; 1 shows it as painted.
Material glowing(Material material, platform::Vec3 glow);
/// The texture of a floor or wall as it looks in the nightmare: rotten, veined and seeping. It tiles as before.
platform::TextureRecipe nightmare(const Material& material);

/// Every material above, with each rug, painting and stain.
std::vector<Material> all();

}  // namespace art::materials
