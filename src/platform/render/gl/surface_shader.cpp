/*
 * Holds the GLSL for all surfaces and compiles it for one mix of features. The vertex stage finds
 * the light at each corner, and the fragment stage multiplies it with the texture, adds sheen,
 * maps the tones, and mixes in the haze. Colors are squared into roughly linear light before
 * lighting, and a square root takes them back at the end.
 */
#include "platform/render/gl/surface_shader.h"

#include <fmt/format.h>

#include "platform/assets/light_data.h"

namespace platform::gl {
namespace {

// Without a light map, the squares of the normal's components weigh three of the six probe colors,
// and for a unit normal they add up to 1: (0.6, 0.8, 0) takes 0.36 of probe[0] and 0.64 of
// probe[2]. With one, vLight carries the square root of BRIGHTEST, because the fragment stage
// squares the product: a texel of 0.5 under a factor of 1 gives a quarter of BRIGHTEST.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 lightUv;
layout(location = 5) in vec4 lightFactor;

uniform mat4 toClip, model;
uniform vec3 eye;
uniform vec3 probe[6];
uniform vec4 tint, lightMapPlace;
uniform vec2 textureOffset;

out vec4 vUv, vTint;
out vec3 vLight, vFromEye;
#if SHEEN
out vec3 vNormal;
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = toClip * world;
    vFromEye = world.xyz - eye;
    vUv = vec4(uv + textureOffset, lightUv * lightMapPlace.xy + lightMapPlace.zw);
    vTint = color * tint;
    vec3 n = normalize(mat3(model) * normal);
#if SHEEN
    vNormal = n;
#endif
#if LIGHT_MAPPED
    vLight = lightFactor.rgb * sqrt(BRIGHTEST);
#else
    vec3 with = max(n, 0.0), against = min(n, 0.0);
    vLight = mat3(probe[0], probe[2], probe[4]) * (with * with) + mat3(probe[1], probe[3], probe[5]) * (against * against);
#endif
}
)";

constexpr const char* fragmentSource = R"(
uniform sampler2D picture, lightMap;
uniform vec3 glow, haze;
uniform vec3 lamp;     // from the eye
uniform vec4 clarity;  // of the fog (x, y) and of the fade (z, w): x + y * distance is 1 in clear air and 0 when lost
uniform vec2 pixelSize;
uniform float shine;

in vec4 vUv, vTint;
in vec3 vLight, vFromEye;
#if SHEEN
in vec3 vNormal;
#endif
out vec4 pixel;

void main() {
    // The bias wins back some of the sharpness that mipmaps take from floors.
    vec4 paint = texture(picture, vUv.xy, -0.5) * vTint;
#if CUTOUT
    if (paint.a < 0.5) discard;
#endif
    vec3 light = vLight;
#if LIGHT_MAPPED
    light *= texture(lightMap, vUv.zw).rgb;
    light *= light;
#endif
    float range = length(vFromEye);
    vec3 linear = paint.rgb * paint.rgb * (light + glow);

#if SHEEN
    // A highlight from the room's main lamp. The baked light shadows it, and dirt in the texture breaks it up.
    vec3 halfway = normalize(lamp - vFromEye) * range - vFromEye;
    float facing = max(dot(vNormal, halfway), 0.0) * inversesqrt(dot(vNormal, vNormal) * dot(halfway, halfway) + 1e-12);
    float peak = facing / (facing + (8.0 + 40.0 * shine) * max(1.0 - facing, 0.0));
    linear += light * paint.rgb * (peak * peak * shine * (0.6 + 1.4 * shine));
#endif

    // Dark tones keep their values and bright ones roll off toward white, as on film.
    vec3 screen = sqrt(max(linear * 1.22 / (linear + 0.95), 0.0));

    vec2 clear = clamp(clarity.xz + clarity.yw * range, 0.0, 1.0);
    screen = mix(haze, screen, clear.x * clear.y);
    vec2 offCentre = gl_FragCoord.xy * pixelSize - 0.5;
    float corner = dot(offCentre, offCentre);
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(screen * (1.0 - corner * (0.2 + corner)) + dither / 255.0, paint.a);
}
)";

std::string definitions(int features) {
    // The result is an int because a bool would be formatted as "true" or "false", which #if
    // cannot test.
    const auto has = [&](int feature) { return int((features & feature) != 0); };
    return fmt::format("#define LIGHT_MAPPED {}\n#define SHEEN {}\n#define CUTOUT {}\n#define BRIGHTEST {:f}\n",
                       has(SurfaceShader::lightMapped), has(SurfaceShader::sheen), has(SurfaceShader::cutout),
                       brightestLight);
}

}  // namespace

SurfaceShader::SurfaceShader(int features)
    : program(definitions(features) + vertexSource, definitions(features) + fragmentSource) {
    // glUniform1i acts on the program in use, so this comes first. `picture` is left at unit 0,
    // where GL starts every sampler.
    program.use();
    glUniform1i(program.uniform("lightMap"), 1);
}

}  // namespace platform::gl
