#pragma once

#include <QWidget>

#include <initializer_list>

namespace dovrin::ui {

/// In the items of `lineUp`: the room that pushes the groups on either side of it apart.
inline constexpr QWidget *kStretch = nullptr;

/// Lays `items` into `box` in their order, each at its own size, `kStretch` taking the room between
/// groups. Returns the box, so that a row can be made where its parent layout takes it.
template <typename Box> Box *lineUp(Box *box, std::initializer_list<QWidget *> items)
{
    for (QWidget *item : items) {
        if (item)
            box->addWidget(item);
        else
            box->addStretch();
    }
    return box;
}

} // namespace dovrin::ui
