/*
 * Plans a wiring diagram around a recorder as devices on a grid, each with the cell it is wired to
 * and the kind of wire. plan picks one of four layouts; the layout fills m_devices through place,
 * and legend then lists the wires found there, so it must run last. The devices are only ever
 * added to, so a planner serves for one plan, and recorderSystem makes a new one at each call. The
 * helpers write to fixed rows and columns, which a layout must leave free for them.
 */
#include "prose/recorder_diagrams.h"

#include "catalogue/recorder_facts.h"
#include "prose/recorder_phrasebook.h"

namespace corvane {

namespace {

// What a device looks like and is called.
struct Part {
    QString picture;
    QString label;
};

class SystemPlanner {
public:
    SystemPlanner(const Content& content, const Entry& entry, Block block)
        : m_facts(content, entry)
        , m_words(content, block)
    {
    }

    // The view decides first. For the remaining case, a recorder with PoE ports or coax inputs has
    // the cameras plugged straight into it; otherwise a switch stands between them.
    VideoSystem plan(SystemView view)
    {
        if (view == SystemView::SeveralBuildings)
            planSeveralBuildings();
        else if (view == SystemView::Cloud)
            planCloud();
        else if (m_facts.has(Feature::PoePorts) || m_facts.takesCoax())
            planCamerasOnRecorder();
        else
            planCamerasOnSwitch();
        return {.devices = m_devices, .subject = m_facts.entry.picture(), .legend = legend()};
    }

private:
    void planCamerasOnRecorder()
    {
        constexpr QPoint hub(2, 1);
        placeCameras({1, 1});
        place({1, 1}, recorder(), hub);
        placeMonitorAndStorage({1, 1});
        // The hub gives its own cell as wiredTo, as it hangs from no other device.
        place(hub, drawn("switch"), hub);
        place({2, 0}, drawn("workstation"), hub);
        place({3, 1}, drawn("switch", "poeSwitch"), hub);
        place({4, 1}, product("cam13", "torvex"), {3, 1}, Wire::Poe);
        // The diagram shows no more cameras than the recorder has channels.
        if (m_facts.mostChannels() > 4) {
            // Three cameras on the recorder and the one above make four; these two bring the total
            // to six.
            place({4, 0}, product("cam3", "altavo"), {3, 1}, Wire::Poe);
            place({4, 2}, product("cam44", "lyra"), {3, 1}, Wire::Poe);
        }
    }

    void planCamerasOnSwitch()
    {
        constexpr QPoint hub(2, 1);
        placeCameras({1, 1});
        place({1, 1}, drawn("switch", "poeSwitch"), hub);
        place(hub, recorder(), hub);
        placeMonitorAndStorage(hub);
        placeOperators(hub);
    }

    void planSeveralBuildings()
    {
        constexpr QPoint hub(2, 1);
        const Wire toCameras = m_facts.has(Feature::PoePorts) ? Wire::Poe : Wire::Network;
        // One building for each camera part, thus three: the camera in column 0 is wired to the
        // recorder in column 1 of the same row. Only the picture of the part is used, as the rows
        // share one label.
        for (int row = 0; const Part& camera : cameras()) {
            place({0, row}, {camera.picture, m_words("device.cameras")}, {1, row}, toCameras);
            place({1, row}, {m_facts.entry.picture(), m_words("device.building", row + 1)}, hub);
            ++row;
        }
        place(hub, drawn("router"), hub);
        placeOperators(hub);
    }

    void planCloud()
    {
        constexpr QPoint hub(2, 1);
        placeCameras({1, 1});
        place({1, 1}, recorder(), hub);
        place(hub, drawn("router"), hub);
        place({2, 0}, drawn("door"), hub);
        place({2, 2}, drawn("detector"), hub);
        place({3, 1}, {"devices/cloud", m_words("system.cloud")}, hub, Wire::Internet);
        // These are wired to the cloud's cell, not to the router, so their path to the recorder
        // leads through the cloud.
        placeColumn(4, {drawn("phone"), drawn("tablet"), drawn("laptop")}, {3, 1}, Wire::Internet);
    }

    void placeCameras(QPoint wiredTo)
    {
        placeColumn(0, cameras(), wiredTo, m_facts.takesCoax() ? Wire::Coax : Wire::Poe);
    }

