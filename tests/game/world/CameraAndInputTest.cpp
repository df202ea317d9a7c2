/*
 * Moves simulated fingers over the game world and checks where the camera ends up, how large its
 * view is and which touches count as taps. Swipe feeds Input one position per step, and the
 * results are read from the camera through Where and Size. A listener from SetUp counts the tap
 * sounds, which separates a tap or a hold from a drag. After a swipe the camera glides on, so time
 * is played before its resting place is compared.
 */
#include "engine/render/Camera.h"
#include "engine/ui/input/Input.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/data/GameSoundType.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/GameSettingsWindow.h"
#include "game/world/WorldTest.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"

namespace qa {
namespace {

constexpr Vec3 Lawn{3, 0, 3};
constexpr Vec3 HallFloor{-1, 0, 1};

class CameraAndInputTest : public WorldTest {
protected:
    // The base SetUp has to come first: the listener needs the running game to resolve
    // SoundEvents.
    void SetUp() override {
        WorldTest::SetUp();
        Resolve<SoundEvents>().SoundEvent +=
            {&_owner, [this](GameSoundType type) { _tapSounds += type == GameSoundType::Tap ? 1 : 0; }};
    }

    /// Presses, moves by `pixelsPerStep` in each step, and lets go.
    void Swipe(Vec2 pixel, Vec2 pixelsPerStep, int steps) {
        _fingers->FingerDown(0, pixel);
        Step();
        for (int i = 0; i < steps; ++i) {
            pixel += pixelsPerStep;
            _fingers->FingerMove(0, pixel);
            Step();
        }
        _fingers->FingerUp(0, pixel);
        Step();
    }

    Vec3 Where() const { return _camera->GroundPoint(); }
    float Size() const { return _camera->SceneCam().Size(); }

