#pragma once

#include <string>
#include <vector>

#include "engine/object/Inject.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class GameSystem;
class Image;
class Text;
struct Reward;

/// One reward of a pack: its picture and its amount.
class PackRewardItem : public BaseUIView {
public:
    /// Gives each placed row its reward, and hides the rows that are left over.
    static void Fill(const std::vector<Link<PackRewardItem>>& rows, const std::vector<Reward>& rewards);

    void Describe(Fields& fields) override;
    void SetReward(const Reward& reward);

private:
    std::string ValueText(const Reward& reward) const;

    Inject<GameSystem> _game;

    Link<Image> _icon;
    Link<Text> _value;
    /// Offline time is spelled out.
    bool _isLong = false;
};

} // namespace qa
