#pragma once
// Canvases that paint in the first frame of the scene they were loaded into.
//
// A canvas item put into a window's scene makes itself ready to paint only
// when the event loop comes back, and asks for its paint when the loop comes
// back once more; the paint itself is done as the next frame is prepared. The
// editor's first frame is rendered as soon as its window is exposed, which at
// start comes before those two turns of the loop: the canvases (the corners of
// the window's L outline among them) would show first in a later frame, the
// rest of the window around them already drawn. Run at once after the scene
// is loaded, the two steps have each canvas paint once, in the first frame,
// and not again later.
class QQuickItem;

class cCanvasFirstPaint
{
public:
    // Runs the waiting steps of every canvas in the item's tree; a canvas
    // that waits for its window's graphics (one drawing into a framebuffer
    // before there is one) is left to wait. Returns how many canvases are
    // ready to paint.
    static int PaintInFirstFrame(QQuickItem* root);
};