    Inject<Input> _fingers;
    int _tapSounds = 0;
};

TEST_F(CameraAndInputTest, ADragGlidesOnAndComesToRest) {
    Swipe(PixelOf(Lawn), {6, 0}, 10);
    const Vec3 released = Where();
    EXPECT_GT(released.x, 0.3F);
    // The glide must be over within 0.65 s; the further second then has to leave the position
    // exactly the same.
    Play(0.65);
    const Vec3 rested = Where();
    EXPECT_GT(rested.x, released.x + 0.3F);
    Play(1);
    EXPECT_EQ(Where(), rested);
    EXPECT_EQ(_tapSounds, 0);
}

TEST_F(CameraAndInputTest, AGlideStopsAtTheBoundsAndSwallowsNoTap) {
    // Half a unit short of the bound at 9, so the glide is sure to run into it. The tap afterwards
    // must sound, which it wouldn't if the stopped glide still took the touch for itself.
    _camera->MoveTo({8.5F, 0, 0});
    Swipe({200, 480}, {30, 0}, 5);
    Play(1);
    EXPECT_NEAR(Where().x, 9, 0.1F);
    Tap(Vec2(270, 480));
    EXPECT_EQ(_tapSounds, 1);
}

TEST_F(CameraAndInputTest, AHoldSoundsOnceAndASlowPanIsNoHold) {
    // Half a pixel a step is little, but 60 steps add up to 30 pixels, and that makes it a pan.
    Swipe(PixelOf(Lawn), {0.5F, 0}, 60);
    EXPECT_EQ(_tapSounds, 0);
    Play(1);
    // Held just as long without moving, it sounds once and not again in the later steps.
    Swipe(PixelOf(Lawn), {0, 0}, 60);
    EXPECT_EQ(_tapSounds, 1);
}

TEST_F(CameraAndInputTest, APinchKeepsToTheLevelsSizes) {
    Pinch(0.7F);
    EXPECT_GT(Size(), 5);
    // Six pinches in a row go well past the limit, so the size must be held at exactly 8 one way
    // and 5 the other.
    for (const auto& [factor, limit] : {std::pair(0.3F, 8.0F), std::pair(2.0F, 5.0F)}) {
        for (int i = 0; i < 6; ++i) {
            Pinch(factor);
        }
        EXPECT_EQ(Size(), limit);
    }
    EXPECT_EQ(_tapSounds, 0);
}

TEST_F(CameraAndInputTest, NothingReachesTheWorldUnderAWindow) {
    Resolve<WindowsSystem>().OpenWindow<GameSettingsWindow>();
    Play(1);
    Swipe({200, 300}, {10, 0}, 10);
    Pinch(0.5F);
    EXPECT_EQ(Where(), Vec3(0));
    EXPECT_EQ(Size(), 5);
}

TEST_F(CameraAndInputTest, ATapOnACharacterReachesItsListeners) {
    CharacterView& worker = Resolve<CharactersFactory>().SpawnDefaultCharacter(RoomType::Hall, CharacterType::Default);
    worker.Block(); // stays where it is put
    worker.GetNode().SetPosition(Lawn);
    Step();
    int touches = 0;
    worker.OnTouched += {&_owner, [&touches] { ++touches; }};
    // Aims a quarter unit above the ground, at the body and not at the point where it stands. The
    // character takes the touch, so the world's own tap sound stays out.
    Tap(PixelOf(Lawn + Vec3(0, 0.25F, 0)));
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(_tapSounds, 0);
}

TEST_F(CameraAndInputTest, OnlyATapOnTheAllowedViewLiftsTheRestriction) {
    RoomView& hall = Room(RoomType::Hall);
    _input->SetAllowedToTouch(&hall);
    // Three touches that must leave the restriction in place: a tap on another room, a hold on the
    // allowed one, and a tap on it while input is blocked.
    Tap(PixelOf(Room(RoomType::Farewell).GetNode().Position()));
    Swipe(PixelOf(HallFloor), {0, 0}, 40);
    EXPECT_EQ(_input->AllowedToTouch(), &hall);
    _input->BlockTouch();
    Tap(PixelOf(HallFloor));
    EXPECT_EQ(_input->AllowedToTouch(), &hall);
    _input->UnblockInput();
    // The item in the way refuses, and the room behind it takes the tap.
    Tap(PixelOf(Item(RoomType::Hall, 1).GetNode().Position()));
    EXPECT_EQ(_input->AllowedToTouch(), nullptr);
}

TEST_F(CameraAndInputTest, AFocusHoldsOffTheFingerAndTheCameraFindsItsWayBack) {
    int announced = 0;
    _camera->CameraFocused += {&_owner, [&] { ++announced; }};
    // Keeps the starting place and size, which MoveToLastPos returns to below.
    _camera->SetLastPos();
    _camera->Focus({4, 0, 2}, 2, 1, Ease::Linear, true, false);
    // Made while the focus is under way. If it had any effect, the camera would miss the exact
    // target.
    Swipe({200, 480}, {10, 0}, 10);
    Play(1.5);
    EXPECT_EQ(Where(), Vec3(4, 0, 2));
    EXPECT_EQ(Size(), 2);
    EXPECT_EQ(announced, 1);

    _camera->MoveToLastPos(true);
    Play(0.7);
    EXPECT_EQ(Where(), Vec3(0));
    EXPECT_EQ(Size(), 5);
}

TEST_F(CameraAndInputTest, ATouchEndsOnlyAFollowThatMayBeBroken) {
    Node& target = Resolve<Scene>().Root().AddChild("Hearse");
    for (const bool canBreak : {false, true}) {
        _camera->MoveTo(Vec3(0));
        target.SetPosition(Vec3(0));
        _camera->FollowObject(target, canBreak);
        // Ends the follow when canBreak is true, so the camera stays at 0. Otherwise it goes after
        // the target, which is put at 30, far beyond the bounds, and stops at 9.
        Tap(PixelOf(Lawn));
        target.SetPosition({30, 0, 0});
        Play(2);
        EXPECT_NEAR(Where().x, canBreak ? 0 : 9, 0.01F);
    }
}

TEST_F(CameraAndInputTest, ShakesLeaveTheCameraAtItsHeight) {
    const Node& node = _camera->GetNode();
    Item(RoomType::Hall, 2).Upgrade(true, false, 1);
    // No step has passed since the upgrade, so its shake lowers the camera within the call itself,
    // by about 0.083.
    EXPECT_FLOAT_EQ(node.Position().y, -0.25F / 3);
    _camera->Shake(1);
    Play(1.1);
    EXPECT_EQ(node.Position().y, 0);
    _camera->Shake(1);
    // Cuts a running shake short. The height must be back at 0 at once, or the camera would keep
    // the offset.
    _camera->KillFollow();
    EXPECT_EQ(node.Position().y, 0);
}

} // namespace
} // namespace qa
