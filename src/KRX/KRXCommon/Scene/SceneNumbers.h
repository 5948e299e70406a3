#pragma once
// The scene numbers every scene component shares: 0 to 499 are the user's
// scenes (shown as 1 to 500), the rest name special buffers.
#include "Common/Qt/QZTypes.h"

namespace SceneNumbers {
constexpr UWORD kNumberOfScenes = 500;
constexpr UWORD kLoopbackTest = 501;
constexpr UWORD kClipboard = 0xFFFC;
constexpr UWORD kUndo = 0xFFFD;
constexpr UWORD kCurrentSettings = 0xFFFE;
constexpr UWORD kNone = 0xFFFF;

inline bool IsUserScene(UWORD scene) { return scene < kNumberOfScenes; }
} // namespace SceneNumbers
