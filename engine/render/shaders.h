#pragma once
// The renderer's GLSL programs (OpenGL 3.3), one vertex and one fragment source each.

namespace eng::shaders {

// Lit meshes: per-vertex paint times the instance's colour and the material's texture, the sun
// with its shadow map, the nearest lamps, ambient light and fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from the sun, into the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// One triangle over the screen, drawn only where nothing else is: gradient, clouds, stars, disc.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Tyre marks, multiplied into the ground under them.
extern const char* const kMarkVertex;
extern const char* const kMarkFragment;
// Camera-facing soft particles, fading where they meet the scene behind them.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// The scene's image to the screen, its edges smoothed (FXAA).
extern const char* const kScreenVertex;
extern const char* const kAntiAliasFragment;

}  // namespace eng::shaders
