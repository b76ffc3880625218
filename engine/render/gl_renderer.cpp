/*
 * Executes a frame's plan with OpenGL. Renderer::draw has planFrame fill plan_, then runs the
 * passes in a fixed order; they read plan_ and hand state on through the GL context, so a pass
 * that changes the blend function, depth mask or polygon mode for itself puts it back. The shadow
 * map comes first because the mesh shader samples it, and the scene's passes share the colour and
 * depth of target_, which the last two passes read as textures. Mesh buffers are made on first
 * use, and all meshes share one instance buffer that is refilled before each draw. Construction,
 * drawing and destruction need the same GL context current.
 */
#include "engine/render/gl_renderer.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>
#include <stb_image_write.h>

#include "engine/core/engine.h"
#include "engine/render/gl.h"
#include "engine/render/shaders.h"

namespace eng {

namespace {

// Throws with the driver's message, cut to the buffer's 1023 characters, when the source does not
// compile.
uint32_t compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader: ") + log);
    }
    return s;
}

uint32_t program(const char* vertex, const char* fragment) {
    const GLuint p = glCreateProgram();
    const GLuint v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it: it goes when the program does, so the program is
    // the one name to keep.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("shader program does not link");
    return p;
}

// A name the program does not use gives -1, which glUniform calls ignore, so a uniform the shader
// compiler has dropped does no harm.
GLint at(uint32_t p, const char* name) { return glGetUniformLocation(p, name); }

// Byte offsets into the vertex and instance buffers, as OpenGL takes them.
const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

constexpr glm::vec3 kClear{0.45f, 0.55f, 0.7f};  // no sky material
// A multiple of every period used below (8, 16, 32 and 64), so a lattice cell is a whole number of
// texels, from 32 down to 4.
constexpr int kNoiseSize = 256;

// Value noise that tiles, four octaves, for the clouds and the moon's face: made here, the same
// every time, so no picture has to ship for it.
std::vector<unsigned char> tilingNoise() {
    // A repeatable value from 0 to 1 for a lattice point. Coordinates wrap at the period, which is
    // what makes the picture tile: with period 8, column 8 hashes as column 0. The second modulo
    // brings negative coordinates into range, and the period goes into the hash so that the
    // octaves differ.
    const auto lattice = [](int x, int y, int period) {
        uint32_t h = static_cast<uint32_t>((x % period + period) % period) * 73856093u ^
                     static_cast<uint32_t>((y % period + period) % period) * 19349663u ^
                     static_cast<uint32_t>(period) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    std::vector<unsigned char> out(kNoiseSize * kNoiseSize);
    for (int y = 0; y < kNoiseSize; ++y)
        for (int x = 0; x < kNoiseSize; ++x) {
            float sum = 0, weight = 0.5f;
            // Each octave has twice the lattice points and half the weight of the one before. For
            // x = 40 and period 8, a cell is 32 texels and fx is 1.25: the texel lies between
            // columns 1 and 2, and smoothstep turns the 0.25 into a blend of about 0.16.
            for (int period = 8; period <= 64; period *= 2, weight *= 0.5f) {
                const float cell = static_cast<float>(kNoiseSize) / static_cast<float>(period);
                const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
                const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                const float tx = glm::smoothstep(0.0f, 1.0f, fx - static_cast<float>(ix));
                const float ty = glm::smoothstep(0.0f, 1.0f, fy - static_cast<float>(iy));
                const float top = glm::mix(lattice(ix, iy, period), lattice(ix + 1, iy, period), tx);
                const float bottom = glm::mix(lattice(ix, iy + 1, period), lattice(ix + 1, iy + 1, period), tx);
                sum += glm::mix(top, bottom, ty) * weight;
            }
            const float value = std::clamp(sum / 0.9375f, 0.0f, 1.0f);  // the octaves' weights add up to 0.9375
            out[static_cast<size_t>(y * kNoiseSize + x)] = static_cast<unsigned char>(value * 255);
        }
    return out;
}

// Makes the texture when the id is 0, otherwise gives the same id new storage. It leaves the
// texture bound, and the constructor relies on that to change further parameters straight
// afterwards.
void texture2D(uint32_t& id, GLint format, glm::ivec2 size, GLenum layout, GLenum type, const void* pixels, GLint filter) {
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, layout, type, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    // Magnifying takes no mipmap filter, so a mipmapped minifying filter is paired with plain
    // linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Per-instance float attributes laid out one after another in a struct of `stride` bytes.
void instanceAttributes(std::initializer_list<std::pair<GLuint, GLint>> attributes, size_t stride) {
    // The running offset assumes that the struct has no padding between the listed attributes. The
    // vertex array and the buffer must both be bound before the call, since each pointer records
    // the buffer bound at that moment.
    size_t at = 0;
    for (const auto& [location, floats] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), offset(at));
        glVertexAttribDivisor(location, 1);
        at += static_cast<size_t>(floats) * sizeof(float);
    }
}

