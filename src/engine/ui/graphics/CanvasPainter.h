#pragma once

#include "engine/object/Math.h"

namespace qa {

class DrawList;

/// Fills `list` anew with every canvas that is shown, back to front. `worldToClip` is the camera's matrix; without it
/// the world's canvases are left out.
void PaintCanvases(DrawList& list, Vec2 screenPixels, const Mat4* worldToClip);

} // namespace qa
