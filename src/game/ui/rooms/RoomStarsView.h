#pragma once

#include <vector>

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class GameBalanceConfigs;
class GameSystem;
class Image;
class ParticleSystem;
class RoomView;
class Text;
class UIFactory;
struct RoomRewardConfig;

/// The bar of a room's experience with its three stars, each of which pays once a room level. A `ratio` is the
/// experience as a share of its cap.
class RoomStarsView : public BaseUIView {
public:
    /// Counts the stars that the room has reached as paid.
    static void Settle(RoomView& room, float ratio);

    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Also pays the highest star reached, unless it is paid.
    void Redraw(RoomView& room, float ratio);

private:
    using RewardRows = std::vector<const RoomRewardConfig*>;

    RewardRows FindRewards(const RoomView& room) const;
    void RedrawStars(int tier);
    void RedrawRewards(const RoomView& room, const RewardRows& rows, int tier);
    void PlayRewards(RoomView& room, const RewardRows& rows, int tier);

    Inject<GameBalanceConfigs> _balance;
    Inject<GameSystem> _game;
    Inject<UIFactory> _uiFactory;

    Link<Image> _progress;
    std::vector<Link<Image>> _stars;
    std::vector<Link<ParticleSystem>> _starsParticles;
    std::vector<Link<Text>> _rewards;
    Color _activeStarColor;
    Color _inactiveStarColor;
};

} // namespace qa
