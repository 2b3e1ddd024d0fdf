#include "scenes/house/wiring/secret_ways.h"

#include "art/furniture/shelves.h"
#include "art/mechanisms/secret_ways.h"
#include "art/sounds/mechanisms.h"
#include "house/use/companions.h"
#include "house/use/open_doors.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/house/building/finish.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::secretWays;
namespace sounds = art::sounds;

/// Her paths keep this far clear of whatever she cannot move.
constexpr Vec3 navPadding{0.2f, 0, 0.2f};

/// A hinge or a rail at `pose`, and the thing that turns or rolls on it, at rest at its origin.
SceneObject& mounted(Scene& scene, std::string_view name, const Pose& pose, const MeshRecipe& mesh) {
    SceneObject& holder = scene.create(std::string(name) + "Mount", pose);
    SceneObject& moving = holder.addChild(name);
    moving.add<MeshRenderer>(scene.load(mesh));
    moving.add<ClipAnimation>();
    return moving;
}

/// The bake lights the rooms with it standing where it stands at first, so that no light leaks round it.
void shade(GameParts& parts, std::initializer_list<RoomId> rooms, const SceneObject& thing, const Bounds& solid) {
    const art::Prop slab{[solid](art::Shape& shape) { shape.slab(solid); }};
    for (const RoomId room : rooms) parts.house.building.room(room).shade(slab, thing.pose());
}

void addClip(SceneObject& object, std::string_view name, const ClipRecipe& clip) {
    object.get<ClipAnimation>().addClip(std::string(name), object.scene().load(clip));
}

/// A picture for the tour.
Viewpoint& view(Scene& scene, std::string_view name, const Pose& eye) {
    return scene.create("View", eye).add<Viewpoint>(std::string(name));
}
/// Runs the game on until what a picture's preparation set moving has come to rest.
void settle(Application& app, float seconds) {
    for (float time = 0; time < seconds; time += 0.02f) app.advance(0.02f);
}

