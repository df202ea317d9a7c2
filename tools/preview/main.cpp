/*
 * Draws models and templates side by side into one PNG and prints the rendering cost of each. The
 * options are expanded into a list of cells, one for each id and combination of parameter values.
 * Each cell is then defined as new content under an id of its own, rendered and pasted into the
 * sheet, row by row. The engine, the light and an offscreen GL context have to be in place before
 * the first cell is drawn.
 */
#include <utility>

#include <fmt/core.h>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TextFormat.h"
#include "engine/object/Numbers.h"
#include "engine/render/ModelPictures.h"
#include "engine/scene/Templates.h"
#include "platform/desktop/GlWindow.h"

namespace qa {

namespace {

constexpr std::string_view LightTemplate = "Daylight";
constexpr Pixel Background{205, 222, 196, 255};
constexpr int SheetWidth = 1400;
// Keeps a sheet of one column from taking the whole width: 1400 / 1 is cut to 900.
constexpr int LargestCell = 900;
constexpr int LongestSide = 4096;

struct PreviewOptions {
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::filesystem::path output = "preview.png";
    std::vector<std::string> ids;
    /// Each is "name=a,b,c".
    std::vector<std::string> parameters;
    // 0 lets DrawSheet choose, for a sheet about as many cells wide as high.
    int columns = 0;
    // A width of 0 means that no size was given, and DrawSheet works one out from the columns.
    Framing framing{.size = PixelSize(0)};
};

/// One picture of the sheet.
struct Cell {
    std::string id;
    // Ready to go into a tag, each with a space before it, such as ` color="red"`; empty without
    // parameters.
    std::string attributes;
};

/// A cell for each id with each combination of values.
std::vector<Cell> ListCells(const PreviewOptions& options) {
    std::vector<Cell> cells;
    for (const std::string& id : options.ids) {
        cells.push_back({id});
    }
    // Each parameter multiplies the list by its values: two ids with "a=1,2" and "b=3,4,5" give 4
    // cells, then 12. The last parameter varies fastest along the sheet.
    for (const std::string_view parameter : options.parameters) {
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos) {
            throw BadValue(fmt::format("--with takes NAME=VALUE, not \"{}\"", parameter));
        }
        // Takes the old list out whole, so that the loop walks it while the new cells go into the
        // emptied one.
        for (const Cell& cell : std::exchange(cells, {})) {
            for (const std::string_view value : Split(parameter.substr(equals + 1), ',')) {
                cells.push_back(
                    {cell.id, fmt::format(R"({} {}="{}")", cell.attributes, parameter.substr(0, equals), value)});
            }
        }
    }
    return cells;
}

/// Defines the cell's model or template with its parameters set, and gives the new id.
std::string Define(const Cell& cell, int index) {
    ContentLibrary& content = Resolve<ContentLibrary>();
    // An id that is not a model is taken for a template; a model wins if both have the name.
    const char* tag = content.Find("model", cell.id) != nullptr ? "model" : "node";
    // The index keeps the ids apart, as all cells are added to the same library.
    std::string id = fmt::format("Preview {}", index);
    content.AddText(fmt::format(R"(<content><{} id="{}" use="{}"{}/></content>)", tag, id, cell.id, cell.attributes),
                    "command line");
    return id;
}

Picture DrawSheet(const std::vector<Cell>& cells, const PreviewOptions& options) {
    const int count = static_cast<int>(cells.size());
    // Five cells give a root of 2.24 and so 3 columns, each 1400 / 3 = 466 pixels wide.
    const int columns = options.columns > 0 ? options.columns : CeilToInt(std::sqrt(count));
    Framing framing = options.framing;
    if (framing.size.x == 0) {
        framing.size = PixelSize(std::min(SheetWidth / columns, LargestCell));
    }

    ModelPictures pictures;
    // The rows are rounded up, so that a last row that is not full still fits: (5 + 2) / 3 = 2.
    // Its unused cells keep the background.
    Picture sheet(columns * framing.size.x, (count + columns - 1) / columns * framing.size.y, Background);
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[i];
        sheet.Paste(pictures.Render(Define(cell, i), framing), i % columns * framing.size.x,
                    i / columns * framing.size.y);
        // Read after the render above, so that the figures are this cell's.
        const FrameStats& stats = pictures.Stats();
        // Loose shadow triangles move from the first figure to the second: a total of 1000 with
        // 200 loose and 300 kept prints as 800 (+500 for shadows).
        fmt::print("row {} column {}: {}{}: {} triangles (+{} for shadows), {} draw calls\n", i / columns + 1,
                   i % columns + 1, cell.id, cell.attributes, stats.triangles - stats.looseShadowTriangles,
                   stats.looseShadowTriangles + stats.keptShadowTriangles, stats.drawCalls);
    }
    return sheet;
}

