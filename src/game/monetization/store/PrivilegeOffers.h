#pragma once

#include <string>
#include <string_view>

#include "engine/object/Inject.h"
#include "game/data/types/GameFlag.h"
#include "game/data/types/GameParamType.h"
#include "game/monetization/store/BaseOffer.h"
#include "game/monetization/store/PackLabels.h"

// The cards of what is bought once and lasts. The privilege itself comes with the rewards of the card's row.

namespace qa {

class AdWatchButton;
class GameFlags;
class GameParam;
class InAppSystem;
class Text;

/// Sells its row for money until `soldFlag` is set.
class PrivilegeOffer : public BaseOffer {
public:
    void Init(const OfferConfig& config) override;
    void Redraw() override;

protected:
    explicit PrivilegeOffer(GameFlag soldFlag) : _soldFlag(soldFlag) {}

    /// Null until it is bound.
    const OfferConfig* Config() const { return _config; }
    virtual bool IsOnSale() const;
    virtual void ShowPrice(const std::string& price) = 0;
    virtual void OnPressButton();
    /// Only after a success.
    virtual void OnPurchased();

private:
    void OnFlagSet(GameFlag flag);

    Inject<GameFlags> _flags;
    Inject<InAppSystem> _inApps;

    GameFlag _soldFlag;
    const OfferConfig* _config = nullptr;
};

/// A privilege that is shown like a pack, also during a tutorial.
class PrivilegePackOffer : public PrivilegeOffer {
public:
    void Describe(Fields& fields) override;
    void UpdateLocalization() override { _labels.Localize(Id()); }

protected:
    using PrivilegeOffer::PrivilegeOffer;

private:
    void ShowPrice(const std::string& price) override;

    PackLabels _labels;
    Link<AdWatchButton> _adWatchButton;
};

class AdsOffer : public PrivilegePackOffer {
public:
    AdsOffer() : PrivilegePackOffer(GameFlag::AllAdsRemoved) {}
};

/// Leads to the growth fund's window, where it is bought.
class GrowthOffer : public PrivilegePackOffer {
public:
    GrowthOffer() : PrivilegePackOffer(GameFlag::GrowthFundOpen) {}

private:
    void OnPressButton() override;
};

/// Somebody to hire, but not during a tutorial. Its texts are "STORE_WINDOW_<job>_TITLE", "_TEXT1" and "_TEXT2".
class HireOffer : public PrivilegeOffer {
public:
    void Describe(Fields& fields) override;
    void UpdateLocalization() override;

protected:
    HireOffer(GameFlag soldFlag, std::string_view job) : PrivilegeOffer(soldFlag), _job(job) {}

    std::string Localized(std::string_view part) const;

    Link<Text> _title;
    Link<Text> _text1;
    Link<Text> _text2;

private:
    bool IsOnSale() const override;
    void ShowPrice(const std::string& price) override;

    std::string_view _job;
    Link<Text> _price;
};

/// No more ads, with cash and gems on top.
class StoreWindowAgentOffer : public HireOffer {
public:
    StoreWindowAgentOffer() : HireOffer(GameFlag::AllAdsRemoved, "AGENT") {}

    void Describe(Fields& fields) override;
    void UpdateLocalization() override;

private:
    void OnPurchased() override;

    Link<Text> _text3;
};

class StoreWindowManagerOffer : public HireOffer {
public:
    StoreWindowManagerOffer() : HireOffer(GameFlag::ManagerIsBought, "MANAGER") {}
};

class StoreWindowMarketerOffer : public HireOffer {
public:
    StoreWindowMarketerOffer() : HireOffer(GameFlag::MarketerIsBought, "MARKETER") {}
};

/// One more of a crew, until that is complete. Its title counts them.
class CrewOffer : public HireOffer {
public:
    void Redraw() override;
    void UpdateLocalization() override;
    void Clear() override;

protected:
    CrewOffer(GameFlag soldFlag, std::string_view job, GameParamType size) : HireOffer(soldFlag, job), _size(size) {}

    virtual int MaxSize() const = 0;

private:
    GameParam& Size() const;
    void RedrawValue();

    GameParamType _size;
};

class StoreWindowBuilderOffer : public CrewOffer {
public:
    StoreWindowBuilderOffer() : CrewOffer(GameFlag::WorkerIsBought, "BUILDER", GameParamType::MaxWorkers) {}

private:
    int MaxSize() const override;
};

class StoreWindowResearcherOffer : public CrewOffer {
public:
    StoreWindowResearcherOffer()
        : CrewOffer(GameFlag::ResearcherIsBought, "RESEARCHER", GameParamType::MaxResearchers) {}

private:
    int MaxSize() const override;
};

} // namespace qa
