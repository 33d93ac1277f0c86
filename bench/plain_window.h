// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window's start-up and memory: a plain Qt window of the game window's size showing as many text
// controls as the complete game window shows, of the same kinds, in the same places, with the same texts.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

namespace bench {

struct Control {
    QByteArray kind;  // "button", "label", "selector" or "box"
    QRect place;
    QStringList texts;  // a selector's entries; one text otherwise
};

struct WindowShape {
    QSize size;
    std::vector<Control> controls;
};

// The text controls a shown window shows.
inline WindowShape ShapeOf(const QWidget &window)
{
    WindowShape shape{window.size(), {}};
    for (QWidget *child : window.findChildren<QWidget *>()) {
        if (!child->isVisible())
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(child))
            shape.controls.push_back({"button", button->geometry(), {button->text()}});
        else if (auto *label = qobject_cast<QLabel *>(child); label && !label->text().isEmpty())
            shape.controls.push_back({"label", label->geometry(), {label->text()}});
        else if (auto *selector = qobject_cast<QComboBox *>(child)) {
            Control control{"selector", selector->geometry(), {}};
            for (int i = 0; i < selector->count(); ++i)
                control.texts << selector->itemText(i);
            shape.controls.push_back(control);
        } else if (auto *box = qobject_cast<QLineEdit *>(child))
            shape.controls.push_back({"box", box->geometry(), {box->text()}});
    }
    return shape;
}

// One line a control: its kind, place and texts, tab-separated, the texts percent-encoded.
inline bool WriteShape(const QString &path, const WindowShape &shape)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(shape.size.width()) + '\t' + QByteArray::number(shape.size.height()) + '\n');
    for (const Control &control : shape.controls) {
        QByteArray line = control.kind;
        for (int n : {control.place.x(), control.place.y(), control.place.width(), control.place.height()})
            line += '\t' + QByteArray::number(n);
        for (const QString &text : control.texts)
            line += '\t' + text.toUtf8().toPercentEncoding();
        file.write(line + '\n');
    }
    return true;
}

inline WindowShape ReadShape(const QString &path)
{
    WindowShape shape;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return shape;
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QList<QByteArray> size = lines.value(0).split('\t');
    shape.size = QSize(size.value(0).toInt(), size.value(1).toInt());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() < 5)
            continue;
        Control control{fields[0], QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()), {}};
        for (qsizetype f = 5; f < fields.size(); ++f)
            control.texts << QString::fromUtf8(QByteArray::fromPercentEncoding(fields[f]));
        shape.controls.push_back(control);
    }
    return shape;
}

// Qt's own controls of those kinds, places and texts in a window of that size.
inline std::unique_ptr<QWidget> PlainWindow(const WindowShape &shape)
{
    auto window = std::make_unique<QWidget>();
    window->resize(shape.size);
    for (const Control &control : shape.controls) {
        QWidget *made = nullptr;
        if (control.kind == "button")
            made = new QPushButton(control.texts.value(0), window.get());
        else if (control.kind == "label")
            made = new QLabel(control.texts.value(0), window.get());
        else if (control.kind == "selector") {
            auto *selector = new QComboBox(window.get());
            selector->addItems(control.texts);
            made = selector;
        } else if (control.kind == "box")
            made = new QLineEdit(control.texts.value(0), window.get());
        if (made)
            made->setGeometry(control.place);
    }
    return window;
}

} // namespace bench