int Preview(const PreviewOptions& options) {
    if (options.ids.empty()) {
        throw BadValue("name at least one model or template");
    }
    // Comes first, because the Resolve calls here and in Define rely on what the engine sets up.
    const Engine engine({.contentFolder = options.contentFolder});
    Resolve<Templates>().Instantiate(LightTemplate);
    // Held until the sheet is saved, since rendering needs a live context. The window can be 1 by
    // 1, as the size of the pictures comes from the framing.
    const std::unique_ptr<GlWindow> context = GlWindow::OpenOffscreen({1, 1});
    DrawSheet(ListCells(options), options).SavePng(options.output);
    return 0;
}

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseText(text, value);
    return value;
}

// Refusing 0 also keeps it free to mean "not given" for the columns and the size.
template <class T>
T Positive(std::string_view text) {
    const T value = Parsed<T>(text);
    if (value <= 0) {
        throw BadValue("must be above 0");
    }
    return value;
}

// The handlers write through references and run only after this function has returned, so the
// options must outlive the command line's run.
void AddOptions(CommandLine& line, PreviewOptions& options) {
    using Text = const std::string&;
    Framing& framing = options.framing;
    line.Add("ids", "ID...", "Models or templates", [&](Text text) { options.ids.push_back(text); });
    line.Add("-o,--output", "FILE.png", "Where the picture goes", [&](Text text) { options.output = text; });
    line.Add("--content", "DIR", "The content folder", [&](Text text) { options.contentFolder = text; });
    line.Add("--with", "NAME=A,B", "Sets a parameter, with a picture for each value",
             [&](Text text) { options.parameters.push_back(text); });
    line.Add("--columns", "N", "Pictures to a row", [&](Text text) { options.columns = Positive<int>(text); });
    line.Add("--size", "WxH", "Pixels of each picture", [&](Text text) {
        // "640x480" gives 640 by 480. With no "x" the first and last parts are the same, so "512"
        // gives a square.
        const std::vector<std::string_view> sides = Split(text, 'x');
        framing.size = {Positive<int>(sides.front()), Positive<int>(sides.back())};
        if (std::max(framing.size.x, framing.size.y) > LongestSide) {
            throw BadValue(fmt::format("no side may be longer than {}", LongestSide));
        }
    });
    // "0,1,0" is parsed as "0 1 0".
    line.Add("--center", "X,Y,Z", "The point in the middle",
             [&](Text text) { framing.center = Parsed<Vec3>(ReplaceAll(text, ",", " ")); });
    line.Add("--zoom", "FACTOR", "1 just fits", [&](Text text) { framing.zoom = Positive<float>(text); });
    line.Add("--view", "SIZE", "Half the visible height, as a camera's size",
             [&](Text text) { framing.viewSize = Positive<float>(text); });
    line.Add("--turn", "DEGREES", "Turns the model", [&](Text text) { framing.turn = Parsed<float>(text); });
}

} // namespace

} // namespace qa

int main(int argc, char** argv) {
    qa::PreviewOptions options;
    qa::CommandLine line("Draws models and templates as the game shows them.");
    qa::AddOptions(line, options);
    return line.Run(argc, argv, [&] { return qa::Preview(options); });
}
