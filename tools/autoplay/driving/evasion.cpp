#include "driving/bot.h"
#include "driving/ways.h"
#include "house/traps/bear_trap.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/graphic.h"

// How he keeps out of her hands: he gives way before she can see him, runs from her when she has, and lies low.
namespace driving {
namespace {

using scenes::RoomId;

/// Places where she cannot follow, or will not look unless she saw him go in.
constexpr RoomId crawlSpaces[] = {RoomId::duct, RoomId::crawlSpace, RoomId::coalCrawl};
/// Rooms to run to, on every storey; none of them a trap.
constexpr RoomId openRooms[] = {
    RoomId::hall,     RoomId::parlour, RoomId::diningRoom, RoomId::kitchen,  RoomId::study,
    RoomId::corridor, RoomId::gallery, RoomId::bedroom1,   RoomId::bedroom2, RoomId::bedroom3,
    RoomId::landing,  RoomId::store,   RoomId::workshop,   RoomId::garage,   RoomId::boxRoom,
};

/// Refuges further than this are no use to a man with her at his heels.
constexpr float farthestRefuge = 45;
/// How far ahead of her he must stay at every point of his way, in her strides: she must not be able to cut him off.
constexpr float hidingClearance = 6, fleeingClearance = 3;
/// His way is tested at its corners and at least this often between them.
constexpr float testEvery = 4;
/// How much sooner than her he must be at a hiding place; when she is after him, she follows him blind for a while
/// longer, and must have given up before she gets there.
constexpr float hidingLead = 5, blindFollowSeconds = 6;
/// She is near enough to take him, or will be in a moment if she is after him. A new plan is given this long before
/// he drops it.
constexpr float tooNear = 6, tooNearWhenHunted = 7.5f, planTrial = 2.5f;
/// Both hands on the jaws, long enough for the bar to fill.
constexpr float prisingSeconds = 2.6f;
/// When she is after him and this near, he turns on her with what he has in his hand: the spray a little sooner than a
/// gun, whose one shot the locks may yet need. A burst of spray lasts the other.
constexpr float sprayReach = 7, gunReach = 5, spraySeconds = 1.2f;
/// Quiet for this long, he comes out; and he never stays in longer than the other.
constexpr float quietSeconds = 6, longestHiding = 90, longestWaiting = 40;
constexpr float hisRunningSpeed = 5;
/// No one stands still for longer than this.
constexpr float stillMemory = 40;
/// What a shut door on the way costs him, and the crawl into a hole, in the strides that he could have run meanwhile.
constexpr float doorCost = 8, crawlCost = 15;

/// Her running pace on each difficulty, as a player soon learns it.
float herRunningSpeed(common::Difficulty difficulty) {
    switch (difficulty) {
        case common::Difficulty::easy: return 3;
        case common::Difficulty::normal:
        case common::Difficulty::practice: return 4.3f;
        case common::Difficulty::hard: return 5;
        default: return 7;
    }
}

/// The yard's corners, a little in from its walls, to run round its well and huts.
std::vector<Vec3> yardCorners() {
    const scenes::RoomPlan& yard = scenes::planOf(RoomId::yard);
    const scenes::Area& ground = yard.areas.front();
    std::vector<Vec3> corners;
    for (const float x : {ground.west + 3, ground.east - 3}) {
        for (const float z : {ground.south + 3, ground.north - 3}) corners.push_back({x, yard.floor(), z});
    }
    return corners;
}

Vec3 middleOf(RoomId room) {
    const scenes::RoomPlan& plan = scenes::planOf(room);
    const auto widest = std::ranges::max_element(
        plan.areas, {}, [](const scenes::Area& area) { return (area.east - area.west) * (area.north - area.south); });
    return {(widest->west + widest->east) / 2, plan.floor(), (widest->south + widest->north) / 2};
}

}  // namespace

void Bot::beWary() {
    wary_ = common::difficultyOf(scene().app().settings()) != common::Difficulty::practice;
}

float Bot::wariness() const {
    switch (common::difficultyOf(scene().app().settings())) {
        case common::Difficulty::easy: return 15;
        case common::Difficulty::normal: return 18;
        case common::Difficulty::practice: return 0;
        default: return 22;
    }
}

float Bot::herWalkTo(Vec3 place) const {
    const auto her = lookout.lastKnown();
    return her ? lookout.walkBetween(*her, place) : std::numeric_limits<float>::max();
}

bool Bot::isInDanger() const {
    if (const auto room = roomAt(pilot.feet()); room && isCrawlSpace(*room)) return false;
    if (lookout.isHunted() && lookout.secondsSinceKnown() < 2) return true;
    const auto her = lookout.lastKnown();
    // Her steps carry through the house, so a place where she went quiet is where she still stands, for a while.
    if (!her || lookout.secondsSinceKnown() > stillMemory || glm::distance(*her, pilot.feet()) > wariness())
        return false;
    return herWalkTo(pilot.feet()) < wariness();
}

bool Bot::isCornered() const {
    const auto her = lookout.lastKnown();
    // Crouching, he is on his way into a hole, and better off going on than turning round.
    if (pilot.isCrouching()) return false;
    return her && scene().app().clock().gameTime() - plannedAt_ > planTrial && lookout.secondsSinceKnown() < 1 &&
           std::abs(her->y - pilot.feet().y) < 3 &&
           glm::distance(*her, pilot.feet()) < (lookout.isHunted() ? tooNearWhenHunted : tooNear);
}

bool Bot::isQuiet() const {
    if (lookout.isHunted()) return false;
    return lookout.secondsSinceKnown() > stillMemory || herWalkTo(pilot.feet()) > wariness() * 1.4f;
}

float Bot::leadAlong(const std::vector<Vec3>& walk, float herShare) const {
    float least = std::numeric_limits<float>::max(), his = 0;
    for (std::size_t i = 1; i < walk.size(); ++i) {
        const float length = glm::distance(walk[i - 1], walk[i]);
        const int steps = std::max(1, int(std::ceil(length / testEvery)));
        for (int step = 1; step <= steps; ++step) {
            const float share = float(step) / float(steps);
            const Vec3 point = glm::mix(walk[i - 1], walk[i], share);
            least = std::min(least, herWalkTo(point) - (his + length * share) * herShare);
        }
        his += length;
    }
    return least;
}

int Bot::shutDoorsAlong(const std::vector<Vec3>& walk) const {
    int doors = 0;
    for (std::size_t i = 1; i < walk.size(); ++i) {
        const Vec3 chest = axis::up * 1.5f;
        const auto hit =
            scene().app().physics().linecast(walk[i - 1] + chest, walk[i] + chest, ~layerBit(common::layers::player));
        doors += hit && hit->collider->tag().ends_with("Closed");
    }
    return doors;
}

bool Bot::setsOffAway(const std::vector<Vec3>& walk) const {
    const auto her = lookout.lastKnown();
    const auto first = std::ranges::find_if(walk, [&](Vec3 corner) { return glm::distance(corner, pilot.feet()) > 1; });
    if (!her || first == walk.end()) return true;
    return glm::dot(*first - pilot.feet(), *her - pilot.feet()) < 0;
}

std::optional<Bot::Refuge> Bot::chooseRefuge(std::span<const Vec3> tried) const {
    const float herSpeed = herRunningSpeed(common::difficultyOf(scene().app().settings()));
    const float herShare = herSpeed / hisRunningSpeed;
    const float lead = hidingLead + (lookout.isHunted() ? herSpeed * blindFollowSeconds : 0);

    std::vector<Refuge> hiding, open;
    for (const scenes::HidingPlace& place : parts.hiding.beds) hiding.push_back({place.comeOut.position, &place});
    for (const scenes::HidingPlace& place : parts.hiding.coffins) hiding.push_back({place.comeOut.position, &place});
    for (const RoomId room : crawlSpaces) {
        for (const Vec3 spot : insideCrawlHoles(room)) hiding.push_back({spot, nullptr, true});
    }
    for (const RoomId room : openRooms) open.push_back({middleOf(room), nullptr});
    for (const Vec3 corner : yardCorners()) open.push_back({corner, nullptr});

    std::optional<Refuge> best;
    float bestScore = std::numeric_limits<float>::max();
    const auto consider = [&](const std::vector<Refuge>& refuges, float clearance, auto&& score) {
        for (const Refuge& refuge : refuges) {
            const auto wasTried = [&](Vec3 spot) { return glm::distance(spot, refuge.spot) < 1; };
            const auto room = roomAt(refuge.spot);
            if (std::ranges::any_of(tried, wasTried) || (room == roomAt(pilot.feet()) && room != RoomId::yard))
                continue;
            // The window is too slow a way to take with her about.
            if ((room == RoomId::yard) != (roomAt(pilot.feet()) == RoomId::yard)) continue;
            const NavPath walk = scene().app().navigation().findPath(pilot.feet(), refuge.spot);
            if (walk.corners.empty()) continue;
            if (clearance == 0 && !setsOffAway(walk.corners)) continue;
            const float his = walk.length() + glm::distance(walk.corners.back(), refuge.spot) +
                              doorCost * float(shutDoorsAlong(walk.corners)) + (refuge.outOfReach ? crawlCost : 0);
            if (his > farthestRefuge || (clearance > 0 && leadAlong(walk.corners, herShare) < clearance)) continue;
            const float mark = score(his, herWalkTo(refuge.spot), refuge);
            if (mark < bestScore) {
                bestScore = mark;
                best = refuge;
            }
        }
    };
    // She can neither reach nor see into a crawl space, so it needs no lead.
    consider(hiding, hidingClearance, [&](float his, float hers, const Refuge& refuge) {
        return refuge.outOfReach || hers > his * herShare + lead ? his : std::numeric_limits<float>::max();
    });
    if (best) return best;
    consider(open, fleeingClearance, [&](float his, float hers, const Refuge&) { return his * herShare - hers; });
    if (best) return best;
    // Hemmed in: anywhere whose way does not set off toward her.
    consider(open, 0, [&](float his, float hers, const Refuge&) { return his * herShare - hers; });
    return best;
}

void Bot::keepClear() {
    struct Evading {
        bool& flag;
        ~Evading() { flag = false; }
    } evading{evading_ = true};
    std::vector<Vec3> tried;
    for (int plans = 0; plans < 12 && hasControls(); ++plans) {
        plannedAt_ = float(scene().app().clock().gameTime());
        try {
            pilot.letGo();
            if (freeFromTrap() || fightBack()) continue;
            if (isQuiet()) return;
            const auto refuge = chooseRefuge(tried);
            if (!refuge) {
                waitUntilQuiet(3);
                continue;
            }
            tried.push_back(refuge->spot);
            if (!goTo(refuge->spot)) continue;
            if (refuge->hidingPlace) {
                hideIn(*refuge->hidingPlace);
            } else if (refuge->outOfReach || !lookout.isHunted()) {
                waitUntilQuiet(longestWaiting);
            }
            // Otherwise he runs on.
            if (isQuiet()) return;
        } catch (const Alarm&) {
            // She came too close on the way: think again from here.
        }
    }
}

bool Bot::fightBack() {
    const Vec3 face = parts.vorma.eye->position();
    const float distance = glm::distance(face, pilot.eye());
    if (!lookout.seesHer() || !lookout.isHunted() || distance > sprayReach) return false;
    const auto showing = [&](std::string_view button) {
        const SceneObject* control = scene().findByName(button);
        return control && control->isOn();
    };
    const Pilot::Calm aiming(pilot);
    for (const std::string_view trigger : {"ArrowButton", "ShootButton"}) {
        if (showing(trigger)) return distance < gunReach && pilot.lookAt(face) && pilot.press(trigger);
    }
    // The spray runs from one press to the next.
    if (!showing("SprayButton") || !pilot.lookAt(face) || !pilot.press("SprayButton")) return false;
    pilot.wait(spraySeconds);
    return pilot.press("SprayButton");
}

bool Bot::isTrapped() const {
    return !parts.hud.joystickParent->isOn() && !scene().findAllByTag(house::trapHoldingPlayer).empty();
}

bool Bot::freeFromTrap() {
    if (!isTrapped()) return false;
    const Ref<SceneObject> trap = scene().findAllByTag(house::trapHoldingPlayer).front();
    // Nothing is gained by breaking off: he cannot take a step until it is open.
    const Pilot::Calm prising(pilot);
    // The button shows once his eyes are on the trap.
    const auto offered = [&] { return parts.traps.button->get<Image>().enabled(); };
    // He cannot bow his head straight down, so he looks at the ends of its plate, which reach out from under him.
    for (const Vec3 aim : {Vec3(0.6f, 0.1f, 0), Vec3(-0.6f, 0.1f, 0), Vec3(0, 0.15f, 0.3f), Vec3(0, 0.15f, -0.3f)}) {
        if (!trap) break;
        pilot.lookAt(trap->pose().apply(aim));
        if (pilot.waitUntil(offered, 0.2f) && pilot.hold(trapButton, prisingSeconds)) break;
    }
    return !trap;
}

void Bot::hideIn(const scenes::HidingPlace& place) {
    const std::string name = place.button->name();
    if (!pilot.waitUntil([&] { return place.button->isOn(); }, 1)) return;
    // She would go straight to where she saw him go in.
    if (lookout.isHunted() && lookout.seesHer()) return;
    if (!pilot.press(name) || !pilot.waitUntil([&] { return !hasControls(); }, 2)) return;
    waitUntilQuiet(longestHiding);
    // She may have found him meanwhile, and then there is nothing to press.
    if (place.button->isOn() && pilot.press(name)) pilot.waitUntil([&] { return hasControls(); }, 3);
}

void Bot::waitUntilQuiet(float atMost) {
    float quiet = 0;
    pilot.waitUntil(
        [&] {
            quiet = isQuiet() ? quiet + pilot.frameLength : 0;
            return quiet > quietSeconds;
        },
        atMost);
}

}  // namespace driving
