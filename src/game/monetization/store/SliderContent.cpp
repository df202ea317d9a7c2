/*
 * Slides a strip of pages sideways by moving its content, where page n rests at minus n page
 * widths. The pointer handlers only record positions; Update turns them into movement, and in a
 * frame the strip follows the finger, glides to a page or rests. Pages are recounted at rest, so
 * switching one on or off does not disturb a drag or a glide.
 */
#include "game/monetization/store/SliderContent.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"

namespace qa {

QA_COMPONENT(SliderContent);

void SliderContent::Describe(Fields& fields) {
    fields("color1", _color1);
    fields("color2", _color2);
    fields("dot", _dots);
    fields.Required("content", _content);
    fields("sizeElement", _sizeElement);
    fields("timeRepaint", _timeRepaint);
    fields("timeMove", _timeMove);
    fields("timeToClamp", _timeToClamp);
}

void SliderContent::Awake() {
    SetCalledIn(Phase::Update, true);
}

float SliderContent::StripX() const {
    return _content->AnchoredPosition().x;
}

void SliderContent::SetStripX(float x) const {
    _content->SetAnchoredPosition({x, _content->AnchoredPosition().y});
}

bool SliderContent::WantsDrag(Vec2 travel) const {
    // Up and down is for the list around it.
    return std::abs(travel.x) > std::abs(travel.y) && _countElements > 1;
}

void SliderContent::OnBeginDrag(const PointerEvent& event) {
    if (_parrentContainer) {
        _parrentContainer->OnBeginDrag(event);
    }
    _contentStartPos = -StripX();
    _dragStartPos = event.position;
}

void SliderContent::OnDrag(const PointerEvent& event) {
    if (_parrentContainer) {
        _parrentContainer->OnDrag(event);
    }
    if (_countElements >= 2) {
        _dragValue = event.position;
    }
}

void SliderContent::OnEndDrag(const PointerEvent& event) {
    if (_parrentContainer) {
        _parrentContainer->OnEndDrag(event);
    }
    _dragValue.reset();
}

void SliderContent::Update() {
    const float deltaTime = FrameClock::UnscaledDeltaTime();
    if (_dragValue) {
        // The strip travels twice as far as the finger. With pages 1100 wide, a drag of 300 to the
        // left from page 0 gives 600, and (550 + 600) / 1100 truncates to page 1; the added half
        // page makes the nearest page win.
        const float pos = _contentStartPos + (_dragStartPos.x - _dragValue->x) * 2;
        _currentElement = std::clamp(static_cast<int>((_sizeElement * 0.5F + pos) / _sizeElement), 0,
                                     std::max(_countElements - 1, 0));
        SetStripX(-std::clamp(pos, 0.0F, _sizeElement * static_cast<float>(std::max(_countElements - 1, 0))));
        _isNeedClamp = true;
        _isMove = false;
        return;
    }
    // After release the strip stays where it was left for `_timeToClamp` seconds, then glides to
    // the nearest page. Clearing `_time` gives that page a full `_timeRepaint` before the next
    // turn.
    if (_isNeedClamp) {
        _clampTime += deltaTime;
        if (_clampTime >= _timeToClamp) {
            Log::Info("_currentElement {}", _currentElement);
            _isNeedClamp = false;
            _clampTime = 0;
            _time = 0;
            MoveTo(_currentElement);
        }
    }
    if (!_isMove) {
        _time += deltaTime;
        if (_time >= _timeRepaint && _countElements > 1) {
            _time = 0;
            // The last page wraps to the first: with 3 pages, (2 + 1) % 3 is 0.
            MoveTo((_currentElement + 1) % _countElements);
        }
        if (!_isMove) {
            Recount();
            return;
        }
    }
    _moveTime += deltaTime;
    const float t = std::clamp(_moveTime / _timeMove, 0.0F, 1.0F);
    SetStripX(_lastPos + (_nextPos - _lastPos) * t);
    if (_moveTime >= _timeMove) {
        ClampPos(_nextPos);
    }
}

// Starts from wherever the strip is now, so it can take over after a drag. CurrentElement() gives
// the new page at once, but the dots change colour only when ClampPos ends the glide.
void SliderContent::MoveTo(int page) {
    _currentElement = page;
    _lastPos = StripX();
    _nextPos = -_sizeElement * static_cast<float>(page);
    _moveTime = 0;
    _isMove = true;
}

void SliderContent::ClampPos(float x) {
    _isMove = false;
    _moveTime = 0;
    SetStripX(x);
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        if (_dots[i]) {
            _dots[i]->SetColor(static_cast<int>(i) == _currentElement ? _color1 : _color2);
        }
    }
}

// The count starts at -1, so the first resting frame passes the check even with no pages and sets
// up the dots and the position.
void SliderContent::Recount() {
    int pages = 0;
    for (const auto& child : _content->GetNode().Children()) {
        pages += child->IsActiveSelf() ? 1 : 0;
    }
    if (pages == _countElements) {
        return;
    }
    _countElements = pages;
    // When pages disappear, the index falls back to the last one left: 4 becomes 2 once 3 pages
    // remain.
    _currentElement = std::min(_currentElement, std::max(pages - 1, 0));
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        if (_dots[i]) {
            _dots[i]->GetNode().SetActive(pages >= 2 && static_cast<int>(i) < pages);
        }
    }
    ClampPos(-_sizeElement * static_cast<float>(_currentElement));
}

} // namespace qa
