/*
 * Holds the GLSL sources for meshes, their shadows, the sky, ground marks, particles and a
 * full-screen smoothing pass, as constant strings. The shadow pair leaves depth only, and the mesh
 * fragment shader compares against a shadow map to dim the sun. Attribute locations, uniform names
 * and the names passed from vertex to fragment stage are the contract with the code that links and
 * feeds them, so a rename on one side alone breaks it. Meshes and marks share one fog formula, so
 * with equal ranges they fade together.
 */
#include "engine/render/shaders.h"

namespace eng::shaders {

// A mat4 attribute fills four locations, so aModel takes 3 to 6 and aColor can start no earlier
// than 7. Normals go through the inverse transpose, which keeps them perpendicular to the surface
// when the model is scaled unevenly; a model scaled to zero on an axis has no inverse. The 0.08 is
// in world units and moves only the shadow lookup, not the drawn position.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec2 aOffset;
layout(location = 9) in vec4 aPaint;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform vec2 uTiling;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(transpose(inverse(aModel))) * aNormal;
    vUv = aUv * uTiling + aOffset;
    vColor = aColor * aPaint;
    // Pushed out along the normal by about a texel, so a surface does not shadow itself.
    vShadow = uShadowViewProjection * vec4(vWorld + normalize(vNormal) * 0.08, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// sunlit() maps clip space from -1..1 to 0..1 for the lookup; edge is 0 at the map's centre and 1
// at its sides, so at 0.9 shadows are half faded. A lamp falls off by the square: with range 10, a
// point 5 away gets 0.5 * 0.5 = 0.25, and at 10 nothing. smoothstep needs uLampAim.w below
// uLampColor.w, and a lamp shining all round needs both at or below -1 for full light. uLampCount
// must not pass 4, the arrays' size, and the two fog distances must differ.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uLampCount;
uniform vec4 uLampPlace[4];  // position, range
uniform vec4 uLampAim[4];    // direction, cosine of the cone's half width (below -1: all round)
uniform vec4 uLampColor[4];  // colour, cosine where the cone's edge has faded in
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
float sunlit() {
    if (!uShadows) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    vec3 edge = abs(p - 0.5) * 2.0;
    // Past the shadowed square everything is lit; near its sides shadows fade out.
    float outside = smoothstep(0.8, 1.0, max(max(edge.x, edge.y), edge.z));
    if (outside >= 1.0) return 1.0;
    return mix(texture(uShadowMap, vec3(p.xy, p.z - 0.0005)), 1.0, outside);
}
void main() {
    vec4 base = vColor;
    if (uTextured) base *= texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, -uSunDirection), 0.0);
    if (sun > 0.0) sun *= sunlit();
    vec3 light = uAmbient + uSunColor * sun;
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLampPlace[i].xyz - vWorld;
        float d = length(toLamp);
        vec3 l = toLamp / max(d, 1e-4);
        float fall = clamp(1.0 - d / uLampPlace[i].w, 0.0, 1.0);
        float cone = smoothstep(uLampAim[i].w, uLampColor[i].w, dot(-l, uLampAim[i].xyz));
        light += uLampColor[i].rgb * (fall * fall * cone * max(dot(n, l), 0.0));
    }
    vec3 color = base.rgb * light;
    float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

