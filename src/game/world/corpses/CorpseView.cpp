/*
 * Uses the skin id as an index into the effect list: the effect at that index plays and the others
 * stop. An id past the list, such as 3 with three effects, stops them all.
 */
#include "game/world/corpses/CorpseView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace qa {

QA_COMPONENT(CorpseView);

void CorpseView::Describe(Fields& fields) {
    CharacterItemView::Describe(fields);
    fields("effects", _fxConfigs);
}

void CorpseView::ShowSkin(int id) {
    GetNode().SetActive(true);
    CharacterItemView::ShowSkin(id);
    for (int skin = 0; skin < std::ssize(_fxConfigs); ++skin) {
        if (ParticleSystem* effect = _fxConfigs[skin]) {
            skin == id ? effect->Play() : effect->Stop();
        }
    }
}

} // namespace qa
