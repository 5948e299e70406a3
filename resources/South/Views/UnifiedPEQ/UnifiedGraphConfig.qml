import QtQuick 2.3
import "../SeparatePEQ"

// The multiband graph has the same one setting as the separate graphs.
SeparateGraphsConfig {
}
