// SPDX-License-Identifier: GPL-3.0-or-later
// DesktopMotion: whether the desktop asks for less motion, as its settings portal says.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class QDBusVariant;

// GNOME's org.gnome.desktop.interface enable-animations, and KDE's animation speed (kdeglobals' [KDE]
// AnimationDurationFactor, 0 for instant), read through the desktop's settings portal, which both desktops serve.
// The portal is asked without waiting; where there is none, or it knows neither setting, nothing is said and the
// game's motions keep their timings.
class DesktopMotion : public QObject {
    Q_OBJECT
public:
    explicit DesktopMotion(QObject *parent = nullptr);
    void Ask();  // on the session bus; lessMotion follows once for each setting the portal answers, and on changes

    // Whether a setting of the portal, by its namespace, key and value, asks for less motion; nullopt where it is
    // none of the two.
    static std::optional<bool> AsksForLessMotion(const QString &name_space, const QString &key, const QVariant &value);

signals:
    void lessMotion(bool less);

private slots:
    void SettingChanged(const QString &name_space, const QString &key, const QDBusVariant &value);

private:
    void Tell(const QString &name_space, const QString &key, const QVariant &value);
};
