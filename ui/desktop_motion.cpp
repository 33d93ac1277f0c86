// SPDX-License-Identifier: GPL-3.0-or-later
// DesktopMotion: the settings portal's Read, answered on the window's thread, and its SettingChanged.
#include "desktop_motion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <optional>

namespace {

// Ask subscribes to the settings portal's SettingChanged signal and sends one asynchronous Read
// for each of the two known settings. Each reply and each later change goes through Tell. Tell
// emits lessMotion only when AsksForLessMotion recognises the namespace, key and value type.
const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portal_path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settings_interface = QStringLiteral("org.freedesktop.portal.Settings");

struct Setting {
    QString name_space, key;
};
const Setting gnome_animations{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")};
const Setting kde_animation_speed{QStringLiteral("org.kde.kdeglobals.KDE"), QStringLiteral("AnimationDurationFactor")};

// The portal's Read wraps the value in a variant more than once.
QVariant Unwrapped(QVariant value)
{
    // Peels QDBusVariant layers however deep they go, and stops at the first value that is not
    // one.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopMotion::DesktopMotion(QObject *parent) : QObject(parent) {}

std::optional<bool> DesktopMotion::AsksForLessMotion(const QString &name_space, const QString &key,
                                                     const QVariant &wrapped)
{
    const QVariant value = Unwrapped(wrapped);
    // GNOME counts only when the value is a real bool; enable-animations false means less motion.
    if (name_space == gnome_animations.name_space && key == gnome_animations.key &&
        value.metaType() == QMetaType::fromType<bool>())
        return !value.toBool();
    bool number = false;
    const double factor = value.toDouble(&number);
    // KDE counts any value convertible to a number: a factor of 0 gives true, while 0.5 (faster,
    // but still animated) gives false.
    if (name_space == kde_animation_speed.name_space && key == kde_animation_speed.key && number)
        return factor <= 0.0;
    return std::nullopt;
}

void DesktopMotion::Ask()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is subscribed or read, so lessMotion is never emitted.
    if (!bus.isConnected())
        return;
    bus.connect(portal_service, portal_path, settings_interface, QStringLiteral("SettingChanged"), this,
                SLOT(SettingChanged(QString, QString, QDBusVariant)));
    for (const Setting &setting : {gnome_animations, kde_animation_speed}) {
        QDBusMessage read =
            QDBusMessage::createMethodCall(portal_service, portal_path, settings_interface, QStringLiteral("Read"));
        read << setting.name_space << setting.key;
        // The watcher is parented to this object and deleted after it finishes; the setting is
        // captured by value because the braced list ends with the loop.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, setting](QDBusPendingCallWatcher *call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            // An error reply, such as no portal or an unknown key, emits nothing.
            if (!reply.isError())
                Tell(setting.name_space, setting.key, reply.value().variant());
            call->deleteLater();
        });
    }
}

void DesktopMotion::SettingChanged(const QString &name_space, const QString &key, const QDBusVariant &value)
{
    Tell(name_space, key, value.variant());
}

void DesktopMotion::Tell(const QString &name_space, const QString &key, const QVariant &value)
{
    // Changes to unrelated settings arrive here too and are dropped as nullopt.
    if (const std::optional<bool> less = AsksForLessMotion(name_space, key, value))
        emit lessMotion(*less);
}
