#pragma once

#include <vector>

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class CardsFactory;
class CardUI;
class GameResources;
class Image;
class RoomsFactory;
class RoomView;
class Text;

/// The most that a room can earn at each of its three levels, and what stands between it and the next.
class StatisticWindowItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void UpdateLocalization();
    void Redraw(const RoomView& room);

private:
    /// One level's widgets.
    struct Column {
        Link<Image> Picture;
        Link<Image> TitlePlate;
        Link<Text> LevelText;
        Link<Text> Value;
        Link<Image> Slider; ///< Leads here from the level before.
        Link<Node> UpgradeMark;
        Link<Node> ManagerPlate;
        Link<Image> ManagerImage;
        Link<Text> ManagerLevel;

        void Describe(Fields& fields);
    };

    Column& ColumnOf(int level) { return _columns[level - 1]; }
    void RedrawColumn(const RoomView& room, const CardUI* card, int level);
    void SetVisualByLevelOne(const RoomView& room, const CardUI& card);
    /// Draws the level that the room would be built to next.
    void SetNextLevel(const RoomView& room, const CardUI& card);
    void ShowManagerLvlContainer(const RoomView& room, int level);

    Inject<CardsFactory> _cards;
    Inject<GameResources> _resources;
    Inject<RoomsFactory> _rooms;

    Link<Text> _title;
    std::vector<Column> _columns;
    Color _defaultColor;
    Color _closedColor;
    Color _needManagerColor;
};

} // namespace qa