/// The piece of wall hangs on the passage's right jamb, at the study's face, and swings into the passage; it comes
/// to rest against the passage's wall beside the opening, which it leaves clear. It is as deep as the wall, so that
/// it is drawn from either side.
void addSecretDoor(Scene& scene, GameParts& parts, house::openDoors& hands) {
    const Opening& way = opening(Way::secretDoor);
    const Vec3 size = way.size();
    const Pose sill = way.pose();
    const Vec3 leafSize{Vec2(size) - panelGap, size.z - 0.02f};
    const Finish study = studyFinish();
    const MeshRecipe leaf = panel(leafSize, study.walls, *study.wainscot, study.trim);
    SceneObject& wall =
        mounted(scene, "SecretDoor", sill * Pose{{(size.x - panelGap.x) / 2, 0, -size.z / 2 + 0.01f}}, leaf);
    const Vec3 middle{-leafSize.x / 2, leafSize.y / 2, leafSize.z / 2};
    wall.add<BoxCollider>(leafSize, middle);
    wall.add<NavObstacle>(leafSize + navPadding, middle, true);
    shade(parts, {RoomId::study, RoomId::secretPassage}, wall, Bounds::around(middle, leafSize));
    addClip(wall, "SecretDoorOpenLittle", panelGives());
    addClip(wall, "SecretDoorOpen", panelSwings());
    parts.house.building.portal(Way::secretDoor)->closeWith(wall);

    SceneObject& grinding = wall.addChild("SecretDoorSound", {middle});
    auto& source = grinding.add<AudioPlayer>();
    source.clip = scene.load(sounds::secretDoorSlide());
    source.playWhenSwitchedOn = true;
    grinding.setActive(false);

    // The gap that the button opens, and a stride of the study before it.
    constexpr float reach = 1.4f;
    const Bounds gap = Bounds::around({0, 1.5f, -size.z / 2 - reach / 2}, {size.x, 3, reach + size.z});
    SceneObject& zone = addPlayerZone(scene, "SecretDoorTrigger", gap.transformed(sill.matrix()));
    auto& trigger = zone.add<house::openSecretDoorTrigger>();
    trigger.door = wall;
    trigger.doorljud = grinding;
    trigger.doorTrigger = zone;
    zone.setActive(false);

    const Pose& knot = parts.house.ground.secretButton;
    SceneObject& button = scene.create("SecretDoorButton", knot);
    button.add<MeshRenderer>(scene.load(rosette()));
    button.add<BoxCollider>(rosetteSize + Vec3(0.1f, 0.1f, 0), Vec3(0, 0, rosetteSize.z / 2));
    button.setTag("secretdoorbutton");

    hands.secretDoor = wall;
    hands.secretDoorTrigger = zone;

    const Pose eye = sill * Pose{{1.2f, 2.5f, -6.5f}, lookRotation(Vec3(-1.2f, -0.6f, 6.5f))};
    view(scene, "room-study-secret-door", eye);
    view(scene, "room-study-secret-door-ajar", eye).prepare = [wall = Ref(wall)](Application& app) {
        wall->get<ClipAnimation>().play("SecretDoorOpenLittle");
        settle(app, 1);
    };
    view(scene, "room-study-secret-door-open", eye).prepare = [wall = Ref(wall)](Application& app) {
        wall->get<ClipAnimation>().play("SecretDoorOpen");
        settle(app, 3);
    };
    const Pose behind = sill * Pose{{-1, 2.5f, 3.4f}, lookRotation(Vec3(1, -0.4f, -3.4f))};
    view(scene, "room-secret-passage-secret-door", behind);
    const Pose buttonEye = knot * Pose{{-1.4f, 1.1f, 2.6f}, lookRotation(Vec3(1.4f, -1.1f, -2.6f))};
    view(scene, "room-study-hidden-button", buttonEye);
    view(scene, "room-study-hidden-button-close",
         knot * Pose{{-0.3f, 0.3f, 0.9f}, lookRotation(Vec3(0.3f, -0.3f, -0.9f))});
}

/// The painting on the east wall rolls the bookcase off the niche, along the south wall.
void addBookcase(Scene& scene, GameParts& parts, house::openDoors& hands) {
    const GroundParts& ground = parts.house.ground;
    const art::Prop shelf = nicheBookcase();
    SceneObject& bookcase = mounted(scene, "Bookshelf", ground.bookshelf * Pose{{0, 0, shelf.size.z / 2 + 0.02f}},
                                    art::model("secret_ways/niche_bookcase", shelf));
    const Vec3 middle{0, shelf.size.y / 2, 0};
    bookcase.add<BoxCollider>(shelf.size, middle);
    bookcase.add<NavObstacle>(shelf.size + navPadding, middle, true);
    shade(parts, {RoomId::study}, bookcase, Bounds::around(middle, shelf.size));
    bookcase.add<AudioPlayer>();
    addClip(bookcase, "BookShelfMove", bookcaseRolls());

    SceneObject& painting = mounted(scene, "PaintingLever", ground.paintingLever,
                                    art::model("secret_ways/lever_painting", leverPainting()));
    painting.add<BoxCollider>(Vec3(leverPaintingSize, 0.1f), Vec3(0, 0, 0.05f));
    painting.setTag("tavelspak");
    addClip(painting, "Tavelspak", paintingSwings());

    hands.tavelspak = painting;
    hands.bokhylla = bookcase;

    const Pose eye = ground.bookshelf * Pose{{2.5f, 2.6f, 6.5f}, lookRotation(Vec3(-1.2f, -1.2f, -6.5f))};
    view(scene, "room-study-bookshelf", eye);
    view(scene, "room-study-bookshelf-open", eye).prepare = [bookcase = Ref(bookcase),
                                                             painting = Ref(painting)](Application& app) {
        painting->get<ClipAnimation>().play("Tavelspak");
        bookcase->get<ClipAnimation>().play("BookShelfMove");
        settle(app, 3.2f);
    };
}

