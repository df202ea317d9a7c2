/*
 * Paints emoji and SVG text into rasters, and writes a parsed `<svg>` back as text. Both painters
 * hand their SDL surface to `ToPicture`, which turns a failed one into an exception, so neither
 * checks for null itself. Rasters hold colour multiplied by opacity, and the two sources differ in
 * whether that has been done already.
 */
#include "engine/ui/graphics/FlatArt.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/object/Inject.h"
#include "engine/ui/text/FontFile.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"

namespace qa {

namespace {

// Accepts null, and then throws with SDL's last error.
Picture ToPicture(const Surface& source) {
    const Surface surface(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        throw BadValue(fmt::format("the picture cannot be painted: {}", SDL_GetError()));
    }
    Picture picture(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        // Copied row by row, since a surface's pitch may be larger than its pixels need.
        std::memcpy(&picture.At(0, y), row, picture.width * sizeof(Pixel));
    }
    return picture;
}

std::string PrintAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    const bool isPaint = name == "fill" || name == "stroke" || name == "stop-color";
    // Neither of these values is a colour, so they pass unchanged.
    if (!isPaint || attribute.value == "none" || attribute.value.starts_with("url(")) {
        return fmt::format(" {}=\"{}\"", name, attribute.value);
    }
    const std::optional<Color> color = Resolve<ContentLibrary>().ParseColor(attribute.value);
    if (!color) {
        throw ContentError(attribute.where, fmt::format("\"{}\" is no colour", attribute.value));
    }
    const Pixel pixel = ToPixel(*color);
    // The six hex digits leave no room for opacity, so it gets its own attribute: red at half
    // opacity becomes `fill="#ff0000" fill-opacity="0.5"`.
    const std::string opacity = fmt::format(" {}-opacity=\"{}\"", name == "stop-color" ? "stop" : name, color->a);
    return fmt::format(" {}=\"#{:02x}{:02x}{:02x}\"{}", name, pixel.r, pixel.g, pixel.b, opacity);
}

} // namespace

Raster PaintEmoji(std::string_view emoji) {
    // The size of a font made of pictures is an index.
    const FontFile font(Resolve<Fonts>().EmojiPath(), 0);
    std::string_view rest = emoji;
    // Looks up the first character alone; the whole sequence is rendered below.
    if (TTF_GlyphIsProvided32(font.Get(), TakeCharacter(rest)) == 0) {
        throw BadValue(fmt::format("there is no emoji \"{}\"", emoji));
    }
    const Picture picture =
        ToPicture(Surface(TTF_RenderUTF8_Blended(font.Get(), std::string(emoji).c_str(), {255, 255, 255, 255})));
    // The font's colours come multiplied by their opacity already.
    Raster raster(PixelSize(picture.width, picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Filled by hand, because `Raster(picture)` would multiply by the opacity a second
            // time and darken soft edges.
            raster.At(x, y) = Vec4(picture.At(x, y)) / float{UINT8_MAX};
        }
    }
    return raster.Trimmed();
}

Raster PaintSvg(const std::string& svg, int side) {
    // The stream reads from `svg` without copying it. The loader leaves it open, so it is closed
    // below before anything can throw.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(stream != nullptr ? IMG_LoadSizedSVG_RW(stream, side, side) : nullptr);
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    const Picture picture = ToPicture(surface);
    if (std::ranges::none_of(picture.pixels, [](Pixel pixel) { return pixel.a > 0; })) {
        throw BadValue("the SVG shows nothing");
    }
    return Raster(picture);
}

// Calls itself for each child, so `svg` may be any element inside the drawing.
std::string PrintSvg(const Element& svg) {
    std::string text = "<" + svg.tag;
    for (const Attribute& attribute : svg.attributes) {
        text += PrintAttribute(attribute);
    }
    text += ">";
    for (const Element& child : svg.children) {
        text += PrintSvg(child);
    }
    return text + "</" + svg.tag + ">";
}

} // namespace qa
