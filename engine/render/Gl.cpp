/*
 * Stands in for the GL calls: it logs them in a `Recorder`, tracks the state they set and draws
 * triangle strips in software when a renderer is current. Program, blend factors, texture and
 * vertex pointers must be set before `drawArrays`, which hands the tracked state to `drawStrip`.
 * That function reads the vertices through the stored pointers and passes one parallelogram at a
 * time to the renderer. Errors and link failures come from what the recorder holds, not from a
 * driver.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/sprite/Texture.h"

namespace engine {
namespace gl {

Recorder* Recorder::instance_ = nullptr;

Recorder* Recorder::getInstance() {
    if (!instance_) instance_ = new Recorder();
    return instance_;
}

void Recorder::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

// Returns copies, so the result stays valid when later calls push old ones out of the log.
std::vector<Call> Recorder::callsNamed(const std::string& name) const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

// At the limit the oldest call makes room for the new one, so the log holds the latest `kMaxCalls`
// calls.
void Recorder::record(Call call) {
    if (calls_.size() == kMaxCalls) calls_.pop_front();
    calls_.push_back(std::move(call));
}

// Each query takes one error, oldest first; with none left the answer is `kNoError`, so a loop
// that drains errors ends.
unsigned Recorder::takeError() {
    if (errors_.empty()) return kNoError;
    unsigned error = errors_.front();
    errors_.pop_front();
    return error;
}

// Counts the failures down: with `failingLinks_` at 2, the next two links fail and the third
// succeeds.
bool Recorder::takeLinkResult() {
    if (failingLinks_ == 0) return true;
    --failingLinks_;
    return false;
}

namespace {

void record(const char* name, std::vector<long> args, const void* pointer = nullptr) {
    Call call;
    call.name = name;
    call.args = std::move(args);
    call.pointer = pointer;
    Recorder::getInstance()->record(std::move(call));
}

}  // namespace

void enableVertexAttribs(unsigned flags) { record("enableVertexAttribs", {static_cast<long>(flags)}); }

void blendFunc(unsigned src, unsigned dst) {
    record("blendFunc", {static_cast<long>(src), static_cast<long>(dst)});
    Recorder::State& state = Recorder::getInstance()->state();
    state.blendSrc = src;
    state.blendDst = dst;
}

void useProgram(unsigned program) {
    record("useProgram", {static_cast<long>(program)});
    Recorder::State& state = Recorder::getInstance()->state();
    state.program = program;
    // Selecting a program resets the shading, so `useShading` has to come after `useProgram` to
    // have an effect on the draw.
    state.shading = Shading::kTextureTimesColor;
}

// Changes state only and adds no entry to the call log.
void useShading(Shading shading) { Recorder::getInstance()->state().shading = shading; }

void bindTexture2D(unsigned texture) {
    record("bindTexture2D", {static_cast<long>(texture)});
    Recorder::getInstance()->state().texture = texture;
}

void vertexAttribPointer(unsigned index, int size, unsigned type, bool normalized, int stride, const void* pointer) {
    record("vertexAttribPointer",
           {static_cast<long>(index), size, static_cast<long>(type), normalized ? 1L : 0L, stride}, pointer);
    // Only the address is kept, so the vertex memory must stay alive and in place until the draw.
    // An index of 3 or more is logged but not tracked.
    if (index < 3) Recorder::getInstance()->state().attributes[index] = {size, type, normalized, stride, pointer};
}

namespace {

// One vertex as the attributes point at it.
struct Vertex {
    Point position;
    Point texCoords;
    Rgba color;
};

bool readFloats(const Recorder::Attribute& attribute, int vertex, int wanted, float* out) {
    if (!attribute.pointer || attribute.type != kFloat || attribute.size < wanted) return false;
    // A stride of 0 means tightly packed: two floats per vertex put vertex 3 at byte 24. With a
    // stride of 24 it sits at byte 72.
    const int stride = attribute.stride > 0 ? attribute.stride : attribute.size * static_cast<int>(sizeof(float));
    // Copying bytes avoids any demand on the alignment of the vertex data.
    std::memcpy(out, static_cast<const char*>(attribute.pointer) + static_cast<ptrdiff_t>(stride) * vertex,
                sizeof(float) * static_cast<size_t>(wanted));
    return true;
}

Rgba readColor(const Recorder::Attribute& attribute, int vertex) {
    // Missing or differently typed colours do not stop the draw; the vertex gets a default `Rgba`.
    if (!attribute.pointer || attribute.type != kUnsignedByte || attribute.size < 4) return Rgba();
    const int stride = attribute.stride > 0 ? attribute.stride : 4;
    const unsigned char* p = static_cast<const unsigned char*>(attribute.pointer) + static_cast<ptrdiff_t>(stride) * vertex;
    return Rgba(p[0], p[1], p[2], p[3]);
}

// Draws a strip of textured vertices as the ladder of parallelograms it makes: each
// pair after the first closes one (bottom left, bottom right, top left, top right,
// as sprites send them). A quad's first vertex colours all of it: colours are not
// interpolated.
void drawStrip(const Recorder::State& state, int first, int count) {
    Renderer* renderer = Renderer::current();
    Texture* texture = Texture::forName(state.texture);
    const Image* image = texture ? texture->getImage() : nullptr;
    // Without a renderer, an image or four vertices there is nothing to fill, and the draw leaves
    // only its log entry.
    if (!renderer || !image || count < 4) return;
    const bool linear = texture->isAntiAlias();
    const BlendFunc blend{state.blendSrc, state.blendDst};
    // Neighbouring quads share a pair of vertices, hence the step of 2. With `first` 0 and `count`
    // 6 the quads start at 0 and 2; a seventh vertex would be ignored.
    for (int quad = first; quad + 4 <= first + count; quad += 2) {
        // Three corners are enough, because the fourth of a parallelogram follows from them; the
        // strip's fourth vertex is never read.
        Vertex v[3];
        for (int i = 0; i < 3; ++i) {
            float position[2], uv[2];
            if (!readFloats(state.attributes[kVertexAttribPosition], quad + i, 2, position) ||
                !readFloats(state.attributes[kVertexAttribTexCoords], quad + i, 2, uv)) {
                // Position or texture coordinates that cannot be read end the whole strip, since
                // its vertices share the same attributes.
                return;
            }
            v[i].position = Point(position[0], position[1]);
            // Texture coordinates become texels: 0.5 on an image 256 wide is 128.
            v[i].texCoords = Point(uv[0] * static_cast<float>(image->width()), uv[1] * static_cast<float>(image->height()));
        }
        const Rgba color = readColor(state.attributes[kVertexAttribColor], quad);
        const Point corners[3] = {v[0].position, v[1].position, v[2].position};
        const Point texels[3] = {v[0].texCoords, v[1].texCoords, v[2].texCoords};
        renderer->drawTexturedQuad(*image, corners, texels, color, blend, linear, state.shading == Shading::kLuminance);
    }
}

}  // namespace

void drawArrays(unsigned mode, int first, int count) {
    record("drawArrays", {static_cast<long>(mode), first, count});
    // Other modes are logged and draw nothing.
    if (mode == kTriangleStrip && Renderer::current()) drawStrip(Recorder::getInstance()->state(), first, count);
}

bool linkProgram(unsigned program) {
    record("linkProgram", {static_cast<long>(program)});
    return Recorder::getInstance()->takeLinkResult();
}

unsigned getError() { return Recorder::getInstance()->takeError(); }

void incrementDrawCount(unsigned draws) { Recorder::getInstance()->addDraws(draws); }

}  // namespace gl
}  // namespace engine
