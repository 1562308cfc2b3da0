// A list box to a screen reader. Qt's own description of a list calls its current entry
// focused even while the focus is on another control, so that a reader told "the window is
// back" reads an entry the keyboard is not on; and an empty list says nothing of being empty.

#include "forms/list_access.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

#include "forms/access.h"

namespace {

// One entry of the list, with no QObject of its own: it finds the list through a guarded pointer
// and its row through a persistent index, which follows the entry when rows before it come or go
// and turns invalid once the entry is removed.
class EntryAccessible : public QAccessibleInterface {
  public:
    EntryAccessible(ListBox* list, int row) : list_(list), index_(list->model()->index(row, 0)) {}

    int row() const { return index_.row(); }
    const ListBox* list() const { return list_; }

    // The text, rect and state methods answer empty or invalid once the list is destroyed or the
    // entry removed.
    bool isValid() const override { return list_ && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) {
            return {};
        }
        return index_.data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // visualRect is in viewport coordinates, so its corner is mapped to the screen through the
        // viewport, not the list.
        const QRect shown = list_->visualRect(index_);
        return QRect(list_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = list_->selectionModel()->isSelected(index_);
        state.focused = list_->hasFocus() && list_->currentIndex() == index_;
        // Marked offscreen only when scrolled wholly out of the viewport; a partly shown entry
        // counts as shown.
        if (!list_->viewport()->rect().intersects(list_->visualRect(index_))) {
            state.offscreen = true;
        }
        return state;
    }

  private:
    QPointer<ListBox> list_;
    QPersistentModelIndex index_;
};

// The list itself, with entries made on demand by child() and registered with Qt's accessibility
// so each has an id; the ids still held are deleted with this interface.
class ListAccessible : public QAccessibleWidget, public OwnInterface {
  public:
    explicit ListAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccessible() override {
        for (const QAccessible::Id id : std::as_const(entries_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // Copying is deleted because two copies would delete the same registered entries.
    ListAccessible(const ListAccessible&) = delete;
    ListAccessible& operator=(const ListAccessible&) = delete;

    QString text(QAccessible::Text t) const override {
        QString said = QAccessibleWidget::text(t);
        // Example: an empty list described as Answers says "Answers, empty"; with no description,
        // just "empty".
        if (t == QAccessible::Description && list()->count() == 0) {
            said = said.isEmpty() ? QStringLiteral("empty") : said + QStringLiteral(", empty");
        }
        return said;
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= list()->count()) {
            return nullptr;
        }
        // An entry's interface follows its row; one whose row moved or went is made anew.
        if (const auto known = entries_.constFind(index); known != entries_.constEnd()) {
            auto* entry = static_cast<EntryAccessible*>(QAccessible::accessibleInterface(*known));
            // An id whose interface was already deleted yields null, and an entry that moved no
            // longer sits at this row; either way a new one is made.
            if (entry && entry->isValid() && entry->row() == index) {
                return entry;
            }
            // The stale entry is deleted and its id overwritten below, so each cached row holds
            // one live entry.
            QAccessible::deleteAccessibleInterface(*known);
        }
        auto* entry = new EntryAccessible(list(), index);
        entries_.insert(index, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* entry = dynamic_cast<const EntryAccessible*>(child);
        // Only this list's own valid entries have an index, and it is their row, the same number
        // child() takes.
        return entry && entry->list() == list() && entry->isValid() ? entry->row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point is mapped through the viewport, where the item rectangles live; a point over
        // no entry gives no child.
        const QModelIndex at = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // With no current row, currentRow() is -1 and child() returns null, so a focused list may
        // still have no focused child.
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }

  private:
    ListBox* list() const { return static_cast<ListBox*>(object()); }

    // Row to registered id; mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> entries_;
};

}  // namespace

QAccessibleInterface* list_box_accessible(ListBox* list) {
    return new ListAccessible(list);
}
