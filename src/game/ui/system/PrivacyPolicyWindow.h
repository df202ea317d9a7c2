#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class Links;
class ProjectSettings;
class Text;
class WindowsSystem;

/// The privacy-policy notice: continue closes it, and two buttons open the terms of use and the privacy policy in the
/// browser, leaving it open.
class PrivacyPolicyWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateLocalization() override;

private:
    Link<Text> _title;
    Link<Text> _text;
    Link<BaseButton> _continueButton;
    Link<BaseButton> _termsButton;
    Link<BaseButton> _privacyButton;
    Link<Text> _termsText;
    Link<Text> _privacyText;
    Inject<ProjectSettings> _projectSettings;
    Inject<WindowsSystem> _windows;
    Inject<Links> _links;
};

} // namespace qa
