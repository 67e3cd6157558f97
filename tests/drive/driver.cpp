/*
 * Turns one line of text into one action on the app and answers in JSON. The command word is split
 * off, the number of its arguments is checked, and the command then either returns a report or
 * acts on the harness. A Refusal thrown on that path becomes an answer with "ok" false and its
 * text as the error. Arguments are checked before the app is touched, so that a refused command
 * leaves it as it was; a new command has to keep that order.
 */
#include "drive/driver.h"

#include "harness/screen.h"
#include "harness/survey.h"
#include "scene/radio.h"
#include "scene/text.h"
#include "scene/tree.h"
#include "shell/frame_map.h"

#include <QFile>
#include <QJsonArray>

#include <cmath>
#include <map>

namespace corvane {

namespace {

double number(const QString& word)
{
    bool isNumber = false;
    const double value = word.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        throw Refusal("not a number: " + word);
    return value;
}

int count(const QString& word)
{
    bool isNumber = false;
    const int value = word.toInt(&isNumber);
    // toInt fails on overflow too, so 99999999999 is refused just as "x" and "-1" are.
    if (!isNumber || value < 0)
        throw Refusal("not a count: " + word);
    return value;
}

QByteArray base64(const QString& word)
{
    // By default, Qt skips characters that are not base64; with this option "a*b" is an error. An
    // empty word decodes to an empty body.
    const auto decoded =
        QByteArray::fromBase64Encoding(word.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw Refusal("not base64: " + word);
    return *decoded;
}

QJsonObject describe(const Node& node)
{
    // The value of the node's kind is the index, so the names must keep the order of NodeKind, and
    // a kind without a name here would read past the end.
    constexpr std::array kinds{"clip", "button", "radio", "text", "picture", "shape"};
    const QRectF box = node.stageBox();
    QJsonObject json{{"name", node.name()},
                     {"class", node.className()},
                     {"kind", kinds[static_cast<std::size_t>(node.kind())]},
                     {"shown", node.isShown()},
                     {"opacity", node.opacity()},
                     {"x", node.x()},
                     {"box", QJsonArray{box.x(), box.y(), box.width(), box.height()}}};
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        json["frame"] = clip->currentFrame();
        json["glow"] = clip->glow().isDrawn();
    } else if (const auto* text = dynamic_cast<const Text*>(&node)) {
        json["text"] = text->text();
        json["size"] = text->drawnSize();
        json["lines"] = QJsonArray::fromStringList(text->lines());
    } else if (const auto* radio = dynamic_cast<const Radio*>(&node)) {
        json["selected"] = radio->isSelected();
        json["enabled"] = radio->isEnabled();
    }
    return json;
}

void checkUsage(const QString& command, qsizetype argumentCount)
{
    constexpr qsizetype any = std::numeric_limits<qsizetype>::max();
    // The least and the greatest number of words after each command. A command that act handles
    // but this table lacks is refused as unknown; one that stands only here would be answered with
    // "ok" and do nothing.
    static const std::map<QString, std::pair<qsizetype, qsizetype>> argumentCounts{
        {"tick", {0, 1}},   {"tap", {1, 1}},        {"hover", {1, 1}},   {"move", {2, 2}},
        {"press", {0, 0}},  {"release", {0, 0}},    {"drag", {2, 2}},    {"swipe", {1, 1}},
        {"goto", {1, 1}},   {"os", {1, any}},       {"reply", {0, any}}, {"restart", {0, 0}},
        {"state", {0, 0}},  {"nodes", {0, 1}},      {"shot", {1, 2}},    {"audit", {0, 0}},
        {"survey", {1, 1}}, {"replybytes", {0, 1}},
    };
    const auto allowed = argumentCounts.find(command);
    if (allowed == argumentCounts.end())
        throw Refusal("unknown command: " + command);
    if (argumentCount < allowed->second.first || argumentCount > allowed->second.second)
        throw Refusal("wrong number of arguments for " + command);
}

} // namespace

QJsonObject Driver::run(const QString& line)
{
    const QString trimmed = line.trimmed();
    try {
        // "drag btn_1e 40" gives the command "drag" and the rest "btn_1e 40". An empty line gives
        // an empty command, which is refused as unknown.
        QJsonObject answer = act(trimmed.section(' ', 0, 0), trimmed.section(' ', 1).trimmed());
        answer["ok"] = true;
        return answer;
    } catch (const Refusal& refusal) {
        return {{"ok", false}, {"error", refusal.what()}};
    }
}

QJsonObject Driver::act(const QString& command, const QString& rest)
{
    // Commands whose argument may hold spaces, such as "os" and "reply", take the rest in one
    // piece; the split words serve the others.
    const QStringList arguments = rest.split(' ', Qt::SkipEmptyParts);
    checkUsage(command, arguments.size());

    if (command == "state")
        return state();
    if (command == "nodes")
        return nodes(rest);
    if (command == "audit")
        return {{"faults", QJsonArray::fromStringList(m_app.audit())}};

    // From here on, a command acts and has nothing to report: the empty object returned at the end
    // only gains its "ok" in run. A tick without a number is one tick.
    if (command == "tick")
        m_app.tick(count(arguments.value(0, "1")));
    else if (command == "tap")
        m_app.tap(rest);
    else if (command == "hover")
        m_app.hover(rest);
    else if (command == "move")
        m_app.stage().pointerMove({number(arguments[0]), number(arguments[1])});
    else if (command == "press")
        m_app.stage().pointerPress();
    else if (command == "release")
        m_app.stage().pointerRelease();
    else if (command == "drag")
        m_app.drag(arguments[0], number(arguments[1]));
    else if (command == "swipe")
        swipe(rest);
    else if (command == "goto")
        goTo(rest);
    else if (command == "os")
        m_app.system.systemName = rest;
    else if (command == "reply")
        m_app.reply(rest.toUtf8());
    else if (command == "replybytes")
        m_app.reply(base64(rest));
    else if (command == "restart")
        m_app.restart();
    else if (command == "shot")
        shot(arguments);
    else if (command == "survey")
        survey(rest);
    return {};
}

void Driver::swipe(const QString& direction)
{
    // Up and down are valid directions without an effect; any other word is refused.
    if (direction == "left" || direction == "right")
        m_app.swipe(direction == "left" ? Event::SwipeLeft : Event::SwipeRight);
    else if (direction != "up" && direction != "down")
        throw Refusal("not a direction: " + direction);
}

void Driver::goTo(const QString& frame)
{
    Clip& root = m_app.root();
    bool isNumber = false;
    // A word that toInt cannot read, such as "3x" or a number too large for an int, is looked up
    // as a label.
    const int frameNumber = frame.toInt(&isNumber);
    const std::optional<int> target = isNumber ? frameNumber : root.frameOf(frame);
    if (!target || *target < 1 || *target > root.frameCount())
        throw Refusal(QString("no such frame: %1; the frames are 1 to %2").arg(frame).arg(root.frameCount()));
    // Every screen relies on the start-up, which the app itself can never skip.
    if (root.currentFrame() == frame_map::preloader && *target > frame_map::preloader)
        root.gotoAndStop(frame_map::intro(Block::English));
    // From the preloader, "goto 18" thus makes two stops, the English intro and then frame 18,
    // while "goto 1" makes one.
    root.gotoAndStop(*target);
}

void Driver::shot(const QStringList& arguments)
{
    const double scale = number(arguments.value(1, "1"));
    if (scale < 0.05 || scale > 8)
        throw Refusal("the scale must lie between 0.05 and 8");
    // The format is PNG whatever the name ends on.
    if (!Screen::shot(m_app.stage(), scale).save(arguments[0], "png"))
        throw Refusal("cannot write " + arguments[0]);
}

void Driver::survey(const QString& prefix)
{
    // A survey starts by setting the page afresh, so what would stop it is looked for first.
    m_app.page();
    // Opening for writing creates or empties the first picture's file. The file closes with this
    // statement, before the survey writes to it.
    if (QFile first(prefix + "01.png"); !first.open(QIODevice::WriteOnly))
        throw Refusal("cannot write " + first.fileName());
    int view = 0;
    // The count is raised before it is used, so the first picture is 01, the file tried above.
    surveyPage(m_app, [&] { shot({prefix + QString::asprintf("%02d.png", ++view)}); });
}

QJsonObject Driver::state()
{
    const SharedState& state = m_app.state();
    QJsonArray flags;
    for (int flag = 0; flag < FeatureSet::capacity; ++flag) {
        if (state.fct.contains(static_cast<Feature>(flag)))
            flags.append("fct" + QString::number(flag));
    }
    // Taking the opened addresses empties their list, so each one is reported by a single "state".
    return {{"frame", m_app.root().currentFrame()},
            {"label", m_app.root().currentLabel()},
            {"langue", static_cast<int>(state.langue)},
            {"clip_lock", state.clip_lock},
            {"flags", flags},
            {"opened", QJsonArray::fromStringList(m_app.takeOpened())}};
}

QJsonObject Driver::nodes(const QString& path) const
{
    QJsonArray found;
    // The node on the path is part of the report, not only those below it.
    forEachNode(m_app.node(path), [&](const Node& node) { found.append(describe(node)); });
    return {{"nodes", found}};
}

} // namespace corvane
