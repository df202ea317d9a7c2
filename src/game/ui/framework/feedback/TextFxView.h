#pragma once

#include <string_view>

#include "game/core/BaseView.h"

namespace qa {

class Text;

/// A few words or a figure that float up and fade.
class TextFxView : public BaseView {
public:
    void Describe(Fields& fields) override;

    void Show(std::string_view value);

private:
    Link<Text> _text;
};

} // namespace qa
