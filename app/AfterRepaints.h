#pragma once
// Runs a function from the event loop behind the repaints already asked for and what they post in
// turn. Qt posts a widget's repaint request at low priority, so an event of normal priority posted
// after it (a zero timer, a queued call) still runs first; posted at low priority too, the
// function keeps its place behind the repaint. But the event loop runs all the events that were
// waiting when it began a round before any posted during the round, so the function, once its
// turn has come, waits one round more for what the repaint posted.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace oq {

namespace after_repaints {

inline QEvent::Type RunType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class Runner : public QObject {
public:
    Runner(QObject *context, std::function<void()> run) : QObject(context), Run(std::move(run)) {}

    bool event(QEvent *event) override
    {
        if (event->type() != RunType())
            return QObject::event(event);
        if (!Waited) {
            Waited = true;
            QCoreApplication::postEvent(this, new QEvent(RunType()), Qt::LowEventPriority);
            return true;
        }
        // The function may run a nested event loop (a modal window) in which its context goes:
        // the runner is let go of first, so that it does not go with it while it still runs.
        const std::function<void()> run = std::exchange(Run, {});
        setParent(nullptr);
        deleteLater();
        if (run)
            run();
        return true;
    }

private:
    std::function<void()> Run;
    bool Waited = false;
};

} // namespace after_repaints

// The function is dropped, unrun, when the context goes before its turn.
inline void AfterRepaints(QObject *context, std::function<void()> run)
{
    auto *runner = new after_repaints::Runner(context, std::move(run));
    QCoreApplication::postEvent(runner, new QEvent(after_repaints::RunType()), Qt::LowEventPriority);
}

} // namespace oq
