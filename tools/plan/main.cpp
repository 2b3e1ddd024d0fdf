// Draws a plan of each level of the house from its real meshes: plan DIR

#include <fmt/format.h>
#include <stb_easy_font.h>

#include <algorithm>

#include "platform/assets/export.h"
#include "platform/scene/scene.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/plan/waypoints.h"

namespace {

using namespace platform;
using namespace scenes;

constexpr float pixelsPerUnit = 16, margin = 1.5f;
constexpr float cutHeight = 3.4f;  ///< what is higher above the floor is left out
constexpr Color masonry = rgb(0x23211f), flooring = rgb(0xe9e2d0), furniture = rgb(0x96744c), depths = rgb(0x5d6772);
constexpr Color ink = rgb(0x111111), doorRed = rgb(0xb8352b), windowBlue = rgb(0x4f9be0), secretGreen = rgb(0x3f9d55);

/// A level seen from above, north at the top.
class Sheet {
public:
    // Each member is built from the one before it, so their order of declaration matters. An area
    // that is 10 units wide once grown becomes 160 pixels. Heights start a whole storey below the
    // floor, so that sunken surfaces down to that depth can still be drawn.
    explicit Sheet(const Bounds& area)
        : area_(area.grown(margin)),
          picture_(int(area_.size().x * pixelsPerUnit), int(area_.size().z * pixelsPerUnit), toBytes(masonry)),
          heights_(picture_.pixels.size(), -storey) {}

    const TextureData& picture() const { return picture_; }

    // Leaves the recorded heights alone, so a mesh drawn later can still paint over the fill, and
    // a fill made later covers the meshes.
    void fill(const Bounds& box, Color color) {
        eachPixel(box, [&](int x, int y) { picture_.at(x, y) = toBytes(color); });
    }

    /// Shaded by its height over `floor`, where it is the highest thing below the cut.
    void draw(Vec3 a, Vec3 b, Vec3 c, float floor) {
        const Vec3 normal = glm::cross(b - a, c - a);
        // Drops triangles that face down or stand upright, which cannot be seen from above. It
        // also keeps the division by `normal.y` below from meeting zero.
        if (normal.y <= 0) return;
        eachPixel({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, [&](int x, int y) {
            // The centre of the pixel in the world. Rows count downwards while z grows to the
            // north, hence the subtraction from the far edge.
            const Vec3 p{area_.min.x + (float(x) + 0.5f) / pixelsPerUnit, 0,
                         area_.max.z - (float(y) + 0.5f) / pixelsPerUnit};
            // Each weight is the share of the triangle's ground area that lies opposite one
            // corner, and together they make 1. The y component of a cross product uses only x and
            // z, so the zero height of `p` does no harm.
            const Vec3 weights =
                Vec3(glm::cross(c - b, p - b).y, glm::cross(a - c, p - c).y, glm::cross(b - a, p - a).y) / normal.y;
            const float height = glm::dot(weights, {a.y, b.y, c.y}) - floor;
            float& highest = heights_[std::size_t(y) * picture_.width + x];
            // The small tolerance keeps pixels on an edge shared by two triangles from being
            // missed by both. At equal heights the later triangle wins.
            if (std::min({weights.x, weights.y, weights.z}) < -1e-4f || height > cutHeight || height < highest) return;
            highest = height;
            // The root spreads out the low heights: at 0.85, a quarter of the cut, the colour is
            // already halfway to `furniture`. Anything below the floor counts as 0, since the root
            // of a negative number is not a number.
            picture_.at(x, y) = toBytes(glm::mix(flooring, furniture, std::sqrt(std::max(height, 0.0f) / cutHeight)));
        });
    }

    void write(std::string text, Vec3 centre, Color color) {
        // Has the 16-byte layout in which stb_easy_font writes its vertices. The colour is there
        // only to fill its place, as the strokes are painted in `color`.
        struct Corner {
            float x, y, z;
            std::uint32_t color;
        };
        std::vector<Corner> corners(text.size() * 64);
        const int strokes =
            stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), int(corners.size() * sizeof(Corner)));
        const Vec2 size{stb_easy_font_width(text.data()), 8};
        const Vec2 origin = glm::round(toPixel(centre) - size / 2.0f);
        for (int i = 0; i < strokes; ++i) {
            // Four corners make one stroke, an upright rectangle, so the first and the third are
            // enough to fill it.
            const Corner &from = corners[4 * i], &to = corners[4 * i + 2];
            for (float y = from.y; y < to.y; ++y) {
                for (float x = from.x; x < to.x; ++x)
                    picture_.at(int(origin.x + x), int(origin.y + y)) = toBytes(color);
            }
        }
    }

private:
    Vec2 toPixel(Vec3 point) const { return Vec2(point.x - area_.min.x, area_.max.z - point.z) * pixelsPerUnit; }

