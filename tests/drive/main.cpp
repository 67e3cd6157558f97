/*
 * Reads commands from standard input, one to a line, and prints each answer as one flushed line of
 * compact JSON until the input ends.
 */
#include "drive/driver.h"
#include "harness/headless.h"

#include <QJsonDocument>

#include <iostream>

int main()
{
    const corvane::HeadlessApplication application;
    corvane::Driver driver;
    for (std::string line; std::getline(std::cin, line);) {
        const QJsonDocument answer(driver.run(QString::fromStdString(line)));
        std::cout << answer.toJson(QJsonDocument::Compact).constData() << std::endl;
    }
    return 0;
}
