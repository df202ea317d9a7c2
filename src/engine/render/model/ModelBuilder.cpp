/*
 * Walks the element tree of a model and gathers its faces into one `Geometry`. Groups hand a
 * matrix and a paint down to their members. A shape is built at the origin, finished there, then
 * copied to each of its places, where each polygon becomes a face. Once all is added, `Take` sorts
 * the faces and gives the result away.
 */
#include "engine/render/model/ModelBuilder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/model/Shapes.h"

namespace qa {

namespace {

QA_ENUM(Origin, Bottom, Center, Top);

// Darkens the accent tiles of a flat shape that names no `color2`, so that a checker shows its
// pattern with one color given.
constexpr float TileShade = 0.93F;

/// What a shape takes from its groups unless it says otherwise.
struct Paint {
    // Called on a copy that already holds the parent's values, so a field left out keeps what was
    // inherited.
    void Describe(Fields& fields) {
        fields("color", color);
        fields("glow", glow);
        fields("shadow", shadow);
    }

    Color color;
    float glow = 0;
    bool shadow = true;
};

/// Where a shape or a group stands within its parent.
struct Placement {
    void Describe(Fields& fields) {
        fields("pos", position);
        fields("rot", rotation);
        fields("scale", scale);
        fields("mirror", mirrors);
    }

    /// The place itself, and its images in the parent's mirrors.
    std::vector<Mat4> Places(const Mat4& parent) const {
        // Each mirror doubles the list: two axes give four places. The mirrors act after the
        // shape's own placement but before the parent's, so they reflect through the parent's
        // origin: a shape at x = 2 gets an image at x = -2.
        std::vector<Mat4> places{ComposeMatrix(position, rotation, scale)};
        for (const Axis axis : mirrors) {
            Mat4 mirror(1);
            // Negating one column makes the determinant negative, by which `Surface::Transform`
            // knows to turn the corners round.
            mirror[static_cast<int>(axis)] *= -1;
            // `count` is fixed before the loop, since the loop itself makes the list longer.
            for (std::size_t i = 0, count = places.size(); i < count; ++i) {
                places.push_back(mirror * places[i]);
            }
        }
        for (Mat4& place : places) {
            place = parent * place;
        }
        return places;
    }

    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    std::vector<Axis> mirrors;
};

// Only points at the elements, which must outlive the build.
struct Members {
    std::vector<const Element*> elements;
};

void LoadBody(Body body, Members& members) {
    members.elements.assign(body.begin(), body.end());
}

/// What any shape can be told besides its measures.
struct Finish {
    void Describe(Fields& fields) {
        fields("color2", accent);
        fields("origin", origin);
        fields("rough", rough);
        fields("seed", seed);
    }

    void Apply(Surface& surface) const {
        // Shapes are built standing on the origin, so `Bottom` needs no move. A box 2 high goes
        // down by 1 for `Center` and by 2 for `Top`.
        if (origin != Origin::Bottom) {
            const Bounds bounds = surface.GetBounds();
            const float height = origin == Origin::Top ? bounds.max.y : bounds.Center().y;
            surface.Transform(ComposeMatrix({0, -height, 0}, NoRotation, Vec3(1)));
        }
        // Comes after the move, so that the height is measured on the smooth shape. The strays
        // depend on where a corner is, so swapping the steps would also change the look.
        if (rough > 0) {
            surface.Roughen(rough, seed);
        }
    }

    std::optional<Color> accent;
    Origin origin = Origin::Bottom;
    float rough = 0;
    int seed = 0;
};

class ModelBuilder {
public:
    void Add(Body elements, const Mat4& parent, const Paint& paint) {
        for (const Element* element : elements) {
            try {
                if (element->tag == "group") {
                    AddGroup(*element, parent, paint);
                } else {
                    AddShape(*element, parent, paint);
                }
            } catch (const BadValue& mistake) {
                // `BadValue` says only what is wrong; the place in the content and the tag are
                // added here, where the element is known.
                throw ContentError(element->where, fmt::format("<{}>: {}", element->tag, mistake.what()));
            }
        }
    }

