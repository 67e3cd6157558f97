#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"

#include <QPoint>

namespace corvane {

enum class Wire { Poe, Coax, Network, Direct, Internet };

// An installation built around a recorder, on a grid of five columns and three rows.
struct VideoSystem {
    static constexpr int columns = 5;
    static constexpr int rows = 3;

    struct Device {
        QPoint cell;
        QString picture;
        QString label;
        // The neighbouring device that it is wired to; its own cell if it is the hub.
        QPoint wiredTo;
        Wire wire = Wire::Network;
    };

    std::vector<Device> devices;
    // The picture of the product that the diagram is about.
    QString subject;
    std::vector<std::pair<Wire, QString>> legend;
};

// The value is the view's page in a clip that has several.
enum class SystemView { OneBuilding = 1, SeveralBuildings, Cloud };

VideoSystem recorderSystem(const Content& content, const Entry& entry, Block block, SystemView view);
QString systemTitle(const Content& content, Block block, SystemView view);

} // namespace corvane
