#pragma once
// The pictures of one map figure (player, follower, NPC, exit), made from the
// frame cache while the figure is built. The sheets are loaded by others (the
// login scene, the map layer), so a picture can be missing: the figure is still
// made, the missing picture becomes an empty sprite that shows nothing, and the
// figure logs every name it went without in one line.
//
// Picture and sheet names that come from records (actor images, standby sheets,
// mercenary resources) are checked first: a name that would leave the resource
// folders (absolute, or with a ".." part) is refused with a log line.
// GL thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

class FigurePictures {
public:
    // `figure` names the figure's class in the log lines.
    explicit FigurePictures(const char* figure) : figure_(figure) {}

    // Whether a name from a record stays inside the resource folders; logs the
    // refusal of one that does not. `what` says what the name is for.
    static bool acceptName(const char* figure, const char* what, const std::string& name);

    // The cached frame of that name, or none, noted as missing.
    engine::SpriteFrame* frame(const std::string& name);
    // A sprite of the cached frame of that name; an empty sprite when there is none.
    engine::Sprite* sprite(const std::string& name);
    // A sprite of `frame`; an empty sprite for none.
    static engine::Sprite* spriteOf(engine::SpriteFrame* frame);
    // Notes a picture that the figure goes without.
    void noteMissing(const std::string& name) { missing_.push_back(name); }

    // Logs the missing names in one line, when there are any.
    void report() const;

    // Smooths the sprite's texture when it has one (the figures move and are
    // mirrored).
    static void antiAlias(engine::Sprite* sprite);
    // A figure's opacity on a cell of that type: cells of type 8 show it half
    // transparent.
    static uint8_t opacityOnCell(int cellType) { return cellType == 8 ? 128 : 255; }

    // Makes a marker above a figure bob for ever from where it stands: 5 points up
    // in 0.6 s and back in 0.6 s.
    static void bob(engine::Node* marker);

private:
    const char* figure_;
    std::vector<std::string> missing_;
};
