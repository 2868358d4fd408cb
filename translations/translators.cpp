// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/translators.h"

#include "translations/interfacelanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's catalogues are built into it, as orvanta_<language>.qm.
const QString catalogueFolder = QStringLiteral(":/i18n");

// The function-local static is built on first use, and returning a reference lets
// installTranslators write the same string that installedLanguage reads.
QString &chosenLanguage()
{
    static QString language;
    return language;
}

QStringList programCatalogues()
{
    QStringList languages;
    const QStringList files = QDir(catalogueFolder).entryList({ QStringLiteral("orvanta_*.qm") });
    // Cuts the 8 characters of "orvanta_" and the 3 of ".qm", so "orvanta_en.qm" yields "en"; the
    // numbers must follow any change to the file name pattern.
    for (const QString &file : files)
        languages << file.mid(8).chopped(3);
    return languages;
}

void install(QCoreApplication &application, const QString &name, const QString &folder)
{
    // Installing a translator does not pass on its ownership, so the application, as parent, keeps
    // it alive and frees it.
    auto *translator = new QTranslator(&application);
    // A catalogue that cannot be loaded is dropped silently, leaving those texts untranslated.
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString installTranslators(QCoreApplication &application)
{
    const QString language = InterfaceLanguage::choose(QLocale::system().uiLanguages(), programCatalogues());
    chosenLanguage() = language;
    if (language.isEmpty())
        return language;
    // Italian skips only this catalogue: it still gets "qtbase_it" below.
    if (language != InterfaceLanguage::source)
        install(application, QStringLiteral("orvanta_") + language, catalogueFolder);
    // Qt's texts in the program's language, so that a window speaks one language throughout.
    install(application, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

QString installedLanguage()
{
    return chosenLanguage();
}
