// A temporary home folder and an installed-looking program folder (bin/ and Resources/) for one test, and small
// helpers to write and read the files in them.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct GameFolders {
    QTemporaryDir root;
    QString home = root.filePath("home");
    QString executable = root.filePath("app/bin/tessaloop");
    QString resources = root.filePath("app/Resources/");
    QString data = home + "/Library/Application Support/Fenwarra/Tessaloop/";

    GameFolders()
    {
        QDir().mkpath(home);
        QDir().mkpath(resources);
        QDir().mkpath(root.filePath("app/bin"));
    }

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    static void SetModified(const QString &path, const QDateTime &when)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(when, QFileDevice::FileModificationTime);
    }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
