#pragma once
// Shortcuts over the engine that screens all over the game use: placing children,
// sprite frames with an image-file fallback, a node's world rectangle, blank lines
// in TTF labels, files in the writable folder and a delayed call.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

class EngineUtil {
public:
    EngineUtil() = delete;

    // Anchor (0.5, 0.5), at the centre of the parent's content size, then added.
    static void addChildToParentCenter(engine::Node* child, engine::Node* parent);
    // Anchor (0, 0), or the one given, at `position`, then added.
    static void addChildToParent(engine::Node* child, engine::Node* parent, const engine::Point& position);
    static void addChildToParent(engine::Node* child, engine::Node* parent, const engine::Point& position,
                                 const engine::Point& anchorPoint);

    // The frame cache's frame of that name; else a new frame over the whole image
    // file of that name (not cached); none when there is neither.
    static engine::SpriteFrame* getSpriteFrame(const std::string& name);
    // A sprite of the frame cache's frame of that name; an empty sprite, with a log
    // line, when the frame is missing, so that a control keeps its parts whatever
    // the sheets hold.
    static engine::Sprite* spriteOrEmpty(const std::string& frameName);
    // As getSpriteFrame, and a frame made from an image file joins the frame cache
    // under `name`.
    static engine::SpriteFrame* getSpriteFrameAndSaveCache(const std::string& name);

    // Whether a picture or file name taken from data (a record, a server reply, a
    // data file) stays inside the folder it is joined to: relative (no leading slash
    // or backslash) and without a ".." part. Callers refuse the others with a log
    // line.
    static bool isInsideName(const std::string& name);
    // The frame of folder + "/" + name + extension for a picture name taken from
    // data, through getSpriteFrameAndSaveCache (or getSpriteFrame when `saveCache`
    // is false); none when there is no such picture, and none with a log line when
    // the name would leave the folder.
    static engine::SpriteFrame* getSpriteFrameInFolder(const std::string& folder, const std::string& name,
                                                       const std::string& extension, bool saveCache = true);

    // The node's content rectangle placed in world space by its position and anchor;
    // its scale and rotation are not applied.
    static engine::Rect getNodeWorldRect(engine::Node* node);

    // A copy in which every empty line carries one blank ("\n\n" -> "\n \n"), so that
    // a TTF label keeps the line.
    static std::string fixedLabelTTFString(const std::string& text);

    // Whether the writable folder holds a readable file of that name; false for none.
    static bool writeablePathExistFile(const char* name);
    // Copies a resource file (through the search paths) to the writable folder under
    // `name`, replacing what is there, as a file private to the user. False, writing
    // nothing, when the source cannot be read or the target cannot be written.
    static bool copyFileToWritablePath(const char* source, const char* name);

    // Runs target's `selector` once, `delay` seconds from now, on the director's
    // scheduler (which retains the target until then).
    static void delayCall(float delay, engine::Object* target, engine::ScheduleFn selector);
};
