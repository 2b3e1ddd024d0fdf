#include "platform/physics/character_mover.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/script.h"

namespace platform {
namespace {

constexpr float skin = CharacterMover::skin;
constexpr float stepHeight = CharacterMover::stepHeight;
/// A shorter move is no move.
constexpr float negligible = 1e-4f;
constexpr int mostSlides = 4;

bool isWalkable(Vec3 normal) {
    return normal.y >= std::cos(glm::radians(CharacterMover::steepestSlope));
}

struct Touch {
    const ColliderProxy* obstacle;
    Vec3 point, normal, direction;
};

/// The capsule on its way through one move. It is a value, so that a way can be tried and thrown away.
class Walk {
public:
    Walk(const ColliderProxy& mover, const ColliderIndex& index, float reach) : capsule_(mover.placed) {
        index.forEachIn(mover.bounds.grown(reach + 2 * skin), [&](const ColliderProxy& near) {
            if (near.isSolid() && mover.meets(near) && !isCaughtInside(near)) obstacles_.push_back(&near);
        });
    }

    Vec3 centre() const { return capsule_.pose.position; }
    bool isGrounded() const { return grounded_; }
    const std::vector<Touch>& touches() const { return touches_; }

    /// Straight on, as far as there is room.
    std::optional<Touch> advance(Vec3 motion) {
        const Bounds region = swept(capsule_.bounds(), motion).grown(skin);
        std::optional<Touch> first;
        float fraction = 1;
        for (const ColliderProxy* obstacle : obstacles_) {
            if (!obstacle->bounds.overlaps(region)) continue;
            const auto hit = sweep(capsule_, motion, obstacle->placed, skin);
            if (!hit || (first && hit->fraction >= fraction)) continue;
            fraction = hit->fraction;
            first = Touch{obstacle, hit->point, hit->normal, unitOrZero(motion)};
        }
        capsule_.pose.position += motion * fraction;
        if (first) touches_.push_back(*first);
        return first;
    }

    /// Out of what has moved into it. The way out is swept like any other, so it never leads through a wall.
    void giveWay() {
        for (const ColliderProxy* obstacle : obstacles_) {
            if (obstacle->isLoose() || !obstacle->bounds.overlaps(capsule_.bounds().grown(skin))) continue;
            obstacle->placed.forEachPiece(capsule_.bounds().grown(skin), [&](const PlacedShape& piece) {
                const Gap gap = gapBetween(capsule_, piece);
                if (gap.distance >= skin / 2) return;
                const Vec3 push = gap.normal * (skin - gap.distance);
                slide(level(push));
                advance({0, push.y, 0});
            });
        }
    }

    void go(Vec3 offset, bool mayStep) {
        if (offset.y > 0) advance({0, offset.y, 0});
        const Vec3 stride = level(offset);
        if (mayStep) {
            slideOrStep(stride);
        } else {
            slide(stride);
        }
        if (offset.y < 0) fall(-offset.y);
    }

private:
    /// Something dropped into the capsule finds its own way out, and holds nobody up meanwhile.
    bool isCaughtInside(const ColliderProxy& near) const { return near.isLoose() && overlap(capsule_, near.placed); }

    /// Along walls, and up ramps at the full level speed. True when a wall was in the way.
    bool slide(Vec3 stride) {
        const Vec3 wish = stride;
        Vec3 ramp = axis::up, lastWall(0);
        for (int i = 0; i < mostSlides && glm::length(stride) > negligible; ++i) {
            const Vec3 from = centre();
            const auto touch = advance(stride + axis::up * std::max(-glm::dot(stride, ramp) / ramp.y, 0.0f));
            if (!touch) break;
            stride -= level(centre() - from);
            if (isWalkable(touch->normal) && !touch->obstacle->isLoose()) {
                ramp = touch->normal;
                continue;
            }
            const Vec3 wall = unitOrZero(level(touch->normal));
            stride -= wall * glm::dot(stride, wall);
            const bool cornered = glm::dot(stride, lastWall) < -negligible || glm::dot(stride, wish) <= 0;
            lastWall = wall;
            if (cornered) break;
        }
        return lastWall != Vec3(0);
    }

