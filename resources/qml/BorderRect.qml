import QtQuick 2.3

// A frame of four bars along the edges, with nothing drawn in its middle.
Item {
    id: borderRect
    property color color: "white"
    property real borderWidth: 1

    Rectangle { width: borderRect.width; height: borderRect.borderWidth; color: borderRect.color }
    Rectangle { y: borderRect.height - height; width: borderRect.width; height: borderRect.borderWidth; color: borderRect.color }
    Rectangle { width: borderRect.borderWidth; height: borderRect.height; color: borderRect.color }
    Rectangle { x: borderRect.width - width; width: borderRect.borderWidth; height: borderRect.height; color: borderRect.color }
}
