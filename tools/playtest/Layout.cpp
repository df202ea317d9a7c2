#include "playtest/Layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/Localization.h"
#include "game/ui/framework/LocalizedText.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/windows/WindowBack.h"

namespace qa {

namespace {

/// Pixels that two boxes may share along each axis before they overlap: the rounding of a layout.
constexpr float Slack = 2;

struct Shown {
    const Node* node = nullptr;
    Rect pixels; ///< What is drawn, within the frames around it; Y up.
    bool isText = false;
};

bool IsHidden(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    return !node.IsActiveSelf() || (group != nullptr && group->IsEnabled() && group->Opacity() <= 0.01F);
}

/// A badge, a padlock, or a part of one.
bool IsAllowedOver(const Node& node, const Node& root) {
    for (const Node* part = &node; part != nullptr && part != &root; part = part->Parent()) {
        const std::string& name = part->Name();
        if (name.starts_with("Badge") || name.starts_with("Padlock") || name.find("Lock") != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// A word with an underscore, a token whose text reads otherwise, or a slot or a tag left as it was typed. A label
/// that is localized as it loads is only checked for leftovers: its text may well read like some other token.
bool HasLeftover(std::string_view plain) {
    const auto capital = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i + 1 < plain.size(); ++i) {
        const std::string_view rest = plain.substr(i);
        if ((i > 0 && plain[i] == '_' && capital(plain[i - 1]) && capital(plain[i + 1])) ||
            (plain[i] == '%' && digit(plain[i + 1])) ||
            (rest.size() >= 3 && plain[i] == '{' && digit(plain[i + 1]) && plain[i + 2] == '}') ||
            rest.starts_with("<sprite") || rest.starts_with("<color") || rest.starts_with("</color")) {
            return true;
        }
    }
    return false;
}

bool IsRaw(const Text& text) {
    const std::string plain = text.PlainText();
    if (HasLeftover(plain)) {
        return true;
    }
    const Localization& texts = Resolve<Localization>();
    return text.GetNode().Get<LocalizedText>() == nullptr && texts.Has(plain) &&
           !EqualsIgnoringCase(Trim(texts.Get(plain)), plain);
}

/// A button of the game that nothing listens to: its class does nothing of its own on a click, and no callback was
/// given to it. Allowed: the shade of a window that cannot be closed. The classes that answer by themselves (tabs,
/// store links, the currency's plus) are not asked.
bool AnswersNoTap(const BaseButton& button) {
    const std::type_info& type = typeid(button);
    const bool plain = type == typeid(BaseButton) || type == typeid(CloseWindowButton) ||
                       type == typeid(ProgressButton) || type == typeid(RepeatableButton);
    // The shade of a window that has no close button holds the screen still until the window is answered.
    const bool shade = button.GetNode().Get<WindowBack>() != nullptr;
    return plain && !shade && !button.Callback && !button.OnDown && !button.OnUp;
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return both.max.x > both.min.x && both.max.y > both.min.y ? std::optional(both) : std::nullopt;
}

bool Overlap(const Rect& a, const Rect& b) {
    const std::optional<Rect> both = Intersection(a, b);
    return both && both->Size().x > Slack && both->Size().y > Slack;
}

Rect ToPixels(const Rect& canvas) {
    const float scale = Resolve<Screen>().Scale();
    return {canvas.min * scale, canvas.max * scale};
}

Rect InWorld(const Node& node, const Rect& local) {
    const Vec2 a(node.ToWorld(Vec3(local.min, 0)));
    const Vec2 b(node.ToWorld(Vec3(local.max, 0)));
    return {glm::min(a, b), glm::max(a, b)};
}

std::string Describe(const Shown& shown) {
    if (const auto* text = shown.node->Get<Text>(); shown.isText && text != nullptr) {
        return fmt::format("{} \"{}\"", shown.node->Path(), text->PlainText());
    }
    return shown.node->Path();
}

class Checker {
public:
    explicit Checker(const Node& root) : _root(&root) {
        const Vec2 screen(Resolve<Screen>().PixelSize());
        Visit(root, Rect{.max = screen}, false);
    }

    std::vector<std::string> Flaws() {
        for (std::size_t i = 0; i < _shown.size(); ++i) {
            for (std::size_t j = i + 1; j < _shown.size(); ++j) {
                const Shown& a = _shown[i];
                const Shown& b = _shown[j];
                if (a.node->IsWithin(*b.node) || b.node->IsWithin(*a.node) || !Overlap(a.pixels, b.pixels) ||
                    IsAllowedOver(*a.node, *_root) || IsAllowedOver(*b.node, *_root)) {
                    continue;
                }
                _flaws.push_back(fmt::format("{} overlaps {}", Describe(a), Describe(b)));
            }
        }
        if (!_drawsSomething) {
            _flaws.push_back(_root->Path() + " is blank: it shows no text and no picture");
        }
        return std::move(_flaws);
    }

private:
    void Visit(const Node& node, Rect frame, bool scrolls) {
        if (IsHidden(node)) {
            return;
        }
        const auto* widget = node.Get<RectTransform>();
        if (widget != nullptr) {
            Look(node, *widget, frame, scrolls);
            if (const auto* clip = node.Get<Clip>(); clip != nullptr && clip->IsEnabled()) {
                frame = Intersection(frame, ToPixels(widget->WorldRect())).value_or(Rect{});
                scrolls = scrolls || node.Get<ScrollView>() != nullptr ||
                          (node.Parent() != nullptr && node.Parent()->Get<ScrollView>() != nullptr);
            }
        }
        for (const std::unique_ptr<Node>& child : node.Children()) {
            Visit(*child, frame, scrolls);
        }
    }

    void Look(const Node& node, const RectTransform& widget, const Rect& frame, bool scrolls) {
        if (const auto* image = node.Get<Image>();
            image != nullptr && image->IsEnabled() && image->GetSprite() && image->GetColor().a > 0.01F) {
            _drawsSomething = true;
        }
        if (const auto* button = node.Get<BaseButton>();
            button != nullptr && button->IsEnabled() && button->Interactable() && AnswersNoTap(*button)) {
            _flaws.push_back(node.Path() + " answers no tap");
        }
        const auto* text = node.Get<Text>();
        if (text != nullptr && text->IsEnabled() && text->GetColor().a > 0.01F && !text->GetText().empty()) {
            const Rect drawn = ToPixels(InWorld(node, text->DrawnRect()));
            const std::optional<Rect> seen = Intersection(drawn, frame);
            if (!seen) {
                return;
            }
            const Shown shown{&node, *seen, true};
            _drawsSomething = true;
            if (IsRaw(*text)) {
                _flaws.push_back(Describe(shown) + " shows a raw token");
            }
            if (text->Overflows()) {
                _flaws.push_back(Describe(shown) + " does not fit its box");
            } else if (const Vec2 lost = drawn.Size() - seen->Size(); !scrolls && (lost.x > Slack || lost.y > Slack)) {
                _flaws.push_back(Describe(shown) + " is cut off");
            }
            const float pixels = text->DrawnFontSize() * glm::abs(node.WorldScale().y) * Resolve<Screen>().Scale();
            if (pixels < SmallestTextPixels - 0.05F) {
                _flaws.push_back(fmt::format("{} is {:.1f} px high", Describe(shown), pixels));
            }
            _shown.push_back(shown);
        } else if (const auto* button = node.Get<Button>(); button != nullptr && button->IsEnabled()) {
            // A shade over the whole screen, tapped to close or to go on, lies under everything by design.
            const Rect pixels = ToPixels(widget.WorldRect());
            const Vec2 screen(Resolve<Screen>().PixelSize());
            if (pixels.min.x <= Slack && pixels.min.y <= Slack && pixels.max.x >= screen.x - Slack &&
                pixels.max.y >= screen.y - Slack) {
                return;
            }
            if (const std::optional<Rect> seen = Intersection(pixels, frame)) {
                _shown.push_back({&node, *seen, false});
            }
        }
    }

    const Node* _root;
    std::vector<Shown> _shown;
    std::vector<std::string> _flaws;
    bool _drawsSomething = false;
};

} // namespace

std::vector<std::string> LayoutFlaws(const Node& root) {
    return Checker(root).Flaws();
}

} // namespace qa
