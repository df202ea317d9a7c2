/*
 * Builds the primitives of models, mostly by stacking level rings and lofting a skin over them. A
 * tag picks the type, `Describe` ties the content's fields to its members, and `Build` checks the
 * loaded values and makes the surface. Rings run counter-clockwise seen from above and are stacked
 * from the bottom up; `Surface::Loft` relies on both to make faces point outward. Radii and sizes
 * that shrink to 0 are welcome in a ring, because the surface drops corners that fall together.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"

namespace qa {

namespace {

// Stated again in the messages below, as is the limit on tiles, so change them together. Faces
// count their corners in a byte.
constexpr int MostSides = 64;
constexpr int MostTiles = 10000;
/// Flat shapes float by multiples of this, so that they show on whatever they are laid upon.
constexpr float Lift = 0.001F;

void Require(bool condition, const char* message) {
    if (!condition) {
        throw BadValue(message);
    }
}

template <class Vector>
void RequirePositive(Vector size) {
    // NaN fails this too, as it is not greater than 0.
    Require(glm::all(glm::greaterThan(size, Vector(0))), "every measure must be above 0");
}

Ring Circle(float radius, float height, int sides) {
    Require(sides >= 3 && sides <= MostSides, "sides must be from 3 to 64");
    // A radius of 0 puts all corners on one point, the way to make a tip: the side faces that meet
    // there become triangles.
    Require(radius >= 0, "a radius must not be negative");
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // Half a step round, so that a side faces forward and four sides make a square.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5F) / static_cast<float>(sides);
        // `radius` reaches to the corners, not to the middle of the sides: with four sides and
        // radius 1 the corners lie at about 0.707 on each axis, which gives a square 1.41 wide.
        ring.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return ring;
}

/// With `cut` taken off each of its four corners.
Ring Rectangle(Vec3 center, Vec2 size, float cut = 0) {
    // A size below 0 counts as 0, so a rectangle that is shrunk too far becomes a line or a point
    // rather than turning inside out.
    const Vec2 outer = glm::max(size * 0.5F, 0.0F);
    const Vec2 inner = glm::max(outer - cut, 0.0F);
    // Always eight corners, even with no cut, so that any two rectangles can be lofted by index.
    // With `size` 2 x 2 and `cut` 0.25, `outer` is 1 and `inner` 0.75. With no cut the corners
    // coincide in pairs, and the surface drops the doubles.
    Ring ring{{inner.x, 0, outer.y},   {outer.x, 0, inner.y},   {outer.x, 0, -inner.y}, {inner.x, 0, -outer.y},
              {-inner.x, 0, -outer.y}, {-outer.x, 0, -inner.y}, {-outer.x, 0, inner.y}, {-inner.x, 0, outer.y}};
    for (Vec3& corner : ring) {
        corner += center;
    }
    return ring;
}

Surface Lofted(const std::vector<Ring>& rings) {
    Surface surface;
    surface.Loft(rings);
    return surface;
}

Surface Moved(Surface surface, Vec3 offset, Quat rotation = NoRotation) {
    surface.Transform(ComposeMatrix(offset, rotation, Vec3(1)));
    return surface;
}

/// Turns an upright shape so that its top points along `axis`, and stands it on the origin again.
Surface LaidAlong(Axis axis, Surface surface) {
    if (axis == Axis::Y) {
        return surface;
    }
    surface = Moved(std::move(surface), Vec3(0), FromEuler({90, axis == Axis::X ? 90 : 0, 0}));
    // The turn leaves the shape lying off its place, so it is centered in x and z and its lowest
    // point brought to height 0. A cylinder of height 4 along X then runs from x = -2 to 2.
    const Bounds bounds = surface.GetBounds();
    return Moved(std::move(surface), -Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z));
}

/// A level ring seen from both sides.
Surface Sheet(const Ring& ring, Axis axis) {
    Surface surface;
    for (const float side : {1.0F, -1.0F}) {
        // The back is the same ring in reverse order, which makes it face down.
        Ring corners = side > 0 ? ring : Ring(ring.rbegin(), ring.rend());
        for (Vec3& corner : corners) {
            // Replaces the height of the ring. At three lifts, 0.003, a sheet lies above both
            // layers of a checker, at 0.001 and 0.002.
            corner.y = side * 3 * Lift;
        }
        surface.Add(std::move(corners));
    }
    return LaidAlong(axis, std::move(surface));
}

struct Box : Shape {
    void Describe(Fields& fields) override {
        fields.Required("size", size);
        fields("bevel", bevel);
        fields("taper", taper);
        fields("lean", lean);
    }

    Surface Build() const override {
        RequirePositive(size);
        Require(bevel >= 0 && taper.x >= 0 && taper.y >= 0, "bevel and taper must not be negative");
        // No more than half the shortest side, where bevels from both ends meet: a unit cube with
        // a bevel of 0.8 gets 0.5.
        const float edge = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
        // The end slices are drawn in and the middle ones have their corners cut. A cube of 2 with
        // a bevel of 0.25 gets slices at 0, 0.25, 1.75 and 2, with ends 1.5 wide. Without a bevel
        // the slices coincide in pairs, and the faces between them vanish for lack of area.
        return Lofted({Slice(0, edge, 0), Slice(edge, 0, edge), Slice(size.y - edge, 0, edge), Slice(size.y, edge, 0)});
    }

    Ring Slice(float height, float inset, float cut) const {
        // The share of the way up, from 0 to 1. The base keeps its size and place, and the top has
        // all of the taper and lean: halfway up, a lean of 1 shifts by 0.5. `size.y` has to be
        // checked before this divides by it.
        const float t = height / size.y;
        return Rectangle({lean.x * t, height, lean.y * t}, Vec2(size.x, size.z) * Lerp(Vec2(1), taper, t) - 2 * inset,
                         cut);
    }

    Vec3 size{0};
    float bevel = 0;
    Vec2 taper{1};
    Vec2 lean{0};
};

struct Wedge : Shape {
    void Describe(Fields& fields) override { fields.Required("size", size); }

    Surface Build() const override {
        RequirePositive(size);
        // The upper ring is a line above the edge at -z, so the back stands upright and the top
        // slopes down to the edge at +z.
        return Lofted({Rectangle(Vec3(0), {size.x, size.z}), Rectangle({0, size.y, -size.z / 2}, {size.x, 0})});
    }

    Vec3 size{0};
};

struct Roof : Shape {
    void Describe(Fields& fields) override {
        fields.Required("size", size);
        fields("hip", hip);
    }

    Surface Build() const override {
        RequirePositive(size);
        // The upper ring is the ridge, which runs along x. `hip` shortens it at both ends: a roof
        // 4 long with a hip of 1 has a ridge of 2. Half the length or more leaves a point, a
        // pyramid; 0 gives upright gables.
        return Lofted({Rectangle(Vec3(0), {size.x, size.z}), Rectangle({0, size.y, 0}, {size.x - 2 * hip, 0})});
    }

    Vec3 size{0};
    float hip = 0;
};

struct Cylinder : Shape {
    void Describe(Fields& fields) override {
        fields.Required("radius", radius);
        fields.Required("height", height);
        fields("topRadius", topRadius);
        fields("sides", sides);
        fields("axis", axis);
    }

    Surface Build() const override {
        // Either radius may be 0 but not both. `Circle` refuses negative ones.
        RequirePositive(Vec2(std::max(radius, topRadius.value_or(0)), height));
        return LaidAlong(axis, Lofted({Circle(radius, 0, sides), Circle(topRadius.value_or(radius), height, sides)}));
    }

    float radius = 0;
    float height = 0;
    std::optional<float> topRadius;
    int sides = 8;
    Axis axis = Axis::Y;
};

struct Cone : Cylinder {
    // Only a default: content that gives `topRadius` makes a cone with its tip cut off.
    Cone() { topRadius = 0; }
};

struct Rod : Shape {
    void Describe(Fields& fields) override {
        fields.Required("from", from);
        fields.Required("to", to);
        fields.Required("radius", radius);
        fields("sides", sides);
    }

    Surface Build() const override {
        const float length = glm::distance(from, to);
        // This also keeps `LookRotation` below from getting a direction of no length.
        RequirePositive(Vec2(radius, length));
        // The rod is built upright, tipped over to lie along the forward axis, turned toward `to`,
        // and moved so that its base is at `from`. Unlike most shapes it is not set on the origin.
        return Moved(Lofted({Circle(radius, 0, sides), Circle(radius, length, sides)}), from,
                     LookRotation(to - from) * FromEuler({90, 0, 0}));
    }

    Vec3 from{0};
    Vec3 to{0};
    float radius = 0;
    int sides = 4;
};

struct Sphere : Shape {
    void Describe(Fields& fields) override {
        fields("radius", radius);
        fields("size", size);
        fields("sides", sides);
    }

    Surface Build() const override {
        // Whole-number division: 8 sides give 5 bands for a sphere and 2 for a dome, which covers
        // half the sweep.
        const int bands = (sides + 2) / (isDome ? 4 : 2);
        const float sweep = isDome ? glm::half_pi<float>() : glm::pi<float>();
        std::vector<Ring> rings{Circle(0, 1, sides)};
        for (int i = 1; i <= bands; ++i) {
            const float angle = sweep * static_cast<float>(i) / static_cast<float>(bands);
            // In floats the sine of pi comes out slightly below 0, and `Circle` would refuse it as
            // a negative radius; hence `abs`.
            rings.push_back(Circle(std::abs(std::sin(angle)), std::cos(angle), sides));
        }
        // The rings were made from the top down, and `Loft` wants the lowest first.
        std::ranges::reverse(rings);

        // `size` holds full measures and wins over `radius`. A dome's height is its radius, so y
        // is not halved: a dome of size 2 x 1 x 2 has radii of 1 all round. With neither given the
        // radius stays 0 and is refused.
        const Vec3 radii = size ? *size / Vec3(2, isDome ? 1 : 2, 2) : Vec3(radius);
        RequirePositive(radii);
        Surface surface = Lofted(rings);
        // Stretches the unit shape, then lifts a sphere by its radius to stand on the origin. A
        // dome's base is there already.
        surface.Transform(ComposeMatrix({0, isDome ? 0 : radii.y, 0}, NoRotation, radii));
        return surface;
    }

    float radius = 0;
    std::optional<Vec3> size;
    int sides = 8;
    bool isDome = false;
};

struct Dome : Sphere {
    Dome() { isDome = true; }
};

struct Lathe : Shape {
    void Describe(Fields& fields) override {
        fields.Required("profile", profile);
        fields("sides", sides);
    }

    Surface Build() const override {
        Require(profile.size() >= 2, "a profile needs two pairs of radius and height, or more");
        std::vector<Ring> rings;
        for (const Vec2 point : profile) {
            // Points are taken as they come, so the profile must run from the bottom up for the
            // faces to point outward. A radius of 0 closes an end in a tip.
            rings.push_back(Circle(point.x, point.y, sides));
        }
        return Lofted(rings);
    }

    std::vector<Vec2> profile;
    int sides = 8;
};

struct Extrude : Shape {
    void Describe(Fields& fields) override {
        fields.Required("outline", outline);
        fields.Required("depth", depth);
        fields("axis", axis);
    }

    Surface Build() const override {
        Require(outline.size() >= 3 && outline.size() <= MostSides, "an outline has from 3 to 64 points");
        Require(depth > 0, "depth must be above 0");
        Surface surface = Lofted({Level(0), Level(depth)});
        // Along Y the outline lies flat, its second coordinate running along z. For the other axes
        // the matrix makes that coordinate the height, and shifts back by half the depth so that
        // the thickness is centered. Where such a matrix mirrors, `Surface::Transform` turns the
        // corners round.
        if (axis != Axis::Y) {
            const Vec4 across(axis == Axis::Z ? AxisRight : AxisForward, 0);
            const Vec4 through(axis == Axis::Z ? AxisForward : AxisRight, 0);
            surface.Transform({across, through, Vec4(AxisUp, 0), Vec4(0, 0, 0, 1) - through * (depth / 2)});
        }
        return surface;
    }

    Ring Level(float height) const {
        Ring ring;
        for (const Vec2 point : outline) {
            ring.emplace_back(point.x, height, point.y);
        }
        // The outline may be drawn either way round. Height does not affect the test, so both
        // levels turn alike and their corners still pair up.
        if (NormalOf(ring).y < 0) {
            std::ranges::reverse(ring);
        }
        return ring;
    }

    std::vector<Vec2> outline;
    float depth = 0;
    Axis axis = Axis::Y;
};

// `ModelBuilder` asks this to withhold the shadow and to shade the accent.
struct FlatShape : Shape {
    bool IsFlat() const override { return true; }
};

struct FlatQuad : FlatShape {
    void Describe(Fields& fields) override {
        fields.Required("size", size);
        fields("axis", axis);
    }

    Surface Build() const override {
        RequirePositive(size);
        return Sheet(Rectangle(Vec3(0), size), axis);
    }

    Vec2 size{0};
    Axis axis = Axis::Y;
};

struct Disc : FlatShape {
    void Describe(Fields& fields) override {
        fields.Required("radius", radius);
        fields("sides", sides);
        fields("axis", axis);
    }

    Surface Build() const override {
        RequirePositive(Vec2(radius));
        return Sheet(Circle(radius, 0, sides), axis);
    }

    float radius = 0;
    int sides = 12;
    Axis axis = Axis::Y;
};

struct Checker : FlatShape {
    void Describe(Fields& fields) override {
        fields.Required("size", size);
        fields("tile", tile);
    }

    Surface Build() const override {
        RequirePositive(Vec4(size, tile));
        // Tiles are stretched to fill the size with a whole number of them: a width of 1 with
        // tiles of 0.3 gives 3 tiles of 0.333. Tiles larger than the size still give one.
        const Vec2 count = glm::max(glm::round(size / tile), 1.0F);
        Require(count.x * count.y <= MostTiles, "more than 10000 tiles");
        const Vec2 step = size / count;
        Surface surface;
        // The ground in the main color; the accent tiles go one lift above it, so that the two do
        // not fight over the same depth.
        surface.Add(Rectangle({0, Lift, 0}, size));
        for (int row = 0; row < ToInt(count.y); ++row) {
            // Odd rows start one column later. A 3 x 3 board gets accents at columns 0 and 2, then
            // 1, then 0 and 2.
            for (int column = row % 2; column < ToInt(count.x); column += 2) {
                const Vec2 center = (Vec2(column, row) + 0.5F) * step - size / 2.0F;
                surface.Add(Rectangle({center.x, 2 * Lift, center.y}, step), true);
            }
        }
        return surface;
    }

    Vec2 size{0};
    Vec2 tile{0.25F};
};

template <class T>
std::unique_ptr<Shape> Make() {
    return std::make_unique<T>();
}

// A new shape needs an entry here to be found by its tag. The plain function pointers let the
// table be a constant.
constexpr std::pair<std::string_view, std::unique_ptr<Shape> (*)()> ShapeTags[] = {
    {"box", Make<Box>},        {"wedge", Make<Wedge>}, {"roof", Make<Roof>},       {"cylinder", Make<Cylinder>},
    {"cone", Make<Cone>},      {"rod", Make<Rod>},     {"sphere", Make<Sphere>},   {"dome", Make<Dome>},
    {"lathe", Make<Lathe>},    {"disc", Make<Disc>},   {"extrude", Make<Extrude>}, {"quad", Make<FlatQuad>},
    {"checker", Make<Checker>}};

} // namespace

std::unique_ptr<Shape> Shape::Create(std::string_view tag) {
    for (const auto& [name, make] : ShapeTags) {
        if (name == tag) {
            return make();
        }
    }
    // `ModelBuilder` turns this into an error that names the element.
    throw BadValue("no such shape");
}

} // namespace qa
