// SPDX-License-Identifier: GPL-3.0-or-later
// CollectionWindow: a player's collection at a glance, every solution of the puzzle as a cell of a grid, a picture
// of the board for each one found and a quiet empty cell for each one still to find.
#pragma once

#include "board_picture.h"
#include "store/collection.h"

#include <QAbstractListModel>
#include <QCache>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;

// The solutions as rows: all of them, those found, or those still to find, by number or by the order found.
class CollectionModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Show { All, Found, StillToFind };
    enum Order { ByNumber, ByDateFound };
    enum Role { NumberRole = Qt::UserRole, FoundRole };

    explicit CollectionModel(QObject *parent = nullptr);
    void SetCollection(tessaloop::Collection collection);
    void SetShow(Show show);
    void SetOrder(Order order);
    const tessaloop::Collection &collection() const { return collection_; }
    const tessaloop::FoundSolution *At(const QModelIndex &index) const;  // null for no row
    int NumberAt(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void Arrange();
    tessaloop::Collection collection_;
    Show show_ = All;
    Order order_ = ByNumber;
    std::vector<int> rows_;  // the numbers shown, in order
};

// A cell: the board's picture, drawn when first shown and kept, or the faint empty board; and the number.
class CollectionDelegate : public QStyledItemDelegate {
public:
    static constexpr qreal picture_scale = 0.16;  // of the board's units, in a cell
    static constexpr int picture_padding = 6;     // pixels between a cell's edges and its picture

    explicit CollectionDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void Forget() { pictures_.clear(); }  // another player's collection: the pictures go

    // The number's colour on its cell's ground: the palette's, where it reads at 4.5:1 or more.
    static QColor ReadableOn(const QColor &wanted, const QColor &ground);
    // The number's font, from the view's: as large, unless the widest number would not fit the cell.
    static QFont NumberFont(const QFont &font, int solutions);

private:
    static int Solutions(const QModelIndex &index);
    mutable std::unique_ptr<BoardPainter> painter_;  // made when the first cell is painted
    mutable QCache<int, QImage> pictures_;           // by solution number
    mutable QImage empty_;
};

// Where the collection's window goes, its frame on the screen's available part: beside the game's window, right or
// left of it, where the screen has room for it whole; otherwise where it covers least of the board, narrowed (to no
// less than `least`) where that leaves the board clear.
QRect CollectionPlace(const QRect &screen, const QRect &game, const QRect &board, QSize size, QSize least);

class CollectionWindow : public QWidget {
    Q_OBJECT

public:
    explicit CollectionWindow(QWidget *parent = nullptr);

    // The player whose collection it shows, their files, and the puzzle's solved boards; read again at once.
    void ShowPlayer(const QString &name, const QString &solutions_file, const QString &journal_file,
                    std::shared_ptr<const tessaloop::SolvedBoards> solved);
    void Reload();  // the player's files changed

    CollectionModel &model() { return model_; }
    QListView *grid() const { return grid_; }
    QComboBox *show_box() const { return show_; }
    QComboBox *order_box() const { return order_; }
    QLabel *count_label() const { return count_; }
    QLabel *status_label() const { return status_; }

    // The picture of the found solution chosen, at the board's size, for the clipboard and the file.
    QImage ChosenPicture() const;
    void CopyChosen();
    void SaveChosen();
    void LayOutChosen();
    // Takes its place for `game`'s window, whose board shows at `board` on the screen, before it opens.
    void PlaceFor(const QWidget *game, const QRect &board);
    // Seam: asks where to save a picture, as the standard file dialog does; empty when the player cancels.
    std::function<QString(const QString &suggested)> ask_file_name;

signals:
    void layOut(const tessaloop::SavedLine &saved);  // a found board to lay out on the main board

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const tessaloop::FoundSolution *Chosen() const;
    void UpdateCount();

    CollectionModel model_;
    CollectionDelegate *delegate_;
    QListView *grid_;
    QComboBox *show_, *order_;
    QLabel *count_, *status_;
    QPushButton *save_;
    QString name_, solutions_file_, journal_file_;
    std::shared_ptr<const tessaloop::SolvedBoards> solved_;
};
