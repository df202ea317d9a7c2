/*
 * Loads every id of every kind the content library lists, through a table that pairs each kind
 * with its loader. A loader reports a mistake by throwing, so each load runs inside a Try call
 * that carries the place of the definition. A kind without a table row is reported once for each
 * id it holds.
 */
#include "check-content/DefinitionChecks.h"

#include <array>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/Sound.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/Sprites.h"
#include "game/data/GameResources.h"

namespace qa {

namespace {

/// `load` throws for a mistake.
struct KindCheck {
    std::string_view kind;
    void (*load)(std::string_view id);
};

/// Every kind of definition has a row here.
constexpr auto KindChecks = std::to_array<KindCheck>({
    {ContentLibrary::TemplateKind, [](std::string_view id) { Resolve<Templates>().Build(id); }},
    {"model", [](std::string_view id) { Resolve<Meshes>().Get(id); }},
    {AnimationClips::Kind, [](std::string_view id) { Resolve<AnimationClips>().Get(id); }},
    {Sprites::Kind, [](std::string_view id) { Sprites::Check(Resolve<Sprites>().Get(id)); }},
    {Sound::Kind, [](std::string_view id) { Sound::Load(Resolve<ContentLibrary>(), id); }},
    {GameResources::Kind, [](std::string_view id) { Resolve<ContentLibrary>().Expand(GameResources::Kind, id); }},
});

} // namespace

void CheckDefinitions(Mistakes& mistakes) {
    const ContentLibrary& content = Resolve<ContentLibrary>();
    for (const std::string& kind : content.Kinds()) {
        // The row is looked up once for a kind and serves all its ids. It may be end(), so it is
        // dereferenced only in the else branch below.
        const auto* check = std::ranges::find(KindChecks, kind, &KindCheck::kind);
        for (const std::string& id : content.Ids(kind)) {
            // Find needs no null test here, because the id was just listed by the same library
            // under the same kind.
            const SourceLocation where = content.Find(kind, id)->where;
            if (check == KindChecks.end()) {
                mistakes.Add(where, fmt::format("<{}> is no kind of definition", kind));
            } else {
                mistakes.Try(where, [&] { check->load(id); });
            }
        }
    }
}

} // namespace qa
