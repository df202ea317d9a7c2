#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qa {

/// Gives the label on its widget the text of a token, for texts that no code has to set.
class LocalizedText : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

protected:
    void Awake() override;

private:
    std::string _token;
};

} // namespace qa
