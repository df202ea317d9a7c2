#pragma once

#include <vector>

#include "game/world/views/CharacterItemView.h"

namespace qa {

class ParticleSystem;

/// A corpse as it is seen and carried. Its skin tells how it has been treated.
class CorpseView : public CharacterItemView {
public:
    void Describe(Fields& fields) override;
    void ShowSkin(int id) override;

private:
    /// By skin; a skin may have none.
    std::vector<Link<ParticleSystem>> _fxConfigs;
};

} // namespace qa
