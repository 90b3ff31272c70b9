#pragma once
// The GL stand-in: headless code that draws "by hand" (the grey sprite) calls these
// functions as it would call GL; they record, so tests can check what a draw would
// have sent. With drawing on, a draw call also draws: the bound texture through the
// vertex attributes set, with the blend function and the program in use (the
// renderer knows the two fragment programs the client has: texture times colour,
// and luminance). GL thread only.

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace gl {

// GL's numeric values for what the recorder is asked about.
constexpr unsigned kNoError = 0;
constexpr unsigned kInvalidOperation = 0x0502;
constexpr unsigned kOutOfMemory = 0x0505;
constexpr unsigned kUnsignedByte = 0x1401;
constexpr unsigned kFloat = 0x1406;
constexpr unsigned kTriangleStrip = 0x0005;

// Attribute slots of the standard programs.
enum VertexAttrib : unsigned {
    kVertexAttribPosition = 0,
    kVertexAttribColor = 1,
    kVertexAttribTexCoords = 2,
};

// Masks for `enableVertexAttribs`.
enum VertexAttribFlag : unsigned {
    kVertexAttribFlagNone = 0,
    kVertexAttribFlagPosition = 1u << 0,
    kVertexAttribFlagColor = 1u << 1,
    kVertexAttribFlagTexCoords = 1u << 2,
    kVertexAttribFlagPosColorTex = kVertexAttribFlagPosition | kVertexAttribFlagColor | kVertexAttribFlagTexCoords,
};

// How the program in use shades: texture times vertex colour, or the texel's
// luminance with its alpha (the grey program).
enum class Shading { kTextureTimesColor, kLuminance };

// One recorded call: its name and its integer arguments in order; `pointer` is the
// data pointer of `vertexAttribPointer`.
struct Call {
    std::string name;
    std::vector<long> args;
    const void* pointer = nullptr;
};

void enableVertexAttribs(unsigned flags);
void blendFunc(unsigned src, unsigned dst);
void useProgram(unsigned program);
void bindTexture2D(unsigned texture);
void vertexAttribPointer(unsigned index, int size, unsigned type, bool normalized, int stride, const void* pointer);
// Draws too while drawing is on: triangle strips of textured vertices.
void drawArrays(unsigned mode, int first, int count);
// Records the link; true unless a test asked the recorder to fail it.
bool linkProgram(unsigned program);
// The oldest error a test queued, else kNoError.
unsigned getError();
// The frame statistics' draw counter.
void incrementDrawCount(unsigned draws = 1);

// What the calls above left behind. A resettable singleton like every engine cache.
class Recorder {
public:
    // The newest calls kept; older ones are dropped, so a long run stays small.
    static constexpr size_t kMaxCalls = 4096;

    static Recorder* getInstance();
    static void destroyInstance();

    // Oldest first.
    const std::deque<Call>& calls() const { return calls_; }
    // Calls of one name, in order.
    std::vector<Call> callsNamed(const std::string& name) const;
    void clearCalls() { calls_.clear(); }

    // Errors for `getError` to hand out, oldest first.
    void queueError(unsigned error) { errors_.push_back(error); }
    unsigned takeError();

    // The next `count` program links fail.
    void failNextLinks(unsigned count) { failingLinks_ = count; }
    bool takeLinkResult();

    unsigned long getDrawCount() const { return drawCount_; }
    void addDraws(unsigned draws) { drawCount_ += draws; }

    // A new GL object name (programs, textures), never 0.
    unsigned newObjectName() { return ++lastObjectName_; }

    void record(Call call);

    // ---- the state the calls set, which a draw call reads
    struct Attribute {
        int size = 0;
        unsigned type = 0;
        bool normalized = false;
        int stride = 0;
        const void* pointer = nullptr;
    };
    struct State {
        unsigned blendSrc = 1;      // ONE
        unsigned blendDst = 0x0303;  // ONE_MINUS_SRC_ALPHA
        unsigned texture = 0;
        unsigned program = 0;
        Shading shading = Shading::kTextureTimesColor;
        Attribute attributes[3];
    };
    State& state() { return state_; }

private:
    Recorder() = default;
    static Recorder* instance_;

    std::deque<Call> calls_;
    std::deque<unsigned> errors_;
    unsigned failingLinks_ = 0;
    unsigned long drawCount_ = 0;
    unsigned lastObjectName_ = 0;
    State state_;
};

// What the program being made current shades like (ShaderProgram::use calls it).
void useShading(Shading shading);

}  // namespace gl
}  // namespace engine
