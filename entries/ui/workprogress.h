#pragma once

#include "common/core/language.h"

#include <QPointer>
#include <QProgressDialog>

namespace dovrin::entries {

/// The progress of a long step of the draw tab: a bar with a count that appears when the step takes
/// longer than a moment, keeps the window answering, and offers Cancel while the step may still stop
/// without leaving anything half done.
class WorkProgress {
public:
    WorkProgress(QWidget *parent, Language l, const BiText &what, int steps, bool cancellable);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    /// Shows `done` of the steps; false once the user has cancelled.
    bool step(int done);
    /// From here on the step runs to its end: Cancel goes.
    void noLongerCancellable();
    bool cancelled() const;

private:
    QPointer<QProgressDialog> m_dialog;
    Language m_language;
    BiText m_what;
};

} // namespace dovrin::entries
