#include "engine/render/Gl.h"

#include <utility>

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

std::vector<Call> Recorder::callsNamed(const std::string& name) const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

void Recorder::record(Call call) {
    if (calls_.size() == kMaxCalls) calls_.pop_front();
    calls_.push_back(std::move(call));
}

unsigned Recorder::takeError() {
    if (errors_.empty()) return kNoError;
    unsigned error = errors_.front();
    errors_.pop_front();
    return error;
}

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

void blendFunc(unsigned src, unsigned dst) { record("blendFunc", {static_cast<long>(src), static_cast<long>(dst)}); }

void useProgram(unsigned program) { record("useProgram", {static_cast<long>(program)}); }

void bindTexture2D(unsigned texture) { record("bindTexture2D", {static_cast<long>(texture)}); }

void vertexAttribPointer(unsigned index, int size, unsigned type, bool normalized, int stride, const void* pointer) {
    record("vertexAttribPointer",
           {static_cast<long>(index), size, static_cast<long>(type), normalized ? 1L : 0L, stride}, pointer);
}

void drawArrays(unsigned mode, int first, int count) {
    record("drawArrays", {static_cast<long>(mode), first, count});
}

bool linkProgram(unsigned program) {
    record("linkProgram", {static_cast<long>(program)});
    return Recorder::getInstance()->takeLinkResult();
}

unsigned getError() { return Recorder::getInstance()->takeError(); }

void incrementDrawCount(unsigned draws) { Recorder::getInstance()->addDraws(draws); }

}  // namespace gl
}  // namespace engine
