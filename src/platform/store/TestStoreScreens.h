#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace qa {

class Button;
class Text;

/// The purchase dialog of the test store, on a canvas in front of the game's, with the catalogue of what it sells.
/// It runs in real time, whether the game plays or not.
class TestStoreScreens : public Component {
public:
    /// One product on sale, by its full id.
    struct Listing {
        std::string id;
        std::string title;
        double price = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    const std::vector<Listing>& Catalogue() const { return _catalogue; }
    std::string_view Currency() const { return _currency; }

    /// Asks whether to buy. `Chosen` tells the answer.
    void ShowDialog(const std::string& title, const std::string& price);
    bool IsDialogShown() const;

    Event<> Stepped;
    /// True to buy.
    Event<bool> Chosen;

private:
    void Awake() override;
    void Update() override;
    void Choose(bool buy);

    std::string _currency;
    std::vector<Listing> _catalogue;
    Link<Node> _dialog;
    Link<Text> _product;
    Link<Text> _price;
    Link<Button> _buy;
    Link<Button> _cancel;
};

} // namespace qa
