import QtQuick 2.0

// The Tie Lines page: input sockets down, output sockets across.
MatrixPage {
    pageType: 2
}