// aModel sits at the same location as in kMeshVertex, so one attribute layout can serve both. The
// push along the normal is missing here because it belongs to the surface that receives the
// shadow.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any fragment output, so an empty main is enough.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Needs no vertex data: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the screen. z equal to w puts the sky at depth 1, so over a depth buffer cleared to 1 the
// test must accept equal values. The fragment shader unprojects vNdc at the near and far planes to
// get its ray, then layers gradient, stars, disc and clouds in that order, so clouds cover the
// rest.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Clouds are two scales of a tiling noise laid on a plane above the eye; stars are points in cells
// of a cube round it, a few cells of a hundred lit; the disc's glow is wide for a sun.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform sampler2D uNoise;
uniform float uClouds;
uniform float uStars;
uniform vec4 uDisc;
uniform vec3 uDiscDirection;
uniform vec3 uDiscSide;  // across the disc, and up it: where on the disc a ray falls
uniform vec3 uDiscUp;
uniform float uDiscCos;
uniform bool uMoon;
uniform float uTime;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float stars(vec3 ray) {
    vec3 a = abs(ray);
    bool alongX = a.x > a.y && a.x > a.z, alongY = !alongX && a.y > a.z;
    vec2 face = alongX ? ray.yz / a.x : (alongY ? ray.xz / a.y : ray.xy / a.z);
    float side = alongX ? step(0.0, ray.x) : (alongY ? 2.0 + step(0.0, ray.y) : 4.0 + step(0.0, ray.z));
    vec2 cell = floor(face * 90.0) + side * 211.0;
    float h = hash(cell);
    if (h < 0.97) return 0.0;
    vec2 at = fract(face * 90.0) - 0.5 - (vec2(hash(cell + 17.0), hash(cell + 31.0)) - 0.5) * 0.5;
    return smoothstep(0.2, 0.0, length(at)) * (h - 0.97) / 0.03;
}
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
    if (ray.y < 0.0) color = uHorizon * (1.0 - 0.25 * min(-ray.y * 4.0, 1.0));
    float high = smoothstep(0.0, 0.2, ray.y);
    if (uStars > 0.0 && ray.y > 0.0) color += vec3(stars(ray) * uStars * high);
    if (uDisc.a > 0.0) {
        float c = dot(ray, uDiscDirection);
        float edge = (1.0 - uDiscCos) * 0.15;
        float inDisc = smoothstep(uDiscCos - edge, uDiscCos + edge, c);
        vec3 disc = uDisc.rgb;
        if (uMoon) {
            vec2 place = vec2(dot(ray, uDiscSide), dot(ray, uDiscUp)) / sqrt(1.0 - uDiscCos * uDiscCos);
            disc *= 0.7 + 0.4 * texture(uNoise, place * 0.3 + 0.5).r;
        }
        float glow = uMoon ? pow(max(c, 0.0), 400.0) * 0.25 : pow(max(c, 0.0), 300.0) * 0.6 + pow(max(c, 0.0), 12.0) * 0.2;
        color = mix(color, disc, inDisc * uDisc.a) + uDisc.rgb * glow * uDisc.a;
    }
    if (uClouds > 0.0 && ray.y > 0.0) {
        vec2 p = ray.xz / (ray.y + 0.1) * 0.12 + vec2(0.004, 0.002) * uTime;
        float n = texture(uNoise, p).r * 0.65 + texture(uNoise, p * 2.7 + 0.37).r * 0.35;
        float cover = smoothstep(1.0 - uClouds, 1.25 - uClouds, n) * high;
        vec3 cloud = mix(uHorizon, vec3(1.0), 0.75) * (0.82 + 0.25 * n);
        color = mix(color, cloud, cover * 0.92);
    }
    fragColor = vec4(color, 1.0);
}
)";

// Ids 0 to 3 give the corners in triangle-strip order. aShape.xy must be a unit direction, since
// it scales both the length and the width and also sets the lug spacing. The quad lies level at
// the height of aPlace. The fragment shader's colour is a factor for multiplying the ground: soft
// edges, low alpha and fog all bring it towards white, which leaves the ground unchanged.
const char* const kMarkVertex = R"(#version 330 core
layout(location = 0) in vec4 aPlace;  // centre, width
layout(location = 1) in vec4 aShape;  // along x and z, length
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out float vAcross;
out vec2 vAlong;
out vec4 vColor;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vec3 along = vec3(aShape.x, 0.0, aShape.y);
    vec3 side = vec3(aShape.y, 0.0, -aShape.x);
    vWorld = aPlace.xyz + along * (corner.y * aShape.z * 0.5) + side * (corner.x * aPlace.w * 0.5);
    vAcross = corner.x;
    vAlong = aShape.xy;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// Lugs across the mark every 0.4 m of the way, measured in the world so a run of marks lines up.
