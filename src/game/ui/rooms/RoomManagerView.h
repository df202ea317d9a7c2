#pragma once

#include "game/ui/framework/BaseUIView.h"

namespace qa {

class CardUI;
class Image;
class Text;

/// The portrait of a room's manager: missing, waiting to be assigned, or at work with a level and a bonus.
class RoomManagerView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// Null for a room that has no manager.
    void Redraw(const CardUI* card);

private:
    Link<Image> _avatar;
    Link<Image> _emptyAvatar;
    Link<Node> _unassignedBack;
    Link<Node> _characterBadge;
    Link<Node> _incomeContainer;
    Link<Node> _lvlContainer;
    Link<Text> _currentIncome;
    Link<Text> _cardLevel;
};

} // namespace qa
