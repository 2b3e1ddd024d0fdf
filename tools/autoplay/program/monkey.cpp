/*
 * Plays the game by chance, scene by scene: play chooses between playHouse, playMenu and stray
 * taps, and a SceneChanged thrown from beneath brings it back to choose again. In the house a
 * weighted roll picks one habit at a time. Buttons are mostly pressed through tap, which uses
 * thumbs_ and counts in the tally of watch_. The choices come from dice_, seeded once, so adding
 * or moving a draw changes all that follows it. makeTrips stands apart: it follows one fixed path
 * between menu and house, and throws when a step fails.
 */
#include "program/monkey.h"

#include <fmt/format.h>

#include "antagonist/vorma.h"
#include "common/settings.h"
#include "driving/ways.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/interface.h"
#include "player/items/item_table.h"
#include "scenes/house/plan/stairs.h"

namespace autoplay {
namespace {

using namespace scenes;
using player::Item;

/// Of the menu's buttons only this one ends the game itself rather than a run of it.
constexpr std::string_view quitButton = "QuitButton";
/// Longer than any loading, film or morning between a button and the next screen with buttons.
constexpr float longestWait = 180;
constexpr Item weapons[] = {Item::armborst, Item::oldShotgun, Item::pepperspray, Item::remote};

// The walk starts at the object itself, so a thing counts as under itself.
bool isUnder(const SceneObject& object, const SceneObject& parent) {
    for (const SceneObject* up = &object; up; up = up->parent()) {
        if (up == &parent) return true;
    }
    return false;
}

/// A point on the floor of a room, clear of its walls.
Vec3 anywhereIn(const RoomPlan& room, Random& dice) {
    const Area& area = room.areas[std::size_t(dice.range(0, int(room.areas.size())))];
    // The margin is 0.6 unless the side is shorter than 1.8; then it is a third of the side, so
    // that the low end stays below the high one. A side from 0 to 3 gives 0.6 to 2.4, and one from
    // 0 to 0.9 gives 0.3 to 0.6.
    const auto across = [&](float low, float high) {
        const float margin = std::min(0.6f, (high - low) / 3);
        return dice.between(low + margin, high - margin);
    };
    return {across(area.west, area.east), room.floor(), across(area.south, area.north)};
}

}  // namespace

void Monkey::note(std::string_view what) const {
    if (!isIn(common::sceneNames::house)) return void(fmt::print("{:7.1f} s  {}\n", app_.clock().gameTime(), what));
    const Vec3 feet = pilot_.feet();
    const auto room = driving::roomAt(feet);
    fmt::print("{:7.1f} s  {}  ({} {:.1f} {:.1f} {:.1f})\n", app_.clock().gameTime(), what,
               room ? planOf(*room).name : "doorway", feet.x, feet.y, feet.z);
}

void Monkey::play() {
    while (true) {
        try {
            if (isIn(common::sceneNames::house)) {
                // The bot is made anew for each stay, because it works on the parts of the house
                // that is loaded now. playHouse never returns, so only an exception ends the stay.
                driving::Bot bot(pilot_, house_());
                playHouse(bot);
            } else if (isIn(common::sceneNames::menu)) {
                playMenu();
            } else {
                // The splash and the ending play by themselves.
                tapAny(reachable());
                pilot_.wait(1);
            }
        } catch (const SceneChanged&) {
        }
    }
}

void Monkey::playHouse(driving::Bot& bot) {
    while (true) {
        if (!bot.hasControls()) {
            fidget(bot);
            continue;
        }
        // How often he does each, out of a hundred.
        const std::pair<float, std::function<void()>> habits[] = {
            {30, [&] { roam(bot); }},         {20, [&] { tapAny(reachable()); }},
            {8, [&] { dropSomewhere(bot); }}, {8, [&] { hide(bot); }},
            {8, [&] { fire(bot); }},          {8, [&] { chord(); }},
            {6, [&] { crouch(); }},           {5, [&] { pause(); }},
            {4, [&] { holdAny(); }},          {3, [&] { lookAbout(); }},
        };
        // The weights add up to 100, and each is taken off the roll until it drops below zero: 55
        // goes to 25, then 5, then -3, which is dropSomewhere. If one weight is changed, another
        // must make up for it, or some rolls will choose nothing or the last habits will come up
        // less often.
        float roll = dice_.between(0, 100);
        for (const auto& [often, habit] : habits) {
            if ((roll -= often) >= 0) continue;
            habit();
            break;
        }
    }
}

void Monkey::holdAny() {
    const std::vector<Control*> controls = reachable();
    if (controls.empty()) return;
    if (!thumbs_.putFingerOn(controls[std::size_t(dice_.range(0, int(controls.size())))]->self())) return;
    ++watch_.tally().presses;
    pilot_.wait(dice_.between(0.3f, 4));
    thumbs_.liftFinger();
    pilot_.wait(2 * pilot_.frameLength);
}

void Monkey::crouch() {
    ++watch_.tally().crouches;
    tap(common::names::crouchButton);
}

void Monkey::fidget(driving::Bot& bot) {
    const SceneObject* resume = app_.scene().findByName("ResumeButton");
    if (resume && dice_.chance(0.8f)) {
        // Paused by a stray press: mostly he plays on, now and then he leaves.
        pilot_.wait(dice_.between(0.2f, 3));
        tap(dice_.chance(0.9f) ? "ResumeButton" : "LeaveButton");
        return;
    }
    if (dice_.chance(0.2f)) tapAny(reachable());
    // Returns as soon as he has his controls, and after a short while in any case, so that
    // playHouse can look again and a pause that has opened meanwhile is noticed.
    pilot_.waitUntil([&] { return bot.hasControls(); }, dice_.between(0.3f, 2));
}

void Monkey::roam(driving::Bot& bot) {
    ++watch_.tally().walks;
    const auto rooms = roomPlans();
    const RoomPlan& room = rooms[std::size_t(dice_.range(0, int(rooms.size())))];
    bot.goTo(anywhereIn(room, dice_));
    lookAbout();
}

void Monkey::lookAbout() {
    for (int glance = dice_.range(1, 4); glance > 0; --glance) {
        pilot_.lookAt(pilot_.eye() + Vec3{dice_.spread(2), dice_.spread(1.2f), dice_.spread(2)});
    }
}

void Monkey::grab(driving::Bot& bot) {
    std::vector<Item> lying;
    for (const Item item : player::allItems) {
        if (player::fillsHand(item) && !app_.scene().findAllByTag(player::kindOf(item).tag).empty())
            lying.push_back(item);
    }
    if (lying.empty()) return;
    const Item item = lying[std::size_t(dice_.range(0, int(lying.size())))];
    if (bot.fetch(item)) note(fmt::format("took the {}", player::kindOf(item).tag));
}

void Monkey::dropSomewhere(driving::Bot& bot) {
    const GameParts& house = house_();
    if (dice_.chance(0.7f)) grab(bot);
    const auto flights = stairs().flights;
    // One roll settles the place: below 0.3 the middle of a flight of stairs, then the winch, the
    // yard or a crawl space, and from 0.8 up wherever he stands. Without any flights the lowest
    // rolls pass on to the winch. The answers of goTo are not looked at, so he lets go wherever he
    // has got to.
    const float roll = dice_.unit();
    if (roll < 0.3f && !flights.empty()) {
        const Flight& flight = flights[std::size_t(dice_.range(0, int(flights.size())))];
        bot.goTo(flight.pose().apply({0, flight.style.rise / 2, flight.style.run / 2}));
    } else if (roll < 0.5f) {
        bot.goTo(house.well.winch->position() + Vec3{dice_.spread(1.5f), 0, dice_.spread(1.5f)});
    } else if (roll < 0.7f) {
        bot.goTo(anywhereIn(planOf(RoomId::yard), dice_));
    } else if (roll < 0.8f) {
        constexpr RoomId crawlSpaces[] = {RoomId::crawlSpace, RoomId::hidingHole, RoomId::duct, RoomId::coalCrawl};
        bot.goTo(anywhereIn(planOf(crawlSpaces[dice_.range(0, int(std::size(crawlSpaces)))]), dice_));
    }
    pilot_.lookAt(pilot_.eye() + Vec3{dice_.spread(1), -dice_.unit(), dice_.spread(1)});
    // Read before the press, since afterwards his hand could no longer tell what he let go.
    const auto held = house.gameController->get<player::InventoryController>().held();
    if (tap("DropButton")) {
        if (held) note(fmt::format("dropped the {}", player::kindOf(*held).tag));
        ++watch_.tally().drops;
        watch_.dropped();
    }
}

void Monkey::hide(driving::Bot& bot) {
    const GameParts& house = house_();
    std::vector<Vec3> places;
    for (const HidingPlace& bed : house.hiding.beds) places.push_back(bed.comeOut.position);
    for (const HidingPlace& coffin : house.hiding.coffins) places.push_back(coffin.comeOut.position);
    places.push_back(house.hiding.wardrobe.zone->position());
    places.push_back(house.car.doorstep->position());
    const std::vector<Vec3> crawlSpaces = {anywhereIn(planOf(RoomId::crawlSpace), dice_),
                                           anywhereIn(planOf(RoomId::hidingHole), dice_),
                                           anywhereIn(planOf(RoomId::duct), dice_)};
    places.insert(places.end(), crawlSpaces.begin(), crawlSpaces.end());
    const Vec3 place = places[std::size_t(dice_.range(0, int(places.size())))];
    if (!bot.goTo(place)) return;
    // A reachable button in this group is the sign that he can hide here; with none, the try ends
    // without being counted.
    if (!tapAny(reachableUnder(*house.hud.bedGroup))) return;
    ++watch_.tally().hides;
    note("hid");
    // He peeps about, and comes out when he has had enough, if she lets him.
    pilot_.wait(dice_.between(1, 20));
    lookAbout();
    tapAny(reachableUnder(*house.hud.bedGroup));
}

void Monkey::fire(driving::Bot& bot) {
    const GameParts& house = house_();
    const Item weapon = weapons[dice_.range(0, int(std::size(weapons)))];
    // Half the time he does without the chosen weapon if he has not got it. The triggers gathered
    // below are not tied to the choice, so any that can be reached may be pressed.
    if (!bot.holds(weapon) && dice_.chance(0.5f)) bot.fetch(weapon);
    bot.load(weapon);
    const SceneObject& her = *house.vorma.eye;
    if (her.isActive()) pilot_.lookAt(her.position());
    std::vector<Control*> triggers = reachableUnder(*house.hud.fireButtonHolder);
    const auto others = reachableUnder(*house.hud.remoteAndSprayButtonParent);
    triggers.insert(triggers.end(), others.begin(), others.end());
    if (tapAny(triggers)) {
        ++watch_.tally().shots;
        note("fired");
    }
}

void Monkey::chord() {
    ++watch_.tally().chords;
    const std::vector<Control*> buttons = reachable();
    Control* button = buttons.empty() ? nullptr : buttons[std::size_t(dice_.range(0, int(buttons.size())))];
    const Vec2 push = Vec2{dice_.spread(1), dice_.spread(1)};
    const Vec2 turn = Vec2{dice_.spread(4), dice_.spread(2)};
    // Push and turn are drawn once and kept for the whole chord, though the view is dragged in
    // only some of the frames. With 40 frames the button goes down at frame 20 and is held for the
    // remaining 20.
    const int frames = int(dice_.between(0.3f, 1.5f) / pilot_.frameLength);
    for (int frame = 0; frame < frames; ++frame) {
        thumbs_.pushStick(push);
        if (dice_.chance(0.7f)) thumbs_.dragView(turn);
        // Midway the third finger comes down on a button, and stays there to the end.
        if (button && frame == frames / 2 && thumbs_.putFingerOn(button->self())) ++watch_.tally().presses;
        pilot_.wait(pilot_.frameLength);
    }
    thumbs_.liftFinger();
    thumbs_.releaseStick();
    thumbs_.releaseView();
    pilot_.wait(3 * pilot_.frameLength);
}

void Monkey::pause() {
    if (!tap("OptionsButton")) return;
    ++watch_.tally().pauses;
    pilot_.wait(dice_.between(0.1f, 8));
    if (dice_.chance(0.3f)) tapAny(reachable());
    const bool leaving = dice_.chance(0.15f);
    // Written before the press: leaving changes the scene, and SceneChanged may then come out of
    // tap, so that nothing after it would run.
    note(leaving ? "paused, and left" : "paused");
    tap(leaving ? "LeaveButton" : "ResumeButton");
}

void Monkey::playMenu() {
    const float roll = dice_.unit();
    // With no PlayButton to press, a low roll falls through to the tests below: 0.2 starts a game
    // if it can, and otherwise tries AcceptButton. From 0.8 up he only waits.
    if (roll < 0.4f && tap("PlayButton")) {
        if (dice_.chance(0.4f)) setSettings();
        if (tap("ContinueButton")) {
            pilot_.waitUntil([&] { return !isIn(common::sceneNames::menu); }, longestWait);
        }
        return;
    }
    if (roll < 0.5f)
        tap("AcceptButton");
    else if (roll < 0.8f)
        tapAny(reachable());
    pilot_.wait(dice_.between(0.1f, 1));
}

void Monkey::setSettings() {
    const SceneObject* settings = app_.scene().findByName("Settings");
    if (!settings) return;
    if (dice_.chance(0.6f)) {
        for (Dropdown* choice : settings->allInTree<Dropdown>()) {
            if (choice->self().name() != "Difficulty") continue;
            if (!tap(*choice)) continue;
            const Vec2 entry = choice->entryRect(dice_.range(0, choice->count())).centre();
            // The entry is touched by its position through the app's input, not through thumbs_ or
            // tap, so this press is not in the tally.
            app_.input().fingerDown(99, entry);
            pilot_.wait(pilot_.frameLength);
            app_.input().fingerUp(99);
            pilot_.wait(2 * pilot_.frameLength);
        }
    }
    if (dice_.chance(0.4f)) tap("Nightmare");
    for (int press = dice_.range(0, 3); press > 0; --press) tapAny(reachableUnder(*settings));
}

void Monkey::makeTrips(int trips, const std::function<void(int)>& afterTrip) {
    for (int trip = 1; trip <= trips;) {
        try {
            // The answer is ignored, for this button need not show; the two after it must.
            tap("AcceptButton");
            if (!tap("PlayButton") || !tap("ContinueButton")) throw std::runtime_error("the menu did not lead on");
            // The test never holds, so the wait can end well only by SceneChanged. If the limit
            // passes first, the throw below ends all the trips, since neither handler here catches
            // it.
            pilot_.waitUntil([&] { return false; }, longestWait);
            throw std::runtime_error("the house did not load");
        } catch (const SceneChanged&) {
        }
        try {
            const GameParts& house = house_();
            driving::Bot bot(pilot_, house);
            if (!pilot_.waitUntil([&] { return bot.hasControls(); }, longestWait))
                throw std::runtime_error("the first morning did not hand over the controls");
            if (!tap("OptionsButton") || !tap("LeaveButton")) throw std::runtime_error("the pause did not lead out");
            pilot_.waitUntil([&] { return false; }, longestWait);
            throw std::runtime_error("the menu did not load");
        } catch (const SceneChanged&) {
        }
        // The number goes up only here, after the way in and the way out, so afterTrip is told 1,
        // 2 and so on up to `trips`.
        afterTrip(trip++);
    }
}

std::vector<Control*> Monkey::reachable() const {
    std::vector<Control*> found;
    for (Control* control : app_.scene().all<Control>()) {
        // Asking what lies at the centre leaves out a control that another widget covers there.
        // The quit button is left out so that no stray tap ends the game.
        if (control->isRunning() && control->self().name() != quitButton &&
            app_.ui().widgetAt(control->rect().centre()) == control)
            found.push_back(control);
    }
    return found;
}

std::vector<Control*> Monkey::reachableUnder(const SceneObject& parent) const {
    std::vector<Control*> found = reachable();
    std::erase_if(found, [&](const Control* control) { return !isUnder(control->self(), parent); });
    return found;
}

bool Monkey::tap(Control& control) {
    // False means that no finger went down, and then nothing is counted. Once it is down, frames
    // pass in both waits, so SceneChanged can come out of here before the answer does.
    if (!thumbs_.putFingerOn(control.self())) return false;
    ++watch_.tally().presses;
    pilot_.wait(pilot_.frameLength * float(dice_.range(1, 4)));
    thumbs_.liftFinger();
    pilot_.wait(2 * pilot_.frameLength);
    return true;
}

bool Monkey::tap(std::string_view name) {
    const SceneObject* object = app_.scene().findByName(name);
    // A name that is not in the scene, or whose object has no Control, gives false just as a
    // failed touch does, so callers may try buttons that need not be there.
    Control* control = object ? object->tryGet<Control>() : nullptr;
    return control && tap(*control);
}

bool Monkey::tapAny(const std::vector<Control*>& controls) {
    if (controls.empty()) return false;
    return tap(*controls[std::size_t(dice_.range(0, int(controls.size())))]);
}

}  // namespace autoplay
