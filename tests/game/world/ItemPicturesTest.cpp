#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/content/ContentLibrary.h"
#include "engine/render/ModelPictures.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/SpriteArt.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/world/LevelView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/views/VisualView.h"
#include "platform/desktop/GlWindow.h"
#include "support/GameTest.h"

namespace qa {
namespace {

/// How far, in steps of 0 to 255 for each of red, green and blue, the mean colour of an item's picture may lie from
/// that of the item in its room. The room's light turns with the item, so the two are never quite the same.
constexpr float ColourTolerance = 34;
/// The picture is one of the item's looks when the mean difference of their pixels, in shares of full opacity, is
/// below this: what stands on the item (a handset, a gurney) may differ.
constexpr float SameLookTolerance = 0.045F;
constexpr int Side = 128;

/// What a picture shows on average, with its clear ground left out.
struct Look {
    Vec3 colour{0};
    float coverage = 0;
};

Look LookOf(const Raster& art) {
    Vec3 sum(0);
    float opacity = 0;
    for (int y = 0; y < art.Size().y; ++y) {
        for (int x = 0; x < art.Size().x; ++x) {
            const Vec4 pixel = art.Get(x, y);
            sum += Vec3(pixel) * 255.0F;
            opacity += pixel.a;
        }
    }
    return {opacity > 0 ? sum / opacity : Vec3(0), opacity / static_cast<float>(art.Size().x * art.Size().y)};
}

/// With the colour multiplied by the opacity, as a sprite's art has it.
Raster ToRaster(const Picture& picture) {
    Raster art(PixelSize(picture.width, picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec4 pixel = Vec4(picture.At(x, y)) / 255.0F;
            art.At(x, y) = Vec4(Vec3(pixel) * pixel.a, pixel.a);
        }
    }
    return art;
}

/// The mean of the pixels' largest difference in any channel.
float Difference(const Raster& a, const Raster& b) {
    if (a.Size() != b.Size()) {
        return 1;
    }
    float sum = 0;
    for (int y = 0; y < a.Size().y; ++y) {
        for (int x = 0; x < a.Size().x; ++x) {
            const Vec4 d = glm::abs(a.Get(x, y) - b.Get(x, y));
            sum += std::max({d.r, d.g, d.b, d.a});
        }
    }
    return sum / static_cast<float>(a.Size().x * a.Size().y);
}

std::string Text(Vec3 colour) {
    return fmt::format("{:.0f} {:.0f} {:.0f}", colour.r, colour.g, colour.b);
}

/// Degrees about Y that the item is turned in the level.
float TurnOf(const Node& node) {
    const Vec3 forward = node.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// Every item of every location, in every level its room can have, beside its picture in the room window.
class ItemPicturesTest : public GameTest {
protected:
    ItemPicturesTest() { Start(); }

    /// Shows every look under the item as it is at `level`.
    static void ShowAtLevel(Node& item, int level) {
        for (VisualView* visual : item.FindAllInChildren<VisualView>(Inactive::Include)) {
            visual->Init();
            visual->Show(level, false);
        }
    }

    /// The item, and each node under it that holds a look or leads to one.
    static std::set<const Node*> Parts(const Node& item) {
        std::set<const Node*> parts{&item};
        for (const VisualView* visual : item.FindAllInChildren<VisualView>(Inactive::Include)) {
            for (const Node* node = &visual->GetNode(); node != &item && node != nullptr; node = node->Parent()) {
                parts.insert(node);
            }
        }
        return parts;
    }

    std::unique_ptr<GlWindow> _context = GlWindow::OpenOffscreen({1, 1});
    ModelPictures _pictures;
};

TEST_F(ItemPicturesTest, EachItemsPictureIsItsOwnModelInTheColoursItHasAtEveryLevel) {
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    const GameResources& resources = Resolve<GameResources>();
    const Sprite none = resources.GetRoomIconSprite("");
    std::vector<std::string> levels;
    for (const std::string& id : Resolve<ContentLibrary>().Ids(ContentLibrary::TemplateKind)) {
        if (id.starts_with("Levels/Level ")) {
            levels.push_back(id);
        }
    }
    ASSERT_GE(levels.size(), 4U);

    int checked = 0;
    std::set<std::string> owned;
    for (const std::string& id : levels) {
        const std::unique_ptr<Node> level = Resolve<Templates>().Build(id);
        const int location = level->Get<LevelView>()->Id();
        for (RoomItemView* item : level->FindAllInChildren<RoomItemView>(Inactive::Include)) {
            const RoomItemConfig* row = balance.FindItem(item->RoomType(), item->Id(), location);
            if (row == nullptr || item->RoomType() == RoomType::Cemetery) {
                continue;
            }
            const Sprite sprite = resources.GetRoomIconSprite(row->Name);
            ASSERT_NE(sprite, none) << row->Name;
            const SpriteArt art = SpriteArt::Of(sprite);
            const Raster picture = art.Paint(&_pictures);
            const Look pictured = LookOf(picture);
            const std::string where = fmt::format("{} in location {}", row->Name, location);

            const int last = RoomView::IsUpgradable(item->RoomType()) ? RoomConfig::MaxLevel : 1;
            // The picture is one of the looks of the item's own model, whichever level it shows, and may show the item
            // with what stands on it, or one of its parts: the bay's hearse.
            Framing framing = art.GetFraming();
            framing.size = picture.Size();
            float closest = 1;
            for (int roomLevel = 1; roomLevel <= last; ++roomLevel) {
                ShowAtLevel(item->GetNode(), roomLevel);
                for (const Node* shown : Parts(item->GetNode())) {
                    closest = std::min(closest, Difference(picture, ToRaster(_pictures.Render(*shown, framing))));
                }
                if (roomLevel < row->RequiredLevel) {
                    continue;
                }
                const Picture shot =
                    _pictures.Render(item->GetNode(), {.size = PixelSize(Side), .turn = TurnOf(item->GetNode())});
                const Look inRoom = LookOf(ToRaster(shot));
                const float distance = glm::distance(inRoom.colour, pictured.colour);
                EXPECT_LT(distance, ColourTolerance)
                    << where << " at room level " << roomLevel << ": the room shows " << Text(inRoom.colour)
                    << ", the picture " << Text(pictured.colour);
                ++checked;
            }
            EXPECT_LT(closest, SameLookTolerance)
                << where << ": the picture is not a render of the item itself (" << closest << ")";
            owned.insert(row->Name);
        }
    }
    EXPECT_GT(checked, 150);
    EXPECT_GT(owned.size(), 60U);
}

} // namespace
} // namespace qa
