/*
 * Holds one table that gives each item its mesh name, label, shape, grip and landing sound. lookOf
 * uses the item's enum value as the index, so the rows must stand in the order of the enum. The
 * shape and the sound are function pointers, so the table itself builds neither; they are made
 * when someone calls them. The grips are shared poses, and changing one moves all the items that
 * name it.
 */
#include "scenes/items/catalogue.h"

#include "art/items/items.h"
#include "art/items/weapons.h"
#include "art/sounds/props.h"

namespace scenes {
namespace {

using namespace art::items;
using namespace art::sounds;

/// Low on the right, between the crosshair and the buttons.
namespace grips {
// In each grip the first three numbers place the item's middle to the right of the eye, below it
// and ahead of it; then come the turn in degrees and the length. Keys, the battery and the spark
// plug share this one and so look equally long: a prop 0.11 long would be scaled by 0.44 / 0.11 =
// 4.
constexpr Grip key{{0.36f, -0.34f, 1}, {-62, -22, 0}, 0.44f};
constexpr Grip tool{{0.38f, -0.34f, 1}, {-58, -20, 0}, 0.58f};
constexpr Grip hafted{{0.42f, -0.35f, 1}, {-62, -12, 0}, 0.7f};
// The 200 about the vertical turns the item a little more than half way round, so that the side
// which would point ahead looks back at the eye.
constexpr Grip upright{{0.42f, -0.38f, 1}, {-4, 200, 0}, 0.48f};
constexpr Grip bulky{{0.4f, -0.41f, 1}, {-18, -42, 0}, 0.46f};
constexpr Grip shown{{0.38f, -0.36f, 1}, {62, 192, 0}, 0.44f};
constexpr Grip plate{{0.36f, -0.38f, 1}, {58, 200, 0}, 0.34f};
// A tilt of 74 stands a flat sheet almost upright, and the turn of 192 brings its upper face round
// to the eye. It is also held higher than the other grips.
constexpr Grip read{{0.36f, -0.26f, 0.95f}, {74, 192, 0}, 0.52f};
// Farther off, lower and more to the right than the other grips, which leaves room for a length of
// 2.4.
constexpr Grip carried{{0.6f, -0.58f, 1.3f}, {-12, -8, 20}, 2.4f};
constexpr Grip aimed{{0.36f, -0.38f, 0.9f}, {4, -14, 0}, 0.4f};
constexpr Grip bow{{0.34f, -0.37f, 0.85f}, {-4, -5, 0}, 1.05f};
constexpr Grip gun{{0.33f, -0.33f, 0.95f}, {-4, -5, 0}, 1.6f};
}  // namespace grips

// A row needs a plain function without arguments, so the quarter is fixed by the template
// argument: piece<0> to piece<3> are four separate functions.
template <int quarter>
art::Prop piece() {
    return paintingPiece(quarter);
}

// The second column goes into the names of the mesh, the held object, the picture's view and the
// label object, so a change there renames them all. An empty third column means a label without
// words.
constexpr ItemLook looks[] = {
    {Item::avbitare, "wire_cutters", "Wire cutters", wireCutters, grips::tool, toolLands},
    {Item::hammare, "hammer", "Hammer", hammer, grips::hafted, toolLands},
    {Item::vas, "vase", "", blueVase, grips::upright, bottleLands},
    {Item::safeKey, "safe_key", "Safe key", safeKey, grips::key, keyLands},
    {Item::exitKey, "house_key", "Front door key", houseKey, grips::key, keyLands},
    {Item::hanglockKey, "padlock_key", "Padlock key", padlockKey, grips::key, keyLands},
    {Item::padlockCode, "code_note", "Padlock code", codeNote, grips::shown, softThingLands},
    {Item::armborst, "crossbow", "Crossbow", crossbow, grips::bow, woodLands},
    {Item::weaponKey, "weapon_key", "Weapon cabinet key", weaponKey, grips::key, keyLands},
    {Item::screwdriver, "screwdriver", "Screwdriver", screwdriver, grips::tool, toolLands},
    {Item::planka, "plank", "Plank", plank, grips::carried, plankLands},
    {Item::battery, "battery", "Battery", lanternBattery, grips::key, toolLands},
    {Item::tb1, "painting_1", "Piece of a painting", piece<0>, grips::shown, woodLands},
    {Item::tb2, "painting_2", "Piece of a painting", piece<1>, grips::shown, woodLands},
    {Item::tb3, "painting_3", "Piece of a painting", piece<2>, grips::shown, woodLands},
    {Item::tb4, "painting_4", "Piece of a painting", piece<3>, grips::shown, woodLands},
    {Item::vas2, "jug", "", clayJug, grips::upright, stoneLands},
    {Item::playhouseKey, "playhouse_key", "Playhouse key", playhouseKey, grips::key, keyLands},
    {Item::melon, "melon", "Melon", melon, grips::bulky, softThingLands},
    {Item::teddy, "teddy", "Teddy bear", teddy, grips::upright, softThingLands},
    {Item::kugg1, "large_cogwheel", "Cogwheel", largeCogwheel, grips::shown, heavyIronLands},
    {Item::kugg2, "small_cogwheel", "Cogwheel", smallCogwheel, grips::plate, heavyIronLands},
    {Item::message, "message", "", warningNote, grips::read, softThingLands},
    {Item::brunnsvev, "well_crank", "Well crank", wellCrank, grips::tool, toolLands},
    {Item::oldShotgun, "shotgun", "Shotgun", shotgun, grips::gun, heavyIronLands},
    {Item::gunDel1, "shotgun_stock", "Part of a shotgun", looseStock, grips::tool, woodLands},
    {Item::gunDel2, "shotgun_action", "Part of a shotgun", looseAction, grips::plate, toolLands},
    {Item::gunDel3, "shotgun_barrels", "Part of a shotgun", looseBarrels, grips::hafted, heavyIronLands},
    {Item::carKey, "car_key", "Car key", carKey, grips::key, keyLands},
    {Item::topplock, "cylinder_head", "Engine part", cylinderHead, grips::bulky, heavyIronLands},
    {Item::carbattery, "car_battery", "Car battery", carBattery, grips::upright, heavyIronLands},
    {Item::gascan, "petrol_can", "Petrol can", petrolCan, grips::upright, tinLands},
    {Item::wrench, "wrench", "Wrench", wrench, grips::tool, toolLands},
    {Item::sparkplug, "spark_plug", "Spark plug", sparkPlug, grips::key, keyLands},
    {Item::meat, "meat", "Raw meat", meat, grips::tool, softThingLands},
    {Item::specialkey, "special_key", "Spider key", specialKey, grips::key, keyLands},
    {Item::book, "book", "Red book", book, grips::shown, bookLands},
    {Item::pepperspray, "pepper_spray", "Pepper spray", pepperSpray, grips::aimed, tinLands},
    {Item::remote, "remote_control", "Remote control", remoteControl, grips::tool, woodLands},
    {Item::birdSeed, "bird_seed", "Bird seed", birdSeed, grips::upright, softThingLands},
    {Item::freezeTrap, "freeze_trap", "Freeze trap", freezeTrap, grips::bulky, heavyIronLands},
    {Item::arrow, "bolt", "Sleeping dart", bolt, grips::tool, dartLands},
    {Item::ammo, "shells", "Shotgun shells", shells, grips::key, keyLands},
};
// Compares both order and length, so a row that is missing, doubled or out of place stops the
// build. lookOf relies on allItems itself following the enum's values from zero.
static_assert(std::ranges::equal(looks, player::allItems, {}, &ItemLook::item));

}  // namespace

// A plain index without a bounds check, so `item` must be a real item. The reference points into
// the constant table and stays valid for the whole run.
const ItemLook& lookOf(Item item) {
    return looks[std::size_t(item)];
}

}  // namespace scenes
