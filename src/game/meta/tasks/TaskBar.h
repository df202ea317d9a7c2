#pragma once

#include <string_view>

#include "engine/object/Handle.h"

namespace qa {

class Fields;
class GameSystem;
class GameTask;
class Image;
class Node;
class Text;

/// What a task bar of the HUD is drawn with: the task's text, its icon and reward, its progress, and the COLLECT face
/// that covers the progress once there is a reward to take. The bars of home and of the event town share it.
class TaskBar {
public:
    void Describe(Fields& fields);

    /// The task's icon and the picture of its reward.
    void DrawIcons(const GameTask& task, const GameSystem& game) const;
    /// The task's text, and how far it has come.
    void DrawProgress(const GameTask& task) const;
    /// Shows or hides the COLLECT face, which bears the reward's picture.
    void ShowCollect(bool shown) const;
    void SetTitle(std::string_view text) const;

private:
    Link<Text> _taskText;
    Link<Image> _itemIcon;
    Link<Image> _rewardIcon;
    Link<Text> _progressText;
    Link<Image> _progressImage;
    Link<Node> _completedContainer;
    Link<Image> _completedIcon;
    Link<Text> _completedText;
};

} // namespace qa
