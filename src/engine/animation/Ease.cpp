#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qa {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float Period = 0.3F;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158F;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A ball's fall and three rebounds, each half as long as the one before, run backwards.
float Bounce(float t) {
    constexpr float Fall = 4.0F / 11;
    float fromTop = (1 - t) / Fall;
    float halfWidth = 1;
    while (fromTop > halfWidth && halfWidth > 0.125F) {
        fromTop -= halfWidth * 1.5F;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromTop * fromTop;
}

/// The `In` form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr std::array Families{&Sine, &Power<2>, &Power<3>, &Power<4>, &Power<5>,
                              &Expo, &Circ,     &Elastic,  &Back,     &Bounce};

enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

} // namespace

float Evaluate(Ease ease, float t) {
    if (t >= 1) {
        return 1;
    }
    if (t <= 0 || ease == Ease::Step) {
        return 0;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families.at(index / FormCount);
    switch (static_cast<Form>(index % FormCount)) {
        case Form::In:
            return in(t);
        case Form::Out:
            return 1 - in(1 - t);
        default:
            return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace qa
