#pragma once

#include <QAccessibleInterface>

class ListBox;

// Marks the accessible interfaces that are the program's own.
struct OwnInterface {
    virtual ~OwnInterface() = default;
};

// A list box as a screen reader sees it: a list whose entries are its children, the entry
// under the focus focused only while the list has the focus, and "empty" said of a list
// without entries.
QAccessibleInterface* list_box_accessible(ListBox* list);
