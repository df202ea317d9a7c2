#pragma once

#include "engine/object/Inject.h"
#include "game/data/types/AdPlacement.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class PiggyBankSystem;
class Text;

/// "+5 gems": what an ad of this placement adds to the piggy bank, shown only where it adds something.
class PiggyBankInfoView : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void RepaintActive(AdPlacement placement);

private:
    Inject<PiggyBankSystem> _bank;
    Link<Text> _text;
};

} // namespace qa
