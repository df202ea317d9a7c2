#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qa {

class BaseButton;
class Node;
class Text;

/// A column of HUD buttons that keeps only a few of them over the map. Each of its `slots` holds one button; while
/// folded, the slots beyond the first `keep` that are unlocked, and every locked one, are tucked away behind the
/// `toggle`, whose caption counts them and whose badge tells when one of them has something waiting. A tap on the
/// toggle shows them all until it is tapped again or the HUD goes. The buttons keep their own rules of when they are
/// shown and unlocked; a button that the tutorial points at is never tucked away.
class HudFold : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);
    /// How many shown buttons are tucked away.
    int Tucked() const { return _tucked; }
    BaseButton& Toggle() const { return *_toggle; }
    /// Whether the node is in one of its slots.
    bool Holds(const Node& node) const;

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();

    std::vector<Link<Node>> _slots;
    Link<BaseButton> _toggle;
    Link<Text> _count;
    Link<Node> _badge;
    int _keep = 3;
    bool _open = false;
    int _tucked = 0;
};

} // namespace qa
