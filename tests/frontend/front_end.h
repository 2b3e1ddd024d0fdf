/*
 * Gives the front-end tests a stage with the real scenes and a finger to tap them with. Settings
 * are stored in the constructor, before a scene can read them, and links and adverts end up in
 * lists that a test compares.
 */
#pragma once

#include "common/script.h"
#include "platform/core/files.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/ui/dropdown.h"
#include "scenes/scenes.h"
#include "support/stage.h"

using Stored = std::vector<std::pair<std::string_view, int>>;
using Lines = std::vector<std::string>;

/// The real scenes, none of them open yet, on a host that only notes what is asked of it.
class FrontEnd : public Stage {
public:
    // By default consent counts as answered, so the menu opens without the question; passing an
    // empty list brings it back.
    explicit FrontEnd(const Stored& stored = {{common::keys::consentAnswered, 1}})
        : Stage({.bakedFolder = bakedFolderBesideProgram()}) {
        for (const auto& [key, value] : stored) settings().set(key, value);
        // These callbacks hold this object's address, so it must stay where it was built. The
        // online flag is read at each call and can be changed during a test.
        host().browser = [this](const std::string& url) { opened.push_back(url); };
        host().reachability = [this] { return online ? Reachability::localNetwork : Reachability::notReachable; };
        host().advertising = std::make_unique<Noting>(advertising);
        scenes::defineScenes(*this);
    }

    Lines opened, advertising;
    bool online = true;

    void open(std::string_view sceneName) {
        openScene(sceneName);
        run(0.05_s);
    }
    bool shows(std::string_view name) { return scene().findByName(name) != nullptr; }
    template <class T>
    T& the(std::string_view name) {
        return scene().named(name).get<T>();
    }

    // The frame between down and up lets the interface see the press before the release; the two
    // after it let the result of the tap settle.
    void tapAt(Vec2 point) {
        input().fingerDown(1, point);
        frame();
        input().fingerUp(1);
        frame();
        frame();
    }
    /// Where it lies, whether it shows or not.
    void tap(std::string_view name) { tapAt(the<Widget>(name).rect().centre()); }
    // The entry's place is asked for only after the first tap has opened the list. On a list
    // already open that tap would close it.
    void choose(std::string_view dropdown, int entry) {
        tap(dropdown);
        tapAt(the<Dropdown>(dropdown).entryRect(entry).centre());
    }

private:
    struct Noting : Advertising {
        explicit Noting(Lines& lines) : calls(lines) {}
        void initialise() override { calls.push_back("initialise"); }
        void showFullScreen() override { calls.push_back("show"); }

        Lines& calls;
    };
};
