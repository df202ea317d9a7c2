#pragma once

#include "engine/object/Delegate.h"

namespace qa {

class CharacterView;
class PointView;

/// What those have in common who drift from spot to spot.
namespace Loitering {

/// Makes the spot the character's target and strolls there, stopping somewhere short of one that has no animation.
void StrollTo(CharacterView& character, PointView& spot, Delegate<> onReach);
/// On the toss of a coin, the character settles onto its target and plays that spot's animation, if it has one.
void MaybeSettle(CharacterView& character);
/// Makes the call after a few seconds.
void AfterPause(Delegate<> next);

} // namespace Loitering

} // namespace qa
