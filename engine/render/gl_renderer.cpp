#include "engine/render/gl_renderer.h"

#include <stdexcept>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>
#include <stb_image_write.h>

#include "engine/core/engine.h"
#include "engine/render/gl.h"
#include "engine/render/scene_view.h"

namespace eng {

namespace {

constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec2 aOffset;
layout(location = 9) in vec4 aPaint;
uniform mat4 uViewProjection;
uniform vec2 uTiling;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(transpose(inverse(aModel))) * aNormal;
    vUv = aUv * uTiling + aOffset;
    vColor = aColor * aPaint;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = vColor;
    if (uTextured) base *= texture(uTexture, vUv);
    float lit = max(dot(normalize(vNormal), -uSunDirection), 0.0);
    vec3 color = base.rgb * (uAmbient + uSunColor * lit);
    float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

// One triangle over the screen; each pixel looks up its view ray to blend horizon to zenith.
constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
    if (ray.y < 0.0) color = uHorizon * (1.0 - 0.25 * min(-ray.y * 4.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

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
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("shader program does not link");
    return p;
}

GLint at(uint32_t p, const char* name) { return glGetUniformLocation(p, name); }

// Byte offsets into the vertex and instance buffers, as OpenGL takes them.
const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

constexpr glm::vec3 kClear{0.45f, 0.55f, 0.7f};  // no sky material

}  // namespace

Renderer::Renderer(TextureCache& textures) : textures_(textures) {
    meshProgram_ = program(kMeshVertex, kMeshFragment);
    skyProgram_ = program(kSkyVertex, kSkyFragment);
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceBuffer_);
}

Renderer::~Renderer() {
    for (auto& [name, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(skyProgram_);
}

const Renderer::GpuMesh& Renderer::gpuMesh(const MeshData& data) {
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
    glVertexAttribPointer(9, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    glGenBuffers(1, &g.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Per-instance: the model matrix in four columns, the colour and the texture offset.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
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

void Renderer::drawSky(Engine& engine, const glm::mat4& inverseViewProjection) {
    const Material* sky = engine.sky().get();
    if (!sky) return;
    glDisable(GL_DEPTH_TEST);
    glUseProgram(skyProgram_);
    glUniformMatrix4fv(at(skyProgram_, "uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverseViewProjection));
    glUniform3fv(at(skyProgram_, "uZenith"), 1, glm::value_ptr(glm::vec3(sky->color)));
    glUniform3fv(at(skyProgram_, "uHorizon"), 1, glm::value_ptr(glm::vec3(sky->horizon)));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

FrameStats Renderer::draw(Engine& engine, glm::ivec2 framebuffer) {
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    const Material* sky = engine.sky().get();
    const glm::vec3 fogColor = sky ? glm::vec3(sky->horizon) : kClear;
    glClearColor(fogColor.r, fogColor.g, fogColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    FrameStats stats;
    if (framebuffer.x <= 0 || framebuffer.y <= 0) return stats;

    const RenderList& list = RenderList::of(engine);
    const View view = cameraView(list, static_cast<float>(framebuffer.x) / static_cast<float>(framebuffer.y));
    const glm::mat4 viewProjection = view.projection * view.view;
    drawSky(engine, glm::inverse(viewProjection));
    const auto batches = visibleBatches(list, viewProjection);

    // The world's +Z forward and +X right make outward faces turn clockwise on screen.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(meshProgram_);
    const Sun sun = sunOf(list, sky);
    glUniformMatrix4fv(at(meshProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(at(meshProgram_, "uSunDirection"), 1, glm::value_ptr(sun.direction));
    glUniform3fv(at(meshProgram_, "uSunColor"), 1, glm::value_ptr(sun.color));
    glUniform3fv(at(meshProgram_, "uAmbient"), 1, glm::value_ptr(sun.ambient));
    glUniform3fv(at(meshProgram_, "uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(at(meshProgram_, "uFogColor"), 1, glm::value_ptr(fogColor));
    glUniform2f(at(meshProgram_, "uFogRange"), view.farClip * 0.3f, view.farClip);
    glUniform1i(at(meshProgram_, "uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches) {
        const GpuMesh& g = gpuMesh(*b.data);
        const uint32_t texture = b.material && !b.material->texture.empty() ? textures_.get(b.material->texture) : 0;
        const glm::vec2 tiling = b.material ? b.material->tiling : glm::vec2(1.0f);
        glUniform1i(at(meshProgram_, "uTextured"), texture != 0);
        glUniform2fv(at(meshProgram_, "uTiling"), 1, glm::value_ptr(tiling));
        glBindTexture(GL_TEXTURE_2D, texture);
        drawInstances(g, b.instances);
        ++stats.drawCalls;
        stats.instances += b.instances.size();
        stats.triangles += b.data->triangles() * b.instances.size();
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    viewProjection_ = viewProjection;
    return stats;
}

void Renderer::drawInstances(const GpuMesh& g, const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(g.vao);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

void Renderer::drawMarkers(const std::vector<Marker>& markers) {
    if (markers.empty()) return;
    Mesh sphere;
    sphere.primitive = "sphere";
    std::vector<Instance> instances;
    for (const Marker& m : markers)
        instances.push_back({glm::scale(glm::translate(glm::mat4(1.0f), m.centre), glm::vec3(m.radius * 2)),
                             glm::vec4(glm::vec3(m.color), 1.0f), glm::vec2(0.0f)});
    glEnable(GL_DEPTH_TEST);
    glUseProgram(meshProgram_);
    // Full ambient and no sun or fog: a marker shows its own colour wherever it is.
    glUniformMatrix4fv(at(meshProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glUniform3f(at(meshProgram_, "uAmbient"), 1, 1, 1);
    glUniform3f(at(meshProgram_, "uSunColor"), 0, 0, 0);
    glUniform2f(at(meshProgram_, "uFogRange"), 1e9f, 2e9f);
    glUniform1i(at(meshProgram_, "uTextured"), 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    drawInstances(gpuMesh(*meshDataOf(sphere)), instances);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_DEPTH_TEST);
}

bool saveScreenshot(const std::filesystem::path& file, glm::ivec2 framebuffer) {
    const auto w = static_cast<size_t>(framebuffer.x), h = static_cast<size_t>(framebuffer.y);
    std::vector<unsigned char> pixels(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, framebuffer.x, framebuffer.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    for (size_t y = 0; y < h; ++y)
        std::copy_n(&pixels[(h - 1 - y) * w * 4], w * 4, &flipped[y * w * 4]);
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;  // the picture, not the blend alpha
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // JPEG for pictures kept in bulk (a tenth of the size), PNG otherwise.
    const std::string ext = file.extension().string();
    const bool jpeg = ext == ".jpg" || ext == ".jpeg";
    if (jpeg ? !stbi_write_jpg(file.c_str(), framebuffer.x, framebuffer.y, 4, flipped.data(), kJpegQuality)
             : !stbi_write_png(file.c_str(), framebuffer.x, framebuffer.y, 4, flipped.data(), framebuffer.x * 4)) {
        spdlog::warn("cannot write the screenshot {}", file.string());
        return false;
    }
    return true;
}

}  // namespace eng
