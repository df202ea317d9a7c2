#include "check-content/LevelChecks.h"

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Templates.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

void CheckLevel(const std::string& id) {
    const auto* level = Resolve<Templates>().Prototype(id).Get<LevelView>();
    if (level == nullptr) {
        throw BadValue("a level needs a LevelView on its root");
    }
    if (LevelSystem::TemplateOf(level->Id()) != id) {
        throw ContentError(level->Source(), fmt::format("{} says that it is location {}", id, level->Id()));
    }
}

} // namespace

void CheckLevels(Mistakes& mistakes) {
    const auto& content = Resolve<ContentLibrary>();
    const std::string first = LevelSystem::TemplateOf(FirstLocation.Id);
    if (content.Find(ContentLibrary::TemplateKind, first) == nullptr) {
        mistakes.Add(fmt::format("there is no template {}", first));
    }
    for (const std::string& id : content.Ids(ContentLibrary::TemplateKind)) {
        if (id.starts_with(LevelSystem::TemplatePrefix)) {
            mistakes.Try(content.Find(ContentLibrary::TemplateKind, id)->where, [&id] { CheckLevel(id); });
        }
    }
}

} // namespace qa
