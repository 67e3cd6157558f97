#pragma once

#include "scene/text_style.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <array>
#include <optional>

namespace corvane {

// Qt with the app's fonts and without a display.
class HeadlessApplication {
public:
    HeadlessApplication()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QPA_PLATFORMTHEME");
        // Qt warns of a missing XDG_RUNTIME_DIR, which nothing here uses.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            QLoggingCategory::setFilterRules("default.warning=false");
        m_application.emplace(m_argumentCount, m_arguments.data());
        QLoggingCategory::setFilterRules({});
        loadFonts();
    }

private:
    QByteArray m_program = "corvane";
    int m_argumentCount = 1;
    std::array<char*, 2> m_arguments{m_program.data(), nullptr};
    std::optional<QGuiApplication> m_application;
};

} // namespace corvane
