// SPDX-License-Identifier: GPL-3.0-or-later
// The game's translations, embedded under :/i18n, and Qt's, from the system's translations folder.
#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString translations = QStringLiteral(":/i18n");
}

GameLanguage::GameLanguage(const QLocale &locale) : default_before_(QLocale())
{
    // The locale's languages in the order the system prefers them; the first the game speaks is chosen, English
    // (which needs no translation) as well as the others.
    auto game = std::make_unique<QTranslator>();
    bool translated = false;
    for (const QString &wanted : locale.uiLanguages()) {
        const QLocale language(wanted);
        if (language.language() == QLocale::English)
            break;
        if (language.language() != QLocale::C
            && game->load(language, QStringLiteral("tessaloop"), QStringLiteral("_"), translations)) {
            translated = true;
            break;
        }
    }
    if (translated) {
        const QLocale spoken(game->language());
        name_ = QLocale::languageToCode(spoken.language());
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translators_.push_back(std::move(qt));
        translators_.push_back(std::move(game));  // installed last, so looked in first
        QLocale::setDefault(spoken);
    } else {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    for (const auto &translator : translators_)
        QCoreApplication::installTranslator(translator.get());
}

GameLanguage::~GameLanguage()
{
    for (const auto &translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(default_before_);
}

QStringList GameLanguage::Translated()
{
    QStringList names;
    for (const QString &file : QDir(translations).entryList({QStringLiteral("tessaloop_*.qm")}))
        names << file.mid(10, file.size() - 13);
    return names;
}
