import QtQuick 2.0
import SouthConfig 1.0

// A south view as a list entry: its kind's picture and title. A meter view
// in the chosen list names its bank; without a record it counts as meters.
ExpandingListItem {
    id: item
    readonly property int viewType: config ? config.Type : BaseConfig.SouthMeters

    imagePath: {
        switch (viewType) {
        case BaseConfig.SouthSeparateGraphs: return "qrc:/Images/Individual.png";
        case BaseConfig.SouthUnifiedGraph: return "qrc:/Images/Unified.png";
        case BaseConfig.SouthValuesOnly: return "qrc:/Images/ValueOnly.png";
        default: return "qrc:/Images/Meters.png";
        }
    }
    titleText: {
        switch (viewType) {
        case BaseConfig.SouthSeparateGraphs: return qsTr("Individual PEQ Bands");
        case BaseConfig.SouthUnifiedGraph: return qsTr("Multiband PEQ Graph");
        case BaseConfig.SouthValuesOnly: return qsTr("PEQ Values Only");
        case BaseConfig.SouthMeters:
            return (copyOnDrag || !config) ? qsTr("Meters") : qsTr("Meters: ") + config.BankName;
        default: return "NYI";
        }
    }
}
