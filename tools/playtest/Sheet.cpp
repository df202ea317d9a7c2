/*
 * Builds the sheet by walking the names from `WindowNames`, opening each window on an otherwise
 * empty screen and sorting it by the outcome of the opening. A window that shows is checked for
 * layout flaws, and so are its further tabs; a name that does not show goes into one of three
 * lists. `ToJson` then turns the collected lists into a single line.
 */
#include "playtest/Sheet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "game/ui/framework/windows/WindowTabView.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "playtest/Layout.h"
#include "playtest/SimulatedApp.h"
#include "playtest/WindowOpenings.h"

namespace qa {

namespace {

/// Long enough for a tab's contents to come in.
constexpr double TabSeconds = 0.6;

bool IsHudPart(std::string_view name) {
    const auto& all = Resolve<WindowsSystem>().AllWindows();
    return std::ranges::any_of(
        all, [&](const BaseWindow* window) { return window->IsHud() && TypeName(typeid(*window)) == name; });
}

} // namespace

std::string Sheet::ToJson() const {
    nlohmann::ordered_json json = {
        {"pictures", pictures}, {"elsewhere", elsewhere}, {"not_yet", notYet}, {"unopened", unopened}};
    // Set up front, so that a sheet without flaws still prints an empty object here. `flaws` holds
    // an entry for each picture taken, and the clean ones are dropped below.
    json["flaws"] = nlohmann::ordered_json::object();
    for (const auto& [picture, list] : flaws) {
        if (!list.empty()) {
            json["flaws"][picture] = list;
        }
    }
    // With `replace`, a name that is not valid UTF-8 is printed with substitute characters instead
    // of making `dump` throw.
    return nlohmann::ordered_json{{"sheet", json}}.dump(-1, ' ', false,
                                                        nlohmann::ordered_json::error_handler_t::replace);
}

Sheet TakeSheet(SimulatedApp& app, const std::filesystem::path* folder) {
    Sheet sheet;
    const auto take = [&](const std::string& picture, const BaseWindow& window) {
        sheet.pictures.push_back(picture);
        sheet.flaws[picture] = LayoutFlaws(window.GetNode());
        // Without a folder nothing is drawn, as the layout check reads the nodes alone.
        if (folder != nullptr) {
            app.Screenshot().SavePng(*folder / (picture + ".png"));
        }
    };
    if (folder != nullptr) {
        std::filesystem::create_directories(*folder);
    }
    for (const std::string& name : WindowNames()) {
        if (IsHudPart(name)) {
            continue;
        }
        CloseEveryWindow(app);
        const WindowOpening outcome = OpenAsMet(app, name);
        if (outcome != WindowOpening::Shown) {
            (outcome == WindowOpening::NotHere  ? sheet.elsewhere
             : outcome == WindowOpening::NotYet ? sheet.notYet
                                                : sheet.unopened)
                .push_back(name);
            continue;
        }
        // `Shown` is what allows the dereference: the other outcomes have already moved on to the
        // next name.
        BaseWindow& window = *FindWindow(name);
        take(name, window);
        const std::vector<WindowTabView*> tabs = window.GetNode().FindAllInChildren<WindowTabView>();
        // The first tab gets no picture of its own: a window W with tabs A, B and C gives W, W-B
        // and W-C.
        for (std::size_t i = 1; i < tabs.size(); ++i) {
            window.SelectTab(*tabs[i]);
            app.Play(TabSeconds);
            take(name + "-" + tabs[i]->GetNode().Name(), window);
        }
    }
    CloseEveryWindow(app);
    return sheet;
}

} // namespace qa
