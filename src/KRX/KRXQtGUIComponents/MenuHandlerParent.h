#pragma once
// The touch-screen dialog as a menu handler sees it: the place that shows holders.
class cFormHolder;

// Screen positions of the touch-screen dialog.
enum eFormPosition : int {
    FORM_POSITION_NORTH_WEST = 0,
    FORM_POSITION_NORTH_EAST = 1,
    FORM_POSITION_EAST = 2,
    FORM_POSITION_SOUTH = 3,
    FORM_POSITION_WEST = 4,
    FORM_POSITION_MAIN = 5,
    FORM_POSITION_FULL_SCREEN = 6,
};

class cMenuHandlerParent
{
public:
    virtual ~cMenuHandlerParent() = default;
    virtual void ShowForm(cFormHolder* holder, eFormPosition position) = 0;
};
