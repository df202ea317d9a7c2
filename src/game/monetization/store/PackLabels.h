#pragma once

#include "engine/scene/Component.h"

namespace qa {

class Text;

/// The name, the description and the boast on a pack's card. Each may be left out.
class PackLabels {
public:
    void Describe(Fields& fields);
    void Localize(int offerId) const;

private:
    Link<Text> _packName;
    Link<Text> _packDesc;
    Link<Text> _packValue;
};

} // namespace qa
