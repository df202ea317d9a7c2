/*
 * Draws widgets into an offscreen window and checks the picture's pixels, and in places the
 * renderer's counts. Draw runs a step, renders and takes the screenshot, and At and Count read
 * that last picture. A change made after Show is therefore not seen until Draw is called again. At
 * takes canvas units from the middle of the screen, four to a pixel.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/text/Text.h"
#include "platform/desktop/GlWindow.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace qa {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// Draws widgets over black, at a quarter of the reference size.
class UiDrawingTest : public EngineTest {
protected:
    UiDrawingTest() {
        Resolve<Screen>().Resize(Pixels);
        // Y runs downwards in an SVG, so the red half is the upper one.
        Define(R"(<sprite id="Flag"><svg viewBox="0 0 2 2">
                    <rect width="2" height="1" fill="#ff0000"/><rect y="1" width="2" height="1" fill="#0000ff"/>
                  </svg></sprite>)");
    }

    Node& Show(const std::string& widgets) {
        Node& canvas = Load("<widget><Canvas/>" + widgets + "</widget>");
        Draw();
        return canvas;
    }

    void Draw() {
        Step();
        _renderer.Draw();
        _picture = _renderer.Screenshot();
    }

    /// In canvas units from the middle of the screen.
    Pixel At(float x, float y) const {
        const Screen& screen = Resolve<Screen>();
        const glm::ivec2 pixel = screen.ToPixels(screen.Size() / 2.0F + Vec2(x, y));
        return _picture.At(pixel.x, pixel.y);
    }

    // Counts exact matches, so blended pixels along smooth edges are left out.
    std::ptrdiff_t Count(Pixel color) const { return std::ranges::count(_picture.pixels, color); }

    static constexpr PixelSize Pixels{310, 551};
    // The renderer is built after the window and destroyed before it, since members follow their
    // order of declaration. It needs the window's GL context, so keep this order.
    std::unique_ptr<GlWindow> _window = GlWindow::OpenOffscreen(Pixels);
    Renderer _renderer;
    Picture _picture;
};

TEST_F(UiDrawingTest, ImagesAreShapedAndFilled) {
    Show(R"(
        <widget size="400" pos="0 800"><Image radius="150 0 0 0" border="30" borderColor="#ff0000"/></widget>
        <widget size="800 200" pos="0 400"><Image radius="100" fill="0.5"/></widget>
        <widget size="800 200" pos="0 100"><Image radius="100" fill="0.1"/></widget>
        <widget size="400" pos="0 -300"><Image fillMethod="radial" fill="0.625"/></widget>
        <widget size="800 400" pos="0 -800"><Image sprite="Flag" fillMethod="vertical" fill="0.75"/></widget>)");
    // The half-filled bar ends at x 0, and near its top the round end has already curved away. The
    // stub is 80 wide, and 60 above its middle it is black although the track goes on there. The
    // radial fill of 0.625 covers 225 degrees: the points at 45 and about 195 are white, those at
    // about 255 and 315 black. The Flag stays 400 wide and is filled from -1000 up to -700.
    const std::vector<std::tuple<float, float, Pixel>> cases{
        {-190, 990, Black}, {190, 990, Red},    {0, 800, White},                          // One round corner, a border.
        {-20, 400, White},  {-10, 485, Black},  {20, 400, Black},                         // A bar's end is round.
        {-360, 100, White}, {-360, 160, Black},                                           // A stub stays in its track.
        {100, -200, White}, {-40, -450, White}, {-150, -340, Black}, {-99, -200, Black},  // Clockwise from the top.
        {0, -900, Blue},    {0, -780, Red},     {0, -650, Black},    {-300, -900, Black}, // Cut, never stretched.
    };
    for (const auto& [x, y, color] : cases) {
        EXPECT_EQ(At(x, y), color) << "at " << x << " " << y;
    }
}

TEST_F(UiDrawingTest, GroupsAndClipsNestAndEndWithTheirWidget) {
    Show(R"(
        <widget size="600"><Clip/><Image color="#0000ff" radius="200"/>
          <widget size="600 2000" pos="300 0"><Clip/><widget size="3000"><Image/></widget></widget>
        </widget>
        <widget pos="0 700"><CanvasGroup opacity="0.5" greyscale="1"/>
          <widget size="100"><CanvasGroup opacity="0.5"/><Image color="#00ff00"/></widget>
        </widget>
        <widget size="100" pos="0 -700"><Image color="#ff0000"/></widget>
        <widget size="100" pos="300 -700"><Image color="#00ff00" greyscale="true"/></widget>)");
    EXPECT_EQ(At(-100, 0), Blue);
    EXPECT_EQ(At(100, 0), White);
    // The inner clip would reach to x 600, but the outer one ends at 300, and what shows is where
    // both overlap.
    EXPECT_EQ(At(400, 0), Black);
    // The clip follows the rounded corner of its widget's image. Its centre is at (100, 100), and
    // this point lies about 262 away, beyond the radius of 200.
    EXPECT_EQ(At(285, 285), Black);
    EXPECT_EQ(At(10, 285), White);
    // The opacities multiply to 0.25, and 0.587 is the weight of green in the grey.
    EXPECT_NEAR(At(0, 700).g, 0.25 * 0.587 * 255, 2);
    EXPECT_EQ(At(0, 700).r, At(0, 700).g);
    // Drawn after the group, this one must show its full colour, or the group's opacity or grey
    // would have leaked out.
    EXPECT_EQ(At(0, -700), Red);
    EXPECT_NEAR(At(300, -700).g, 0.587 * 255, 2);
    EXPECT_TRUE(At(300, -700).r == At(300, -700).g && At(300, -700).g == At(300, -700).b);
}

TEST_F(UiDrawingTest, ALargePlateHasNoSeamWhereItsCheapInsideBegins) {
    Show(R"(<widget size="901 1403" pos="1 3"><Image color="#ffffff80" radius="130"/></widget>)");
    // Confirms that the plate is drawn in two parts, without which the scan below would test
    // nothing.
    ASSERT_EQ(_renderer.Stats().drawCalls, 2);
    // Half-transparent white over black gives 128. Parts that overlap would be brighter at the
    // seam and a gap darker. A step moves at most 1.4 units, less than the 4 of a pixel, so none
    // is skipped along either axis.
    for (float along = -0.99F; along < 1; along += 0.002F) {
        ASSERT_EQ(At(along * 445, 0).r, 128) << along;
        ASSERT_EQ(At(0, along * 695).r, 128) << along;
    }
    EXPECT_EQ(At(425, 680), Black);
}

TEST_F(UiDrawingTest, TypingShowsCharactersWhereTheyWillStay) {
    Text& text = *Show("<widget size='1000 500'><Text size='400'/></widget>").FindInChildren<Text>();
    text.SetText("I<color=#f00>I</color><sprite name=Flag>");
    Draw();
    // A copy, since the next Draw replaces the picture.
    const Picture whole = _picture;
    const auto white = Count(White);
    EXPECT_GT(white, 500);
    EXPECT_GT(Count(Blue), 500);

    text.SetVisibleCharacters(1);
    Draw();
    EXPECT_EQ(Count(Red) + Count(Blue), 0);
    EXPECT_EQ(Count(White), white);
    // The first white pixel is at the same place in both pictures. If the text were centred by its
    // visible part alone, the letter would have moved.
    EXPECT_EQ(std::ranges::find(whole.pixels, White) - whole.pixels.begin(),
              std::ranges::find(_picture.pixels, White) - _picture.pixels.begin());
}

TEST_F(UiDrawingTest, AnOutlineRingsEveryLetterAndLiesUnderTheFaces) {
    const std::string letters = "<widget size='1000 500'><Text text='II' size='400' ";
    Show(letters + "/></widget>").Destroy();
    // The first canvas is already destroyed, but the picture taken of it is still there to count.
    const auto face = Count(White);
    Show(letters + "outline='40' outlineColor='#ff0000'/></widget>");
    EXPECT_EQ(Count(White), face);
    EXPECT_GT(Count(Red), face / 2);

    // Along the middle row, the letters' outlines meet between them and neither covers the other letter.
    const int row = Resolve<Screen>().ToPixels(Resolve<Screen>().Size() / 2.0F).y;
    std::string strip;
    for (int x = 0; x < _picture.width; ++x) {
        const Pixel pixel = _picture.At(x, row);
        // Blended pixels become '\0' and are skipped, and runs of one colour shrink to a single
        // letter.
        const char seen = pixel == White ? 'w' : pixel == Red ? 'r' : pixel == Black ? ' ' : '\0';
        if (seen != '\0' && (strip.empty() || strip.back() != seen)) {
            strip += seen;
        }
    }
    // A gap between the outlines would show as a space in the middle, and an outline over a letter
    // would remove or split a 'w'.
    EXPECT_EQ(strip, " rwrwr ");
}

TEST_F(UiDrawingTest, ALongListIsOneDrawCallOfWhatIsInView) {
    Show(R"(<widget size="600 400"><Clip/>
              <repeat count="200">
                <widget size="600 90" pos='0 $(150 - i * 100)'>
                  <Image radius="20"/><Image sprite="Flag"/><Text text="ab"/>
                </widget>
              </repeat>
            </widget>)");
    EXPECT_EQ(_renderer.Stats().drawCalls, 1);
    // The rows lie at 150, 50, -50 and -150, and the next at -250 is outside the clip, which ends
    // at -200. Each of the 4 rows has 4 quads, namely the plate, the Flag and two letters, of 2
    // triangles each.
    EXPECT_EQ(_renderer.Stats().triangles, 4 * 4 * 2);
}

TEST_F(UiDrawingTest, AWorldCanvasIsSeenThroughTheCameraAndUnderTheScreens) {
    Show("<widget size='100'><Image color='#0000ff'/></widget>");
    Load("<node rot='30 -135 0'><Camera size='5'/></node>");
    Load(R"(<widget><Canvas space="world"/>
              <widget size="200" rot="30 -135 0"><Image color="#ff0000"/></widget>
            </widget>)");
    // Show drew before the camera and the world canvas existed, so the picture has to be taken
    // again.
    Draw();
    EXPECT_EQ(At(0, 0), Blue);
    // The red square is 200 wide but reaches beyond 210 from the middle, because the camera
    // decides its size on the screen.
    EXPECT_EQ(At(210, 210), Red);
    EXPECT_EQ(At(230, 0), Black);
}

TEST_F(UiDrawingTest, ModelsAndTemplatesBecomeSprites) {
    Define(R"(<model id="Crate" params="paint=#ffffff"><box size="1" color="$paint"/></model>
              <node id="Cargo" params="paint=#ffffff"><MeshRenderer use="Crate" paint="$paint"/></node>
              <sprite id="OfModel"><model use="Crate" paint="#ff0000"/></sprite>
              <sprite id="OfNode"><node use="Cargo" paint="#0000ff"/></sprite>)");
    Show(R"(<widget size="400" pos="0 400"><Image sprite="OfModel"/></widget>
            <widget size="400"><Image sprite="OfNode"/></widget>)");
    // Shading may darken the paint, so the channels are compared with a wide margin and not with
    // an exact colour.
    EXPECT_GT(At(0, 400).r, 100 + At(0, 400).b);
    EXPECT_GT(At(0, 0).b, 100 + At(0, 0).r);
}

TEST_F(UiDrawingTest, ABrokenSpriteIsReportedOnceAndTheRestIsDrawn) {
    Define(R"(<sprite id="Broken" emoji="x"/>)");
    const ExpectedErrors errors;
    Show("<widget size='100'><Image color='#ff0000'/><Image sprite='Broken'/></widget>");
    // The sprite is asked for a second time here, and still a single error may be logged.
    Draw();
    EXPECT_EQ(errors.Lines().size(), 1U);
    EXPECT_EQ(At(0, 0), Red);
}

} // namespace
} // namespace qa
