#pragma once

#include <initializer_list>
#include <string>

#include "engine/object/Handle.h"
#include "game/core/BaseView.h"

namespace qa {

class VisualView;

/// Something that a character can show, carry or put down, and a socket for other such things.
class CharacterItemView : public BaseView {
public:
    /// The first with that key on or below the node, active or not; null when there is none.
    static CharacterItemView* Find(const Node& node, std::string_view key);

    void Describe(Fields& fields) override;

    /// The kind of thing, or the kind that the socket takes.
    const std::string& Key() const { return _key; }
    /// Shows it if its key is among these, and hides it otherwise.
    void Show(std::initializer_list<std::string_view> keys);
    /// Shows that variant of its first visual, if it has one.
    virtual void ShowSkin(int id);

private:
    std::string _key;
    Link<VisualView> _visual;
};

} // namespace qa