    // Fills rows 0 and 2 of the recorder's column, so the recorder belongs in row 1 with both
    // cells free.
    void placeMonitorAndStorage(QPoint recorderCell)
    {
        place({recorderCell.x(), 0}, drawn("monitor"), recorderCell, Wire::Direct);
        // RAID is tested before the number of bays: four bays give raid with it and drives without
        // it, and a single bay without it gives drive.
        const QString storage = m_facts.has(Feature::Raid) ? "raid" : m_facts.bays > 1 ? "drives" : "drive";
        place({recorderCell.x(), 2}, {"devices/storage", m_words("device." + storage, m_facts.bays)},
              recorderCell, Wire::Direct);
    }

    void placeOperators(QPoint wiredTo)
    {
        place({3, 1}, drawn("switch"), wiredTo);
        placeColumn(4, {drawn("video_wall", "videoWall"), drawn("workstation"), drawn("laptop")}, {3, 1},
                    Wire::Network);
    }

    void placeColumn(int column, const std::vector<Part>& parts, QPoint wiredTo, Wire wire)
    {
        for (int row = 0; const Part& part : parts)
            place({column, row++}, part, wiredTo, wire);
    }

    // wiredTo is a cell, not a device, so it may name one that is filled later, as when the
    // cameras are placed before the recorder.
    void place(QPoint cell, const Part& part, QPoint wiredTo, Wire wire = Wire::Network)
    {
        m_devices.push_back(
            {.cell = cell, .picture = part.picture, .label = part.label, .wiredTo = wiredTo, .wire = wire});
    }

    // Each branch gives three parts, which fill rows 0 to 2 of a column.
    std::vector<Part> cameras() const
    {
        if (m_facts.takesCoax())
            return {product("cam22", "analogDome"), product("cam33", "analogBullet"),
                    product("cam23", "analogBall")};
        // A family with a camera list of its own takes few of the Torvex cameras.
        const bool listed = familyInfo(m_facts.entry.family).cameraList.has_value();
        return {product(listed ? "cam3" : "cam4", "dome"), product(listed ? "cam2" : "cam9", "bullet"),
                m_facts.has(Feature::Dewarping) ? product("cam14", "fisheye") : product("cam19", "ptz")};
    }

    Part recorder() const { return product(m_facts.entry.key, m_facts.isSoftware() ? "server" : "recorder"); }

    Part product(const QString& key, const QString& label) const
    {
        return {entry(key).picture(), m_words("device." + label)};
    }
    Part drawn(const QString& name, const QString& label) const
    {
        return {"devices/" + name, m_words("device." + label)};
    }
    // For a picture and phrase that share a name; video_wall and videoWall need the longer form.
    Part drawn(const QString& name) const { return drawn(name, name); }

    std::vector<std::pair<Wire, QString>> legend() const
    {
        // Fixes the order of the legend, whatever order the devices were placed in.
        const std::vector<std::pair<Wire, QString>> keys{{Wire::Poe, "poe"},
                                                         {Wire::Coax, "coax"},
                                                         {Wire::Network, "network"},
                                                         {Wire::Direct, "direct"},
                                                         {Wire::Internet, "internet"}};
        std::vector<std::pair<Wire, QString>> used;
        for (const auto& [wire, key] : keys) {
            if (std::ranges::count(m_devices, wire, &VideoSystem::Device::wire) > 0)
                used.emplace_back(wire, m_words("wire." + key));
        }
        return used;
    }

    RecorderFacts m_facts;
    RecorderPhrasebook m_words;
    std::vector<VideoSystem::Device> m_devices;
};

} // namespace

VideoSystem recorderSystem(const Content& content, const Entry& entry, Block block, SystemView view)
{
    return SystemPlanner(content, entry, block).plan(view);
}

QString systemTitle(const Content& content, Block block, SystemView view)
{
    // The views count from 1, so value 1 takes oneBuilding and 3 takes cloud; the names must keep
    // the order of SystemView.
    const QStringList keys{"oneBuilding", "severalBuildings", "cloud"};
    return RecorderPhrasebook(content, block)("system." + keys.at(static_cast<int>(view) - 1));
}

} // namespace corvane
