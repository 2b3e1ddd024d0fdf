/*
 * Models solids as distance functions, negative inside, and supplies noise to roughen them. Clay
 * keeps a list of lumps and folds their distances together in the order they were added, so a cut
 * carves only what came before it. Each lump carries a bounding sphere, which lets distant ones be
 * skipped.
 */
#include "art/sculpt/clay.h"

namespace art::sculpt {
namespace {

float lot(glm::ivec3 corner) {
    const glm::uvec3 bits(corner);
    std::uint32_t hash = bits.x * 0x8da6b343u ^ bits.y * 0xd8163841u ^ bits.z * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The top 24 bits over 2 to the 23rd give 0 up to 2, and so -1 up to 1.
    return float(hash >> 8) / float(1 << 23) - 1;
}

}  // namespace

Vec3 outward(const Form& form, Vec3 point, float step) {
    Vec3 sum{0};
    for (const Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        // The four corners add up to zero, so the form's value at the point cancels and only its
        // slope is left. That takes four calls, where differences along each axis would take six.
        sum += corner * form(point + corner * step);
    }
    return platform::unitOrZero(sum / step);
}

float noise(Vec3 point) {
    // The smoothed `t` is flat at both ends of a cell, so no creases show between cells.
    const Vec3 floor = glm::floor(point), within = point - floor, t = within * within * (3.0f - 2.0f * within);
    const glm::ivec3 cell(floor);
    const auto edge = [&](int y, int z) {
        return glm::mix(lot(cell + glm::ivec3(0, y, z)), lot(cell + glm::ivec3(1, y, z)), t.x);
    };
    return glm::mix(glm::mix(edge(0, 0), edge(1, 0), t.y), glm::mix(edge(0, 1), edge(1, 1), t.y), t.z);
}

float mottle(Vec3 point) {
    // Turned about z by a 3-4-5 triangle, so that the lattices of the layers do not line up.
    const Vec3 turned{0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x, point.z};
    return 0.7f * noise(point) + 0.4f * noise(turned * 2.3f + 7.1f) + 0.25f * noise(point * 5.1f + 3.7f);
}

float Clay::Lump::distance(Vec3 point) const {
    if (path.empty()) {
        // The small offset avoids 0 / 0 at the centre.
        const Vec3 scaled = (point - centre) / radii + 1e-6f;
        const float size = glm::length(scaled);
        // An estimate, exact for a sphere: with radii of 2, 1 and 1, a point 4 along x has a size
        // of 2 and gets 2 * 1 / 1 = 2.
        return size * (size - 1) / glm::length(scaled / radii);
    }
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec4 at = glm::mix(path[i - 1], path[i], shareAlong(point, Vec3(path[i - 1]), Vec3(path[i])));
        nearest = std::min(nearest, glm::distance(point, Vec3(at)) - at.w);
    }
    return nearest;
}

Clay& Clay::addEgg(Vec3 centre, Vec3 radii, float blend, bool cuts) {
    lumps_.push_back({centre, std::max({radii.x, radii.y, radii.z}), radii, {}, blend, cuts});
    return *this;
}

Clay& Clay::addRod(const Path& path, float blend, bool cuts) {
    const Vec3 centre((path.front() + path.back()) / 2.0f);
    float reach = 0;
    for (const Vec4& point : path) reach = std::max(reach, glm::distance(centre, Vec3(point)) + point.w);
    lumps_.push_back({centre, reach, Vec3(0), path, blend, cuts});
    return *this;
}

float Clay::operator()(Vec3 point) const {
    float result = 1e4f;
    for (const Lump& lump : lumps_) {
        // Beyond this distance from its centre the lump counts as too far to change the result:
        // 0.1 with a blend of 0.05 and a reach of 0.5 gives 0.65. The sign is tested first,
        // because squaring would lose it.
        const float matters = (lump.cuts ? -result : result) + lump.blend + lump.reach;
        const Vec3 away = point - lump.centre;
        if (matters < 0 || glm::dot(away, away) > matters * matters) continue;
        const float distance = lump.distance(point);
        result = lump.cuts ? common(result, -distance, lump.blend) : merge(result, distance, lump.blend);
    }
    return result;
}

}  // namespace art::sculpt