    /// Tries the level way first: lifted for a step, the capsule would not fit under a low lintel.
    void slideOrStep(Vec3 stride) {
        Walk lifted = *this;
        const Vec3 start = centre();
        const float feet = capsule_.bounds().min.y;
        if (!slide(stride)) return;

        lifted.advance(axis::up * stepHeight);
        const float lift = lifted.centre().y - start.y;
        lifted.slide(stride);
        if (glm::dot(lifted.centre() - centre(), stride) <= negligible * glm::length(stride)) return;
        const auto landing = lifted.advance(axis::down * lift);
        if (landing && (landing->point.y > feet + stepHeight || !canStandOn(*landing))) return;
        // What it bumped into on the level was touched all the same.
        lifted.touches_.insert(lifted.touches_.begin(), touches_.begin(), touches_.end());
        *this = std::move(lifted);
    }

    /// Stops dead on ground, and slips off what is too steep.
    void fall(float depth) {
        Vec3 motion = axis::down * depth;
        const float top = centre().y;
        for (int i = 0; i < mostSlides; ++i) {
            const Vec3 from = centre();
            const auto touch = advance(motion);
            if (!touch) return;
            if (canStandOn(*touch)) {
                grounded_ = true;
                return;
            }
            motion -= centre() - from;
            motion -= touch->normal * glm::dot(motion, touch->normal);
        }
        grounded_ = top - centre().y < depth / 10;  // Wedged between slopes.
    }

    /// The round foot meets the edge of a step at a steep angle; what counts is the surface behind the edge.
    static bool canStandOn(const Touch& touch) {
        if (isWalkable(touch.normal)) return true;
        if (touch.normal.y < 0.05f) return false;
        constexpr float behind = 0.01f, above = 0.05f;
        const Vec3 probe = touch.point - unitOrZero(level(touch.normal)) * behind + axis::up * above;
        const auto top = castRay(probe, axis::down * 2.0f * above, touch.obstacle->placed);
        return top && isWalkable(top->normal);
    }

    PlacedShape capsule_;
    std::vector<const ColliderProxy*> obstacles_;
    std::vector<Touch> touches_;
    bool grounded_ = false;
};

std::vector<MoverHit> firstHitOnEach(const std::vector<Touch>& touches) {
    std::vector<MoverHit> hits;
    for (const Touch& touch : touches) {
        Collider& collider = touch.obstacle->collider;
        if (std::ranges::any_of(hits, [&](const MoverHit& hit) { return &hit.collider == &collider; })) continue;
        hits.push_back({collider, touch.point, touch.normal, touch.direction});
    }
    return hits;
}

}  // namespace

void CharacterMover::move(Vec3 offset) {
    if (!isRunning() || !std::isfinite(glm::length(offset))) return;
    ColliderIndex& index = worldOf(*this).index;
    if (clearHeight_ < height_) growIntoHeadroom();
    index.catchUp();

    Walk walk(*proxy(), index, 2 * glm::length(offset) + stepHeight + 2 * radius_);
    const Vec3 start = walk.centre();
    walk.giveWay();
    const Vec3 freed = walk.centre();
    walk.go(offset, grounded_);

    const float seconds = app().clock().frameTime();
    const Vec3 way = walk.centre() - freed;
    grounded_ = walk.isGrounded();
    velocity_ = glm::length(way) > negligible && seconds > 0 ? way / seconds : Vec3(0);
    if (glm::distance(walk.centre(), start) > negligible)
        self().setPosition(self().position() + (walk.centre() - start));

    for (const MoverHit& hit : firstHitOnEach(walk.touches())) {
        ScriptComponent::tellAll(self(), [&](ScriptComponent& script) { script.onMoverHit(hit); });
    }
}

void CharacterMover::setHeight(float height) {
    height_ = height;
    if (height == clearHeight_) return;
    if (height > clearHeight_ && isRunning()) return growIntoHeadroom();
    clearHeight_ = height;
    reshape();
}

void CharacterMover::growIntoHeadroom() {
    ColliderIndex& index = worldOf(*this).index;
    index.catchUp();
    const float lacking = height_ - clearHeight_;
    Walk rise(*proxy(), index, lacking);
    const float start = rise.centre().y;
    const bool blocked = rise.advance(axis::up * lacking).has_value();
    const float room = rise.centre().y - start;
    if (blocked && room < negligible) return;
    clearHeight_ = blocked ? clearHeight_ + room : height_;
    reshape();
}

Vec3 CharacterMover::feet() const {
    return self().position() + axis::down * feetDepth_;
}

void CharacterMover::onEnable() {
    Collider::onEnable();
    self().interpolateForDrawing();
    velocity_ = Vec3(0);
}

Geometry CharacterMover::makeGeometry(Vec3) const {
    const float height = std::max(clearHeight_, 2 * radius_);
    Geometry capsule = Geometry::capsule(radius_, height, {axis::up * (height / 2 - feetDepth_)});
    capsule.upright = true;
    return capsule;
}

}  // namespace platform
