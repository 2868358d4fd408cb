// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowsystem.h"

#include "runtime/quoting.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A message of Qt's and where it comes from: the context itself cannot be kept.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

// Set only while QApplication connects, on the one thread there is then.
std::vector<HeldMessage> *heldMessages = nullptr;
std::string whyNotConnected;

// The platform named on the command line or in the environment, or empty for Qt's own choice.
std::string chosenPlatform(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return argv[i + 1];
    }
    const QByteArray fromEnvironment = qgetenv("QT_QPA_PLATFORM");
    return fromEnvironment.toStdString();
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt's next step would be abort(): a core dump for what is a user's situation.
        std::fputs(whyNotConnected.c_str(), stderr);
        std::_Exit(1);
    }
    heldMessages->push_back(HeldMessage { type, context.file, context.line, context.function, context.category, text });
}

} // namespace

std::string noWindowSystemMessage(int argc, char **argv)
{
    const std::string platform = chosenPlatform(argc, argv);
    const QString why = platform.empty()
        ? QCoreApplication::translate("WindowSystem",
                                      "orvanta: serve una sessione grafica, e nessuno schermo è raggiungibile; per le "
                                      "immagini della curva senza schermo c'è orvanta-render\n")
        : QCoreApplication::translate("WindowSystem",
                                      "orvanta: la piattaforma grafica «%1» non si avvia; per le immagini della curva "
                                      "senza schermo c'è orvanta-render\n")
              .arg(quoted(QString::fromStdString(platform)));
    return why.toStdString();
}

std::unique_ptr<QApplication> connectToWindowSystem(int &argc, char **argv, std::string why)
{
    std::vector<HeldMessage> held;
    heldMessages = &held;
    whyNotConnected = std::move(why);
    const QtMessageHandler previous = qInstallMessageHandler(holdOrGiveUp);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage &m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    return app;
}