/// The wall of books stands in the opening, its shelves toward the second bedroom; it draws back into the nursery
/// and slides aside along the nursery's north wall.
void addBookWall(Scene& scene, GameParts& parts, player::PickUp& hands) {
    const Opening& way = opening(Way::bookWall);
    const Vec3 size = way.size();
    // Turned about, so that its shelves look into the bedroom, with their front flush with the bedroom's face.
    const Pose face = way.pose() * Pose{{0, 0, bookWallSize.z / 2 - size.z / 2}, fromEuler({0, 180, 0})};
    const art::Prop shelves = bookWall();
    SceneObject& wall = mounted(scene, "BookWall", face, art::model("secret_ways/book_wall", shelves));
    const Vec3 middle{0, bookWallSize.y / 2, 0};
    wall.add<BoxCollider>(bookWallSize, middle);
    wall.add<NavObstacle>(bookWallSize + navPadding, middle, true);
    shade(parts, {RoomId::bedroom2, RoomId::nursery}, wall, Bounds::around(middle, bookWallSize));
    addClip(wall, "fakeWallMove", bookWallSlides(size.z + 0.05f, size.x + 0.6f));
    auto& rolling = wall.add<AudioPlayer>();
    rolling.clip = scene.load(sounds::bookWallSlide());
    wall.get<ClipAnimation>().onEvent(std::string(startsToSlide), [source = Ref(rolling)] { source->play(); });
    parts.house.building.portal(Way::bookWall)->closeWith(wall);

    const float shelf = art::shelfHeight(int(gapBoard));
    SceneObject& gap = wall.addChild("BookGap", {{gapAt, shelf + 0.3f, bookWallSize.z / 2 + 0.01f}});
    gap.add<BoxCollider>(Vec3(gapWidth + 0.06f, 0.6f, 0.04f));
    gap.setTag("bookplace");
    SceneObject& book = wall.addChild("BookInPlace", {{gapAt, shelf, 0.1f}});
    book.add<MeshRenderer>(scene.load(art::model("secret_ways/shelved_book", shelvedBook())));
    book.setActive(false);

    hands.secretWall = wall;
    hands.bookInPlace = book;

    const Pose eye = face * Pose{{-1.4f, 2.5f, 5.5f}, lookRotation(Vec3(1.4f, -0.5f, -5.5f))};
    view(scene, "room-bedroom-2-book-wall", eye);
    view(scene, "room-bedroom-2-book-wall-open", eye).prepare = [wall = Ref(wall), book = Ref(book)](Application& app) {
        book->setActive(true);
        wall->get<ClipAnimation>().play("fakeWallMove");
        settle(app, 4.2f);
    };
    const Pose inside = face * Pose{{-1, 2.8f, -6}, lookRotation(Vec3(2.5f, -0.8f, 6))};
    view(scene, "room-nursery-book-wall", inside);
    view(scene, "room-nursery-book-wall-open", inside).prepare = [wall = Ref(wall)](Application& app) {
        wall->get<ClipAnimation>().play("fakeWallMove");
        settle(app, 4.2f);
    };
    const Pose close = face * Pose{{gapAt - 0.6f, 2.4f, 1.6f}, lookRotation(Vec3(0.6f, -0.3f, -1.6f))};
    view(scene, "room-bedroom-2-book-gap", close);
    view(scene, "room-bedroom-2-book-gap-filled", close).prepare = [book = Ref(book)](Application&) {
        book->setActive(true);
    };
}

}  // namespace

void addSecretWays(Scene& scene, GameParts& parts) {
    auto& opener = parts.player.body->get<house::openDoors>();
    addSecretDoor(scene, parts, opener);
    addBookcase(scene, parts, opener);
    addBookWall(scene, parts, parts.player.body->get<player::PickUp>());
}

}  // namespace scenes
