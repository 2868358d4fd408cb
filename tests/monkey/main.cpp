// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey: a seeded random user of the real program, on the X display it is given (see
// scripts/with-x-server.sh). Under CTest it runs for 60 seconds; by hand:
//   scripts/with-x-server.sh build/tests/monkey/orvanta_monkey [--seed N] [--seconds S]
// ORVANTA_MONKEY_SEED and ORVANTA_MONKEY_SECONDS do the same as the options; ORVANTA_EXECUTABLE
// names the program, by default the one built beside the monkey.
//
// The program runs confined to a scratch folder (tests/confinement/confine.sh): its file
// dialogs can otherwise delete or overwrite whatever its user may, and as root that is the
// whole machine. Where it cannot be confined, the monkey does not run it: it says why and ends
// with the status that CTest counts as skipped.

#include "tests/monkey/monkey.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

constexpr int skipped = 77; // the test's SKIP_RETURN_CODE

/// How the confining script says it will confine the program: its exit status and its line.
struct Confinement
{
    int status = -1;
    QString said;
};

Confinement checkConfinement(const QString &script)
{
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(script, { QStringLiteral("--check") });
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit) {
        check.kill();
        return { -1, QStringLiteral("%1 --check did not finish: %2").arg(script, check.errorString()) };
    }
    return { check.exitCode(), QString::fromLocal8Bit(check.readAllStandardOutput()).trimmed() };
}

// The windows' keys as orvanta_monkey_keys lists them, in the program's own language; nothing,
// with the reason in `why`, when it cannot.
std::optional<QList<WindowKeys>> listWindowKeys(QString &why)
{
    QProcess lister;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    lister.setProcessEnvironment(environment);
    lister.start(QStringLiteral(ORVANTA_MONKEY_KEYS), {});
    if (!lister.waitForFinished(60000) || lister.exitStatus() != QProcess::NormalExit || lister.exitCode() != 0) {
        lister.kill();
        why = QStringLiteral("%1 failed: %2")
                  .arg(QStringLiteral(ORVANTA_MONKEY_KEYS), QString::fromLocal8Bit(lister.readAllStandardError()));
        return std::nullopt;
    }
    auto windows = parseWindowKeys(QString::fromUtf8(lister.readAllStandardOutput()));
    if (!windows)
        why = QStringLiteral("%1 wrote a listing the monkey cannot read").arg(QStringLiteral(ORVANTA_MONKEY_KEYS));
    return windows;
}

QString environmentOr(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// The command that runs the same actions again, as far as the program answers the same way.
QString replayCommand(const MonkeySettings &settings)
{
    QStringList words;
    for (const char *name : { "ASAN_OPTIONS", "UBSAN_OPTIONS" }) {
        if (qEnvironmentVariableIsSet(name))
            words << QStringLiteral("%1='%2'").arg(QLatin1StringView(name), qEnvironmentVariable(name));
    }
    words << QStringLiteral("ORVANTA_EXECUTABLE=") + settings.executable
          << QStringLiteral(ORVANTA_SOURCE_DIR "/scripts/with-x-server.sh") << QCoreApplication::applicationFilePath()
          << QStringLiteral("--seed") << QString::number(settings.seed) << QStringLiteral("--seconds")
          << QString::number(settings.seconds);
    return words.join(u' ');
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt warns when there is no runtime directory, as under CTest; a private one keeps that
    // line out of the program's error output, which the monkey reads.
    QTemporaryDir runtimeDir;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    // A GUI application, for the clipboard that the monkey's pastes come from.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A seeded random user of the real program."));
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("The seed of the run."),
                                        QStringLiteral("N"), environmentOr("ORVANTA_MONKEY_SEED", QString()));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("How long the run lasts."),
                                           QStringLiteral("S"),
                                           environmentOr("ORVANTA_MONKEY_SECONDS", QStringLiteral("60")));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Where every action is written."),
                                       QStringLiteral("FILE"), QStringLiteral(ORVANTA_MONKEY_LOG));
    const QCommandLineOption keepRunningOption(QStringLiteral("keep-running"),
                                               QStringLiteral("Leave out the actions that may end the program."));
    const QCommandLineOption memoryOption(QStringLiteral("memory-every"),
                                          QStringLiteral("Print the program's resident memory every S seconds."),
                                          QStringLiteral("S"), QStringLiteral("0"));
    parser.addOptions({ seedOption, secondsOption, logOption, keepRunningOption, memoryOption });
    parser.process(app);

    MonkeySettings settings;
    bool seedGiven = false;
    settings.seed = parser.value(seedOption).toUInt(&seedGiven);
    if (!seedGiven)
        settings.seed = QRandomGenerator::system()->generate();
    bool secondsGiven = false;
    settings.seconds = parser.value(secondsOption).toInt(&secondsGiven);
    settings.executable = environmentOr("ORVANTA_EXECUTABLE", QStringLiteral(ORVANTA_DEFAULT_EXECUTABLE));
    settings.confine = QStringLiteral(ORVANTA_CONFINE);
    settings.logPath = QDir::current().absoluteFilePath(parser.value(logOption));
    settings.keepRunning = parser.isSet(keepRunningOption);
    settings.memoryEvery = parser.value(memoryOption).toInt();
    if (!secondsGiven || settings.seconds <= 0) {
        std::fprintf(stderr, "monkey: the number of seconds must be a whole number above 0\n");
        return 2;
    }

    // 0: everything but the scratch folder is read-only; 3: the program runs as nobody alone,
    // where the machine gives no mount namespace.
    const Confinement confinement = checkConfinement(settings.confine);
    if (confinement.status == skipped) {
        std::printf("monkey: skipped, the program is never run unconfined: %s\n", qPrintable(confinement.said));
        return skipped;
    }
    if (confinement.status != 0 && confinement.status != 3) {
        std::printf("monkey: FAILED: the check of the confinement ended with status %d: %s\n", confinement.status,
                    qPrintable(confinement.said));
        return 1;
    }
    QString why;
    const auto windowKeys = listWindowKeys(why);
    if (!windowKeys) {
        std::printf("monkey: FAILED: %s\n", qPrintable(why));
        return 1;
    }
    settings.windowKeys = *windowKeys;
    std::printf("monkey: the program runs %s\n", qPrintable(confinement.said));
    std::printf("monkey: seed %u, %d s, every action in %s\n", settings.seed, settings.seconds,
                qPrintable(settings.logPath));
    std::fflush(stdout);
    Monkey monkey(settings);
    const bool passed = monkey.run();
    std::printf("monkey: %d actions, %d starts of the program; windows seen: %s\n", monkey.log().actions(),
                monkey.starts(), qPrintable(monkey.windowsSeen().join(QStringLiteral(", "))));
    if (passed) {
        std::printf("monkey: passed (seed %u)\n", settings.seed);
        return 0;
    }
    std::printf("monkey: FAILED: %s\n", qPrintable(monkey.failure()));
    std::printf("monkey: seed %u; the last actions:\n", settings.seed);
    for (const QString &line : monkey.log().last(30))
        std::printf("  %s\n", qPrintable(line));
    std::printf("monkey: every action is in %s\n", qPrintable(settings.logPath));
    std::printf("monkey: replay with\n  %s\n", qPrintable(replayCommand(settings)));
    return 1;
}
