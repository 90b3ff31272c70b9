// Anchors the game library until the first game folders land.
namespace game {
const char* libraryName() { return "game"; }
}  // namespace game
