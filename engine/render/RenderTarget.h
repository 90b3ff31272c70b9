#pragma once
// An offscreen picture: nodes visited between `begin` and `end` are drawn into its
// texture, which its sprite shows. Headless there are no pixels; the target keeps a
// record of the visits drawn into it instead, so that a test can count what a
// picture is made of (the stroked label's outline copies and fills). With drawing
// on, the visits are drawn as well: into the texture, points × the content scale
// in pixels from its bottom left corner, whatever the node's place elsewhere. The
// texture holds its first row at the bottom, as GL does; the target's own sprite is
// flipped so that it shows the picture upright.
//
// - Begun targets nest: visits go to the innermost one until it ends.
// - The record is the picture: `begin` and `end` add to it, `clear` (and
//   `beginWithClear`) erase it.
// GL thread only.

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class RenderTarget : public Node {
public:
    // One visit drawn into the target: the node, for identity only (it may be gone
    // when the record is read), and its own state as it was drawn.
    struct Visit {
        const Node* node;
        Point position;
        float scaleX;
        float scaleY;
        Rgb color;
        uint8_t opacity;
    };

    RenderTarget() = default;
    ~RenderTarget() override;

    // A picture of width × height points, its texture that size times the content
    // scale in pixels. None, with a warning, for an empty size or a side past
    // 16384 pixels.
    static RenderTarget* create(int width, int height);
    virtual bool initWithSize(int width, int height);

    // Visits until `end` are drawn into the target. Beginning a begun target warns.
    void begin();
    // `begin`, then `clear` with the colour (channels 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    // Ending a target that is not begun warns.
    void end();
    // Erases the picture and fills it with the colour (channels 0 to 1).
    void clear(float r, float g, float b, float a);
    bool isBegun() const;

    // Shows the texture; retained by the target, not its child.
    Sprite* getSprite() const { return sprite_; }
    // What the picture holds, in the order of the visits (a node before its children).
    const std::vector<Visit>& getVisits() const { return visits_; }
    // Visits of one node (each copy of a subtree counts its root once).
    unsigned visitCountOf(const Node* node) const;
    // The colour of the last clear (transparent black before any).
    const Rgba& getClearColor() const { return clearColor_; }
    unsigned getClearCount() const { return clearCount_; }

    // Shows the sprite, in the target's space.
    void draw() override;

    void describe(DumpFields& fields) const override;

private:
    static void recordVisit(Node* node);
    // Takes the target off the stack of begun ones; false when it was not there.
    bool leaveStack();

    Sprite* sprite_ = nullptr;
    std::vector<Visit> visits_;
    Rgba clearColor_{0, 0, 0, 0};
    unsigned clearCount_ = 0;
    // Whether `begin` started drawing into the texture, which `end` then stops.
    bool drawing_ = false;
};

}  // namespace engine
