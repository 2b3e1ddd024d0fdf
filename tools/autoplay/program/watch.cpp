#include "program/watch.h"

#include <fmt/format.h>

#include "antagonist/vorma.h"
#include "daycycle/morning.h"
#include "driving/ways.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_mover.h"
#include "player/items/inventory.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"

namespace autoplay {
namespace {

using namespace scenes;

/// The longest night: the capture, the fall, the black and the caption of the next morning, with room to spare.
constexpr float longestNight = 90;
/// From the first black frame of a morning to the stick under his thumb: the caption, getting up and the fade.
constexpr float longestMorning = 40;
/// Longer than any fade, night or loading screen that the game means to be black.
constexpr float longestBlack = 20;
/// An item may be between places as long as this: falling, being brought back, going in with a drawer.
constexpr float itemInTransit = 10;
constexpr float mostStandingStill = 60, herStride = 0.5f;

bool holdsKnees(const Bounds& box, Vec3 feet) {
    Bounds grown = box;
    grown.min -= Vec3(0.4f, 0.8f, 0.4f);
    grown.max += Vec3(0.4f, 0.4f, 0.4f);
    return grown.contains(feet + axis::up * 0.7f);
}

/// In a room, a doorway or the yard, and standing on or above the floor of whichever it is.
bool isWithinWalls(Vec3 feet) {
    return driving::roomAt(feet) ||
           std::ranges::any_of(openings(), [&](const Opening& way) { return holdsKnees(way.box, feet); });
}

/// Over some room's floor and not a storey below it, or in a doorway or a crawl hole: a shelf, a drawer or the bottom
/// of the well will do.
bool isOverFloor(Vec3 point) {
    if (std::ranges::any_of(openings(),
                            [&](const Opening& way) { return holdsKnees(way.box, point - axis::up * 0.7f); }))
        return true;
    return std::ranges::any_of(roomPlans(), [&](const RoomPlan& plan) {
        return std::ranges::any_of(plan.areas, [&](const Area& area) {
            return area.between(plan.floor() - storey, plan.floor() + plan.height).contains(point);
        });
    });
}

}  // namespace

std::string Watch::whereAll(player::Item item) const {
    std::string found;
    for (const auto& object : app_.scene().objects()) {
        if (object->tag() != player::kindOf(item).tag) continue;
        const Vec3 at = object->position();
        found += fmt::format("; {} at {:.1f} {:.1f} {:.1f}{}{}", object->name(), at.x, at.y, at.z,
                             object->isActive() ? "" : " (off)",
                             object->layer() == common::layers::shotOnly ? " (look passes)" : "");
    }
    return found.empty() ? "; nothing bears its tag" : found;
}

void Watch::report(std::string_view what, bool own) {
    faults_ += own;
    fmt::print("{:7.1f} s  FAULT {}\n", app_.clock().gameTime(), what);
}

void Watch::enterHouse(const GameParts& parts, int layout) {
    if (scene_ == common::sceneNames::menu) ++tally_.trips;
    parts_ = &parts;
    layout_ = layout >= 1 && layout <= int(parts.layouts.size()) ? &parts.layouts[layout - 1] : nullptr;
    outside_ = taken_ = captured_ = gameOver_ = herStuck_ = false;
    awaitingControls_.reset();
    held_.reset();
    needed_.clear();
    day_ = 0;
    herStill_ = 0;
    if (layout_) {
        for (const puzzle::LaidItem& laid : *layout_) needed_[laid.item];
    }
}

void Watch::frame() {
    if (app_.sceneName() != scene_) {
        scene_ = app_.sceneName();
        fmt::print("{:7.1f} s  in the {}\n", app_.clock().gameTime(), scene_);
    }
    watchLog();
    watchScreen();
    if (!isInHouse()) {
        parts_ = nullptr;
        return;
    }
    watchBody();
    watchDays();
    watchItems();
    watchVorma();
}

bool Watch::isInHouse() const {
    return parts_ && app_.sceneName() == common::sceneNames::house && parts_->gameController;
}

void Watch::watchLog() {
    const auto& faults = app_.log().faults();
    for (; logFaults_ < faults.size(); ++logFaults_) report(fmt::format("in the log: {}", faults[logFaults_]), false);
}

void Watch::watchBody() {
    const SceneObject& body = *parts_->player.body;
    if (!body.isActive()) return;
    const Vec3 feet = body.get<CharacterMover>().feet();
    const bool outside = !isWithinWalls(feet);
    if (outside && !outside_)
        report(fmt::format("his feet are out of the house at {:.2f} {:.2f} {:.2f}", feet.x, feet.y, feet.z));
    outside_ = outside;
}

void Watch::watchDays() {
    const auto& days = parts_->gameController->get<daycycle::startNewDay>();
    const bool taken = parts_->player.body->get<player::PickUp>().playerTaken;
    const bool hasControls = parts_->player.body->isActive() && parts_->hud.optionsButton->isActive() && !taken;
    // Escaping takes him too, but leaves the house in the same breath.
    if (taken && !taken_ && day_ > 0) {
        ++tally_.captures;
        fmt::print("{:7.1f} s  capture on day {}{}\n", app_.clock().gameTime(), day_, captured_ ? " (again)" : "");
        captured_ = true;
        sinceCapture_ = 0;
    }
    taken_ = taken;

    const int day = int(days.daysCounter);
    if (day != day_) {
        if (day != day_ + 1)
            report(fmt::format("the day went from {} to {}", day_, day));
        else if (day_ > 0 && !captured_)
            report(fmt::format("day {} began with no capture", day));
        else if (day_ == 0 && captured_)
            report("a capture before the first morning");
        const bool morningFollows = day <= 5 || (day == 6 && days.allaTavelbitarOnPlace);
        if (morningFollows) awaitingControls_ = 0;
        gameOver_ = !morningFollows;
        captured_ = false;
        day_ = day;
    }
    if (captured_ && (sinceCapture_ += frameLength_) > longestNight) {
        report(fmt::format("day {} has not ended {:.0f} s after the capture", day_, longestNight));
        captured_ = false;
    }
    if (awaitingControls_) {
        if (hasControls)
            awaitingControls_.reset();
        else if ((*awaitingControls_ += frameLength_) > longestMorning) {
            report(fmt::format("the morning of day {} did not hand back the controls", day_));
            awaitingControls_.reset();
        }
    }
}

void Watch::watchItems() {
    if (day_ == 0) return;
    const auto& inventory = parts_->gameController->get<player::InventoryController>();
    const std::optional<player::Item> held = inventory.held();
    const std::optional<player::Item> letGo = held_ != held ? held_ : std::nullopt;
    const bool dropping = dropSeconds_ < 1 || taken_;
    dropSeconds_ += frameLength_;
    held_ = held;
    for (auto& [item, need] : needed_) {
        if (letGo == item) need.mustLie = dropping;
        // What a capture makes him drop is judged once the night is over; after the last one, nothing is.
        if (need.spent || captured_ || gameOver_) continue;
        std::erase_if(need.seen, [](const Ref<SceneObject>& lying) { return !lying; });
        bool here = held == item;
        for (const Ref<SceneObject>& lying : app_.scene().findAllByTag(player::kindOf(item).tag)) {
            if (lying->layer() == common::layers::shotOnly || !isOverFloor(lying->position())) continue;
            here = true;
            if (std::ranges::find(need.seen, lying) == need.seen.end()) need.seen.push_back(lying);
        }
        // What lies in a place that is switched off for a while, as the car while he sits in it, is still there.
        here = here || std::ranges::any_of(need.seen, [](const Ref<SceneObject>& lying) {
                   return lying->isOn() && !lying->isActive();
               });
        if (here) {
            need.counted = true;
            need.missing = 0;
            continue;
        }
        if (!need.counted || (need.missing += frameLength_) < itemInTransit) continue;
        // What leaves his hand by no drop and no capture went into a lock or a mechanism.
        if (need.mustLie)
            report(fmt::format("the {} can no longer be had{}", player::kindOf(item).tag, whereAll(item)));
        need.spent = true;
    }
}

void Watch::watchVorma() {
    const auto& her = *parts_->vorma.brain;
    const SceneObject& root = *parts_->vorma.root;
    const bool meansToMove = root.isActive() && her.isRunning() && !her.isKnockedOut() && !her.vormaLookUnderBed &&
                             !her.playerGetCaught && !her.attackingPlayer && !her.playerFallDeath &&
                             !her.waypointStop && !her.VormaSearching && !her.vormaInBastu && !taken_;
    const Vec3 at = root.position();
    if (!meansToMove || glm::distance(at, herAnchor_) > herStride) {
        herAnchor_ = at;
        herStill_ = 0;
        herStuck_ = false;
        return;
    }
    if ((herStill_ += frameLength_) > mostStandingStill && !herStuck_) {
        herStuck_ = true;
        const SceneObject* target = her.target.pointer();
        const Vec3 goal = target ? target->position() : at;
        report(fmt::format(
            "Vorma has stood for a minute at {:.1f} {:.1f} {:.1f}, meaning to move: toward {} at {:.1f} "
            "{:.1f} {:.1f}, pace {:.1f}{}{}{}{}",
            at.x, at.y, at.z, target ? target->name() : "nothing", goal.x, goal.y, goal.z, root.get<NavAgent>().speed,
            her.vormaIsFollow ? ", following him" : "", her.vormaHearObject || her.vormaHearPlayer ? ", hearing" : "",
            her.vormaSeeDoor || her.vormaSeeLockedDoor ? ", at a door" : "",
            her.stopSeeLockedDoor ? ", given up on a door" : ""));
    }
}

bool Watch::isBlack() const {
    const Vec2 screen(app_.input().screenSize());
    return std::ranges::any_of(app_.scene().all<Image>(), [&](const Image* image) {
        const Color color = image->color();
        const Rect rect = image->rect();
        return image->isRunning() && color.r + color.g + color.b < 0.05f && color.a * image->opacity() > 0.99f &&
               rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= screen.x && rect.y + rect.height >= screen.y;
    });
}

void Watch::watchScreen() {
    if (!isBlack()) {
        black_ = 0;
        return;
    }
    black_ += frameLength_;
    if (black_ > longestBlack && black_ - frameLength_ <= longestBlack)
        report(fmt::format("the screen has been black for {:.0f} s", longestBlack));
}

}  // namespace autoplay
