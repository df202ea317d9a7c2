/*
 * Shows the purchase dialog and turns its two buttons into one `Chosen` event. The catalogue and
 * the links to the dialog's parts are filled in through `Describe`, and must be there before
 * `Awake` connects the buttons. `Stepped` passes each update on to the store, which does its
 * waiting by it.
 */
#include "platform/store/TestStoreScreens.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"

namespace qa {

QA_COMPONENT(TestStoreScreens);

void TestStoreScreens::Listing::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("title", title);
    fields.Required("price", price);
}

void TestStoreScreens::Describe(Fields& fields) {
    fields.Required("currency", _currency);
    fields("product", _catalogue);
    fields.Required("dialog", _dialog);
    fields.Required("productName", _product);
    fields.Required("price", _price);
    fields.Required("buy", _buy);
    fields.Required("cancel", _cancel);
}

void TestStoreScreens::Awake() {
    _buy->Clicked += {this, [this] { Choose(true); }};
    _cancel->Clicked += {this, [this] { Choose(false); }};
    SetCalledIn(Phase::Update, true);
}

void TestStoreScreens::Update() {
    Stepped();
}

void TestStoreScreens::ShowDialog(const std::string& title, const std::string& price) {
    _product->SetText(title);
    _price->SetText(price);
    _dialog->SetActive(true);
}

bool TestStoreScreens::IsDialogShown() const {
    return _dialog->IsActiveSelf();
}

void TestStoreScreens::Choose(bool buy) {
    // A click after the dialog has closed is ignored, so one showing gives one answer. It is
    // hidden before the event is raised, so a listener may show it again.
    if (IsDialogShown()) {
        _dialog->SetActive(false);
        Chosen(buy);
    }
}

} // namespace qa
