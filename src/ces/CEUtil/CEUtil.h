#pragma once
// Free helpers of the widget library that every control and screen shares: the
// click sound and its switch, visibility up the tree, wrapping a node in a centred
// container, and the test whether a touch lies inside the enclosing scroll view.
// (The overlays and the widget factories join this file.)

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace ce {

// The sound of a tap on a button, tab or table row.
constexpr const char* kClickSound = "sound/click.mp3";
// Plays it once (callers check their family's switch first).
void playClickSound();

// Sets the click-sound switches of buttons, tab bars and table views together; the
// game's sound-effect setting calls it whenever the player changes that setting.
void setCEcomponentSoundEffect(bool on);

// True when the node and every ancestor up to the root are visible.
bool isVisibleAndHasVisibleParents(engine::Node* node);

// A plain container holding `node` as its only child with anchor (0, 0); the
// container is anchored at its centre and as large as the node at its scale.
// None for no node.
engine::Node* createWithNode(engine::Node* node);

// The root of a node tree read from a scene-builder node file with the engine's
// default node loaders; none when the file is not found.
engine::Node* getNodeWithCcbiFileName(const char* fileName);

// Whether the touch lies inside the visible rectangle of the nearest scroll view
// among the node's ancestors; false when there is none.
bool touchInScrollView(engine::Touch* touch, engine::Node* node);

}  // namespace ce
