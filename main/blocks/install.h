// The wall block editors: installs them into the screen services'
// block-editor hook for the types they edit (polygon 0, rectangle 1,
// caisson 2, cellular block 3, wave-absorbing block 4, catalogue block 8);
// other types go to the editor installed before. Also remembers the shape
// folder in "SHDTPATH" from start to exit.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::blocks {

void install(app::Form1& form);

}  // namespace qdx::blocks
