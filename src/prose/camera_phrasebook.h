#pragma once

#include "catalogue/camera_facts.h"

namespace corvane {

// The phrases of cameras.json, and figures as one language writes them.
class CameraPhrasebook {
public:
    CameraPhrasebook(const Content& content, Block block);

    QString operator()(const QString& key) const;
    // The phrase that a group, such as "version", has for a kind of lens.
    QString operator()(const QString& group, Lens lens) const;

    // "2.8 mm" or "2.7–13.5 mm".
    QString millimetres(double min, double max) const;
    // "4 MP" or "2–8 MP".
    QString megapixels(int min, int max) const;
    QString megapixels(int count) const { return megapixels(count, count); }
    // "1/2.7”".
    QString inches(const QString& figure) const;

private:
    QString range(double min, double max, const QString& unit) const;
    QString withDecimalMark(QString figures) const;

    const Content& m_content;
    Block m_block;
};

QString capitalized(QString text);
// "IP68 · IK10", with the separator given; empty for a housing that has no rating.
QString housingRatings(const Entry& entry, const QString& separator);

} // namespace corvane
