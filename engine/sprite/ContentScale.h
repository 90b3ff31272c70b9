#pragma once
// Points and pixels: sizes in points times the director's content scale factor are
// pixels (2 on every device the game supports).

namespace engine {

// The director's content scale factor; 1 when it is not positive.
float contentScale();

}  // namespace engine