const char* const kMarkFragment = R"(#version 330 core
in vec3 vWorld;
in float vAcross;
in vec2 vAlong;
in vec4 vColor;
uniform vec3 uEye;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float lug = step(0.5, fract(dot(vWorld.xz, vAlong) * 2.5));
    float edge = smoothstep(1.0, 0.55, abs(vAcross));
    float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    vec3 dark = mix(vec3(1.0), vColor.rgb * (0.85 + 0.15 * lug), edge * vColor.a * (1.0 - fog));
    fragColor = vec4(dark, 1.0);
}
)";

// The quad is spread along the camera's right and up vectors, so it faces the viewer; with unit
// vectors, a width of 1 reaches 0.5 to each side. The fragment shader turns both depths into
// distances, so uClip must match the projection: with 0.3 and 1000, depth 0 gives 0.3 and depth 1
// gives 1000. A particle 0.3 in front of a surface keeps half its alpha, and one behind it drops
// to 0 and is discarded.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 aPlace;  // centre, width
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vColor = aColor;
    vec3 world = aPlace.xyz + (uCameraRight * vCorner.x + uCameraUp * vCorner.y) * (aPlace.w * 0.5);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Drawn over the finished image, so the scene's depth is a texture to test and soften against.
const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
uniform sampler2D uDepth;
uniform vec2 uClip;  // near, far
uniform vec3 uLight;
out vec4 fragColor;
float metres(float depth) { return uClip.x * uClip.y / (uClip.y - depth * (uClip.y - uClip.x)); }
void main() {
    float round = 1.0 - smoothstep(0.3, 1.0, length(vCorner));
    float behind = metres(texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r) - metres(gl_FragCoord.z);
    float alpha = vColor.a * round * clamp(behind / 0.6, 0.0, 1.0);
    if (alpha <= 0.002) discard;
    fragColor = vec4(vColor.rgb * uLight, alpha);
}
)";

// The same covering triangle as the sky's, without an output, as the smoothing shader finds its
// place from gl_FragCoord; uTexel must therefore be one over the scene's size. There, a brightest
// luma of 0.8 needs a span of 0.1 before anything is smoothed, and below about 0.25 the floor of
// 0.0312 rules. The wider average b is dropped for a when its luma leaves the range of the
// neighbours, a sign that it reached past the edge.
const char* const kScreenVertex = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// FXAA in its small form: smooth only where the luma of the corners spans enough, along the edge
// the corners' luma gradient points across.
const char* const kAntiAliasFragment = R"(#version 330 core
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 uv) { return texture(uScene, uv).rgb; }
// Whole texels need no filtering, which costs a software renderer most of a pass.
float lumaAt(ivec2 p) { return luma(texelFetch(uScene, clamp(p, ivec2(0), textureSize(uScene, 0) - 1), 0).rgb); }
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 middle = texelFetch(uScene, p, 0).rgb;
    float lM = luma(middle);
    float lNW = lumaAt(p + ivec2(-1, 1));
    float lNE = lumaAt(p + ivec2(1, 1));
    float lSW = lumaAt(p + ivec2(-1, -1));
    float lSE = lumaAt(p + ivec2(1, -1));
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    if (lMax - lMin < max(0.0312, lMax * 0.125)) {
        fragColor = vec4(middle, 1.0);
        return;
    }
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * (0.25 / 8.0), 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * uTexel;
    vec3 a = 0.5 * (at(uv + dir * (1.0 / 3.0 - 0.5)) + at(uv + dir * (2.0 / 3.0 - 0.5)));
    vec3 b = a * 0.5 + 0.25 * (at(uv - dir * 0.5) + at(uv + dir * 0.5));
    float lB = luma(b);
    fragColor = vec4(lB < lMin || lB > lMax ? a : b, 1.0);
}
)";

}  // namespace eng::shaders