    void eachPixel(const Bounds& box, auto visit) {
        const glm::ivec2 low(glm::round(toPixel(box.min))), high(glm::round(toPixel(box.max)));
        // North is up, so `high` has the smaller row: with the area's edge at z = 10, a box from z
        // = 2 to 3 covers rows 112 to 127. The far ends are left out, so boxes that touch share no
        // pixels, and whatever lies outside the sheet is cut off.
        for (int y = std::max(high.y, 0); y < std::min(low.y, picture_.height); ++y) {
            for (int x = std::max(low.x, 0); x < std::min(high.x, picture_.width); ++x) visit(x, y);
        }
    }

    Bounds area_;
    TextureData picture_;
    std::vector<float> heights_;
};

void drawRoom(Sheet& sheet, const Room& room) {
    // The order builds up the room: its areas first, then the solid blocks, then the meshes. The
    // first colour stays visible wherever no upward surface lies within the range of heights that
    // draw() accepts.
    for (const Area& area : room.plan().areas) sheet.fill(area.between(0, 0), depths);
    for (const Area& block : room.plan().blocks) sheet.fill(block.between(0, 0), masonry);
    for (const Cell::Piece& piece : room.cell().pieces) {
        const MeshData mesh = piece.make();
        for (const MeshPart& part : mesh.parts) {
            const auto corner = [&](std::size_t i) {
                return piece.pose.apply(mesh.vertices[part.indices[i]].position);
            };
            for (std::size_t i = 0; i < part.indices.size(); i += 3) {
                sheet.draw(corner(i), corner(i + 1), corner(i + 2), room.plan().floor());
            }
        }
    }
}

// Plain openings get no mark. A kind not named here falls through to red, so a new kind of opening
// is drawn as a door until it is given a case.
std::optional<Color> markOf(OpeningKind kind) {
    using enum OpeningKind;
    if (kind == doorway || kind == arch || kind == gap || kind == niche || kind == floorHole) return std::nullopt;
    if (kind == window || kind == climbWindow) return windowBlue;
    return kind == secret || kind == crawlHole ? secretGreen : doorRed;
}

TextureData drawLevel(Building& building, Level level) {
    std::vector<const RoomPlan*> rooms;
    Bounds area;
    for (const RoomPlan& plan : roomPlans()) {
        if (plan.level != level) continue;
        rooms.push_back(&plan);
        area.add(plan.bounds());
    }
    // Huts stand within the yard, and are drawn after it.
    Sheet sheet(area);
    for (const RoomPlan* plan : rooms) drawRoom(sheet, building.room(plan->id));
    for (const Opening& opening : openings()) {
        const std::optional<Color> mark = markOf(opening.kind);
        if (mark && planOf(opening.from).level == level) sheet.fill(opening.box, *mark);
    }
    // Labels come after all rooms and openings, so that neither can cover them. Each sits a
    // quarter of the floor's depth north of the centre: 2 units, or 32 pixels, for a floor 8 deep.
    for (const RoomPlan* plan : rooms) {
        std::string label(plan->name);
        std::ranges::transform(label, label.begin(), [](char c) { return c == '-' ? ' ' : char(std::toupper(c)); });
        const Bounds floor = plan->areas.front().between(0, 0);
        sheet.write(label, floor.centre() + Vec3(0, 0, floor.size().z / 4), ink);
    }
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        // The number is the waypoint's place in the whole list, not on this level, so no number
        // appears twice across the sheets.
        if (planOf(waypoints[i].room).level == level)
            sheet.write(std::to_string(i + 1), waypoints[i].position(), doorRed);
    }
    return sheet.picture();
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: plan DIR\n");
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);

    Application app;
    app.scene().build([&] {
        HouseParts house = buildHouse(app.scene());
        // The index is cast to Level, so these names must keep the order of its values.
        constexpr std::array names{"cellar", "ground", "upper", "attic"};
        for (std::size_t level = 0; level < names.size(); ++level) {
            writePng(folder / fmt::format("plan-{}.png", names[level]), drawLevel(house.building, Level(level)));
        }
    });
}
