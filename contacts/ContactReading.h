#pragma once
// What the two contact readers share: their translation context and the list of problems they
// report, which keeps the first ones in full and counts the rest, so that a file of millions of
// bad lines costs a line of text, not millions.

#include "contacts/Contact.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <utility>

namespace oq {

class ContactReader {
    Q_DECLARE_TR_FUNCTIONS(ContactReader)
};

class ContactProblems {
public:
    explicit ContactProblems(QStringList &out) : m_out(out) {}
    ContactProblems(const ContactProblems &) = delete;
    ContactProblems &operator=(const ContactProblems &) = delete;
    ~ContactProblems() { Finish(); }

    // Whether the next problem is kept in full; when not, Count it instead of making its text.
    bool Room() const { return m_out.size() < MaxReportedContactProblems; }
    void Add(const QString &problem)
    {
        if (Room())
            m_out.append(problem);
        else
            ++m_more;
    }
    void Count() { ++m_more; }
    // Add for a text made only when it is kept.
    template<typename Make>
    void Note(Make make)
    {
        if (Room())
            m_out.append(make());
        else
            ++m_more;
    }

    // Adds the line that says how many were left out (once).
    void Finish()
    {
        if (m_more > 0)
            m_out.append(ContactReader::tr("... and %1 more problems").arg(m_more));
        m_more = 0;
    }

private:
    QStringList &m_out;
    qint64 m_more = 0;
};

// A value cut to the characters a contact field keeps; says whether it was cut.
inline bool CutContactField(QString &value)
{
    if (value.size() <= MaxContactFieldChars)
        return false;
    qsizetype end = MaxContactFieldChars;
    if (value[end - 1].isHighSurrogate())
        --end;
    value.truncate(end);
    return true;
}

// Appends unless the list holds MaxContactValues already; says whether it did.
template<typename List, typename Value>
bool AppendValue(List &list, Value &&value)
{
    if (list.size() >= MaxContactValues)
        return false;
    list.append(std::forward<Value>(value));
    return true;
}

} // namespace oq