// Replaces the buffer's whole contents and leaves it bound. The buffer keeps its name, so vertex
// arrays that point into it stay valid, and draws already issued still use the old contents.
template <class T>
void upload(uint32_t buffer, const std::vector<T>& items) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

// The texture cache is held by reference and must outlive the renderer. A shader that fails to
// compile or link throws from here.
Renderer::Renderer(TextureCache& textures) : textures_(textures) {
    meshProgram_ = program(shaders::kMeshVertex, shaders::kMeshFragment);
    shadowProgram_ = program(shaders::kShadowVertex, shaders::kShadowFragment);
    skyProgram_ = program(shaders::kSkyVertex, shaders::kSkyFragment);
    markProgram_ = program(shaders::kMarkVertex, shaders::kMarkFragment);
    particleProgram_ = program(shaders::kParticleVertex, shaders::kParticleFragment);
    antiAliasProgram_ = program(shaders::kScreenVertex, shaders::kAntiAliasFragment);
    // The core profile draws nothing without a vertex array bound; the sky and anti-aliasing
    // passes, which read no attributes, bind this one.
    glGenVertexArrays(1, &emptyVao_);
    // Has to exist before the first gpuMesh call, which writes this buffer into each mesh's vertex
    // array.
    glGenBuffers(1, &instanceBuffer_);

    glGenVertexArrays(1, &markVao_);
    glGenBuffers(1, &markBuffer_);
    glBindVertexArray(markVao_);
    glBindBuffer(GL_ARRAY_BUFFER, markBuffer_);
    // Location 0 is the centre and width, 1 is along, length and the unused float, 2 is the
    // colour: offsets 0, 16 and 32.
    instanceAttributes({{0, 4}, {1, 4}, {2, 4}}, sizeof(MarkQuad));
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleBuffer_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    instanceAttributes({{0, 4}, {1, 4}}, sizeof(ParticleQuad));
    glBindVertexArray(0);

    // The shadow map compares as it samples: one filtered tap gives a soft edge.
    texture2D(shadowMap_, GL_DEPTH_COMPONENT24, {Shadow::kTexels, Shadow::kTexels}, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr,
              GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A sample counts as lit where its depth is no greater than the stored one, that is, where no
    // caster lies nearer the sun.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // There is no colour attachment, and in OpenGL 3.3 the framebuffer is complete only if its
    // draw and read buffers name none. The setting belongs to this framebuffer, so once is enough.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const auto noise = tilingNoise();
    texture2D(noise_, GL_R8, {kNoiseSize, kNoiseSize}, GL_RED, GL_UNSIGNED_BYTE, noise.data(), GL_LINEAR_MIPMAP_LINEAR);
    // Undoes the clamping that texture2D sets, so that the noise repeats past its edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The minifying filter reads mipmaps; without them the texture would be incomplete and sample
    // as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The context must still be current. Names that are still 0, such as those of a target never
// sized, are ignored by the delete calls. Textures obtained from textures_ are left to the cache.
Renderer::~Renderer() {
    for (auto& [data, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (uint32_t t : {target_.color, target_.depth, shadowMap_, noise_}) glDeleteTextures(1, &t);
    for (uint32_t f : {target_.framebuffer, shadowFramebuffer_}) glDeleteFramebuffers(1, &f);
    for (uint32_t b : {instanceBuffer_, markBuffer_, particleBuffer_}) glDeleteBuffers(1, &b);
    for (uint32_t v : {emptyVao_, markVao_, particleVao_}) glDeleteVertexArrays(1, &v);
    for (uint32_t p : {meshProgram_, shadowProgram_, skyProgram_, markProgram_, particleProgram_, antiAliasProgram_})
        glDeleteProgram(p);
}

const Renderer::GpuMesh& Renderer::gpuMesh(const MeshData& data) {
    // The key is the address, so changes to a MeshData after its first draw do not reach the GPU.
    // References into a std::map stay valid as it grows, so the result can be held while other
    // meshes are added.
    auto [it, added] = meshes_.try_emplace(&data);
    GpuMesh& g = it->second;
    if (!added) return g;
    g.indexCount = static_cast<int32_t>(data.indices.size());
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(9);
    // Normalised: a byte of 255 reaches the shader as 1.0. Location 9 is used because 3 to 8
    // belong to the instance data below.
    glVertexAttribPointer(9, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    glGenBuffers(1, &g.indices);
    // The index buffer's binding is part of the vertex array, so it must be made while g.vao is
    // bound, and drawing then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Per-instance: the model matrix in four columns, the colour and the texture offset.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A matrix attribute takes one location per column, here 3 to 6, each 16 bytes after the last.
    // The divisor of 1 moves them on once per instance rather than once per vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(3 + c);
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              offset(offsetof(Instance, model) + c * sizeof(glm::vec4)));
        glVertexAttribDivisor(3 + c, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), offset(offsetof(Instance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, sizeof(Instance), offset(offsetof(Instance, offset)));
    glVertexAttribDivisor(8, 1);
    glBindVertexArray(0);
    return g;
}

void Renderer::sizeTarget(glm::ivec2 size) {
    // Storage is made again only when the window's size changes.
    if (target_.size == size) return;
    target_.size = size;
    texture2D(target_.color, GL_RGBA8, size, GL_RGBA, GL_UNSIGNED_BYTE, nullptr, GL_LINEAR);
    // Nearest filtering, because the particles read this depth, and a blend across an object's
    // edge would be a distance at which nothing stands.
    texture2D(target_.depth, GL_DEPTH_COMPONENT24, size, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr, GL_NEAREST);
    if (!target_.framebuffer) glGenFramebuffers(1, &target_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target_.depth, 0);
    // Also leaves the target bound, though draw binds it again because an unchanged size returns
    // early.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the scene's image cannot be drawn into");
}

FrameStats Renderer::draw(Engine& engine, glm::ivec2 framebuffer, std::span<const Marker> markers) {
    FrameStats stats;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    // A minimised window can have no area: the aspect ratio would divide by zero, so nothing is
    // drawn and the counts stay 0.
    if (framebuffer.x <= 0 || framebuffer.y <= 0) return stats;

    const Material* sky = engine.sky().get();
    const float aspect = static_cast<float>(framebuffer.x) / static_cast<float>(framebuffer.y);
    planFrame(RenderList::of(engine), sky, aspect, plan_);
    const glm::vec3 fogColor = sky ? glm::vec3(sky->horizon) : kClear;

    // Runs before the scene's state is set, since it changes the framebuffer, viewport, depth
    // function and culling. When the shadow is off the map keeps its old contents, and uShadows
    // tells the shader so.
    if (plan_.shadow.on) drawShadowMap();
    sizeTarget(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glClearColor(fogColor.r, fogColor.g, fogColor.b, 1.0f);
    // Clearing depth works only while the depth mask is on, one reason each pass that turns it off
    // turns it on again.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Less or equal rather than less: the sky lies at the far plane, depth 1, and must pass
    // against the cleared depth of 1.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // see viewMatrix
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    useMeshProgram(fogColor);
    drawBatches(plan_.scene.batches(), meshProgram_);
    glDisable(GL_CULL_FACE);
    drawMarks();
    // Before the translucent batches: they write no depth, so a sky drawn after them would paint
    // over them.
    drawSky(static_cast<float>(engine.time().unscaledTime));
    drawTranslucent(fogColor);
    drawMarkers(markers);
    antiAlias(framebuffer);
    // Last, because it samples the target's depth, which must not be read while the target is
    // being drawn into. It also keeps the anti-aliasing from working on the particles.
    drawParticles();
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    // Counted from the plan, which knows nothing of the markers, so the debug spheres are not
    // included.
    stats.drawCalls = plan_.drawCalls();
    stats.triangles = plan_.triangles();
    for (const BatchList* list : {&plan_.scene, &plan_.translucent})
        for (const Batch& b : list->batches()) stats.instances += b.instances.size();
    return stats;
}

void Renderer::drawShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, Shadow::kTexels, Shadow::kTexels);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // both sides: models need not be closed to cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep slopes, so that a lit surface does
    // not shade itself through rounding.
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(at(shadowProgram_, "uShadowViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(plan_.shadow.viewProjection));
    drawBatches(plan_.casters.batches(), shadowProgram_);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Sets everything the mesh shader needs that does not vary by batch. It has to run before the
// scene in each frame, because drawMarkers overwrites the ambient, sun, lamp count and fog values,
// and uniforms stay in the program until set again.
void Renderer::useMeshProgram(const glm::vec3& fogColor) {
    const uint32_t p = meshProgram_;
    const View& view = plan_.view;
    glUseProgram(p);
    glUniformMatrix4fv(at(p, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.projection * view.view));
    glUniformMatrix4fv(at(p, "uShadowViewProjection"), 1, GL_FALSE, glm::value_ptr(plan_.shadow.viewProjection));
    glUniform1i(at(p, "uShadows"), plan_.shadow.on);
    glUniform3fv(at(p, "uSunDirection"), 1, glm::value_ptr(plan_.sun.direction));
    glUniform3fv(at(p, "uSunColor"), 1, glm::value_ptr(plan_.sun.color));
    glUniform3fv(at(p, "uAmbient"), 1, glm::value_ptr(plan_.sun.ambient));
    // Each lamp is packed into three vectors, with range, cosOuter and cosInner in the fourth
    // components. Slots past lampCount stay zero.
    std::array<glm::vec4, kMostLamps> place{}, aim{}, color{};
    for (size_t i = 0; i < plan_.lampCount; ++i) {
        const Lamp& l = plan_.lamps[i];
        place[i] = {l.position, l.range};
        aim[i] = {l.direction, l.cosOuter};
        color[i] = {l.color, l.cosInner};
    }
    glUniform1i(at(p, "uLampCount"), static_cast<GLint>(plan_.lampCount));
    glUniform4fv(at(p, "uLampPlace"), kMostLamps, glm::value_ptr(place[0]));
    glUniform4fv(at(p, "uLampAim"), kMostLamps, glm::value_ptr(aim[0]));
    glUniform4fv(at(p, "uLampColor"), kMostLamps, glm::value_ptr(color[0]));
    glUniform3fv(at(p, "uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(at(p, "uFogColor"), 1, glm::value_ptr(fogColor));
    // The range runs from 30% of the far clip distance to all of it: 150 to 500 for a far clip of
    // 500.
    glUniform2f(at(p, "uFogRange"), view.farClip * 0.3f, view.farClip);
    glUniform1i(at(p, "uTexture"), 0);
    glUniform1i(at(p, "uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // The other passes bind their textures without choosing a unit, so unit 0 must be the active
    // one again; the shadow map stays on unit 1.
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::drawBatches(std::span<const Batch> batches, uint32_t program) {
    // The shadow program takes no material, so casters skip the texture and tiling. The colour is
    // not set here for either program: it is already in each instance.
    const bool lit = program == meshProgram_;
    for (const Batch& b : batches) {
        if (lit) {
            // Texture 0 stands for none, and uTextured then tells the shader not to sample.
            const uint32_t texture = b.material && !b.material->texture.empty() ? textures_.get(b.material->texture) : 0;
            const glm::vec2 tiling = b.material ? b.material->tiling : glm::vec2(1.0f);
            glUniform1i(at(program, "uTextured"), texture != 0);
            glUniform2fv(at(program, "uTiling"), 1, glm::value_ptr(tiling));
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        // gpuMesh may bind and unbind buffers while it uploads a new mesh, so drawInstances does
        // its own binding after it.
        drawInstances(gpuMesh(*b.data), b.instances);
    }
}

void Renderer::drawTranslucent(const glm::vec3& fogColor) {
    if (plan_.translucent.batches().empty()) return;
    // The marks and the sky have switched programs since the opaque batches, so the mesh program
    // is made current again.
    useMeshProgram(fogColor);
    // Culling was turned off after the opaque batches; it is needed here so that a closed pane
    // shows only its near faces.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);  // what lies behind one pane still shows through the next
    drawBatches(plan_.translucent.batches(), meshProgram_);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void Renderer::drawMarks() {
    if (plan_.marks.empty()) return;
    const uint32_t p = markProgram_;
    glUseProgram(p);
    glUniformMatrix4fv(at(p, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(plan_.view.projection * plan_.view.view));
    glUniform3fv(at(p, "uEye"), 1, glm::value_ptr(plan_.view.eye));
    // The same range as for the meshes, so marks fade with the ground they lie on.
    glUniform2f(at(p, "uFogRange"), plan_.view.farClip * 0.3f, plan_.view.farClip);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative, so it draws the marks towards the eye: they lie on the ground, and equal depths
    // would flicker.
    glPolygonOffset(-1.0f, -4.0f);
    // The result is the mark's colour times what is there: a ground of 0.5 under a mark of 0.6
    // becomes 0.3, and a white mark changes nothing.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);  // multiplied into the ground
    upload(markBuffer_, plan_.marks);
    glBindVertexArray(markVao_);
    // All attributes advance per instance, so the four corners of a strip can differ only by their
    // vertex number.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(plan_.marks.size()));
    // The translucent batches and markers blend by alpha and do not set the function themselves.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

void Renderer::drawSky(float time) {
    const Material* sky = plan_.sky;
    if (!sky) return;
    const uint32_t p = skyProgram_;
    const View& view = plan_.view;
    glDepthMask(GL_FALSE);  // drawn at the far plane: only where nothing else is
    glUseProgram(p);
    glUniformMatrix4fv(at(p, "uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(view.projection * view.view)));
    glUniform3fv(at(p, "uZenith"), 1, glm::value_ptr(glm::vec3(sky->color)));
    glUniform3fv(at(p, "uHorizon"), 1, glm::value_ptr(glm::vec3(sky->horizon)));
    glUniform1f(at(p, "uClouds"), glm::clamp(sky->clouds, 0.0f, 1.0f));
    glUniform1f(at(p, "uStars"), glm::max(sky->stars, 0.0f));
    glUniform4fv(at(p, "uDisc"), 1, glm::value_ptr(sky->disc));
    const glm::vec3 disc = discDirection(*sky);
    // The cross product with an up vector nearly parallel to the disc's direction would be close
    // to zero and could not be normalised. For a disc straight overhead, (0, 1, 0), the z axis
    // serves instead and gives the side (-1, 0, 0).
    const glm::vec3 up = std::abs(disc.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 side = glm::normalize(glm::cross(up, disc));
    glUniform3fv(at(p, "uDiscDirection"), 1, glm::value_ptr(disc));
    glUniform3fv(at(p, "uDiscSide"), 1, glm::value_ptr(side));
    glUniform3fv(at(p, "uDiscUp"), 1, glm::value_ptr(glm::cross(disc, side)));
    // discSize is the full angle across in degrees, and the shader gets the cosine of half of it:
    // 10 degrees gives cos 5, about 0.996. The clamp keeps the disc from shrinking to nothing.
    glUniform1f(at(p, "uDiscCos"), std::cos(glm::radians(glm::clamp(sky->discSize, 0.1f, 60.0f)) * 0.5f));
    glUniform1i(at(p, "uMoon"), sky->night);
    glUniform1f(at(p, "uTime"), time);
    glUniform1i(at(p, "uNoise"), 0);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glBindVertexArray(emptyVao_);
    // One triangle with no vertex data; its corners can come only from the vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void Renderer::drawMarkers(std::span<const Marker> markers) {
    if (markers.empty()) return;
    Mesh sphere;
    sphere.primitive = "sphere";
    // The scale is twice the radius, which takes the sphere primitive to be one unit across:
    // radius 3 gives a scale of 6. The marker's own alpha is dropped for 1.
    std::vector<Instance> instances;
    for (const Marker& m : markers)
        instances.push_back({glm::scale(glm::translate(glm::mat4(1.0f), m.centre), glm::vec3(m.radius * 2)),
                             glm::vec4(glm::vec3(m.color), 1.0f), glm::vec2(0.0f)});
    // The view and projection are those useMeshProgram set earlier in the same frame, so markers
    // cannot be drawn before it.
    const uint32_t p = meshProgram_;
    glUseProgram(p);
    // Full ambient and no sun, lamps or fog: a marker shows its own colour wherever it is.
    glUniform3f(at(p, "uAmbient"), 1, 1, 1);
    glUniform3f(at(p, "uSunColor"), 0, 0, 0);
    glUniform1i(at(p, "uLampCount"), 0);
    glUniform2f(at(p, "uFogRange"), 1e9f, 2e9f);
    glUniform1i(at(p, "uTextured"), 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    drawInstances(gpuMesh(*meshDataOf(sphere)), instances);
    // Left on lines, the polygon mode would draw the anti-aliasing triangle as an outline.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void Renderer::antiAlias(glm::ivec2 framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    // The triangle replaces the window's whole picture, so the window needs no clearing, depth or
    // blending. Depth testing stays off for the particles.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(antiAliasProgram_);
    glUniform1i(at(antiAliasProgram_, "uScene"), 0);
    // The size of one pixel in texture coordinates: for a width of 1000, 0.001.
    glUniform2fv(at(antiAliasProgram_, "uTexel"), 1, glm::value_ptr(1.0f / glm::vec2(framebuffer)));
    glBindTexture(GL_TEXTURE_2D, target_.color);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Renderer::drawParticles() {
    if (plan_.particles.empty()) return;
    const uint32_t p = particleProgram_;
    const View& view = plan_.view;
    // The first two columns of the camera's world matrix are its right and up axes, which let each
    // quad be laid out facing the view.
    const glm::mat4 toWorld = glm::inverse(view.view);
    glUseProgram(p);
    glUniformMatrix4fv(at(p, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.projection * view.view));
    glUniform3fv(at(p, "uCameraRight"), 1, glm::value_ptr(glm::vec3(toWorld[0])));
    glUniform3fv(at(p, "uCameraUp"), 1, glm::value_ptr(glm::vec3(toWorld[1])));
    glUniform2f(at(p, "uClip"), view.nearClip, view.farClip);
    // Particles have no normals to light, so they take the ambient and 60% of the sun, capped at
    // 1: 0.3 and 1.0 give 0.9.
    glUniform3fv(at(p, "uLight"), 1, glm::value_ptr(glm::min(plan_.sun.ambient + plan_.sun.color * 0.6f, glm::vec3(1.0f))));
    glUniform1i(at(p, "uDepth"), 0);
    // The window's own depth buffer never receives the scene, so the shader compares with the
    // target's depth, using the clip distances sent above.
    glBindTexture(GL_TEXTURE_2D, target_.depth);
    // antiAlias turned blending off.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    upload(particleBuffer_, plan_.particles);
    glBindVertexArray(particleVao_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(plan_.particles.size()));
}

// The upload overwrites the last mesh's instances, so it and its draw belong together. The vertex
// array already points into instanceBuffer_ and supplies the indices, hence the null offset.
void Renderer::drawInstances(const GpuMesh& g, const std::vector<Instance>& instances) {
    upload(instanceBuffer_, instances);
    glBindVertexArray(g.vao);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
}

bool saveScreenshot(const std::filesystem::path& file, glm::ivec2 framebuffer) {
    const auto w = static_cast<size_t>(framebuffer.x), h = static_cast<size_t>(framebuffer.y);
    std::vector<unsigned char> pixels(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer exists only for the window's framebuffer, which draw leaves bound, and its
    // contents are undefined after a swap, so this belongs between drawing and swapping.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, framebuffer.x, framebuffer.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    // OpenGL gives the bottom row first and picture files start at the top: with 720 rows, output
    // row 0 is read from row 719.
    for (size_t y = 0; y < h; ++y)
        std::copy_n(&pixels[(h - 1 - y) * w * 4], w * 4, &flipped[y * w * 4]);
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;  // the picture, not the blend alpha
    // An error in making the folders is not reported by itself; the write below then fails and
    // gives the warning.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // JPEG for pictures kept in bulk (a tenth of the size), PNG otherwise.
    const std::string ext = file.extension().string();
    // The match is case sensitive: a name ending in .JPG is written as PNG.
    const bool jpeg = ext == ".jpg" || ext == ".jpeg";
    if (jpeg ? !stbi_write_jpg(file.c_str(), framebuffer.x, framebuffer.y, 4, flipped.data(), kJpegQuality)
             : !stbi_write_png(file.c_str(), framebuffer.x, framebuffer.y, 4, flipped.data(), framebuffer.x * 4)) {
        spdlog::warn("cannot write the screenshot {}", file.string());
        return false;
    }
    return true;
}

}  // namespace eng
