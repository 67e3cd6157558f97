#pragma once

#include "catalogue/content.h"
#include "scene/button.h"
#include "scene/clip.h"
#include "scene/picture.h"
#include "scene/shape.h"
#include "scene/text.h"

namespace corvane {

struct PartTab {
    // Names the picture under accessories/ and the words in accessories.json.
    QString code;
    // The names of the tab's button, of its tap handler and of the clip under it.
    QString button;
    QString handler;
    QString thumbnail;
};

// The look of every Accessories tab: a tab with a thumbnail for each part, and the chosen part large, with
// its name and a few words. It lays these out in its host, which wires the buttons. Parts count from 1.
class PartGallery {
public:
    PartGallery(Clip& host, const Content& content, Block block, const std::vector<PartTab>& parts);

    int count() const { return static_cast<int>(m_tabs.size()); }
    Button& button(int part) const { return *m_tabs.at(part - 1).button; }
    // The whole face of the tab, under its button.
    Clip& thumbnail(int part) const { return *m_tabs.at(part - 1).thumbnail; }
    void show(int part);

    // Gives up the first tabs' own captions for fields in their places, children of the host's parent, that
    // say these captions instead.
    std::vector<Text*> handOverCaptions(const QStringList& captions);
    // Makes room for a button of this width beside the words of these parts, and says where.
    QRectF reserveButton(double width, const std::vector<int>& parts);

private:
    struct Tab {
        QString code;
        Clip* thumbnail = nullptr;
        Shape* backing = nullptr;
        Text* caption = nullptr;
        Button* button = nullptr;
        bool besideButton = false;
    };

    bool hasWidePanel() const { return m_panel.width() == m_host.width(); }
    void addPanel();
    void addTab(const PartTab& part, const QRectF& box);
    void addSolePart(const PartTab& part);
    void moveWords(double down);
    void setCaptionsAtOneSize();
    void setNamesAtOneSize();
    QRectF nameBox(const Tab& tab) const;
    QString name(const Tab& tab) const;
    QString words(const QString& code, const QString& key) const;
    QString focalRange(const QString& code) const;

    Clip& m_host;
    const Content& m_content;
    Block m_block;
    QRectF m_panel;
    std::vector<Tab> m_tabs;
    Picture* m_picture = nullptr;
    Text* m_name = nullptr;
    // The names of all the parts are set at one size, in a box that is narrower beside a button.
    TextStyle m_nameStyle;
    int m_nameSize = 0;
    double m_nameBesideButton = 0;
    int m_shown = 1;
    Text* m_text = nullptr;
    TextStyle m_captionStyle;
};

} // namespace corvane
