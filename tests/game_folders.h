// A temporary home folder and an installed-looking program folder (bin/ and Resources/) for one test.
#pragma once

#include "ui/puzzle_game_main_unit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct GameFolders {
    QTemporaryDir root;
    QString home = root.filePath("home");
    QString resources = root.filePath("app/Resources/");
    QString data = home + "/Library/Application Support/Fenwarra/Tessaloop/";

    GameFolders()
    {
        QDir().mkpath(home);
        QDir().mkpath(resources);
        QDir().mkpath(root.filePath("app/bin"));
    }

    StartupEnvironment Environment() const { return {root.filePath("app/bin/tessaloop"), home}; }

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
