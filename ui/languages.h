// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: its own translation and Qt's, chosen from the system's languages.
#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// While it lives, the game speaks the first of the locale's languages it has a translation for (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as Qt reads them), with Qt's own dialogs in it too, and numbers are written as that
// language writes them; English where no translation matches. Made before the window.
class GameLanguage {
public:
    explicit GameLanguage(const QLocale &locale = QLocale::system());
    ~GameLanguage();
    GameLanguage(const GameLanguage &) = delete;
    GameLanguage &operator=(const GameLanguage &) = delete;

    // The language spoken, as "de", "fr" or "es"; "en" for the game's own English.
    QString name() const { return name_; }

    // The languages the game has a translation for, besides English.
    static QStringList Translated();

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QString name_ = QStringLiteral("en");
    QLocale default_before_;
};
