/*
 * Builds the interface pictures and texts for the mornings and for the player's wounds, and hands
 * references to them to the scripts that will show them. `addMorningScreens` fills a
 * `startNewDay`, going through the caption table, the lasting blood and the notices;
 * `addBloodOverlays` fills a `playerInBeartrap`. Pictures are made through `addImage`, apart from
 * the black screen, which has no texture. What is made here starts unseen in one of several ways:
 * the object inactive, the opacity at zero or the text disabled.
 */
#include "scenes/days/screens.h"

#include "antagonist/gone_notice.h"
#include "art/interface/day_screens.h"
#include "daycycle/notice.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace daycycle;
using Days = startNewDay;

// Each row ties a caption to the two `Days` members that receive it, so a new caption needs a row
// here and both members there. Day 5 has two rows with the same number and title but different
// words, names and members.
constexpr struct {
    const char* name;
    Ref<Image> Days::*picture;
    Ref<SceneObject> Days::*holder;
    int day;
    const char *title, *words;
} captions[] = {
    {"Day1Text", &Days::day1, &Days::day1Text, 1, "Day 1", "Walk softly. She hears everything."},
    {"Day2Text", &Days::day2, &Days::day2Text, 2, "Day 2", "Someone has tucked you in."},
    {"Day3Text", &Days::day3, &Days::day3Text, 3, "Day 3", "Keys were turning in the night."},
    {"Day4Text", &Days::day4, &Days::day4Text, 4, "Day 4", "She has stopped changing the sheets."},
    {"Day5Text", &Days::day5, &Days::day5Text, 5, "Day 5", "She sat up late with the painting."},
    {"LastDayText", &Days::day5LastDay, &Days::day5LastDayText, 5, "Day 5", "The last day. She has been digging."},
    {"Day6Text", &Days::day6, &Days::day6Text, 6, "Day 6", "A borrowed day. There is no other."},
};

Image& addImage(SceneObject& parent, std::string_view name, const TextureRecipe& picture, const Placement& where) {
    SceneObject& object = parent.addChild(name);
    object.add<UiRect>(where);
    return object.add<Image>(parent.scene().load(picture));
}

/// Two small pictures: they stay for the rest of the run, and a whole screen of blending would be dear.
SceneObject& addLastingBlood(SceneObject& root) {
    // The parent has no picture of its own. It is the object kept in `bloodscreenDay4`, so one
    // switch governs both corners.
    SceneObject& blood = root.addChild("BloodScreenDay4");
    blood.setActive(false);
    addImage(blood, "Left", art::bloodFromBrow(0),
             {.anchor = anchor::topLeft, .offset = {-110, 0}, .size = {560, 280}, .order = screenOrder::blood});
    addImage(blood, "Right", art::bloodFromBrow(1),
             {.anchor = anchor::topRight, .offset = {-40, 0}, .size = {380, 190}, .order = screenOrder::blood});
    return blood;
}

void addNotices(const HudParts& hud, Days& days) {
    days.haveToLeaveText = hud::addHint(*hud.texts, "HaveToLeaveText", "I have to get out. Four days are left.", 1);
    days.haveToLeaveText->add<PassingNotice>(5.0f);

    days.VormaMessage = hud::addHint(*hud.root, "VormaMessage", "Vorma is away.\nLearn the house while you can.");
    // Replaces the whole placement of the hint. Order 6 lifts the message over the black screen at
    // 5.
    days.VormaMessage->get<UiRect>().placement = {.size = {900, 100}, .order = screenOrder::caption};
    days.VormaMessage->add<PassingNotice>(4.0f);

    SceneObject& extraDay = hud::addHint(*hud.texts, "ExtraDayText", "The painting is whole. I have one day more.", 1);
    // The text is disabled but the object is active, so nothing is seen while `VormaGoneText`,
    // which holds that text, sits on an active object.
    extraDay.get<Text>().setEnabled(false);
    extraDay.add<antagonist::VormaGoneText>().text = extraDay.get<Text>();
    extraDay.setActive(true);
    days.playerGetExtraDay = extraDay;
}

}  // namespace

Image& addBlackScreen(const HudParts& hud, std::string_view name, int order) {
    SceneObject& screen = hud.root->addChild(name);
    screen.add<UiRect>(Placement{.stretch = {1, 1}, .order = order});
    // The sprite is empty, so only the black tint fills the stretched rectangle.
    return screen.add<Image>(Sprite(), rgb(0x000000));
}

void addMorningScreens(const HudParts& hud, Days& days) {
    days.blackScreenTexture = addBlackScreen(hud, "BlackScreen", screenOrder::black);
    for (const auto& row : captions) {
        Image& picture = addImage(*hud.root, row.name, art::dayCaption(row.day, row.title, row.words),
                                  {.size = {840, 280}, .order = screenOrder::caption});
        // A caption stays active and is hidden by opacity alone, so whoever shows it has to raise
        // the opacity.
        picture.setOpacity(0);
        // The row's member pointers choose the fields: for "Day1Text" this sets `days.day1` to the
        // image and `days.day1Text` to the object that carries it.
        days.*row.picture = picture;
        days.*row.holder = picture.self();
    }
    days.bloodscreenDay4 = addLastingBlood(*hud.root);
    addNotices(hud, days);
}

void addBloodOverlays(const HudParts& hud, player::playerInBeartrap& overlays) {
    // The last two parameters are references to the script's own fields, so the assignments below
    // land in `overlays`. The image has to be set first, as the object is reached through it.
    const auto add = [&](std::string_view name, art::Gore kind, Ref<Image>& image, Ref<SceneObject>& object) {
        image = addImage(*hud.root, name, art::bloodOverlay(kind), {.stretch = {1, 1}, .order = screenOrder::blood});
        object = image->self();
        object->setActive(false);
    };
    add("BloodScreen", art::Gore::wound, overlays.bloodScreen, overlays.bloodScreenTexture);
    add("BloodScreenHit", art::Gore::blow, overlays.bloodScreenHit, overlays.bloodScreenHitTexture);
    add("BloodScreenBiten", art::Gore::bite, overlays.bloodScreenBiten, overlays.bloodScreenBitenTexture);
}

}  // namespace scenes
