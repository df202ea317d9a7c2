#pragma once

#include <optional>
#include <vector>

#include "engine/object/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

namespace qa {

class Image;
class RectTransform;
class ScrollView;

/// A strip of pages that turns by itself every `timeRepaint` seconds and follows a finger sideways, with a dot for
/// each page. Drags also go to the list that it lies in, which goes on scrolling up and down.
class SliderContent : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void SetParrentContent(ScrollView& scroll) { _parrentContainer = &scroll; }
    int CurrentElement() const { return _currentElement; }

    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    float StripX() const;
    void SetStripX(float x) const;
    void MoveTo(int page);
    void ClampPos(float x);
    void Recount();

    Color _color1{1, 1, 1, 1};
    Color _color2{1, 1, 1, 0.4F};
    std::vector<Link<Image>> _dots;
    Link<RectTransform> _content;
    float _sizeElement = 1100;
    float _timeRepaint = 10;
    float _timeMove = 2;
    float _timeToClamp = 1;

    Link<ScrollView> _parrentContainer;
    std::optional<Vec2> _dragValue;
    Vec2 _dragStartPos{0};
    float _contentStartPos = 0;
    float _time = 0;
    float _moveTime = 0;
    float _clampTime = 0;
    int _currentElement = 0;
    int _countElements = -1;
    bool _isMove = false;
    bool _isNeedClamp = false;
    float _lastPos = 0;
    float _nextPos = 0;
};

} // namespace qa
