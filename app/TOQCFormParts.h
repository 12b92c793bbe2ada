#pragma once
// Small pieces the main window's menu files share.

#include "card/TextMetrics.h"
#include "platform/HelpTopic.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>

namespace oq::form {

// The short part of a hint is the tooltip; the long part (after the first "|", or the whole hint
// when it has none) is what the status line shows.
inline QString ShortHint(const QString &hint)
{
    return hint.section(QLatin1Char('|'), 0, 0);
}
inline QString LongHint(const QString &hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

inline QFont FormFont()
{
    QFont font = FormFace(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

inline void SetHelpContext(QObject *object, HelpTopic topic)
{
    object->setProperty("helpContext", HelpContext(topic));
}

} // namespace oq::form
