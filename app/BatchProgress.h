#pragma once
// A progress bar for a long batch of the window's, shown only when the batch takes long enough
// to notice; Cancel ends the batch between two of its steps.

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace oq {

class BatchProgress {
public:
    BatchProgress(QWidget *parent, const QString &label)
        : Dialog(label, QCoreApplication::translate("TOQCForm", "Cancel"), 0, 100, parent)
    {
        Dialog.setWindowModality(Qt::WindowModal);
        Dialog.setMinimumDuration(400);
        Dialog.setAutoClose(false);
        Dialog.setAutoReset(false);
    }
    bool Step(int done, int total)
    {
        Dialog.setMaximum(std::max(1, total));
        Dialog.setValue(std::min(done, total));
        QCoreApplication::processEvents();
        return !Dialog.wasCanceled();
    }

private:
    QProgressDialog Dialog;
};

} // namespace oq