    Geometry Take() {
        // Seen from above, what is higher covers what is lower: drawn first, it spares shading the rest.
        std::ranges::stable_sort(_geometry.faces, std::greater(), [this](const Face& face) {
            // The key is the highest corner of a face. Only faces move: each finds its corners by
            // index, so the corner list keeps its order. Faces of equal height stay in the order
            // they were added.
            return std::ranges::max(_geometry.CornersOf(face), std::less(), [](Vec3 corner) { return corner.y; }).y;
        });
        _geometry.faces.shrink_to_fit();
        _geometry.corners.shrink_to_fit();
        // Empties the builder, so this is its last call.
        return std::move(_geometry);
    }

private:
    // `paint` comes by value: what this group changes reaches its members but not its siblings.
    void AddGroup(const Element& element, const Mat4& parent, Paint paint) {
        Placement placement;
        Members members;
        Fields fields = Fields::Of(placement);
        paint.Describe(fields);
        fields.Rest(members);
        fields.Load(element, nullptr);
        // The members are built anew for each place, so three shapes in a group with one mirror
        // come out as six.
        for (const Mat4& place : placement.Places(parent)) {
            Add(members.elements, place, paint);
        }
    }

    void AddShape(const Element& element, const Mat4& parent, Paint paint) {
        const std::unique_ptr<Shape> shape = Shape::Create(element.tag);
        Placement placement;
        Finish finish;
        Fields fields = Fields::Of(*shape);
        placement.Describe(fields);
        paint.Describe(fields);
        finish.Describe(fields);
        fields.Load(element, nullptr);

        Surface surface = shape->Build();
        finish.Apply(surface);
        // A flat shape casts no shadow even if the content asks for one.
        paint.shadow = paint.shadow && !shape->IsFlat();
        const Color plainAccent = shape->IsFlat() ? paint.color * Color{TileShade, TileShade, TileShade} : paint.color;
        for (const Mat4& place : placement.Places(parent)) {
            // `Transform` works in place, so each place starts from a fresh copy. Roughness is
            // already in it, which makes mirrored copies true images of each other.
            Surface placed = surface;
            placed.Transform(place);
            for (const Surface::Polygon& polygon : placed.Polygons()) {
                AddFace(polygon.corners, polygon.accent ? finish.accent.value_or(plainAccent) : paint.color, paint);
            }
        }
    }

    void AddFace(const Ring& corners, Color color, const Paint& paint) {
        // `firstCorner` must be taken before the corners are pushed below. The normal has a length
        // to divide by, since `Surface::Add` drops polygons without area. Shapes keep rings to 64
        // corners, which fits the byte. A glow of 0.5 is stored as 127, as the fraction is cut
        // off.
        Face face{.normal = glm::normalize(NormalOf(corners)),
                  .color = ToPixel(color),
                  .firstCorner = static_cast<std::uint32_t>(_geometry.corners.size()),
                  .cornerCount = static_cast<std::uint8_t>(corners.size()),
                  .glow = static_cast<std::uint8_t>(Clamp01(paint.glow) * UINT8_MAX)};
        // Asked only now, when the face has its color.
        face.castsShadow = paint.shadow && !face.IsGlass();
        _geometry.hasGlass = _geometry.hasGlass || face.IsGlass();
        _geometry.faces.push_back(face);
        for (const Vec3 corner : corners) {
            _geometry.corners.push_back(corner);
            _geometry.bounds.Include(corner);
        }
    }

    Geometry _geometry;
};

} // namespace

Geometry BuildGeometry(Body shapes) {
    ModelBuilder builder;
    builder.Add(shapes, Mat4(1), {});
    return builder.Take();
}

} // namespace qa
